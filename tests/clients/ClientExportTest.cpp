/*
 * Tests the client archive export screen: the grid it shows and the HTML-table spreadsheet file it
 * writes. A record is built field by field with record(), written to the archive through
 * GuiFixture, and then either the screen is built directly or it is opened from the client card's
 * export button. The expected file is put together from kHead, headerRow(), one row() per record
 * and kTail, and compared byte for byte with what the screen wrote. Each test starts with a fresh
 * fixture from init() and tears it down in cleanup(), so tests share no files.
 */
#include "GuiFixture.h"
#include "StoredRecords.h"

#include "app/TfrmGuida.h"
#include "clients/TfrmClienti.h"
#include "clients/TfrmExpClienti.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

using namespace StoredClient;

namespace {
// The export writes to this name inside the fixture folder, and the tests read it back from there.
const QString kFile = QStringLiteral("Clienti.xls");

// This fixed prefix ends with the opening tag of the header row, so headerRow() only adds the
// header cells and the closing tag.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Riepilogo Clienti</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>"
    "False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
    "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str><tr>";
const QByteArray kTail = "</table></body></html>";

// The file has 25 columns, one fewer than the grid, because it leaves out the "N." counter. Some
// widths differ from the grid's: Data di nascita is 200 here and 120 in the grid. Titles are raw
// bytes and go into the file unchanged.
const QList<QPair<QByteArray, int>> kFileHeaders{{"Cognome e nome", 250},
                                                 {"Data di nascita", 200},
                                                 {"Comune di nascita", 250},
                                                 {"Tel. preferenziale", 250},
                                                 {"Indirizzo di residenza", 300},
                                                 {"Comune di residenza", 250},
                                                 {"Modalit\xE0 di pagamento", 250},
                                                 {"Tel. casa", 250},
                                                 {"Tel. ufficio", 250},
                                                 {"Tel. cellulare", 250},
                                                 {"PEC", 250},
                                                 {"E-mail", 250},
                                                 {"Codice fiscale", 250},
                                                 {"Partita IVA", 250},
                                                 {"Carta di credito n.", 300},
                                                 {"Scadenza", 150},
                                                 {"IBAN", 300},
                                                 {"Estremi documento", 280},
                                                 {"Occupazione", 250},
                                                 {"Stato civile", 250},
                                                 {"Titoli e qualifiche", 280},
                                                 {"Prodotti e servizi di interesse", 300},
                                                 {"Zona", 250},
                                                 {"Questioni in sospeso", 300},
                                                 {"Note", 300}};

// Each title becomes a bold, left-aligned cell with its width. The row is closed here because
// kHead already opened it.
QByteArray headerRow()
{
    QByteArray cells;
    for (const auto& [title, width] : kFileHeaders)
        cells += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" + title +
                 "</td>";
    return cells + "</tr>";
}

// Cell texts are appended without escaping, so expected rows must already hold the escaped form
// that the export writes.
QByteArray row(const QByteArrayList& cells)
{
    QByteArray tr = "<tr>";
    for (const QByteArray& c : cells)
        tr += "<td style=\"text-align: left;\">" + c + "</td>";
    return tr + "</tr>";
}

// Every exported field filled, each with a text of its own.
QByteArray rossiAnna()
{
    // Sesso, CapRes, Ricontatta and the File01/Desc01 attachment are stored but have no column in
    // the export. Their absence from kRossiRow checks that they are left out. The Fax field fills
    // the PEC column. The note mixes markup characters with a non-ASCII byte so that escaping and
    // byte handling can both be checked.
    return record({{Cliente, "Rossi Anna"},
                   {DataNasc, "01/02/1980"},
                   {ComuneNasc, "Roma"},
                   {ProvNasc, "RM"},
                   {Sesso, "F"},
                   {Recapito, "06 1234567"},
                   {IndirizzoRes, "Via Appia 1"},
                   {ProvRes, "MI"},
                   {ComuneRes, "Milano"},
                   {CapRes, "20100"},
                   {Estremi, "Contanti"},
                   {TelCasa, "06 7654321"},
                   {TelUff, "06 1111111"},
                   {TelCel, "333 1234567"},
                   {Fax, "anna@pec.it"},
                   {Email, "anna@example.it"},
                   {CodFisc, "RSSNNA80B41H501X"},
                   {Carta, "4111111111111111"},
                   {ScadeCarta, "12/27"},
                   {PartitaIva, "01234567890"},
                   {Iban, "IT60X0542811101000000123456"},
                   {Documento, "CI AB1234567"},
                   {Occupazione, "Insegnante"},
                   {Civile, "Coniugata"},
                   {Titoli, "Laurea"},
                   {Prodotti, "Manicure"},
                   {Zona, "Centro"},
                   {Questioni, "Preventivo"},
                   {Note, "Allergia <nichel> & \x80"},
                   {Ricontatta, yes},
                   {File01, "contratto.pdf"},
                   {Desc01, "Contratto"}});
}

// Born in Roma with no province; neither town nor province of residence.
QByteArray bianchiCarla()
{
    // Only three fields are filled. Every other column must come out empty, and the joined
    // town/province columns show how an empty half is handled.
    return record({{Cliente, "Bianchi Carla"}, {ComuneNasc, "Roma"}, {TelCel, "347 2222222"}});
}

// Birth town and province are joined by one blank ("Roma RM"), and so are residence town and
// province ("Milano MI"). Partita IVA comes before the card number, following kFileHeaders. In the
// note, <, > and & become entities, while the non-ASCII byte is kept as it is.
const QByteArray kRossiRow = row({"Rossi Anna",
                                  "01/02/1980",
                                  "Roma RM",
                                  "06 1234567",
                                  "Via Appia 1",
                                  "Milano MI",
                                  "Contanti",
                                  "06 7654321",
                                  "06 1111111",
                                  "333 1234567",
                                  "anna@pec.it",
                                  "anna@example.it",
                                  "RSSNNA80B41H501X",
                                  "01234567890",
                                  "4111111111111111",
                                  "12/27",
                                  "IT60X0542811101000000123456",
                                  "CI AB1234567",
                                  "Insegnante",
                                  "Coniugata",
                                  "Laurea",
                                  "Manicure",
                                  "Centro",
                                  "Preventivo",
                                  "Allergia &lt;nichel&gt; &amp; \x80"});
// Here "Roma" has no trailing blank and the residence column is empty, while the grid shows "Roma
// " and " " for the same record. The file trims what the grid keeps.
const QByteArray kBianchiRow = row({"Bianchi Carla",
                                    "",
                                    "Roma",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "347 2222222",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "",
                                    ""});
} // namespace

