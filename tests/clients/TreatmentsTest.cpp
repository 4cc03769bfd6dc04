/*
 * Tests the per-client treatment history: services read from a file named after the card's
 * position, a running total, an editor panel for adding and modifying services, search and
 * printing. runHistory opens TfrmAllegaExcel modally, as the card does, and runs each test's
 * checks from a zero-delay timer inside the dialog's event loop. Afterwards it closes the dialog
 * with whichever panel's close button is visible. init fixes the clock at 10/05/2024 09:05 and
 * shows a blank card at position 4, so tests work on Trattamenti_Cliente_4.pro unless they save
 * their own card. Expected file contents are built with the same record encoder that seeds the
 * file.
 */
#include "GuiFixture.h"
#include "StoredRecords.h"

#include "clients/TfrmAllegaExcel.h"
#include "clients/TfrmClienti.h"
#include "reportengine/PdfText.h"
#include "reportengine/ReportUnits.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

namespace {
// The number in the name is the card position set in init; fromTheClientCard shows that a card
// saved at position 1 writes Trattamenti_Cliente_1.pro.
const QString kFile = QStringLiteral("Trattamenti_Cliente_4.pro");
const QString kAppended = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString kRewritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kArchiveError =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
                   "privilegi di scrittura nella cartella di installazione del programma.");

using StoredTreatment::record;
using StoredTreatment::Service;

// Concatenates encoded services back to back in list order, which is how the history file is
// seeded and later compared.
QByteArray records(const QList<Service>& services)
{
    QByteArray bytes;
    for (const Service& s : services)
        bytes += record(s);
    return bytes;
}

// Only amount and treatments vary; date, time and beautician are fixed, so lines and totals depend
// on those two fields alone.
Service service(const QByteArray& importo, const QByteArray& trattamenti = "Manicure")
{
    return {"10/05/2024", "09:30", trattamenti, "Giulia", importo};
}

// The top of the first word of each printed line beginning with one of starts,
// in points, from pdftotext's bounding boxes.
QList<double> tops(const QString& pdf, const QStringList& starts)
{
    // With -bbox, pdftotext writes an HTML-like page with one word element per word and its box; a
    // run not finished within 60 seconds yields an empty list, which the caller's size check
    // catches.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<double> found;
    // Results follow the order of starts, at most one per start; a start with no matching word
    // adds nothing, so the list gets shorter rather than padded. Only the first match on the page
    // counts, which is why Data: gives the first service line.
    for (const QString& start : starts) {
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(2) == start) {
                found.append(m.captured(1).toDouble());
                break;
            }
        }
    }
    return found;
}

// Converts report units to PDF points at 0.75 points per unit; e.g. a 12.822-unit line pitch
// becomes about 9.62 points.
constexpr double kPointsPerUnit = 72.0 / 96.0;
} // namespace

class TreatmentsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture.setUp();
        // This fixed time is what impData and impOra copy into the editor, hence 10/05/2024 and
        // 09:05 in saved records.
        Clock::setForTests(QDateTime(QDate(2024, 5, 10), QTime(9, 5)));
        showBlankAt<TSchedaCliente>(frmClienti, QStringLiteral("4"));
        // Surrounding blanks in the name are trimmed in the history's title.
        frmClienti->txtCliente->setText(QStringLiteral("  Rossi Anna "));
    }
    void cleanup() { m_fixture.tearDown(); }

    void firstOpeningCreatesAnEmptyHistory();
    void listLinesInFileOrder();
    void totals_data();
    void totals();
    void unreadableFileLoadsNothingAndSaveWarns();
    void newServiceSavedTwiceIsOneRecord();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void amountTyping_data();
    void amountTyping();
    void returnRing();
    void modifyRules();
    void modifyEditsTheLastOfIdenticalLines();
    void findInTheList();
    void printedSummary();
    void bothCloseButtonsCloseTheScreen();
    void fromTheClientCard();

