/*
 * Drives the appointment archive export screen end to end: each test writes an archive of encoded
 * appointment records into the fixture's folder, opens TfrmExpScadenzario, and checks either the
 * grid it fills or the HTML table document written beside the archive when the export button is
 * clicked. The expected document is built from the fixed head, one row() per record and the fixed
 * tail. Any change to the screen's markup, column order or escaping must be mirrored in kHead and
 * the sample rows. Answers to dialogs are queued through Messages before a click. What Messages
 * and TMisc record is read back to check which questions appeared and whether the file was handed
 * on to be opened.
 */
#include "GuiFixture.h"

#include "app/TfrmGuida.h"
#include "appointments/TfrmExpScadenzario.h"
#include "storage/TSchedaAppuntamento.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

// The grid frame and the export, through the appointment archive export.
namespace {
// Name of the export document in the fixture's folder; the tests read it back, and one test blocks
// it with a folder of the same name to make the export fail.
const QString kFile = QStringLiteral("Riepilogo_Appuntamenti.xls");

// The exact texts of the two confirmations and of the failure notice, compared character for
// character, including the \r\n pairs and the reversed \n\r pairs of the failure text.
const QString kAskExport =
    QStringLiteral("L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda "
                   "del numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati "
                   "adesso?");
const QString kAskOpen = QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole "
                                        "aprire il file di Excel?");
const QString kFailed = QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che "
                                       "il file di Excel non sia gi\u00E0 aperto.");

// Fixed opening of the export document up to and including the header row: thirteen bold cells
// whose order is the order every record's cells must follow in row(). The header text is held as
// Windows-1252 bytes, matching the charset the head declares.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Riepilogo Appuntamenti</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>"
    "False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
    "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str><tr>"
    "<td style=\"text-align: left; font-weight: bold;\" width=180>Data appuntamento</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=150>Ora</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=280>Estetista</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=400>Trattamenti richiesti</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=400>Dettagli</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Cliente</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Telefono</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Cellulare</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>E-mail</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Modalit\xE0 di pagamento</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Importo</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Impegno assolto</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=400>Note</td></tr>";
const QByteArray kTail = "</table></body></html>";

// Builds one body row as the export writes it: every cell gets the same left-aligned style and its
// text is inserted as given, so callers pass text already escaped and encoded; three cells a,
// empty and b give <tr>, three styled td elements with the middle one empty, then </tr>.
QByteArray row(const QByteArrayList& cells)
{
    QByteArray tr = "<tr>";
    for (const QByteArray& c : cells)
        tr += "<td style=\"text-align: left;\">" + c + "</td>";
    return tr + "</tr>";
}

// First sample record, with every field filled; its notes hold <, > and & so the export's HTML
// escaping is checked. OreApp, MinutiApp and Avviso have no export column, so only the archive
// carries them.
TSchedaAppuntamento rossi()
{
    TSchedaAppuntamento a;
    a.Data = QStringLiteral("10/05/2024");
    a.OreApp = QStringLiteral("15");
    a.MinutiApp = QStringLiteral("30");
    a.Ora = QStringLiteral("15:30");
    a.Avviso = QStringLiteral("3");
    a.Tipologia = QStringLiteral("Giulia");
    a.Causale = QStringLiteral("Pulizia viso");
    a.Dettagli = QStringLiteral("Crema all'aloe");
    a.Contatto = QStringLiteral("Rossi Anna");
    a.Tel = QStringLiteral("06 1234567");
    a.Cel = QStringLiteral("333 1234567");
    a.Email = QStringLiteral("anna@example.it");
    a.Luogo = QStringLiteral("Contanti");
    a.Importo = QStringLiteral("25,00");
    a.Note = QStringLiteral("Allergia <nichel> & lattice");
    a.Ottemperata = QStringLiteral("No");
    return a;
}

