/*
 * Tests the appointment search, both the SearchCriteria rules on their own and the
 * TfrmTrovaScadenze screen working on a real archive file. Records are built as stored bytes with
 * appointment and record, then written with archiveOf to Archivio_Appuntamenti.pro in the fixture
 * folder. The screen is opened either directly through showSearch with a Caller or modally from
 * the card's cmdTrova. Criteria are typed into the screen's boxes and search clicks btnCerca. The
 * tests then read the result panel, where lblConta shows how many boxes were filled and each list
 * row keeps the 1-based position of its record in the file.
 */
#include "GuiFixture.h"
#include "StoredRecords.h"
#include "reportengine/PdfText.h"

#include "appointments/AppointmentLine.h"
#include "appointments/TfrmArchivio_Scadenze.h"
#include "appointments/TfrmTrovaScadenze.h"
#include "reports/SearchCriteria.h"
#include "storage/Cp1252.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace StoredAppointment;

namespace {
const QString kArchive = QStringLiteral("Archivio_Appuntamenti.pro");
const QString kArchiveError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");

// Builds one stored record whose other fields are fixed. time must read "HH:MM"; it is split into
// hours with left(2) and minutes with mid(3), so "15:30" stores "15" and "30" as well as the whole
// text.
QByteArray appointment(const QByteArray& date, const QByteArray& time, const QByteArray& client,
                       const QByteArray& tel = "06 1234567", const QByteArray& note = "")
{
    return record({{Data, date},
                   {OreApp, time.left(2)},
                   {MinutiApp, time.mid(3)},
                   {Ora, time},
                   {Avviso, "1"},
                   {Tipologia, "Giulia"},
                   {Causale, "Pulizia viso"},
                   {Dettagli, "Con maschera"},
                   {Contatto, client},
                   {Tel, tel},
                   {Cel, "3331234567"},
                   {Email, "cliente@example.it"},
                   {Luogo, "Contanti"},
                   {Importo, "45,00"},
                   {Note, note},
                   {Ottemperata, no}});
}

// Renders the record through AppointmentLine::append into a fresh list and returns its only line.
// That is the text expected for the record in the results list and, simplified, in the printed
// summary.
QString lineOf(const QByteArray& stored)
{
    ListLines lines;
    AppointmentLine::append(lines, 1, StoredRecord<TSchedaAppuntamento>(stored.constData()));
    return lines.line(0);
}

// kBoxes lists the criteria boxes in Return-key focus order. kFrames holds, at the same index, the
// frame shown around that box while it has focus, so txtLuogo pairs with effCampo03.
const char* const kBoxes[] = {"txtData",     "txtOra", "txtTipologia", "txtCausale", "txtDettagli",
                              "txtContatto", "txtTel", "txtCel",       "txtLuogo",   "txtNote"};
const char* const kFrames[] = {"effCampo01", "effCampo02", "effCampo09", "effCampo10", "effCampo05",
                               "effCampo06", "effCampo07", "effCampo08", "effCampo03", "effCampo04"};
} // namespace

class AppointmentSearchTest final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void matching_data();
    void matching();
    void criteriaForm();
    void searchListsMatchesInFileOrder();
    void everyFieldCanBeSearched_data();
    void everyFieldCanBeSearched();
    void blankBoxTakesNoPart();
    void nothingFound();
    void unreadableArchive();
    void doubleClickLoadsTheClickedRecordIntoTheCard();
    void otherCallerGetsNothingWritten();
    void resultsPrinted();

private:
    GuiFixture m_fixture;
    // Owns the screen; each showSearch replaces and destroys the previous one, and cleanup resets
    // it before the fixture is torn down.
    std::unique_ptr<TfrmTrovaScadenze> m_screen;

    QLineEdit* box(const char* name) { return control<QLineEdit>(m_screen.get(), name); }
    // Creates the screen as a child of the card, tells it who opened it and waits until its window
    // is active, since later checks rely on keyboard focus.
    void showSearch(Caller caller)
    {
        m_screen = std::make_unique<TfrmTrovaScadenze>(frmArchivio_Scadenze);
        m_screen->setCaller(caller);
        m_screen->show();
        QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    }
    void search() { QTest::mouseClick(m_screen->btnCerca, Qt::LeftButton); }
};