private:
    // Opens the history as the client card does and runs drive inside it;
    // leaves through the visible panel's "Chiudi" if drive did not close it.
    void runHistory(const std::function<void(TfrmAllegaExcel*)>& drive)
    {
        TfrmAllegaExcel screen(frmClienti);
        bool driven = false;
        // The timer fires only once exec below has started the dialog's event loop, so drive sees
        // the shown dialog; exec returns when the dialog is closed.
        QTimer::singleShot(0, &screen, [&] {
            screen.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&screen));
            drive(&screen);
            driven = true;
            // The editor panel panCosti has its own close button cmdClose; otherwise the list
            // panel's btnChiudi is used.
            if (screen.isVisible())
                QTest::mouseClick(screen.panCosti->isVisible() ? screen.cmdClose : screen.btnChiudi, Qt::LeftButton);
        });
        screen.exec();
        // Shows that drive actually ran before exec returned.
        QVERIFY(driven);
        QVERIFY(!screen.isVisible());
    }

    static QStringList listed(TfrmAllegaExcel* s)
    {
        QStringList lines;
        for (qsizetype row = 0; row < s->lstRecords->count(); ++row)
            lines << s->lstRecords->line(row);
        return lines;
    }

    static void type(QWidget* field, const QString& text)
    {
        // Keys go to the focused field one at a time, so filtering that acts on keystrokes is
        // exercised.
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    GuiFixture m_fixture;
};

void TreatmentsTest::firstOpeningCreatesAnEmptyHistory()
{
    // The file does not exist yet; opening the history creates it empty and shows a zero total.
    QVERIFY(!QFileInfo::exists(m_fixture.path(kFile)));
    runHistory([](TfrmAllegaExcel* s) {
        QCOMPARE(s->windowTitle(), QStringLiteral(" Riepilogo trattamenti"));
        QCOMPARE(s->lblTitolo->text(), QStringLiteral("Trattamenti di Rossi Anna"));
        QCOMPARE(s->lblTotale->text(), QStringLiteral("\u20AC 0,00"));
        QCOMPARE(s->lstRecords->count(), 0);
        QVERIFY(s->panContainer->isVisible());
        QVERIFY(!s->panCosti->isVisible());
        QCOMPARE(QApplication::focusWidget(), s->txtTrova);
    });
    QVERIFY(QFileInfo::exists(m_fixture.path(kFile)));
    QCOMPARE(QFileInfo(m_fixture.path(kFile)).size(), 0);
}

void TreatmentsTest::listLinesInFileOrder()
{
    // The second service is longer than its columns allow; the trailing 50 bytes are fewer than
    // one record and produce no line.
    m_fixture.writeFile(kFile, records({{"10/05/2024", "09:30", "Pulizia viso", "Giulia", "12,50"},
                                        {"1/6/24", "9", "Manicure semipermanente con decorazioni e smalto gel extra",
                                         "Maria Grazia Bianchi De Santis Ferri", "8,00"}}) +
                                   QByteArray(50, 'x'));
    runHistory([](TfrmAllegaExcel* s) {
        // Columns have fixed widths, padded with blanks or cut: date 10, time 5, services 50 and
        // beautician 28 characters. E.g. Pulizia viso (12) gains 38 blanks, and the long
        // beautician name is cut to Maria Grazia Bianchi De Sant.
        QCOMPARE(listed(s),
                 (QStringList{QStringLiteral("Data: 10/05/2024   Ora: 09:30   Servizi: Pulizia viso") +
                                  QString(38, QLatin1Char(' ')) + QStringLiteral("  Estetista: Giulia") +
                                  QString(22, QLatin1Char(' ')) + QStringLiteral("  Costo: \u20AC 12,50"),
                              QStringLiteral("Data: 1/6/24       Ora: 9       Servizi: Manicure semipermanente con "
                                             "decorazioni e smalto g  Estetista: Maria Grazia Bianchi De Sant  "
                                             "Costo: \u20AC 8,00")}));
        // Nothing is selected after loading.
        QCOMPARE(s->lstRecords->selectedRow(), -1);
    });
}