// Each private slot is run by QTEST_MAIN as one test case, with init() before it and cleanup()
// after it.
class ClientExportTest final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void gridColumns();
    void gridRowsAndFileFromTheCard();
    void emptyArchiveKeepsTheTenEmptyRows();
    void helpTopic();

private:
    // The fixture owns the temporary folder that the archive and the exported file live in. It
    // also gives access to the recorded messages and opened files.
    GuiFixture m_fixture;

    // The cells are read through the grid's model, not the view, so cells scrolled out of sight
    // still count. Each cell is its display text, and an empty cell gives an empty string.
    static QStringList rowOf(const TfrmExpClienti& screen, int r)
    {
        const QAbstractItemModel* model = screen.grdRecords->model();
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells.append(model->index(r, c).data().toString());
        return cells;
    }
};

void ClientExportTest::gridColumns()
{
    // The screen is built with the client card as parent and never shown, which is enough to check
    // its title, labels and column setup.
    TfrmExpClienti screen(frmClienti);
    QCOMPARE(screen.objectName(), QStringLiteral("frmExpClienti"));
    QCOMPARE(screen.windowTitle(), QStringLiteral(" Esporta archivio clienti in Microsoft Excel"));
    QCOMPARE(screen.imgLogo->accessibleName(), QStringLiteral("ESPORTAZIONE IN EXCEL"));
    const QAbstractItemModel* model = screen.grdRecords->model();
    const QList<QPair<QString, int>> columns{{"N.", 60},
                                             {"Cognome e nome", 250},
                                             {"Data di nascita", 120},
                                             {"Comune / Stato estero di nascita", 250},
                                             {"Tel. preferenziale", 200},
                                             {"Indirizzo di residenza", 250},
                                             {"Comune di residenza", 250},
                                             {"Modalit\u00E0 di pagamento", 250},
                                             {"Tel. casa", 200},
                                             {"Tel. ufficio", 200},
                                             {"Tel. cellulare", 200},
                                             {"PEC", 200},
                                             {"E-mail", 250},
                                             {"Codice fiscale", 150},
                                             {"Partita IVA", 150},
                                             {"Carta di credito n.", 250},
                                             {"Scadenza", 160},
                                             {"IBAN", 250},
                                             {"Estremi documento", 280},
                                             {"Occupazione", 250},
                                             {"Stato civile", 250},
                                             {"Titoli e qualifiche", 280},
                                             {"Prodotti e servizi di interesse", 300},
                                             {"Zona", 250},
                                             {"Questioni in sospeso", 300},
                                             {"Note", 350}};
    // 26 is the "N." counter plus the 25 columns of the file. The loop below checks both the title
    // and the pixel width of every column.
    QCOMPARE(model->columnCount(), 26);
    for (int c = 0; c < columns.size(); ++c) {
        QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), columns.at(c).first);
        QCOMPARE(screen.grdRecords->columnWidth(c), columns.at(c).second);
    }
}

