/*
 * Checks the list of screens returned by Screens::all and how screens open and close. A GuiFixture
 * is set up before each test and torn down after it. The tests check the fixed order and names of
 * thirty screens, that none is visible at start and that each title begins with a blank. They also
 * check the frame flags of every screen that is not a TopLevelScreen. Closing a top-level screen
 * must bring back the launcher, and the date picker must be a new object each time rather than the
 * global one.
 */
#include "GuiFixture.h"

#include "access/TfrmPassword.h"
#include "agenda/TfrmAgenda.h"
#include "app/Screen.h"
#include "app/TfrmAvvio.h"
#include "appointments/TfrmArchivio_Scadenze.h"
#include "appointments/TfrmCalendario.h"
#include "clients/TfrmClienti.h"

class ScreenFlowTest : public QObject
{
    Q_OBJECT

private:
    GuiFixture m_fixture;

private Q_SLOTS:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void thirtyScreensInOrder()
    {
        // QCOMPARE on the two lists fails on any swap, on a missing or extra screen and on a wrong
        // name, so order is part of the contract.
        const QStringList expected{
            "frmPassword",       "frmAgenda",     "frmAllegaCartella", "frmAllegaExcel",    "frmArchivio_Scadenze",
            "frmAssolti",        "frmAvvio",      "frmCalendario",     "frmCambiaPassword", "frmCarta",
            "frmClienti",        "frmCodFisc",    "frmConfermati",     "frmExpClienti",     "frmExpGiornaliere",
            "frmExpImminenti",   "frmExpMensili", "frmExpScadenzario", "frmGuida",          "frmIban",
            "frmInfo",           "frmPartitaIva", "frmRicontatta",     "frmScaduti",        "frmSplash",
            "frmStampaScadenza", "frmStartup",    "frmTrovaClienti",   "frmTrovaScadenze",  "frmWhatsApp_Message"};
        QStringList names;
        for (QWidget* screen : Screens::all()) {
            names << screen->objectName();
            QVERIFY2(!screen->isVisible(), qPrintable(screen->objectName()));
            // The three exact titles checked below show the leading blank that every screen's
            // title must have.
            QVERIFY2(screen->windowTitle().startsWith(' '), qPrintable(screen->objectName()));
        }
        QCOMPARE(names, expected);
        QCOMPARE(frmAgenda->windowTitle(), QString(" Brivanta - Agenda Appuntamenti"));
        QCOMPARE(frmArchivio_Scadenze->windowTitle(), QString(" Brivanta - Schedario Appuntamenti"));
        QCOMPARE(frmClienti->windowTitle(), QString(" Brivanta - Clienti e Trattamenti"));
    }

    void smallScreensHaveNoCloseBox()
    {
        for (QWidget* screen : Screens::all()) {
            // Top-level screens are skipped. Every other screen must ask for a customised frame
            // with neither a close box nor minimise or maximise buttons.
            if (qobject_cast<TopLevelScreen*>(screen))
                continue;
            const Qt::WindowFlags flags = screen->windowFlags();
            QVERIFY2(flags & Qt::CustomizeWindowHint, qPrintable(screen->objectName()));
            QVERIFY2(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)),
                     qPrintable(screen->objectName()));
        }
    }

    void topLevelScreensReturnToTheLauncher()
    {
        frmAvvio->Show();
        // showScreen takes the screen to show and the screen it comes from, and the screen it
        // comes from is hidden.
        showScreen(frmClienti, frmAvvio);
        QVERIFY(frmClienti->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        frmClienti->close();
        QVERIFY(!frmClienti->isVisible());
        QVERIFY(frmAvvio->isVisible());

        // Closing the appointment card goes to the launcher, not to the agenda.
        showScreen(frmAgenda, frmAvvio);
        // The card is opened from the agenda, yet closing it must show the launcher while the
        // agenda stays hidden.
        showScreen(frmArchivio_Scadenze, frmAgenda);
        QVERIFY(!frmAgenda->isVisible());
        frmArchivio_Scadenze->close();
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmAgenda->isVisible());
        QVERIFY(!frmArchivio_Scadenze->isVisible());
    }

    void modalScreenIsANewInstanceEachTime()
    {
        for (int i = 0; i < 2; ++i) {
            // The picker is built on the stack with the appointment card as parent and is
            // destroyed at the end of each pass. It carries the global's object name but is never
            // the global frmCalendario itself.
            TfrmCalendario picker(frmArchivio_Scadenze);
            QCOMPARE(picker.objectName(), QString("frmCalendario"));
            QVERIFY(&picker != frmCalendario);
            QCOMPARE(picker.parentWidget(), frmArchivio_Scadenze);
        }
    }
};

QTEST_MAIN(ScreenFlowTest)
#include "ScreenFlowTest.moc"