void AppointmentSearchTest::init()
{
    m_fixture.setUp();
}

void AppointmentSearchTest::cleanup()
{
    m_screen.reset();
    m_fixture.tearDown();
}

void AppointmentSearchTest::matching_data()
{
    // Three boxes searching a client name, a telephone and a date.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("filled");
    QTest::addColumn<bool>("listed");

    const QStringList rossi{"Rossi Anna", "06 1234567", "12/05/2024"};
    // filled is the count of boxes holding anything besides blanks, and listed is the expected
    // outcome. Each filled box's text is looked for inside its field, with plain letters compared
    // regardless of case. So "ROSS" finds "Rossi" and "05/2024" finds "12/05/2024", and every
    // filled box must be found for a record to be listed.
    QTest::newRow("nothing filled lists everything") << QStringList{"", "", ""} << rossi << 0 << true;
    QTest::newRow("part of the name") << QStringList{"ross", "", ""} << rossi << 1 << true;
    QTest::newRow("capitals typed") << QStringList{"ROSS", "", ""} << rossi << 1 << true;
    QTest::newRow("another client") << QStringList{"ross", "", ""}
                                    << QStringList{"Bianchi Carla", "06 1234567", "12/05/2024"} << 1 << false;
    QTest::newRow("both filled, both found") << QStringList{"ross", "1234", ""} << rossi << 2 << true;
    QTest::newRow("both filled, telephone not found") << QStringList{"ross", "333", ""} << rossi << 2 << false;
    QTest::newRow("a month of the year") << QStringList{"", "", "05/2024"} << rossi << 1 << true;
    QTest::newRow("another month") << QStringList{"", "", "06/2024"} << rossi << 1 << false;
    // Blanks typed in a box are kept: " rossi" needs a blank before the name, so it misses "Rossi
    // Anna" but finds "Vovuz Rossi"; " anna " likewise needs a blank after the name.
    QTest::newRow("leading blank at the start of the field") << QStringList{" rossi", "", ""} << rossi << 1 << false;
    QTest::newRow("leading blank inside the field")
        << QStringList{" rossi", "", ""} << QStringList{"Vovuz Rossi", "", ""} << 1 << true;
    QTest::newRow("blanks around are looked for")
        << QStringList{" anna ", "", ""} << QStringList{"Rossi Anna Maria", "", ""} << 1 << true;
    QTest::newRow("blanks around, at the end of the field") << QStringList{" anna ", "", ""} << rossi << 1 << false;
    // Only the stored accented letter matches: a lower-case "è" does not find a capital "È".
    QTest::newRow("accented capital not folded") << QStringList{QStringLiteral("\u00E8"), "", ""}
                                                 << QStringList{QStringLiteral("\u00C8 Rossi"), "", ""} << 1 << false;
    QTest::newRow("accented letter as stored") << QStringList{QStringLiteral("\u00E8"), "", ""}
                                               << QStringList{QStringLiteral("Ros\u00E8"), "", ""} << 1 << true;
    QTest::newRow("box of blanks only is not filled")
        << QStringList{"", "   ", ""} << QStringList{"Rossi Anna", "06 1234567", ""} << 0 << true;
    // The box of blanks matches a telephone holding such a run, yet may not
    // stand in for the name that is not found.
    QTest::newRow("box of blanks cannot stand in for another")
        << QStringList{"ross", "   ", ""} << QStringList{"Bianchi Carla", "06   1234567", ""} << 1 << false;
    // Tab, carriage return and newline count as blanks, so these boxes are not filled and the
    // record is listed.
    QTest::newRow("control characters count as blanks")
        << QStringList{"\t", "", "\r\n"} << QStringList{"Bianchi\tCarla", "", "\r\n"} << 0 << true;
}