void ClientExportTest::gridRowsAndFileFromTheCard()
{
    // The archive must exist before the card's export button is clicked, because the screen loads
    // it as it opens.
    m_fixture.writeFile(QStringLiteral("Contatti.pro"), archiveOf({rossiAnna(), bianchiCarla()}));
    // The callback gets the dialog that the export button opens. It checks the grid, then presses
    // export and exit, so the click at the bottom returns only after the file is written.
    ModalWatch watch([](QDialog* dialog) {
        auto* screen = qobject_cast<TfrmExpClienti*>(dialog);
        QVERIFY(screen);
        // Two stored records give exactly two grid rows, not the ten blank rows an empty archive
        // shows.
        QCOMPARE(screen->grdRecords->model()->rowCount(), 2);
        QCOMPARE(rowOf(*screen, 0), (QStringList{"1",
                                                 "Rossi Anna",
                                                 "01/02/1980",
                                                 "Roma RM",
                                                 "06 1234567",
                                                 "Via Appia 1",
                                                 "Milano MI",
                                                 "Contanti",
                                                 "06 7654321",
                                                 "06 1111111",
                                                 "333 1234567",
                                                 "anna@pec.it",
                                                 "anna@example.it",
                                                 "RSSNNA80B41H501X",
                                                 "01234567890",
                                                 "4111111111111111",
                                                 "12/27",
                                                 "IT60X0542811101000000123456",
                                                 "CI AB1234567",
                                                 "Insegnante",
                                                 "Coniugata",
                                                 "Laurea",
                                                 "Manicure",
                                                 "Centro",
                                                 "Preventivo",
                                                 "Allergia <nichel> & \u20AC"}));
        // The grid keeps the blank that joins a town to a missing province.
        const QStringList second = rowOf(*screen, 1);
        // Column 0 is the 1-based counter, so the second record shows "2". Columns 3 and 6 are the
        // birth and residence town/province pairs.
        QCOMPARE(second.value(0), QStringLiteral("2"));
        QCOMPARE(second.value(3), QStringLiteral("Roma "));
        QCOMPARE(second.value(6), QStringLiteral(" "));
        // Export runs before exit. If the order were reversed, the dialog would close without
        // writing the file.
        QTest::mouseClick(screen->cmdEsporta, Qt::LeftButton);
        QTest::mouseClick(screen->cmdEsci, Qt::LeftButton);
    });
    frmClienti->cmdEsporta->click();
    // If the callback never ran, none of its checks ran either, so this guards against a silent
    // pass.
    QVERIFY(watch.seen());

    // The file's cells are trimmed.
    QCOMPARE(m_fixture.readFile(kFile), kHead + headerRow() + kRossiRow + kBianchiRow + kTail);
    // The exported file is handed over to be opened exactly once, and by its full path in the
    // fixture folder.
    QCOMPARE(TMisc::opened(), QStringList{m_fixture.path(kFile)});
    // The export shows exactly two messages. Any extra or missing prompt fails here.
    QCOMPARE(Messages::shown().size(), 2);
}

void ClientExportTest::emptyArchiveKeepsTheTenEmptyRows()
{
    // No archive is written in this test, so the screen has no records to list.
    TfrmExpClienti screen(frmClienti);
    screen.show();
    // With nothing stored, the grid still holds ten rows. The tenth (index 9) has all 26 cells
    // empty, including the counter.
    QCOMPARE(screen.grdRecords->model()->rowCount(), 10);
    QCOMPARE(rowOf(screen, 9), QStringList(26, QString()));
    QTest::mouseClick(screen.cmdEsporta, Qt::LeftButton);
    // The file mirrors the grid: ten rows of 25 empty cells each, with no counter column.
    QCOMPARE(m_fixture.readFile(kFile),
             kHead + headerRow() + row(QByteArrayList(25, QByteArray())).repeated(10) + kTail);
}

void ClientExportTest::helpTopic()
{
    TfrmExpClienti screen(frmClienti);
    screen.show();
    QString title;
    // Any dialog is closed whatever its type, so a wrong dialog cannot block the test. The title
    // is captured only when the dialog is the help window.
    ModalWatch watch([&title](QDialog* dialog) {
        if (auto* help = qobject_cast<TfrmGuida*>(dialog))
            title = help->lblTitolo->text();
        dialog->close();
    });
    // The help button must open the help window on the export topic, which is checked by its title
    // label.
    QTest::mouseClick(screen.cmdGuida, Qt::LeftButton);
    QVERIFY(watch.seen());
    QCOMPARE(title, QStringLiteral("Esportazione archivio clienti in Excel"));
}

QTEST_MAIN(ClientExportTest)
#include "ClientExportTest.moc"
