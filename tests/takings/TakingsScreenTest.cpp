/*
 * Drives the takings screen through its widgets against archives that init() writes: four
 * appointments and one client's treatment. The clock is fixed on 15 May 2024, so the screen opens
 * on May. Windows the screen opens modally are handled by zero-delay timers that fire inside their
 * event loops. Messages and PrintDialog answers are queued beforehand through their test modes.
 * cleanup() deletes the screen before the fixture destroys the screens and resets the data folder.
 */
#include "GuiFixture.h"
#include "reportengine/PdfText.h"

#include "app/TfrmAvvio.h"
#include "appointments/TfrmCalendario.h"
#include "storage/TSchedaAppuntamento.h"
#include "storage/TSchedaCliente.h"
#include "storage/TSchedaTrattamento.h"
#include "takings/TfrmIncassi.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

// The takings screen from the launcher: the period's buttons and date
// pickers, the tables, and the printout, PDF file and spreadsheet export.
class TakingsScreenTest : public QObject
{
    Q_OBJECT

private:
    GuiFixture m_fixture;
    std::unique_ptr<TfrmIncassi> m_screen;

    // Sets only what the takings read: date, amount, Tipologia as the beautician, Luogo as the
    // payment and the fulfilled flag.
    static QByteArray appointment(const QString& date, const QString& amount, const QString& beautician, bool done)
    {
        TSchedaAppuntamento a;
        a.Data = date;
        a.Importo = amount;
        a.Tipologia = beautician;
        a.Luogo = QStringLiteral("Contanti");
        // The two flag values, written as text and encoded by the record.
        a.Ottemperata = done ? QStringLiteral("S\u00EC") : QStringLiteral("No");
        return a.encode();
    }

    static QByteArray treatment(const QString& date, const QString& amount)
    {
        TSchedaTrattamento t;
        t.Data = date;
        t.Ora = QStringLiteral("10:00");
        t.Trattamenti = QStringLiteral("Piega");
        t.Estetista = QStringLiteral("Anna");
        t.Importo = amount;
        return t.encode();
    }

