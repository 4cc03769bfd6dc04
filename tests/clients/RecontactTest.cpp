/*
 * Tests the recontact summary: which client records it selects by their recontact flag, and how
 * each record becomes a fixed-width list line. It also covers the name-ordered listing opened from
 * the client card, and how a double click loads the chosen record back into that card. Each test
 * writes a client archive through the fixture, then either calls Recontact's static helpers
 * directly or opens TfrmRicontatta with frmClienti as parent. init and cleanup set the fixture up
 * and tear it down around every test, so archives, clock and recorded messages do not carry over
 * from one test to the next.
 */
#include "GuiFixture.h"
#include "StoredRecords.h"
#include "reportengine/PdfText.h"

#include "clients/Recontact.h"
#include "clients/TfrmClienti.h"
#include "clients/TfrmRicontatta.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace StoredClient;

namespace {
const QString kArchive = QStringLiteral("Contatti.pro");

// Every client shares the same phone, occupation, products and note, so list lines differ only by
// name and pending issues; the address and the recontact flag are stored but do not appear in the
// line.
QByteArray client(const QByteArray& name, const QByteArray& flag, const QByteArray& issues = "",
                  const QByteArray& address = "")
{
    return record({{Cliente, name},
                   {Recapito, "06 1234567"},
                   {IndirizzoRes, address},
                   {Occupazione, "Insegnante"},
                   {Prodotti, "Manicure"},
                   {Questioni, issues},
                   {Note, "Non elencata"},
                   {Ricontatta, flag}});
}

// Renders one record exactly as the screen would, at position 1, so expected list contents come
// from the same code path instead of hand-padded strings.
QString lineOf(const QByteArray& stored)
{
    ListLines lines;
    Recontact::appendLine(lines, 1, StoredRecord<TSchedaCliente>(stored.constData()));
    return lines.line(0);
}
} // namespace

class RecontactTest final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void selection_data();
    void selection();
    void lineEndsWithThePendingIssues();
    void listedSortedByNameFromTheCard();
    void doubleClickLoadsTheClickedRecordOfEqualLines();
    void emptyListFindAndPrint();
    void unreadableArchiveGivesAnEmptyListSilently();

private:
    GuiFixture m_fixture;

    void writeArchive(const QList<QByteArray>& records) { m_fixture.writeFile(kArchive, archiveOf(records)); }

    // Opens the list non-modally so the test keeps control; a window that is never exposed only
    // logs a warning and the test goes on.
    std::unique_ptr<TfrmRicontatta> shown()
    {
        auto screen = std::make_unique<TfrmRicontatta>(frmClienti);
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get()))
            qWarning("recontact list not exposed");
        return screen;
    }
};

// Only the exact stored value yes is taken: an empty flag, the unaccented spelling and either case
// change of the accented one are all rejected.
void RecontactTest::selection_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("listed");
    QTest::newRow("S\u00EC") << yes << true;
    QTest::newRow("No") << no << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("without accent") << QByteArray("Si") << false;
    QTest::newRow("lower case") << QByteArray("s\xEC") << false;
    QTest::newRow("capitals") << QByteArray("S\xCC") << false;
}

void RecontactTest::selection()
{
    QFETCH(QByteArray, flag);
    QFETCH(bool, listed);
    const QByteArray stored = client("Rossi Anna", flag);
    QCOMPARE(Recontact::takes(StoredRecord<TSchedaCliente>(stored.constData())), listed);

    // The rejected record comes first, so a taken record must report its 1-based archive position
    // 2, not its row 0.
    writeArchive({client("Altra", no), stored});
    const LoadedLines loaded = Recontact::load();
    QVERIFY(loaded.error.isEmpty());
    QCOMPARE(loaded.lines.size(), listed ? 1 : 0);
    if (listed)
        QCOMPARE(loaded.lines.position(0), 2);
}

void RecontactTest::lineEndsWithThePendingIssues()
{
    // Expected head of the line: name, phone, occupation and products each padded to a fixed
    // width, joined by fixed labels and two-blank separators.
    const QString head = QStringLiteral("Rossi Anna                ") + QStringLiteral("  Tel. ") +
                         QStringLiteral("06 1234567     ") + QStringLiteral("  ") +
                         QStringLiteral("Insegnante               ") + QStringLiteral("  Prod. ") +
                         QStringLiteral("Manicure                      ") + QStringLiteral("  ");
    // Leading and trailing blanks of the pending issues are trimmed before they end the line.
    QCOMPARE(lineOf(client("Rossi Anna", yes, "  Richiamare per il preventivo ")),
             head + QStringLiteral("Richiamare per il preventivo"));
    // No pending issues: the line ends with the padded products and two blanks.
    QCOMPARE(lineOf(client("Rossi Anna", yes)), head);
}

