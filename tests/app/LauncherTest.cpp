/*
 * Drives the launcher with real mouse events: the two app screens, the help, information and
 * maker's windows, the site command and closing. GuiFixture prepares the global forms before each
 * test, and init shows the launcher. Modal windows are inspected from a zero timer queued before
 * the click, since the click only returns when the modal loop ends. Links are checked by their
 * colour while pressed and by the targets recorded in TMisc::opened.
 */
#include "GuiFixture.h"

#include "agenda/TfrmAgenda.h"
#include "app/DataFolder.h"
#include "app/Settings.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "clients/TfrmClienti.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {
// Clicks command on the launcher, and runs inspect on the modal window it
// opens, which inspect leaves through its "Chiudi" button.
template <class Window> void clickAndInspect(const char* command, const std::function<void(Window*)>& inspect)
{
    // done is set only after inspect and the close click have run, and QTRY_VERIFY waits for it.
    // If the timer's work never ran, or a check inside it returned early from the lambda, the test
    // fails instead of passing silently.
    bool done = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        QVERIFY(window);
        // The modal window must be owned by the launcher.
        QCOMPARE(window->parentWidget(), frmAvvio);
        inspect(window);
        QTest::mouseClick(control<QPushButton>(window, "btnChiudi"), Qt::LeftButton);
        done = true;
    });
    QTest::mouseClick(control<QToolButton>(frmAvvio, command), Qt::LeftButton);
    QTRY_VERIFY(done);
    QVERIFY(!QApplication::activeModalWidget());
}

QColor linkColour(QLabel* link)
{
    return link->palette().color(QPalette::WindowText);
}

// Press and release on the link's picture, then a click on the link text:
// orange while pressed, dark blue after; the click opens target.
void checkLink(QWidget* window, const char* picture, const QString& target)
{
    // Both the picture and the link text open target, and each full click adds one more entry to
    // TMisc::opened.
    auto* link = control<QLabel>(window, "lnkWeb");
    auto* image = control<QLabel>(window, picture);
    QVERIFY(link && image);
    QVERIFY(link->font().underline());
    QTest::mousePress(image, Qt::LeftButton);
    QCOMPARE(linkColour(link), QColor(0xFF, 0xA5, 0x00));
    QTest::mouseRelease(image, Qt::LeftButton);
    QCOMPARE(linkColour(link), QColor(0x00, 0x00, 0x8B));
    QCOMPARE(TMisc::opened(), QStringList{target});
    QTest::mousePress(link, Qt::LeftButton);
    QCOMPARE(linkColour(link), QColor(0xFF, 0xA5, 0x00));
    QTest::mouseRelease(link, Qt::LeftButton);
    QCOMPARE(linkColour(link), QColor(0x00, 0x00, 0x8B));
    QCOMPARE(TMisc::opened(), (QStringList{target, target}));
    // A double click, as the window system delivers it (press, release, press,
    // double click, release), is one click: the target is opened once more only.
    const QPoint centre = link->rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // Releases report no held button and every other event reports the left one, as real
        // events do.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, centre, link->mapToGlobal(centre), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(link, &event);
    }
    QCOMPARE(TMisc::opened(), (QStringList{target, target, target}));
    QCOMPARE(linkColour(link), QColor(0x00, 0x00, 0x8B));
    // The shell reports a missing file itself; the window stays.
    QVERIFY(window->isVisible());
}
} // namespace