// Second sample record, with Dettagli, Tel and Email left unset so their cells come out empty, and
// with the notes and the Impegno assolto value holding characters outside ASCII so the export's
// encoding is checked.
TSchedaAppuntamento bianchi()
{
    TSchedaAppuntamento a;
    a.Data = QStringLiteral("11/05/2024");
    a.OreApp = QStringLiteral("09");
    a.MinutiApp = QStringLiteral("00");
    a.Ora = QStringLiteral("09:00");
    a.Avviso = QStringLiteral("0");
    a.Tipologia = QStringLiteral("Marta");
    a.Causale = QStringLiteral("Manicure");
    a.Contatto = QStringLiteral("Bianchi Carla");
    a.Cel = QStringLiteral("347 7654321");
    a.Luogo = QStringLiteral("Carta di credito");
    a.Importo = QStringLiteral("1250,50");
    a.Note = QStringLiteral("Pi\u00F9 tempo \u20AC");
    a.Ottemperata = QStringLiteral("S\u00EC");
    return a;
}

// Expected rows for the two samples in export column order; the notes cell shows the escaping,
// with the stored <nichel> & written as &lt;nichel&gt; &amp;.
const QByteArray kRossiRow =
    row({"10/05/2024", "15:30", "Giulia", "Pulizia viso", "Crema all'aloe", "Rossi Anna", "06 1234567", "333 1234567",
         "anna@example.it", "Contanti", "25,00", "No", "Allergia &lt;nichel&gt; &amp; lattice"});
// Unset fields give empty cells in the Dettagli, Telefono and E-mail places, and the last two
// cells hold the Windows-1252 bytes of the accented letters and the euro sign stored in the
// record.
const QByteArray kBianchiRow = row({"11/05/2024", "09:00", "Marta", "Manicure", "", "Bianchi Carla", "", "347 7654321",
                                    "", "Carta di credito", "1250,50", "S\xEC", "Pi\xF9 tempo \x80"});
} // namespace

class GridScreenTest : public QObject
{
    Q_OBJECT

private:
    // Owns the folder the screen reads and writes; init and cleanup bracket every test with setUp
    // and tearDown.
    GuiFixture m_fixture;

    // Replaces the archive with the given records, each encoded by TSchedaAppuntamento and written
    // one after another in list order, which is the order loadsEveryRecordInFileOrder expects back
    // in the grid.
    void writeArchive(const QList<TSchedaAppuntamento>& appointments)
    {
        QByteArray bytes;
        for (const TSchedaAppuntamento& a : appointments)
            bytes += a.encode();
        m_fixture.writeFile(TSchedaAppuntamento::fileName(), bytes);
    }

    // Reads the display text of one grid cell through the view's model, so the checks see what the
    // grid shows rather than the stored record.
    static QString cell(TfrmExpScadenzario& screen, int r, int c)
    {
        const QAbstractItemModel* model = screen.grdRecords->model();
        return model->index(r, c).data().toString();
    }

    // Collects column c over every model row, for example ten empty strings for the first column
    // of a screen with nothing to show.
    static QStringList column(TfrmExpScadenzario& screen, int c)
    {
        QStringList texts;
        for (int r = 0; r < screen.grdRecords->model()->rowCount(); ++r)
            texts << cell(screen, r, c);
        return texts;
    }

private Q_SLOTS:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    // Checks geometry, titles and grid layout right after construction with no archive written:
    // the grid holds ten blank rows, and its fourteen columns are the thirteen export columns
    // preceded by N., the row number column, which is blank here.
    void frameAtCreation()
    {
        TfrmExpScadenzario screen;
        QCOMPARE(screen.objectName(), QStringLiteral("frmExpScadenzario"));
        QCOMPARE(screen.windowTitle(), QStringLiteral(" Esportazione archivio appuntamenti"));
        QCOMPARE(screen.size(), QSize(862, 560));
        QCOMPARE(screen.imgLogo->accessibleName(), QStringLiteral("ESPORTAZIONE IN EXCEL"));
        QCOMPARE(screen.panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        QCOMPARE(screen.grdRecords->size(), QSize(821, 409));

        const QAbstractItemModel* model = screen.grdRecords->model();
        QCOMPARE(model->rowCount(), 10);
        QCOMPARE(model->columnCount(), 14);
        QCOMPARE(column(screen, 0), QStringList(10, QString()));
        const QStringList headers{"N.",
                                  "Data appuntamento",
                                  "Ora",
                                  "Estetista",
                                  "Trattamenti richiesti",
                                  "Dettagli",
                                  "Cliente",
                                  "Telefono",
                                  "Cellulare",
                                  "E-mail",
                                  "Modalit\u00E0 di pagamento",
                                  "Importo",
                                  "Impegno assolto",
                                  "Note"};
        // Column widths in pixels, index for index with the headers.
        const QList<int> widths{60, 130, 100, 200, 300, 300, 250, 150, 150, 200, 250, 180, 150, 300};
        for (int c = 0; c < 14; ++c) {
            QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headers.at(c));
            QCOMPARE(screen.grdRecords->columnWidth(c), widths.at(c));
        }
        QCOMPARE(screen.grdRecords->verticalHeader()->defaultSectionSize(), 21);
        QVERIFY(screen.grdRecords->alternatingRowColors());
    }

