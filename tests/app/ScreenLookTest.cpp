#include "GuiFixture.h"
#include "PreviewWindow.h"

#include "access/TfrmPassword.h"
#include "agenda/TfrmAgenda.h"
#include "app/Look.h"
#include "appointments/TfrmArchivio_Scadenze.h"
#include "appointments/TfrmConfermati.h"
#include "clients/TfrmAllegaCartella.h"
#include "clients/TfrmClienti.h"
#include "clients/TfrmTrovaClienti.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

namespace {
// Hidden on purpose (scratch labels, the picture pair not in use, a panel's
// later controls are not: only the control itself counts).
bool hiddenByDesign(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->testAttribute(Qt::WA_WState_Hidden);
}

QString where(const QWidget* screen, const QWidget* control)
{
    return screen->objectName() + QLatin1Char('.') + control->objectName();
}

// The room the control's text needs against the room it has; empty when the
// text fits. Across a line that is the width; a word-wrapped label needs its
// lines, a line counting as shown when at least half of it is.
QString clipping(QWidget* control)
{
    const auto fault = [control](int needed, int has) {
        return QStringLiteral("needs %1, has %2 of %3 x %4")
            .arg(needed)
            .arg(has)
            .arg(control->width())
            .arg(control->height());
    };
    int needed = 0;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        if (label->wordWrap()) {
            const int height = label->heightForWidth(label->width());
            return height - label->fontMetrics().lineSpacing() / 2 <= label->height() ? QString()
                                                                                      : fault(height, label->height());
        }
        needed = label->sizeHint().width();
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        if (button->text().isEmpty())
            return {};
        // A push button's size hint is never narrower than the style's least
        // width; what matters is the text and a few pixels each side of it.
        QString text = button->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        needed = button->fontMetrics().horizontalAdvance(text) + iconWidth + 8;
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
        if (static_cast<QAbstractButton*>(control)->text().isEmpty())
            return {};
        needed = control->sizeHint().width();
    } else if (auto* tool = qobject_cast<QToolButton*>(control)) {
        if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        needed = tool->sizeHint().width();
    } else {
        return {};
    }
    return needed <= control->width() ? QString() : fault(needed, control->width());
}

// The heights of the buttons of the box that show() opens, and its text's font.
struct BoxLook
{
    QList<int> buttonHeights;
    QFont textFont;
};

BoxLook lookOfBox(const std::function<void()>& show)
{
    BoxLook look;
    QTimer::singleShot(0, [&look] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            look.buttonHeights << button->height();
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == box->text())
                look.textFont = label->font();
        box->done(QMessageBox::No);
    });
    show();
    return look;
}

// The colour inside the find field of a shown screen while it has the focus.
QColor focusedFindField(QWidget* screen)
{
    screen->activateWindow();
    if (!QTest::qWaitForWindowActive(screen))
        return {};
    auto* field = control<QLineEdit>(screen, "txtTrova");
    field->setFocus(Qt::OtherFocusReason);
    if (!QTest::qWaitFor([field] { return field->hasFocus(); }))
        return {};
    const QImage image = field->grab().toImage();
    return image.pixelColor(image.width() * 3 / 4, image.height() / 2);
}

bool isPicture(const QWidget* widget)
{
    static const QRegularExpression name(QStringLiteral("^(img|ico|imp|app)[A-Z0-9]"));
    return name.match(widget->objectName()).hasMatch();
}
} // namespace

class ScreenLookTest : public QObject
{
    Q_OBJECT

private:
    GuiFixture m_fixture;

private Q_SLOTS:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    // Every label and button of every screen shows its whole text with the
    // fonts of this machine, whatever the fonts the screens ask for.
    void everyCaptionFitsItsControl()
    {
        QStringList clipped;
        for (QWidget* screen : Screens::all()) {
            screen->ensurePolished();
            for (QWidget* control : screen->findChildren<QWidget*>()) {
                if (hiddenByDesign(control))
                    continue;
                control->ensurePolished();
                const QString fault = clipping(control);
                if (!fault.isEmpty())
                    clipped << where(screen, control) + QStringLiteral(" \"") +
                                   (qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text()
                                                                   : qobject_cast<QAbstractButton*>(control)->text()) +
                                   QStringLiteral("\" ") + fault;
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    // Every picture of every screen (img, ico, imp and app controls) is drawn.
    void everyPictureIsDrawn()
    {
        QStringList blank;
        int pictures = 0;
        for (QWidget* screen : Screens::all()) {
            for (QWidget* control : screen->findChildren<QWidget*>()) {
                if (!isPicture(control))
                    continue;
                ++pictures;
                const auto* label = qobject_cast<QLabel*>(control);
                const auto* button = qobject_cast<QAbstractButton*>(control);
                const bool drawn = (label && !label->pixmap().isNull()) || (button && !button->icon().isNull());
                if (!drawn)
                    blank << where(screen, control);
            }
        }
        QVERIFY(pictures > 0);
        QVERIFY2(blank.isEmpty(), qPrintable(blank.join(QLatin1Char('\n'))));
    }

    // The agenda's print command reads as the agenda's other summaries do.
    void agendaPrintCommandSaysWhatItPrints()
    {
        const QString picture = frmAgenda->btnStampa->property("picture").toString();
        QFile drawing(Look::picturePath(picture));
        QVERIFY2(drawing.open(QIODevice::ReadOnly), qPrintable(picture));
        QVERIFY(drawing.readAll().contains(">Stampa riepilogo</text>"));
    }

    // A question over the attached-files screen, whose own buttons are styled,
    // looks like a warning over the login screen: same button height and font.
    void messageBoxesLookAlike()
    {
        Messages::setTestMode(false);
        TfrmAllegaCartella attachments(frmClienti);
        const BoxLook question = lookOfBox([&] { Messages::confirm(&attachments, QStringLiteral("Sovrascrivere?")); });
        const BoxLook warning = lookOfBox([] { Messages::warning(frmPassword, QStringLiteral("Attenzione.")); });
        Messages::setTestMode(true);
        QCOMPARE(question.buttonHeights.size(), 2);
        QCOMPARE(warning.buttonHeights.size(), 2);
        QCOMPARE(question.buttonHeights, warning.buttonHeights);
        QVERIFY(warning.buttonHeights.first() >= 24);
        QCOMPARE(question.textFont, warning.textFont);
    }

    // The find field looks the same in a list opened from the appointment card
    // as in the client search opened from the client card.
    void findFieldLooksAlikeInEveryList()
    {
        TfrmConfermati pending(frmArchivio_Scadenze);
        pending.show();
        const QColor inPending = focusedFindField(&pending);
        pending.close();
        TfrmTrovaClienti search(frmClienti);
        search.show();
        control<QPushButton>(&search, "btnCerca")->click();
        const QColor inSearch = focusedFindField(&search);
        search.close();
        QVERIFY(inPending.isValid());
        QCOMPARE(inPending, inSearch);
    }

    void clientCardPreviewIsReadable()
    {
        bool inspected = false;
        PrintDialog::inspectNextPreview([&](QPrintPreviewDialog* dialog) {
            QCOMPARE(dialog->parentWidget(), frmClienti);
            checkReadablePreview(dialog);
            inspected = true;
        });
        frmClienti->cmdAnteprima->click();
        QVERIFY(inspected);
        QCOMPARE(PrintDialog::previewCount(), 1);
    }
};

QTEST_MAIN(ScreenLookTest)
#include "ScreenLookTest.moc"