void TreatmentsTest::totals_data()
{
    QTest::addColumn<QByteArrayList>("amounts");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("total");
    QTest::newRow("cents add up") << QByteArrayList{"10,00", "2,50", "0,05"} << 3 << QStringLiteral("\u20AC 12,55");
    // 0,10 plus 0,20 must show 0,30 even though the binary sum is not exactly 0.3.
    QTest::newRow("binary sum rounded") << QByteArrayList{"0,10", "0,20"} << 2 << QStringLiteral("\u20AC 0,30");
    // A service with an empty amount is neither listed nor counted: three records give two lines.
    QTest::newRow("empty amount skipped") << QByteArrayList{"5,00", "", "1,00"} << 2 << QStringLiteral("\u20AC 6,00");
    // A non-numeric amount keeps its line but adds nothing to the total.
    QTest::newRow("unreadable amount listed, not counted")
        << QByteArrayList{"5,00", "cinque", "1,00"} << 3 << QStringLiteral("\u20AC 6,00");
    // 1250,50 plus 999999,99 gives 1001250,49, shown without thousands separators.
    QTest::newRow("large") << QByteArrayList{"1250,50", "999999,99"} << 2 << QStringLiteral("\u20AC 1001250,49");
}

void TreatmentsTest::totals()
{
    QFETCH(QByteArrayList, amounts);
    QFETCH(int, lines);
    QFETCH(QString, total);
    QList<Service> services;
    for (const QByteArray& amount : amounts)
        services << service(amount);
    m_fixture.writeFile(kFile, records(services));
    runHistory([&](TfrmAllegaExcel* s) {
        QCOMPARE(s->lstRecords->count(), lines);
        QCOMPARE(s->lblTotale->text(), total);
    });
}

void TreatmentsTest::unreadableFileLoadsNothingAndSaveWarns()
{
    // A directory in place of the file makes it unreadable; loading stays silent and the failure
    // only surfaces on saving.
    QVERIFY(QDir(m_fixture.path(QString())).mkdir(kFile));
    runHistory([](TfrmAllegaExcel* s) {
        QCOMPARE(s->lstRecords->count(), 0);
        QCOMPARE(s->lblTotale->text(), QStringLiteral("0,00"));
        QVERIFY(Messages::shown().isEmpty());
        // The amount keeps the 0,00 the editor starts with, which is not empty, so the save gets
        // as far as the file and fails there.
        QTest::mouseClick(s->btnAggiungi, Qt::LeftButton);
        s->txtData->setText(QStringLiteral("10/05/2024"));
        s->txtOra->setText(QStringLiteral("09:30"));
        s->txtTrattamenti->setText(QStringLiteral("Pedicure"));
        s->txtEstetista->setText(QStringLiteral("Giulia"));
        QTest::mouseClick(s->btnSalva, Qt::LeftButton);
        QCOMPARE(Messages::shownTexts(), QStringList{kArchiveError});
        QCOMPARE(Messages::shown().at(0).kind, Messages::Kind::Warning);
        // The position stays empty because nothing was written.
        QCOMPARE(s->lblPosizione->text(), QString());
    });
}