class LauncherTest : public QObject
{
    Q_OBJECT

private:
    GuiFixture m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture.setUp();
        frmAvvio->Show();
    }
    void cleanup() { m_fixture.tearDown(); }

    // The picture and the caption of each app open the same screen.
    void appsShowTheirScreen_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        QTest::newRow("client picture") << "imgApp01"
                                        << "frmClienti";
        QTest::newRow("client caption") << "btnApp01"
                                        << "frmClienti";
        QTest::newRow("agenda picture") << "imgApp02"
                                        << "frmAgenda";
        QTest::newRow("agenda caption") << "btnApp02"
                                        << "frmAgenda";
    }

    // Opening a screen hides the launcher, and closing the screen shows it again.
    void appsShowTheirScreen()
    {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        // The static_cast gives the conditional operator one common pointer type, since the two
        // forms have different classes.
        QWidget* target = screen == QLatin1String("frmClienti") ? static_cast<QWidget*>(frmClienti) : frmAgenda;
        QTest::mouseClick(control<QToolButton>(frmAvvio, qPrintable(command)), Qt::LeftButton);
        QVERIFY(target->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        target->close();
        QVERIFY(!target->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }

    // The help text is checked by its paragraph count, split at blank lines, and by one marker
    // word in the 35th paragraph. The PDF link points into the data folder.
    void helpShowsTheOverview()
    {
        clickAndInspect<TfrmGuida>("imgGuida", [](TfrmGuida* guida) {
            QCOMPARE(guida->windowTitle(), QString(" Guida all'utilizzo del software"));
            QCOMPARE(guida->frameGeometry().size(), QSize(676, 598));
            QCOMPARE(guida->lblTitolo->text(), QString("Uno sguardo a Brivanta"));
            QVERIFY(guida->txtGuida->isReadOnly());
            QCOMPARE(guida->txtGuida->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            const QStringList shown = guida->txtGuida->toPlainText().split(QStringLiteral("\n\n"));
            QCOMPARE(shown.size(), 36);
            QVERIFY(shown.at(34).contains(QStringLiteral("primoaccessodi")));
            checkLink(guida, "imgPDF", DataFolder::filePath(QStringLiteral("Guida.pdf")));
        });
    }

    // Built directly with no topic chosen, the title shows its placeholder text.
    void helpWindowStartsWithoutTopic()
    {
        TfrmGuida guida(frmAvvio);
        QCOMPARE(guida.lblTitolo->text(), QString("Argomento della guida."));
    }

    // The link shows the maker's address, while clicking it opens a mailto with a fixed subject
    // and body.
    void informationWritesToTheMaker()
    {
        clickAndInspect<TfrmInfo>("imgInfo", [](TfrmInfo* info) {
            QCOMPARE(info->windowTitle(), QString(" Informazioni su Brivanta"));
            QCOMPARE(info->lnkWeb->text(), Settings::makerEmail());
            checkLink(info, "imgEmail",
                      "mailto:" + Settings::makerEmail() +
                          "?subject=Software Brivanta&body=Salve, desidererei avere le seguenti informazioni sul "
                          "software in oggetto:");
        });
    }

    void makersMarkShowsThePictureWindow()
    {
        // Centring on the launcher is accepted within two pixels of Manhattan distance between the
        // frame centres.
        clickAndInspect<TfrmSplash>("imgMarchio", [](TfrmSplash* splash) {
            QVERIFY(splash->windowTitle().contains(QStringLiteral("Brivanta")));
            QCOMPARE(splash->lnkWeb->text(), Settings::makerWebSite());
            // Centred on the launcher.
            QVERIFY((splash->frameGeometry().center() - frmAvvio->frameGeometry().center()).manhattanLength() <= 2);
            checkLink(splash, "imgWeb", Settings::makerWebSite());
        });
    }

    // The site command opens the maker's address directly, with no window, and the launcher stays
    // visible.
    void siteOpensTheMakersAddress()
    {
        QTest::mouseClick(control<QToolButton>(frmAvvio, "imgSito"), Qt::LeftButton);
        QCOMPARE(TMisc::opened(), QStringList{Settings::makerWebSite()});
        QVERIFY(frmAvvio->isVisible());
    }

    void closingEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byExitPicture");
        QTest::newRow("exit picture") << true;
        QTest::newRow("window closed") << false;
    }

    // Either way of closing the launcher must end the event loop with code 0 and show no message.
    void closingEndsTheProgram()
    {
        QFETCH(bool, byExitPicture);
        // Should the program not end, the guard ends the loop with another code.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        // The close is queued to run inside exec, since QCoreApplication::exit does nothing while
        // no event loop is running.
        QTimer::singleShot(0, [byExitPicture] {
            if (byExitPicture)
                QTest::mouseClick(control<QToolButton>(frmAvvio, "imgEsci"), Qt::LeftButton);
            else
                frmAvvio->close();
        });
        // exec returns the code passed to exit, so 1 means the guard fired after ten seconds.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(Messages::shown().isEmpty());
    }
};

QTEST_MAIN(LauncherTest)
#include "LauncherTest.moc"
