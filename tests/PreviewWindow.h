#pragma once

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTest>

// What the user sees of a print preview: a window as large as the screen's
// work area, the page at 100 % rather than fitted into the window, and a
// toolbar command that closes the window.
inline void checkReadablePreview(QPrintPreviewDialog* dialog)
{
    QVERIFY(dialog->isVisible());
    const QRect work = dialog->screen()->availableGeometry();
    QVERIFY2(dialog->width() >= work.width() && dialog->height() >= work.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height())));
    auto* view = dialog->findChild<QPrintPreviewWidget*>();
    QVERIFY(view);
    QCOMPARE(view->zoomMode(), QPrintPreviewWidget::CustomZoom);
    QCOMPARE(view->zoomFactor(), 1.0);
    QAction* close = dialog->findChild<QAction*>(QStringLiteral("actChiudi"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Chiudi"));
    QVERIFY(close->isVisible());
    close->trigger();
    QVERIFY(!dialog->isVisible());
}