void TreatmentsTest::newServiceSavedTwiceIsOneRecord()
{
    // One record already exists, so the first save must append at position 2.
    m_fixture.writeFile(kFile, record(service("20,00")));
    runHistory([this](TfrmAllegaExcel* s) {
        QTest::mouseClick(s->btnAggiungi, Qt::LeftButton);
        QVERIFY(s->panCosti->isVisible());
        QVERIFY(!s->panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), s->txtData);
        // A new service starts with amount 0,00 and no position.
        QCOMPARE(s->txtImporto->text(), QStringLiteral("0,00"));
        QCOMPARE(s->lblPosizione->text(), QString());

        // impData and impOra copy the fixed clock's date and time into their fields.
        QTest::mouseClick(s->impData, Qt::LeftButton);
        QTest::mouseClick(s->impOra, Qt::LeftButton);
        QCOMPARE(s->txtData->text(), QStringLiteral("10/05/2024"));
        QCOMPARE(s->txtOra->text(), QStringLiteral("09:05"));
        type(s->txtTrattamenti, QStringLiteral("Pulizia viso e massaggio drenante con oli essenziali agli agrumi"));
        s->txtEstetista->setText(QStringLiteral("Zo\u00EB"));
        s->txtImporto->selectAll();
        // The text is typed over the selected default; saving rewrites 12,5 as 12,50.
        type(s->txtImporto, QStringLiteral("12,5"));
        QTest::mouseClick(s->btnSalva, Qt::LeftButton);
        QCOMPARE(s->txtImporto->text(), QStringLiteral("12,50"));
        QCOMPARE(Messages::shownTexts(), QStringList{kAppended});
        QCOMPARE(Messages::shown().at(0).kind, Messages::Kind::Information);
        // The first save appends and puts position 2 in lblPosizione; because the position is now
        // set, the second save rewrites that record, so the file ends with two records, not three.
        QCOMPARE(s->lblPosizione->text(), QStringLiteral("2"));

        s->txtEstetista->setText(QStringLiteral("Zo\u00EB Neri"));
        QTest::mouseClick(s->btnSalva, Qt::LeftButton);
        QCOMPARE(Messages::shownTexts(), (QStringList{kAppended, kRewritten}));
        QCOMPARE(s->lblPosizione->text(), QStringLiteral("2"));
        // The editor stays open after saving.
        QVERIFY(s->panCosti->isVisible());
        // Saved services do not reach the list while the editor is open.
        QCOMPARE(s->lstRecords->count(), 1);
    });
    // The stored treatments are cut to their first 50 characters.
    QCOMPARE(m_fixture.readFile(kFile),
             record(service("20,00")) +
                 record({"10/05/2024", "09:05", "Pulizia viso e massaggio drenante con oli essenzia", "Zo\xEB Neri",
                         "12,50"}));
}

void TreatmentsTest::saveChecksInOrder_data()
{
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QString>("warning");
    QTest::newRow("date") << QStringLiteral("txtData")
                          << QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare la data in "
                                            "cui \u00E8 stato effettuato il servizio.");
    QTest::newRow("time") << QStringLiteral("txtOra")
                          << QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare l'ora in "
                                            "cui \u00E8 stato effettuato il servizio.");
    QTest::newRow("treatments") << QStringLiteral("txtTrattamenti")
                                << QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare i "
                                                  "trattamenti effettuati.");
    QTest::newRow("beautician") << QStringLiteral("txtEstetista")
                                << QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il "
                                                  "nome dell'estetista che ha effettuato il trattamento.");
    QTest::newRow("amount") << QStringLiteral("txtImporto")
                            << QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare "
                                              "l'importo pagato dal cliente.");
}

