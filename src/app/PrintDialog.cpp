/*
 * Wraps the system print dialog and a customised print preview behind two calls, with a file-wide
 * test mode that skips the windows. In test mode, exec and preview take their output from a
 * one-shot PDF path set beforehand, preview counts its calls, and a one-shot inspector can receive
 * a real, set-up preview window shown without a modal loop. setUpPreview hides the orientation and
 * page-setup actions, adds full-screen and close actions, selects 100 % zoom, fills the screen and
 * forwards paint requests to the caller's render function.
 */
#include "app/PrintDialog.h"

#include "app/Look.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <utility>

namespace {
bool s_testMode = false;
QString s_nextPdf;
int s_previews = 0;
std::function<void(QPrintPreviewDialog*)> s_inspectPreview;

// Consumes the path: each path set serves a single exec or preview, and an empty path stands for a
// cancelled dialog.
bool takeTestPdf(QPrinter& printer)
{
    if (s_nextPdf.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(s_nextPdf);
    s_nextPdf.clear();
    return true;
}

// The page at its real size: the zoom list's own 100 % entry, so that the list
// and the fit buttons show the zoom as the user would have chosen it.
void showRealSize(QPrintPreviewDialog& dialog)
{
    // Takes the first combo box the dialog owns as the zoom list; with none, the zoom is left as
    // the dialog chose it.
    auto* zoom = dialog.findChild<QComboBox*>();
    if (!zoom)
        return;
    for (int i = 0; i < zoom->count(); ++i) {
        QString factor = zoom->itemText(i);
        // Entries read like "100%": the sign is stripped and the rest parsed, so "100%" gives
        // 100.0; when no entry matches, the zoom stays unchanged.
        factor.remove(QLatin1Char('%'));
        if (factor.trimmed().toDouble() == 100.0) {
            zoom->setCurrentIndex(i);
            return;
        }
    }
}

// A preview is read at 100 %, in a window as large as the screen that shows
// it; a window manager maximises it as well. The pages are laid out for their
// own paper and orientation, so the preview only shows and prints them; its
// toolbar ends with full screen and close.
void setUpPreview(QPrintPreviewDialog& dialog, QWidget* parent, const std::function<void(QPrinter*)>& render)
{
    // The texts are looked up in the dialog's own translation context, so the match holds in
    // whatever language Qt shows its actions.
    const QStringList setup{QCoreApplication::translate("QPrintPreviewDialog", "Portrait"),
                            QCoreApplication::translate("QPrintPreviewDialog", "Landscape"),
                            QCoreApplication::translate("QPrintPreviewDialog", "Page setup")};
    for (QAction* action : dialog.findChildren<QAction*>())
        if (setup.contains(action->text()))
            action->setVisible(false);
    if (auto* toolbar = dialog.findChild<QToolBar*>()) {
        toolbar->addSeparator();
        QAction* fullScreen = toolbar->addAction(QIcon(Look::picturePath(QStringLiteral("schermo_intero"))),
                                                 QStringLiteral("Schermo intero"));
        fullScreen->setObjectName(QStringLiteral("actSchermoIntero"));
        fullScreen->setCheckable(true);
        // Only the full-screen flag is added or removed, so the maximised state set below survives
        // leaving full screen.
        QObject::connect(fullScreen, &QAction::toggled, &dialog, [&dialog](bool on) {
            dialog.setWindowState(on ? dialog.windowState() | Qt::WindowFullScreen
                                     : dialog.windowState() & ~Qt::WindowFullScreen);
        });
        QAction* close =
            toolbar->addAction(QIcon(Look::picturePath(QStringLiteral("chiudi"))), QStringLiteral("Chiudi"));
        close->setObjectName(QStringLiteral("actChiudi"));
        QObject::connect(close, &QAction::triggered, &dialog, &QDialog::reject);
    }
    showRealSize(dialog);
    // Without a parent the primary screen is used; the available geometry leaves out areas such as
    // task bars.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    // render is captured by reference, so it must outlive the dialog; both callers keep the dialog
    // local to the call that received render.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&render](QPrinter* p) { render(p); });
}
} // namespace

bool PrintDialog::exec(QPrinter& printer, QWidget* parent)
{
    if (s_testMode)
        return takeTestPdf(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void PrintDialog::preview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& render)
{
    if (s_testMode) {
        ++s_previews;
        // exchange empties the inspector before it runs, so only this one preview is inspected,
        // even if inspect itself leads to another preview.
        if (auto inspect = std::exchange(s_inspectPreview, {})) {
            QPrintPreviewDialog dialog(&printer, parent);
            setUpPreview(dialog, parent, render);
            dialog.show();
            inspect(&dialog);
            dialog.close();
        }
        // The pages are rendered once, straight onto the printer, and only when a PDF path was
        // set; otherwise the call is only counted.
        if (takeTestPdf(printer))
            render(&printer);
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    setUpPreview(dialog, parent, render);
    dialog.exec();
}

void PrintDialog::setTestMode(bool on)
{
    s_testMode = on;
}

void PrintDialog::setNextPdf(const QString& path)
{
    s_nextPdf = path;
}

int PrintDialog::previewCount()
{
    return s_previews;
}

void PrintDialog::inspectNextPreview(std::function<void(QPrintPreviewDialog*)> inspect)
{
    s_inspectPreview = std::move(inspect);
}

void PrintDialog::resetForTests()
{
    s_nextPdf.clear();
    s_inspectPreview = {};
    s_previews = 0;
}