    // Runs act on the date picker the click on picture opens.
    void pick(QToolButton* picture, const QDate& date)
    {
        bool done = false;
        // The picker is modal, so the click below returns only once the picker closes. This timer
        // fires inside the picker's event loop, selects the date and presses the import button,
        // which must close the picker.
        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<TfrmCalendario*>(QApplication::activeModalWidget());
            QVERIFY(picker);
            picker->calAppuntamenti->setSelectedDate(date);
            QTest::mouseClick(picker->btnImportaData, Qt::LeftButton);
            done = true;
        });
        QTest::mouseClick(picture, Qt::LeftButton);
        // If no picker was active, the lambda's QVERIFY returns before setting done, so this wait
        // times out and fails the test.
        QTRY_VERIFY(done);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture.setUp();
        // 15 May 2024, so the first period is May and the printout is dated 15/05/2024.
        Clock::setForTests(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
        // In May, 25,00 + 35,50 = 60,50 from two fulfilled appointments counts, with an average of
        // 30,25. Bea's 99,00 is unfulfilled. "anna" joins "Anna". April's "1.0" is not read as an
        // amount and goes to the unreadable list.
        m_fixture.writeFile(
            QStringLiteral("Archivio_Appuntamenti.pro"),
            appointment(QStringLiteral("02/05/2024"), QStringLiteral("25,00"), QStringLiteral("Anna"), true) +
                appointment(QStringLiteral("03/05/2024"), QStringLiteral("35,50"), QStringLiteral("anna"), true) +
                appointment(QStringLiteral("04/05/2024"), QStringLiteral("99,00"), QStringLiteral("Bea"), false) +
                appointment(QStringLiteral("20/04/2024"), QStringLiteral("1.0"), QStringLiteral("Bea"), true));
        // One blank client, so Trattamenti_Cliente_1.pro belongs to a client in the archive and
        // its 25,00 counts.
        m_fixture.writeFile(QStringLiteral("Contatti.pro"), QByteArray(TSchedaCliente::Size, 0));
        m_fixture.writeFile(QStringLiteral("Trattamenti_Cliente_1.pro"),
                            treatment(QStringLiteral("02/05/2024"), QStringLiteral("25,00")));
        m_screen = std::make_unique<TfrmIncassi>();
        m_screen->show();
    }
    void cleanup()
    {
        m_screen.reset();
        m_fixture.tearDown();
    }

    void theLauncherOpensIt()
    {
        // The screen from init() is dropped, because this test opens its own through the launcher.
        m_screen.reset();
        frmAvvio->Show();
        auto* command = control<QToolButton>(frmAvvio, "cmdIncassi");
        QVERIFY(command && command->isVisible() && !command->icon().isNull());
        // An Enter event is what fills the launcher's info panel with the command's description.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(command, &enter);
        QCOMPARE(control<QLabel>(frmAvvio, "panInfo")->text(),
                 QStringLiteral("Visualizza gli incassi del periodo, per mese, estetista e pagamento."));
        bool done = false;
        // The screen runs modally, so it is checked and closed from inside its own event loop. Its
        // period fields show the current month, May 2024.
        QTimer::singleShot(0, [&] {
            auto* screen = qobject_cast<TfrmIncassi*>(QApplication::activeModalWidget());
            QVERIFY(screen);
            QCOMPARE(screen->txtDal->text(), QStringLiteral("01/05/2024"));
            QCOMPARE(screen->txtAl->text(), QStringLiteral("31/05/2024"));
            screen->cmdEsci->click();
            done = true;
        });
        command->click();
        QTRY_VERIFY(done);
    }

    void thePeriodsShowTheirTakings()
    {
        QCOMPARE(m_screen->lblAppuntamenti->text(),
                 QStringLiteral("Appuntamenti assolti: 2, totale \u20AC 60,50, media \u20AC 30,25"));
        QCOMPARE(m_screen->lblTrattamenti->text(),
                 QStringLiteral("Trattamenti delle schede clienti: 1, totale \u20AC 25,00, media \u20AC 25,00"));
        // One row only: "anna" counts as Anna, and Bea's only May appointment is unfulfilled.
        QCOMPARE(m_screen->grdEstetiste->rowCount(), 1);
        QCOMPARE(m_screen->grdEstetiste->item(0, 0)->text(), QStringLiteral("Anna"));
        QCOMPARE(m_screen->grdEstetiste->item(0, 2)->text(), QStringLiteral("\u20AC 60,50"));

        // Last month from 15 May is April. Its one appointment has the unreadable "1.0", listed as
        // record 4 of the archive and left out of the totals.
        QTest::mouseClick(m_screen->btnMeseScorso, Qt::LeftButton);
        QCOMPARE(m_screen->txtDal->text(), QStringLiteral("01/04/2024"));
        QCOMPARE(m_screen->txtAl->text(), QStringLiteral("30/04/2024"));
        QCOMPARE(m_screen->lstIlleggibili->count(), 1);
        QCOMPARE(m_screen->lstIlleggibili->item(0)->text(),
                 QStringLiteral("Archivio_Appuntamenti.pro, scheda 4, data 20/04/2024: \"1.0\""));
        QVERIFY(m_screen->lblIlleggibili->text().contains(QStringLiteral("non compresi nei totali: 1")));

        QTest::mouseClick(m_screen->btnAnno, Qt::LeftButton);
        // Row 0 is the period, so May is row 5. Its column 1 counts the two appointments, and
        // column 5 shows the single treatment's 25,00.
        QCOMPARE(m_screen->grdMesi->rowCount(), 13); // the period, then twelve months
        QCOMPARE(m_screen->grdMesi->item(5, 0)->text(), QStringLiteral("Maggio 2024"));
        QCOMPARE(m_screen->grdMesi->item(5, 1)->text(), QStringLiteral("2"));
        QCOMPARE(m_screen->grdMesi->item(5, 5)->text(), QStringLiteral("\u20AC 25,00"));

        // Narrowing the period to 3 May alone leaves only the 35,50 appointment.
        pick(m_screen->impDal, QDate(2024, 5, 3));
        pick(m_screen->impAl, QDate(2024, 5, 3));
        QCOMPARE(m_screen->txtDal->text(), QStringLiteral("03/05/2024"));
        QCOMPARE(m_screen->lblAppuntamenti->text(),
                 QStringLiteral("Appuntamenti assolti: 1, totale \u20AC 35,50, media \u20AC 35,50"));

        // A start of 1 June, after the 3 May end, brings up a warning, and it is the only message
        // recorded.
        pick(m_screen->impDal, QDate(2024, 6, 1));
        QCOMPARE(
            Messages::shownTexts(),
            QStringList{QStringLiteral("Attenzione: la data iniziale del periodo \u00E8 successiva a quella finale.")});
    }

    void printedPdfAndSpreadsheet()
    {
        QTest::mouseClick(m_screen->btnAnno, Qt::LeftButton);
        // Answers the question cmdPDF asks. tearDown() fails the test if a queued answer is never
        // used.
        Messages::queueAnswer(false);
        QTest::mouseClick(m_screen->cmdPDF, Qt::LeftButton);
        const QStringList pages = pdfPages(m_fixture.path(QStringLiteral("Incassi.pdf")));
        QVERIFY(!pages.isEmpty());
        const QString text = pages.join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral("Riepilogo incassi")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Periodo dal 01/01/2024 al 31/12/2024")));
        // The year row: 2 appointments for 60,50, averaging 30,25, then 1 treatment for 25,00,
        // averaging 25,00. April's "1.0" adds nothing.
        QVERIFY2(
            text.contains(QStringLiteral("Totale: Periodo 2 \u20AC 60,50 \u20AC 30,25 1 \u20AC 25,00 \u20AC 25,00")),
            qPrintable(text));
        QVERIFY(
            text.contains(QStringLiteral("Mese: Maggio 2024 2 \u20AC 60,50 \u20AC 30,25 1 \u20AC 25,00 \u20AC 25,00")));
        QVERIFY(text.contains(QStringLiteral("Pagamento: Contanti 2 \u20AC 60,50 \u20AC 30,25")));
        QVERIFY(text.contains(QStringLiteral("Archivio_Appuntamenti.pro, scheda 4, data 20/04/2024: \"1.0\"")));
        QVERIFY(text.contains(QStringLiteral("Incassi per mese")));
        QVERIFY(text.contains(QStringLiteral("Mag 24")));
        QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 15/05/2024")));

        const QString printed = m_fixture.path(QStringLiteral("stampa.pdf"));
        // In test mode, printing goes to this file, so the printout can be compared page by page
        // with the PDF export.
        PrintDialog::setNextPdf(printed);
        QTest::mouseClick(m_screen->cmdStampa, Qt::LeftButton);
        QCOMPARE(pdfPages(printed), pages);
        QTest::mouseClick(m_screen->cmdAnteprima, Qt::LeftButton);
        // The preview is counted rather than shown.
        QCOMPARE(PrintDialog::previewCount(), 1);

        // Answering yes to the export's question opens the file, which TMisc records in test mode.
        Messages::queueAnswer(true);
        QTest::mouseClick(m_screen->cmdEsporta, Qt::LeftButton);
        const QByteArray xls = m_fixture.readFile(QStringLiteral("Incassi.xls"));
        // The .xls file is an HTML table, and its euro sign is the single byte \x80, the
        // Windows-1252 code.
        QVERIFY(xls.startsWith("<html xmlns:o="));
        QVERIFY(xls.contains("<x:Name>Incassi</x:Name>"));
        QVERIFY(xls.contains("<td style=\"text-align: left; font-weight: bold;\" width=220>Voce</td>"));
        QVERIFY(
            xls.contains("<tr><td style=\"text-align: left;\">Mese</td><td style=\"text-align: left;\">Maggio 2024"
                         "</td><td style=\"text-align: left;\">2</td><td style=\"text-align: left;\">\x80 60,50</td>"));
        QCOMPARE(TMisc::opened(), QStringList{m_fixture.path(QStringLiteral("Incassi.xls"))});
    }
};

QTEST_MAIN(TakingsScreenTest)
#include "TakingsScreenTest.moc"