void TreatmentsTest::saveChecksInOrder()
{
    QFETCH(QString, empty);
    QFETCH(QString, warning);
    runHistory([&](TfrmAllegaExcel* s) {
        QTest::mouseClick(s->btnAggiungi, Qt::LeftButton);
        QLineEdit* fields[] = {s->txtData, s->txtOra, s->txtTrattamenti, s->txtEstetista, s->txtImporto};
        // before turns false at the field named by the data row: earlier fields get 1, and that
        // field and later ones get two blanks, which count as empty.
        bool before = true;
        for (QLineEdit* field : fields) {
            // The fields after the empty one are empty too: only the first is reported.
            if (field->objectName() == empty)
                before = false;
            field->setText(before ? QStringLiteral("1") : QStringLiteral("  "));
        }
        // The button is pressed without taking the focus, so the amount is not rewritten first.
        s->btnSalva->setFocusPolicy(Qt::NoFocus);
        s->txtTrattamenti->setFocus();
        QTest::mouseClick(s->btnSalva, Qt::LeftButton);
        // Exactly one warning, for the first empty field in the order date, time, treatments,
        // beautician, amount, and focus moves to that field.
        QCOMPARE(Messages::shownTexts(), QStringList{warning});
        QCOMPARE(Messages::shown().at(0).kind, Messages::Kind::Warning);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), empty);
    });
    // Nothing is written: the file created on opening stays empty.
    QCOMPARE(QFileInfo(m_fixture.path(kFile)).size(), 0);
}

void TreatmentsTest::amountTyping_data()
{
    // Typed keys keep only digits and commas, dropping points, minus signs and letters as they are
    // typed; Return then rewrites the value with two decimals. E.g. 12,345 becomes 12,35, while
    // 1,2,3 with two commas becomes 0,00.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("one decimal") << QStringLiteral("12,5") << QStringLiteral("12,5") << QStringLiteral("12,50");
    QTest::newRow("leading zeros") << QStringLiteral("007") << QStringLiteral("007") << QStringLiteral("7,00");
    QTest::newRow("point and minus dropped")
        << QStringLiteral("-1.5") << QStringLiteral("15") << QStringLiteral("15,00");
    QTest::newRow("letters dropped") << QStringLiteral("3a,b4") << QStringLiteral("3,4") << QStringLiteral("3,40");
    QTest::newRow("rounded to cents") << QStringLiteral("12,345") << QStringLiteral("12,345")
                                      << QStringLiteral("12,35");
    QTest::newRow("two commas") << QStringLiteral("1,2,3") << QStringLiteral("1,2,3") << QStringLiteral("0,00");
    QTest::newRow("nothing") << QString() << QString() << QStringLiteral("0,00");
}

void TreatmentsTest::amountTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, normalised);
    runHistory([&](TfrmAllegaExcel* s) {
        QTest::mouseClick(s->btnAggiungi, Qt::LeftButton);
        // Cleared first so the typed text replaces the default 0,00 instead of extending it.
        s->txtImporto->clear();
        type(s->txtImporto, typed);
        QCOMPARE(s->txtImporto->text(), shown);
        QTest::keyClick(s->txtImporto, Qt::Key_Return);
        // Return on the amount also moves focus back to the date.
        QCOMPARE(QApplication::focusWidget(), s->txtData);
        QCOMPARE(s->txtImporto->text(), normalised);
    });
}

void TreatmentsTest::returnRing()
{
    runHistory([](TfrmAllegaExcel* s) {
        QTest::mouseClick(s->btnAggiungi, Qt::LeftButton);
        // Return moves focus through the five fields in this order and wraps from the amount to
        // the date, which is listed twice to check the wrap; empty fields are passed over without
        // anything filling the date.
        QWidget* ring[] = {s->txtData, s->txtOra, s->txtTrattamenti, s->txtEstetista, s->txtImporto, s->txtData};
        for (QWidget* field : ring) {
            QCOMPARE(QApplication::focusWidget(), field);
            QTest::keyClick(field, Qt::Key_Return);
        }
        QCOMPARE(s->txtData->text(), QString());
    });
}