void AppointmentSearchTest::matching()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, fields);
    QFETCH(int, filled);
    QFETCH(bool, listed);
    // Each field reaches the criteria as Cp1252 bytes, as the archive stores them; asked records
    // which box indexes the callback was asked for.
    const SearchCriteria criteria(boxes);
    QCOMPARE(criteria.filledCount(), filled);
    QList<int> asked;
    QCOMPARE(criteria.matches([&](int box) {
        asked.append(box);
        return Cp1252::encode(fields.at(box));
    }),
             listed);
    // Only filled boxes look at their fields.
    for (int box : asked)
        QVERIFY(!boxes.at(box).trimmed().isEmpty());
}

void AppointmentSearchTest::criteriaForm()
{
    showSearch(Caller::Appointments);
    QCOMPARE(m_screen->windowTitle(), QStringLiteral(" Trova appuntamenti in archivio"));
    QCOMPARE(m_screen->objectName(), QStringLiteral("frmTrovaScadenze"));
    QVERIFY(m_screen->panAvvio->isVisible());
    QVERIFY(!m_screen->panContainer->isVisible());
    QVERIFY(!m_screen->lblAttendere->isVisible());
    QCOMPARE(m_screen->lblConta->text(), QStringLiteral("0"));
    QCOMPARE(box("txtContatto")->geometry(), QRect(488, 281, 320, 22));
    QCOMPARE(control<QWidget>(m_screen.get(), "effCampo06")->geometry(), QRect(484, 277, 328, 30));

    // Return walks the boxes in their order and comes back to the first;
    // exactly the focused box is framed.
    QTRY_VERIFY(box("txtData")->hasFocus());
    // Eleven steps over ten boxes: step 10 maps back to index 0, checking that Return on the last
    // box wraps focus to the first.
    for (int step = 0; step <= 10; ++step) {
        const int at = step % 10;
        QTRY_VERIFY2(box(kBoxes[at])->hasFocus(), kBoxes[at]);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(control<QWidget>(m_screen.get(), kFrames[i])->isVisible(), i == at);
        QTest::keyClick(box(kBoxes[at]), Qt::Key_Return);
    }
    QVERIFY(Messages::shown().isEmpty());
}