void RecontactTest::listedSortedByNameFromTheCard()
{
    const QByteArray rossi = client("Rossi Anna", yes, "Preventivo");
    const QByteArray verdi = client("Verdi Rosa", no, "Non da richiamare");
    const QByteArray bianchi = client("bianchi carla", yes, "Pagamento");
    writeArchive({rossi, verdi, bianchi});
    // The checkbox is cleared first, so finding it checked afterwards shows that the flag came
    // from the loaded record.
    frmClienti->chkRicontatta->setChecked(false);

    // The list opens modally, so its checks run inside the watch callback while it is shown; the
    // checks after the click look at the card once it has closed.
    ModalWatch watch([&](QDialog* dialog) {
        auto* screen = qobject_cast<TfrmRicontatta*>(dialog);
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QStringLiteral("frmRicontatta"));
        QCOMPARE(screen->windowTitle(), QStringLiteral(" Riepilogo clienti da ricontattare"));
        ListBox* list = screen->panContainer->lstRecords;
        // Case is ignored in the order: bianchi carla comes before Rossi Anna.
        QCOMPARE(linesOf(list), (QStringList{lineOf(bianchi), lineOf(rossi)}));
        QCOMPARE(screen->panContainer->lblRigo03->text(),
                 QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"));
        QTRY_COMPARE(QApplication::focusWidget(), screen->panContainer->txtTrova);
        // Row 1 is Rossi Anna, which sits first in the archive, so the card must show position 1.
        doubleClickLine(list, 1);
        QTRY_VERIFY(!screen->isVisible());
    });
    frmClienti->cmdRicontatta->click();
    QVERIFY(watch.seen());
    QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Rossi Anna"));
    QCOMPARE(frmClienti->txtQuestioni->text(), QStringLiteral("Preventivo"));
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("1"));
    QVERIFY(frmClienti->chkRicontatta->isChecked());
}

void RecontactTest::doubleClickLoadsTheClickedRecordOfEqualLines()
{
    // The two records differ only in the address, which the line does not show, so their lines are
    // identical.
    const QByteArray first = client("Verdi Rosa", yes, "Preventivo", "Via Uno");
    const QByteArray second = client("Verdi Rosa", yes, "Preventivo", "Via Due");
    writeArchive({first, client("Rossi Anna", no), second});
    QCOMPARE(lineOf(first), lineOf(second));
    // Each row must load its own record: row 0 gives archive position 1 and row 1 gives position
    // 3, skipping the unlisted record at 2, so the screen keeps each line's position rather than
    // searching by text.
    for (const auto& [row, address, position] : {std::tuple{0, "Via Uno", "1"}, std::tuple{1, "Via Due", "3"}}) {
        auto screen = shown();
        doubleClickLine(screen->panContainer->lstRecords, row);
        QTRY_VERIFY(!screen->isVisible());
        QCOMPARE(frmClienti->txtIndirizzoRes->text(), QString::fromLatin1(address));
        QCOMPARE(frmClienti->lblPosizione->text(), QString::fromLatin1(position));
    }
}

void RecontactTest::emptyListFindAndPrint()
{
    // The fixed clock makes the print date in the PDF predictable.
    Clock::setForTests(QDateTime(QDate(2024, 5, 10), QTime(9, 30)));
    writeArchive({client("Rossi Anna", no)});
    auto screen = shown();
    QCOMPARE(screen->panContainer->lstRecords->count(), 0);
    // An empty list refuses to search and says so with a message.
    QTest::mouseClick(screen->panContainer->btnTrova, Qt::LeftButton);
    QCOMPARE(Messages::shownTexts(),
             QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});

    const QString pdf = m_fixture.path(QStringLiteral("ricontatta.pdf"));
    // The next print goes straight to this file, so the page text can be read back; an empty list
    // still prints the title and the date.
    PrintDialog::setNextPdf(pdf);
    QTest::mouseClick(screen->panContainer->btnStampa, Qt::LeftButton);
    QCOMPARE(pdfPages(pdf), QStringList{QStringLiteral("Riepilogo clienti da ricontattare\n"
                                                       "Stampa eseguita in data 10/05/2024")});
}

void RecontactTest::unreadableArchiveGivesAnEmptyListSilently()
{
    // A directory under the archive's name makes it impossible to read as a file.
    QVERIFY(QDir(m_fixture.path(QString())).mkdir(kArchive));
    auto screen = shown();
    QCOMPARE(screen->panContainer->lstRecords->count(), 0);
    // The read failure is not reported: the list comes up empty and the screen still closes with
    // Chiudi.
    QVERIFY(Messages::shown().isEmpty());
    QTest::mouseClick(screen->panContainer->btnChiudi, Qt::LeftButton);
    QVERIFY(!screen->isVisible());
}

QTEST_MAIN(RecontactTest)
#include "RecontactTest.moc"