void TreatmentsTest::modifyRules()
{
    runHistory([](TfrmAllegaExcel* s) {
        // With an empty list, modify shows an Information message and keeps the list panel.
        QTest::mouseClick(s->btnModifica, Qt::LeftButton);
        QVERIFY(s->panContainer->isVisible());
    });
    QCOMPARE(Messages::shownTexts(),
             QStringList{QStringLiteral("Modifica non applicabile: la lista non contiene nessuna voce.")});
    QCOMPARE(Messages::shown().at(0).kind, Messages::Kind::Information);
    // Clears the recorded messages so the second part checks only its own.
    Messages::resetForTests();

    m_fixture.writeFile(kFile, records({service("10,00"), service("15,00", "Pedicure")}));
    runHistory([](TfrmAllegaExcel* s) {
        // With lines but none selected, modify warns instead.
        QTest::mouseClick(s->btnModifica, Qt::LeftButton);
        QCOMPARE(Messages::shownTexts(), QStringList{QStringLiteral("Attenzione: selezionare una voce dall'elenco "
                                                                    "prima di premere il pulsante di modifica.")});
        QCOMPARE(Messages::shown().at(0).kind, Messages::Kind::Warning);
        QVERIFY(s->panContainer->isVisible());

        // Row 1 loads record 2 into the editor; the save rewrites it in place, so only its amount
        // changes in the file.
        s->lstRecords->selectRow(1);
        QTest::mouseClick(s->btnModifica, Qt::LeftButton);
        QVERIFY(s->panCosti->isVisible());
        QCOMPARE(QApplication::focusWidget(), s->txtData);
        QCOMPARE(s->lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE((QStringList{s->txtData->text(), s->txtOra->text(), s->txtTrattamenti->text(), s->txtEstetista->text(),
                              s->txtImporto->text()}),
                 (QStringList{"10/05/2024", "09:30", "Pedicure", "Giulia", "15,00"}));
        s->txtImporto->setText(QStringLiteral("18,00"));
        QTest::mouseClick(s->btnSalva, Qt::LeftButton);
        QCOMPARE(Messages::shownTexts().last(), kRewritten);
    });
    QCOMPARE(m_fixture.readFile(kFile), records({service("10,00"), service("18,00", "Pedicure")}));
}

void TreatmentsTest::modifyEditsTheLastOfIdenticalLines()
{
    // The first and third records are identical, so their lines match.
    m_fixture.writeFile(kFile, records({service("10,00"), service("7,00", "Pedicure"), service("10,00")}));
    runHistory([](TfrmAllegaExcel* s) {
        QCOMPARE(s->lstRecords->line(0), s->lstRecords->line(2));
        s->lstRecords->selectRow(0);
        QTest::mouseClick(s->btnModifica, Qt::LeftButton);
        // Selecting row 0 opens position 3: modify takes the last record whose line equals the
        // selected one, so the third record is the one rewritten.
        QCOMPARE(s->lblPosizione->text(), QStringLiteral("3"));
        s->txtTrattamenti->setText(QStringLiteral("Manicure e smalto"));
        QTest::mouseClick(s->btnSalva, Qt::LeftButton);
    });
    QCOMPARE(m_fixture.readFile(kFile),
             records({service("10,00"), service("7,00", "Pedicure"), service("10,00", "Manicure e smalto")}));
}

void TreatmentsTest::findInTheList()
{
    runHistory([](TfrmAllegaExcel* s) {
        // Searching an empty list gives a Plain message.
        QTest::mouseClick(s->btnTrova, Qt::LeftButton);
        QCOMPARE(Messages::shownTexts(),
                 QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
        QCOMPARE(Messages::shown().at(0).kind, Messages::Kind::Plain);
    });
    Messages::resetForTests();

    // Two lines contain pedicure in different case; matching ignores case.
    m_fixture.writeFile(kFile, records({service("1,00"), service("2,00", "Pedicure"), service("3,00"),
                                        service("4,00", "PEDICURE curativo")}));
    runHistory([](TfrmAllegaExcel* s) {
        type(s->txtTrova, QStringLiteral("pedicure"));
        // Return in the search field only moves focus to the find button; nothing is selected
        // until it is pressed.
        QTest::keyClick(s->txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->btnTrova);
        QCOMPARE(s->lstRecords->selectedRow(), -1);
        QTest::mouseClick(s->btnTrova, Qt::LeftButton);
        // Each press selects the next matching line after the current selection, and after the
        // last match, row 3, it wraps to row 1; no message is shown while matches exist.
        QCOMPARE(s->lstRecords->selectedRow(), 1);
        QTest::mouseClick(s->btnTrova, Qt::LeftButton);
        QCOMPARE(s->lstRecords->selectedRow(), 3);
        QTest::mouseClick(s->btnTrova, Qt::LeftButton);
        QCOMPARE(s->lstRecords->selectedRow(), 1);
    });
    QVERIFY(Messages::shown().isEmpty());
}

void TreatmentsTest::printedSummary()
{
    // Three services: 10,00 + 2,50 + 0,05 print a total of 12,55.
    m_fixture.writeFile(kFile, records({service("10,00"), service("2,50", "Pedicure"), service("0,05", "Ceretta")}));
    const QString pdf = m_fixture.path(QStringLiteral("riepilogo.pdf"));
    runHistory([&](TfrmAllegaExcel* s) {
        PrintDialog::setNextPdf(pdf);
        QTest::mouseClick(s->btnStampa, Qt::LeftButton);
        const MemoView* memo = s->frxReport.report().findMemo(QStringLiteral("txtRiepilogo"));
        // The memo holds the three service lines, the dashes and the total, 5 lines in all; its
        // height 64.11 is 5 × 12.822, and the MasterData band is 10 units taller at 74.11.
        QCOMPARE(memo->lines().size(), 5);
        QCOMPARE(memo->geometry().height(), 64.11);
        QCOMPARE(s->frxReport.report().findBand(QStringLiteral("MasterData"))->height(), 74.11);
    });
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    // In the extracted text the printed fields are separated by single blanks, not the list's
    // padded columns.
    QCOMPARE(pages.first().split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("Riepilogo trattamenti di Rossi Anna"),
                          QStringLiteral("Data: 10/05/2024 Ora: 09:30 Servizi: Manicure Estetista: Giulia Costo: "
                                         "\u20AC 10,00"),
                          QStringLiteral("Data: 10/05/2024 Ora: 09:30 Servizi: Pedicure Estetista: Giulia Costo: "
                                         "\u20AC 2,50"),
                          QStringLiteral("Data: 10/05/2024 Ora: 09:30 Servizi: Ceretta Estetista: Giulia Costo: "
                                         "\u20AC 0,05"),
                          QStringLiteral("--------------------------"), QStringLiteral("TOTALE IMPORTI: \u20AC 12,55"),
                          QStringLiteral("Stampa eseguita in data 10/05/2024")}));

    // The five memo lines stand 12.822 units apart, and the footer follows the
    // band of 74.11 units: 9 mm below the title's top plus the band.
    const QList<double> y = tops(pdf, {QStringLiteral("Riepilogo"), QStringLiteral("Data:"), QStringLiteral("TOTALE"),
                                       QStringLiteral("Stampa")});
    QCOMPARE(y.size(), 4);
    // From the first Data: line to TOTALE there are four line pitches: 4 × 12.822 × 0.75 ≈ 38.47
    // points, allowed within 0.1.
    QVERIFY2(qAbs((y[2] - y[1]) - 4 * 12.822 * kPointsPerUnit) < 0.1, qPrintable(QString::number(y[2] - y[1])));
    const double footer = (ReportUnits::fromMm(9) + 74.11) * kPointsPerUnit;
    QVERIFY2(qAbs((y[3] - y[0]) - footer) < 0.5,
             qPrintable(QString::number(y[3] - y[0]) + " vs " + QString::number(footer)));
}