void AppointmentSearchTest::searchListsMatchesInFileOrder()
{
    // With the criteria "05/2024", "ross" and "15:", records 1 and 5 match. Record 2 fails on the
    // name and record 3 on the month. Record 4 ("Grossi", 16:00) finds "ross" but fails on the
    // time. The list keeps file order, so its positions read 1 and 5.
    const QList<QByteArray> stored{
        appointment("12/05/2024", "15:30", "Rossi Anna"),   appointment("12/05/2024", "15:30", "Bianchi Carla"),
        appointment("03/06/2024", "15:00", "Rossi Maria"),  appointment("20/05/2024", "16:00", "Grossi Ugo"),
        appointment("28/05/2024", "15:45", "ROSSINI Luca"),
    };
    m_fixture.writeFile(kArchive, archiveOf(stored));
    showSearch(Caller::Appointments);
    QTest::keyClicks(box("txtData"), QStringLiteral("05/2024"));
    QTest::keyClicks(box("txtContatto"), QStringLiteral("ross"));
    QTest::keyClicks(box("txtOra"), QStringLiteral("15:"));

    // The wait label shows as soon as the button goes down.
    QTest::mousePress(m_screen->btnCerca, Qt::LeftButton);
    QVERIFY(m_screen->lblAttendere->isVisible());
    QTest::mouseRelease(m_screen->btnCerca, Qt::LeftButton);

    QVERIFY(m_screen->panContainer->isVisible());
    QVERIFY(!m_screen->panAvvio->isVisible());
    // 3 is the number of filled boxes, not of matches; the match count is shown in lblTrovate.
    QCOMPARE(m_screen->lblConta->text(), QStringLiteral("3"));
    ListBox* list = m_screen->panContainer->lstRecords;
    QCOMPARE(linesOf(list), (QStringList{lineOf(stored[0]), lineOf(stored[4])}));
    QCOMPARE(list->position(0), 1);
    QCOMPARE(list->position(1), 5);
    QCOMPARE(m_screen->panContainer->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
    QVERIFY(m_screen->panContainer->lblTrovate->isVisible());
    QCOMPARE(m_screen->panContainer->lblRigo03->text(),
             QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"));
    // The find box starts empty and takes focus once the results show.
    QCOMPARE(m_screen->panContainer->txtTrova->text(), QString());
    QTRY_VERIFY(m_screen->panContainer->txtTrova->hasFocus());
    const QFont font = list->model()->index(0, 0).data(Qt::FontRole).value<QFont>();
    QCOMPARE(font.family(), QStringLiteral("Courier New"));
    QCOMPARE(font.pointSize(), 12);

    // Find-in-list works on the results.
    QTest::keyClicks(m_screen->panContainer->txtTrova, QStringLiteral("luca"));
    QTest::mouseClick(m_screen->panContainer->btnTrova, Qt::LeftButton);
    // Row 1 is ROSSINI Luca, the only result holding "luca".
    QCOMPARE(list->selectedRow(), 1);
    QVERIFY(Messages::shown().isEmpty());
}

void AppointmentSearchTest::everyFieldCanBeSearched_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("criterion");

    QTest::newRow("txtData") << "txtData"
                             << "11/2024";
    QTest::newRow("txtOra") << "txtOra"
                            << "18:1";
    QTest::newRow("txtTipologia") << "txtTipologia"
                                  << "MARTA";
    QTest::newRow("txtCausale") << "txtCausale"
                                << "pedicure";
    QTest::newRow("txtDettagli") << "txtDettagli"
                                 << "smalto";
    QTest::newRow("txtContatto") << "txtContatto"
                                 << "neri";
    QTest::newRow("txtTel") << "txtTel"
                            << "0654";
    QTest::newRow("txtCel") << "txtCel"
                            << "347";
    QTest::newRow("txtLuogo") << "txtLuogo"
                              << "bancomat";
    QTest::newRow("txtNote") << "txtNote"
                             << "allergica";
}

void AppointmentSearchTest::everyFieldCanBeSearched()
{
    QFETCH(QString, box);
    QFETCH(QString, criterion);
    // The second record holds each criterion in its own field only; the first
    // holds every criterion, but in the e-mail and amount, which are not searched.
    const QByteArray everything = "11/2024 18:1 marta pedicure smalto neri 0654 347 bancomat allergica";
    // The date and time of this record match none of the criteria, so only a search of its e-mail
    // or amount could list it.
    const QByteArray other = record(
        {{Data, "12/05/2024"}, {Ora, "10:30"}, {Email, everything.left(50)}, {Importo, "11/2024"}, {Ottemperata, no}});
    const QByteArray wanted = record({{Data, "05/11/2024"},
                                      {Ora, "18:15"},
                                      {Tipologia, "Marta"},
                                      {Causale, "Pedicure"},
                                      {Dettagli, "Smalto rosso"},
                                      {Contatto, "Neri Ada"},
                                      {Tel, "0654321"},
                                      {Cel, "3471234567"},
                                      {Luogo, "Bancomat"},
                                      {Note, "Allergica al nichel"},
                                      {Ottemperata, yes}});
    m_fixture.writeFile(kArchive, archiveOf({other, wanted}));
    showSearch(Caller::Appointments);
    QTest::keyClicks(control<QLineEdit>(m_screen.get(), box.toLatin1().constData()), criterion);
    search();
    // Exactly one hit, at file position 2, for each box in turn.
    QCOMPARE(m_screen->panContainer->lstRecords->count(), 1);
    QCOMPARE(m_screen->panContainer->lstRecords->position(0), 2);
}

void AppointmentSearchTest::blankBoxTakesNoPart()
{
    // Rossi and Bianchi both have a run of three blanks in the telephone; Verdi does not.
    const QList<QByteArray> stored{appointment("12/05/2024", "10:00", "Rossi Anna", "06   123"),
                                   appointment("12/05/2024", "10:00", "Bianchi Carla", "06   123"),
                                   appointment("12/05/2024", "10:00", "Verdi Luca", "06 123")};
    m_fixture.writeFile(kArchive, archiveOf(stored));
    showSearch(Caller::Appointments);
    QTest::keyClicks(box("txtContatto"), QStringLiteral("ross"));
    QTest::keyClicks(box("txtTel"), QStringLiteral("   "));
    search();
    // The blank box is not counted as filled and does not let Bianchi through once the name fails.
    QCOMPARE(m_screen->lblConta->text(), QStringLiteral("1"));
    QCOMPARE(linesOf(m_screen->panContainer->lstRecords), QStringList{lineOf(stored[0])});

    // With nothing but blanks every appointment is listed.
    showSearch(Caller::Appointments);
    QTest::keyClicks(box("txtNote"), QStringLiteral("  "));
    search();
    QCOMPARE(m_screen->lblConta->text(), QStringLiteral("0"));
    QCOMPARE(m_screen->panContainer->lstRecords->count(), 3);
    QCOMPARE(m_screen->panContainer->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 3 schede."));
}

void AppointmentSearchTest::nothingFound()
{
    m_fixture.writeFile(kArchive, archiveOf({appointment("12/05/2024", "10:00", "Rossi Anna")}));
    showSearch(Caller::Appointments);
    QTest::keyClicks(box("txtContatto"), QStringLiteral("bianchi"));
    search();
    QVERIFY(m_screen->panContainer->isVisible());
    QCOMPARE(m_screen->panContainer->lstRecords->count(), 0);
    QCOMPARE(m_screen->panContainer->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    // Find on an empty result list shows a message instead of searching.
    QTest::mouseClick(m_screen->panContainer->btnTrova, Qt::LeftButton);
    QCOMPARE(Messages::shownTexts(),
             QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

void AppointmentSearchTest::unreadableArchive()
{
    // A directory with the archive's name takes its place, so reading the archive fails.
    QVERIFY(QDir(m_fixture.path(QString())).mkdir(kArchive));
    showSearch(Caller::Appointments);
    QTest::keyClicks(box("txtContatto"), QStringLiteral("rossi"));
    search();
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Plain);
    QCOMPARE(Messages::shown().first().text, kArchiveError);
    // After the error the start panel stays, the wait label remains up and the typed criterion is
    // kept for another try.
    QVERIFY(m_screen->panAvvio->isVisible());
    QVERIFY(!m_screen->panContainer->isVisible());
    QVERIFY(m_screen->lblAttendere->isVisible());
    QCOMPARE(box("txtContatto")->text(), QStringLiteral("rossi"));
}

void AppointmentSearchTest::doubleClickLoadsTheClickedRecordIntoTheCard()
{
    // Records 1 and 3 give the same line and differ in their notes only.
    m_fixture.writeFile(kArchive, archiveOf({appointment("12/05/2024", "10:00", "Rossi Anna", "06 1", "prima"),
                                             appointment("12/05/2024", "10:00", "Bianchi Carla"),
                                             appointment("12/05/2024", "10:00", "Rossi Anna", "06 2", "seconda")}));
    // Checked beforehand, so that finding it cleared shows that the loaded record, whose
    // Ottemperata is no, overwrote the card.
    frmArchivio_Scadenze->chkOttemperata->setChecked(true);
    // Opened from the card, which tags the search "scadenze".
    ModalWatch watch([](QDialog* dialog) {
        // The screen opened by cmdTrova is modal, so the test drives it from inside this callback.
        auto* screen = qobject_cast<TfrmTrovaScadenze*>(dialog);
        QTest::keyClicks(screen->txtContatto, QStringLiteral("rossi"));
        QTest::mouseClick(screen->btnCerca, Qt::LeftButton);
        ListBox* list = screen->panContainer->lstRecords;
        QCOMPARE(list->count(), 2);
        // Both rows show identical text, so the card can only pick record 1 from the stored
        // position of row 0, not by comparing the line.
        QCOMPARE(list->line(0), list->line(1));
        doubleClickLine(list, 0);
    });
    frmArchivio_Scadenze->cmdTrova->click();
    QVERIFY(watch.seen());
    QCOMPARE(frmArchivio_Scadenze->findChildren<QDialog*>().size(), 0);
    // lblPosizione shows the loaded record's position; the notes and telephone confirm record 1
    // rather than record 3.
    QCOMPARE(frmArchivio_Scadenze->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(frmArchivio_Scadenze->txtNote->text(), QStringLiteral("prima"));
    QCOMPARE(frmArchivio_Scadenze->txtTel->text(), QStringLiteral("06 1"));
    QCOMPARE(frmArchivio_Scadenze->txtEmail->text(), QStringLiteral("cliente@example.it"));
    QCOMPARE(frmArchivio_Scadenze->txtLuogo->text(), QStringLiteral("Contanti"));
    QCOMPARE(frmArchivio_Scadenze->txtDettagli->text(), QStringLiteral("Con maschera"));
    QCOMPARE(frmArchivio_Scadenze->txtAvviso->text(), QStringLiteral("1"));
    QVERIFY(!frmArchivio_Scadenze->chkOttemperata->isChecked());
    QVERIFY(Messages::shown().isEmpty());
}

void AppointmentSearchTest::otherCallerGetsNothingWritten()
{
    m_fixture.writeFile(kArchive, archiveOf({appointment("12/05/2024", "10:00", "Rossi Anna")}));
    frmArchivio_Scadenze->txtContatto->setText(QStringLiteral("Bianchi Carla"));
    // Opened for clients rather than appointments: the double-click closes the screen but leaves
    // the card's fields and position untouched.
    showSearch(Caller::Clients);
    search();
    QCOMPARE(m_screen->panContainer->lstRecords->count(), 1);
    doubleClickLine(m_screen->panContainer->lstRecords, 0);
    QTRY_VERIFY(!m_screen->isVisible());
    QCOMPARE(frmArchivio_Scadenze->txtContatto->text(), QStringLiteral("Bianchi Carla"));
    QCOMPARE(frmArchivio_Scadenze->lblPosizione->text(), QString());
}

void AppointmentSearchTest::resultsPrinted()
{
    // The clock has no seconds here, and the summary footer shows only the date.
    Clock::setForTests(QDateTime(QDate(2024, 5, 10), QTime(9, 30)));
    const QList<QByteArray> stored{appointment("12/05/2024", "10:00", "Rossi Anna"),
                                   appointment("13/05/2024", "11:00", "Bianchi Carla")};
    m_fixture.writeFile(kArchive, archiveOf(stored));
    showSearch(Caller::Appointments);
    // With no box filled, every record is listed.
    search();
    const QString pdf = m_fixture.path(QStringLiteral("ricerca.pdf"));
    PrintDialog::setNextPdf(pdf);
    QTest::mouseClick(m_screen->panContainer->btnStampa, Qt::LeftButton);
    // The summary page has a title, one simplified line per record in file order and a dated
    // footer.
    const QStringList printed{QStringLiteral("Riepilogo appuntamenti in archivio"), simplified(lineOf(stored[0])),
                              simplified(lineOf(stored[1])), QStringLiteral("Stampa eseguita in data 10/05/2024")};
    QCOMPARE(pdfPages(pdf), QStringList{printed.join(QLatin1Char('\n'))});
    QVERIFY(Messages::shown().isEmpty());
}

QTEST_MAIN(AppointmentSearchTest)
#include "AppointmentSearchTest.moc"