    // Hovering each command puts its hint in panInfo; moving over the grid, or over the top of the
    // form, clears it again.
    void hints()
    {
        TfrmExpScadenzario screen;
        screen.show();
        const QList<QPair<QToolButton*, QString>> commands{
            {screen.cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
            {screen.cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
            {screen.cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.")},
        };
        // x grows by 20 before each move, giving points 70, 90 and 110, so each move lands on a
        // new point of the grid viewport.
        int x = 50;
        for (const auto& [command, hint] : commands) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(command, &enter);
            QCOMPARE(screen.panInfo->text(), hint);
            QTest::mouseMove(screen.grdRecords->viewport(), QPoint(x += 20, 50));
            QTRY_COMPARE(screen.panInfo->text(), QString());
        }
        // A text set directly is cleared the same way by moving over the form itself, away from
        // the commands.
        screen.panInfo->setText(QStringLiteral("x"));
        QTest::mouseMove(&screen, QPoint(430, 5));
        QTRY_COMPARE(screen.panInfo->text(), QString());
    }

    // Three records, the third a copy of the first with another client, show as three rows
    // numbered from 1 in file order; the cells keep the stored text unescaped, as row 0 column 13
    // shows.
    void loadsEveryRecordInFileOrder()
    {
        TSchedaAppuntamento third = rossi();
        third.Contatto = QStringLiteral("Verdi Luca");
        writeArchive({rossi(), bianchi(), third});
        TfrmExpScadenzario screen;
        screen.show();

        QCOMPARE(screen.grdRecords->model()->rowCount(), 3);
        QCOMPARE(column(screen, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(screen, 6), (QStringList{"Rossi Anna", "Bianchi Carla", "Verdi Luca"}));
        QCOMPARE(cell(screen, 1, 2), QStringLiteral("09:00"));
        QCOMPARE(cell(screen, 1, 11), QStringLiteral("1250,50"));
        QCOMPARE(cell(screen, 1, 12), QStringLiteral("S\u00EC"));
        QCOMPARE(cell(screen, 0, 13), QStringLiteral("Allergia <nichel> & lattice"));
    }

    // With no answers queued both confirmations are taken as yes, as this test expects: the
    // document holds head, both rows in archive order and tail, and the written file's path is the
    // one handed to TMisc to open.
    void exportWritesTheDocumentAndOffersToOpenIt()
    {
        writeArchive({rossi(), bianchi()});
        TfrmExpScadenzario screen;
        screen.show();

        QTest::mouseClick(screen.cmdEsporta, Qt::LeftButton);

        QCOMPARE(m_fixture.readFile(kFile), kHead + kRossiRow + kBianchiRow + kTail);
        const QList<Messages::Shown> shown = Messages::shown();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).kind, Messages::Kind::Confirmation);
        QCOMPARE(shown.at(0).text, kAskExport);
        QCOMPARE(shown.at(1).kind, Messages::Kind::Confirmation);
        QCOMPARE(shown.at(1).text, kAskOpen);
        QCOMPARE(TMisc::opened(), QStringList{m_fixture.path(kFile)});
    }

    // With no archive, opening the screen creates an empty one and the grid keeps its ten blank
    // rows; the export then writes a row of thirteen empty cells for each of those ten rows.
    void emptyArchiveExportsTenEmptyRows()
    {
        TfrmExpScadenzario screen;
        screen.show();
        // The missing archive is created empty.
        QVERIFY(QFileInfo::exists(m_fixture.path(TSchedaAppuntamento::fileName())));
        QCOMPARE(QFileInfo(m_fixture.path(TSchedaAppuntamento::fileName())).size(), 0);
        QCOMPARE(screen.grdRecords->model()->rowCount(), 10);

        QTest::mouseClick(screen.cmdEsporta, Qt::LeftButton);

        const QByteArray emptyRow = row(QByteArrayList(13, QByteArray()));
        QCOMPARE(m_fixture.readFile(kFile), kHead + emptyRow.repeated(10) + kTail);
    }

    // Queued answers are used one per question, in order; the earlier file in place shows what
    // each answer leaves behind.
    void answeringNo()
    {
        writeArchive({rossi()});
        m_fixture.writeFile(kFile, "earlier export");
        TfrmExpScadenzario screen;
        screen.show();

        // No to the first question: nothing is written.
        Messages::queueAnswer(false);
        QTest::mouseClick(screen.cmdEsporta, Qt::LeftButton);
        QCOMPARE(Messages::shownTexts(), QStringList{kAskExport});
        QCOMPARE(m_fixture.readFile(kFile), QByteArray("earlier export"));

        // No to the second: the file is written over, and not opened.
        Messages::resetForTests();
        Messages::queueAnswer(true);
        Messages::queueAnswer(false);
        QTest::mouseClick(screen.cmdEsporta, Qt::LeftButton);
        QCOMPARE(Messages::shownTexts(), (QStringList{kAskExport, kAskOpen}));
        QCOMPARE(m_fixture.readFile(kFile), kHead + kRossiRow + kTail);
        QCOMPARE(TMisc::opened(), QStringList());
    }

    // When the document cannot be written the user gets a plain message in place of the second
    // confirmation, nothing is opened, and the folder's contents stay as they were.
    void failureIsReportedAndLeavesWhatWasThere()
    {
        writeArchive({rossi()});
        // A folder in the way of the file makes the export fail.
        QVERIFY(QDir(m_fixture.path(QString())).mkdir(kFile));
        m_fixture.writeFile(kFile + QStringLiteral("/inside.txt"), "kept");
        TfrmExpScadenzario screen;
        screen.show();

        QTest::mouseClick(screen.cmdEsporta, Qt::LeftButton);

        const QList<Messages::Shown> shown = Messages::shown();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).text, kAskExport);
        QCOMPARE(shown.at(1).kind, Messages::Kind::Plain);
        QCOMPARE(shown.at(1).text, kFailed);
        QCOMPARE(TMisc::opened(), QStringList());
        QCOMPARE(m_fixture.readFile(kFile + QStringLiteral("/inside.txt")), QByteArray("kept"));
        // Only the archive is a file in the folder, so no export was left next to the blocking
        // folder.
        QCOMPARE(QDir(m_fixture.path(QString())).entryList(QDir::Files), QStringList{TSchedaAppuntamento::fileName()});
    }

    // The zero timer is queued before the click and runs while the help dialog is the active modal
    // widget; it records whether that widget is a TfrmGuida and closes it so the test can go on.
    void helpAndExit()
    {
        TfrmExpScadenzario screen;
        screen.show();
        bool helpShown = false;
        QTimer::singleShot(0, this, [&helpShown] {
            auto* help = qobject_cast<TfrmGuida*>(QApplication::activeModalWidget());
            helpShown = help != nullptr;
            if (help)
                help->close();
        });
        QTest::mouseClick(screen.cmdGuida, Qt::LeftButton);
        QTRY_VERIFY(helpShown);

        // The exit command hides the screen.
        QTest::mouseClick(screen.cmdEsci, Qt::LeftButton);
        QVERIFY(!screen.isVisible());
    }
};

QTEST_MAIN(GridScreenTest)
#include "GridScreenTest.moc"