void TreatmentsTest::bothCloseButtonsCloseTheScreen()
{
    m_fixture.writeFile(kFile, record(service("10,00")));
    runHistory([](TfrmAllegaExcel* s) {
        // btnChiudi closes from the list panel, and the list is emptied.
        QTest::mouseClick(s->btnChiudi, Qt::LeftButton);
        QVERIFY(!s->isVisible());
        QCOMPARE(s->lstRecords->count(), 0);
    });
    runHistory([](TfrmAllegaExcel* s) {
        QTest::mouseClick(s->btnAggiungi, Qt::LeftButton);
        s->txtTrattamenti->setText(QStringLiteral("mai salvato"));
        // cmdClose leaves the editor without saving: the file keeps its one record and no message
        // appears.
        QTest::mouseClick(s->cmdClose, Qt::LeftButton);
        QVERIFY(!s->isVisible());
    });
    QCOMPARE(m_fixture.readFile(kFile), record(service("10,00")));
    QVERIFY(Messages::shown().isEmpty());
}

void TreatmentsTest::fromTheClientCard()
{
    // A real card is created and saved first; it lands at position 1, so its history file is
    // Trattamenti_Cliente_1.pro.
    frmClienti->Show();
    QTest::mouseClick(frmClienti->cmdNuovo, Qt::LeftButton);
    frmClienti->txtCliente->setText(QStringLiteral("Bianchi Carla"));
    frmClienti->txtTelCel->setText(QStringLiteral("3331234567"));
    QTest::mouseClick(frmClienti->cmdSalva, Qt::LeftButton);
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("1"));

    // Unlike runHistory, the card opens the history itself through btnProve, so the timer finds
    // the dialog as the active modal widget and always closes it with the visible panel's button.
    const auto openHistory = [](const std::function<void(TfrmAllegaExcel*)>& drive) {
        bool driven = false;
        QTimer::singleShot(0, frmClienti, [&] {
            auto* screen = qobject_cast<TfrmAllegaExcel*>(QApplication::activeModalWidget());
            QVERIFY(screen);
            screen->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(screen));
            drive(screen);
            driven = true;
            QTest::mouseClick(screen->panCosti->isVisible() ? screen->cmdClose : screen->btnChiudi, Qt::LeftButton);
        });
        QTest::mouseClick(frmClienti->btnProve, Qt::LeftButton);
        // driven is checked once the click on btnProve has returned.
        QVERIFY(driven);
    };
    openHistory([](TfrmAllegaExcel* s) {
        QCOMPARE(s->lblTitolo->text(), QStringLiteral("Trattamenti di Bianchi Carla"));
        QTest::mouseClick(s->btnAggiungi, Qt::LeftButton);
        QTest::mouseClick(s->impData, Qt::LeftButton);
        QTest::mouseClick(s->impOra, Qt::LeftButton);
        s->txtTrattamenti->setText(QStringLiteral("Ceretta"));
        s->txtEstetista->setText(QStringLiteral("Giulia"));
        s->txtImporto->selectAll();
        // The typed 25 is stored as 25,00.
        type(s->txtImporto, QStringLiteral("25"));
        QTest::mouseClick(s->btnSalva, Qt::LeftButton);
    });
    // The second opening reloads the file: one line with the clock's 09:05 and a total of 25,00.
    openHistory([](TfrmAllegaExcel* s) {
        QCOMPARE(s->lstRecords->count(), 1);
        QVERIFY(s->lstRecords->line(0).startsWith(QStringLiteral("Data: 10/05/2024   Ora: 09:05   Servizi: Ceretta")));
        QCOMPARE(s->lblTotale->text(), QStringLiteral("\u20AC 25,00"));
    });
    // One append message comes from saving the card and one from saving the service.
    QCOMPARE(Messages::shownTexts(), (QStringList{kAppended, kAppended}));
    QCOMPARE(m_fixture.readFile(QStringLiteral("Trattamenti_Cliente_1.pro")),
             record({"10/05/2024", "09:05", "Ceretta", "Giulia", "25,00"}));
}

QTEST_MAIN(TreatmentsTest)
#include "TreatmentsTest.moc"
