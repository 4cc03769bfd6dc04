/*
 * Tests Takings::compute() and the period helpers against archives written straight into a
 * temporary data folder. Appointments go through TSchedaAppuntamento, each client's treatments
 * file through TSchedaTrattamento, and a client archive of blank records sets how many clients
 * exist. Each test writes its files, then calls compute() once and checks counts and cents, the
 * month, beautician and payment breakdowns, the unreadable list and the error text. No screens are
 * created, so init() and cleanup() only set and reset the data folder.
 */
#include "takings/Takings.h"
#include "app/DataFolder.h"
#include "storage/RollbackJournal.h"
#include "storage/TSchedaAppuntamento.h"
#include "storage/TSchedaCliente.h"
#include "storage/TSchedaTrattamento.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The takings of a period from the fulfilled appointments and the treatments
// histories: which records count, the exact sums, the spellings of a name
// put together, and the amounts that do not read.
class TakingsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    // One appointment or treatment as a test writes it. Only date and amount must be given; the
    // defaults make a fulfilled appointment by Anna paid "Contanti".
    struct Visit
    {
        QString date;
        QString amount;
        QString beautician = QStringLiteral("Anna");
        QString payment = QStringLiteral("Contanti");
        bool fulfilled = true;
    };

    // Fails the running test, returning early, when the file cannot be opened or written whole.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(m_dir->filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // Visits go into the one appointments archive in order, so a visit's index plus one is its
    // position in the unreadable list.
    void writeAppointments(const QList<Visit>& visits)
    {
        QByteArray bytes;
        for (const Visit& v : visits) {
            TSchedaAppuntamento a;
            a.Data = v.date;
            a.Importo = v.amount;
            // Tipologia carries the beautician and Luogo the payment, which is how compute()
            // groups them.
            a.Tipologia = v.beautician;
            a.Luogo = v.payment;
            a.Causale = QStringLiteral("Piega");
            a.Ottemperata = v.fulfilled ? QStringLiteral("S\u00EC") : QStringLiteral("No");
            bytes += a.encode();
        }
        writeFile(TSchedaAppuntamento::fileName(), bytes);
    }

    // Uses only date, amount and beautician. Treatments store no payment and no fulfilled flag.
    void writeTreatments(int client, const QList<Visit>& visits)
    {
        QByteArray bytes;
        for (const Visit& v : visits) {
            TSchedaTrattamento t;
            t.Data = v.date;
            t.Ora = QStringLiteral("10:00");
            t.Trattamenti = QStringLiteral("Manicure");
            t.Estetista = v.beautician;
            t.Importo = v.amount;
            bytes += t.encode();
        }
        writeFile(TSchedaTrattamento::fileName(client), bytes);
    }

    // count blank records make clients 1 to count exist, and that decides whose treatments files
    // are read.
    void writeClients(int count) { writeFile(TSchedaCliente::fileName(), QByteArray(count * TSchedaCliente::Size, 0)); }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        DataFolder::setForTests(m_dir->path());
    }

    void cleanup()
    {
        DataFolder::resetForTests();
        m_dir.reset();
    }

    void periodsAndAmounts_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("counted");
        QTest::addColumn<qint64>("cents");
        const QDate jan1(2024, 1, 1), jan31(2024, 1, 31), feb1(2024, 2, 1), feb29(2024, 2, 29);
        // Both ends of the period are included: the first and last day count, the days just
        // outside do not.
        QTest::newRow("first day") << "01/01/2024"
                                   << "25,00" << jan1 << jan31 << true << qint64(2500);
        QTest::newRow("last day") << "31/01/2024"
                                  << "25,00" << jan1 << jan31 << true << qint64(2500);
        QTest::newRow("day after") << "01/02/2024"
                                   << "25,00" << jan1 << jan31 << false << qint64(0);
        QTest::newRow("day before") << "31/12/2023"
                                    << "25,00" << jan1 << jan31 << false << qint64(0);
        QTest::newRow("leap day") << "29/02/2024"
                                  << "40,00" << feb1 << feb29 << true << qint64(4000);
        QTest::newRow("one day period") << "29/02/2024"
                                        << "40,00" << feb29 << feb29 << true << qint64(4000);
        QTest::newRow("whole year") << "31/12/2024"
                                    << "1,00" << jan1 << QDate(2024, 12, 31) << true << qint64(100);
        // Amounts use a decimal comma, and missing cents are zeros: 12,5 is 1250 cents and 007 is
        // 700.
        QTest::newRow("one decimal") << "10/01/2024"
                                     << "12,5" << jan1 << jan31 << true << qint64(1250);
        QTest::newRow("no decimals") << "10/01/2024"
                                     << "007" << jan1 << jan31 << true << qint64(700);
        QTest::newRow("zero") << "10/01/2024"
                              << "0,00" << jan1 << jan31 << true << qint64(0);
        QTest::newRow("cents") << "10/01/2024"
                               << "0,05" << jan1 << jan31 << true << qint64(5);
        QTest::newRow("large") << "10/01/2024"
                               << "99999999999,99" << jan1 << jan31 << true << qint64(9999999999999);
        QTest::newRow("negative") << "10/01/2024"
                                  << "-15,50" << jan1 << jan31 << true << qint64(-1550);
        QTest::newRow("leading comma") << "10/01/2024"
                                       << ",5" << jan1 << jan31 << true << qint64(50);
        // A third decimal is brought to cents, but 2,675 gives 267 while 12,345 gives 1235. So
        // this is not plain half-up rounding of the typed digits.
        QTest::newRow("three decimals, as normalised") << "10/01/2024"
                                                       << "2,675" << jan1 << jan31 << true << qint64(267);
        QTest::newRow("three decimals up") << "10/01/2024"
                                           << "12,345" << jan1 << jan31 << true << qint64(1235);
    }
    void periodsAndAmounts()
    {
        QFETCH(QString, date);
        QFETCH(QString, amount);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(bool, counted);
        QFETCH(qint64, cents);
        // The same visit is written twice, the second unfulfilled, so an expected count of 1 shows
        // the unfulfilled copy is skipped. The treatment goes to client 1 only.
        writeAppointments({{date, amount}, {date, amount, QStringLiteral("Anna"), QString(), false}});
        writeClients(1);
        writeTreatments(1, {{date, amount}});
        const Takings::Summary s = Takings::compute(from, to);
        QCOMPARE(s.error, QString());
        QCOMPARE(s.unreadableCount, 0);
        QCOMPARE(s.appointments.count, counted ? 1 : 0); // the unfulfilled one never counts
        QCOMPARE(s.appointments.cents, cents);
        QCOMPARE(s.treatments.count, counted ? 1 : 0);
        QCOMPARE(s.treatments.cents, cents);
    }

    void sumsAreExactAndBrokenDown()
    {
        // 0,10 and 0,20 a thousand times each: exactly 300,00.
        QList<Visit> visits;
        // In cents, 1000 × 10 + 1000 × 20 = 30000, with no fraction to drift.
        for (int i = 0; i < 1000; ++i) {
            visits.append({QStringLiteral("15/03/2024"), QStringLiteral("0,10"), QStringLiteral("Anna"),
                           QStringLiteral("Contanti")});
            visits.append({QStringLiteral("02/05/2024"), QStringLiteral("0,20"), QStringLiteral(" ANNA "),
                           QStringLiteral("carta")});
        }
        visits.append(
            {QStringLiteral("03/05/2024"), QStringLiteral("50,00"), QStringLiteral("Bea"), QStringLiteral("Carta")});
        // No beautician and no payment: both are grouped under a name that sorts first.
        visits.append({QStringLiteral("04/05/2024"), QStringLiteral("10,00"), QString(), QString()});
        writeAppointments(visits);
        // Client 2 has no treatments file, and client 3's only service is in April.
        writeClients(3);
        writeTreatments(1, {{QStringLiteral("15/03/2024"), QStringLiteral("30,00"), QStringLiteral("anna")}});
        writeTreatments(3, {{QStringLiteral("20/04/2024"), QStringLiteral("20,01"), QStringLiteral("Carla")}});

        // Appointments are 2000 + Bea's 50,00 + the unnamed 10,00, giving 2002 records and 30000 +
        // 5000 + 1000 = 36000 cents. Treatments are 30,00 + 20,01 = 5001 cents.
        const Takings::Summary s = Takings::compute(QDate(2024, 3, 1), QDate(2024, 5, 31));
        QCOMPARE(s.appointments.count, 2002);
        QCOMPARE(s.appointments.cents, 36000);
        QCOMPARE(s.treatments.count, 2);
        QCOMPARE(s.treatments.cents, 5001);
        QCOMPARE(Takings::averageCents(s.treatments), 2501); // 25,005 rounds away from zero

        // March has 10000 + 3000 cents. April has only Carla's 2001-cent treatment. May has 20000
        // + 5000 + 1000 = 26000 cents.
        QCOMPARE(s.months.size(), 3);
        QCOMPARE(s.months.at(0).name, QStringLiteral("Marzo 2024"));
        QCOMPARE(s.months.at(0).appointments.cents, 10000);
        QCOMPARE(s.months.at(0).treatments.cents, 3000);
        QCOMPARE(s.months.at(1).name, QStringLiteral("Aprile 2024"));
        QCOMPARE(s.months.at(1).appointments.count, 0);
        QCOMPARE(s.months.at(1).treatments.cents, 2001);
        QCOMPARE(s.months.at(2).appointments.cents, 26000);

        // Anna: 1000 as typed, 1000 in capitals, one in the treatments in lower case.
        QCOMPARE(s.beauticians.size(), 4);
        QCOMPARE(s.beauticians.at(0).name, QStringLiteral("(non indicato)"));
        // The merged group is shown as "ANNA", trimmed of the spaces of " ANNA ". It holds 1000 ×
        // 10 + 1000 × 20 = 30000 cents of appointments.
        QCOMPARE(s.beauticians.at(1).name, QStringLiteral("ANNA"));
        QCOMPARE(s.beauticians.at(1).appointments.count, 2000);
        QCOMPARE(s.beauticians.at(1).appointments.cents, 30000);
        QCOMPARE(s.beauticians.at(1).treatments.cents, 3000);
        QCOMPARE(s.beauticians.at(2).name, QStringLiteral("Bea"));
        // Carla appears only in the treatments, so beauticians are gathered from both sources.
        QCOMPARE(s.beauticians.at(3).name, QStringLiteral("Carla"));
        QCOMPARE(s.beauticians.at(3).appointments.count, 0);

        QCOMPARE(s.payments.size(), 3);
        // "carta" and "Carta" join for 20000 + 5000 = 25000 cents, and "carta" sorts before
        // "Contanti", so case is ignored both in grouping and in ordering.
        QCOMPARE(s.payments.at(1).name, QStringLiteral("carta"));
        QCOMPARE(s.payments.at(1).appointments.cents, 25000);
        QCOMPARE(s.payments.at(2).name, QStringLiteral("Contanti"));
    }

    void onlyEachClientsOwnTreatmentsFileCounts()
    {
        // Clients 1 and 2 have real files, and client 3's file name is taken by a folder.
        writeClients(3);
        const QList<Visit> one{{QStringLiteral("15/03/2024"), QStringLiteral("1,00")}};
        writeTreatments(1, one);
        // Too large to be read in one go: read record by record instead.
        writeTreatments(2, QList<Visit>(600, {QStringLiteral("16/03/2024"), QStringLiteral("0,50")}));
        // Not the treatments file of any client: not the way its name is
        // written, a client the archive does not have yet, a copy.
        for (const char* name :
             {"Trattamenti_Cliente_01.pro", "Trattamenti_Cliente_4.pro", "Trattamenti_Cliente_12345678901234567890.pro",
              "Trattamenti_Cliente_1.pro.bak", "Trattamenti_Cliente_.pro"})
            QVERIFY(QFile::copy(m_dir->filePath(TSchedaTrattamento::fileName(1)), m_dir->filePath(name)));
        // A folder where client 3's file would be cannot be read.
        QVERIFY(QDir(m_dir->path()).mkdir(TSchedaTrattamento::fileName(3)));

        // 1 + 600 = 601 treatments and 100 + 600 × 50 = 30100 cents, so none of the five copies
        // counts. Client 3's unreadable file sets the error, prefixed by its name, while the other
        // files still count.
        const Takings::Summary s = Takings::compute(QDate(2024, 3, 1), QDate(2024, 3, 31));
        QCOMPARE(s.treatments.count, 601);
        QCOMPARE(s.treatments.cents, 30100);
        QVERIFY2(s.error.startsWith(TSchedaTrattamento::fileName(3) + QStringLiteral(": ")), qPrintable(s.error));
    }

    void unreadableAmountsAreCountedApartAndListed()
    {
        // Record 2 has a thousands dot, record 3 no amount and record 4 an impossible date, so all
        // three are listed as unreadable. Record 5 is outside the period and is not listed, though
        // its amount does not read.
        writeAppointments({{QStringLiteral("10/01/2024"), QStringLiteral("12,00")},
                           {QStringLiteral("11/01/2024"), QStringLiteral("1.250,00")},
                           {QStringLiteral("12/01/2024"), QString()},
                           {QStringLiteral("32/01/2024"), QStringLiteral("5,00")},
                           {QStringLiteral("12/02/2024"), QStringLiteral("abc")}}); // outside the period
        writeClients(2);
        writeTreatments(2, {{QStringLiteral("13/01/2024"), QStringLiteral("1,2,3")},
                            {QStringLiteral("14/01/2024"), QString()}}); // no amount: no service
        // Four unreadable records: three appointments and the treatment "1,2,3". An empty
        // treatment amount is not listed, while an empty appointment amount is.
        const Takings::Summary s = Takings::compute(QDate(2024, 1, 1), QDate(2024, 1, 31));
        QCOMPARE(s.appointments.count, 1);
        QCOMPARE(s.appointments.cents, 1200);
        QCOMPARE(s.treatments.count, 0);
        QCOMPARE(s.unreadableCount, 4);
        const QList<Takings::Unreadable> expected = {
            {QStringLiteral("Archivio_Appuntamenti.pro"), 2, QStringLiteral("11/01/2024"), QStringLiteral("1.250,00")},
            {QStringLiteral("Archivio_Appuntamenti.pro"), 3, QStringLiteral("12/01/2024"), QString()},
            {QStringLiteral("Archivio_Appuntamenti.pro"), 4, QStringLiteral("32/01/2024"), QStringLiteral("5,00")},
            {QStringLiteral("Trattamenti_Cliente_2.pro"), 1, QStringLiteral("13/01/2024"), QStringLiteral("1,2,3")},
        };
        QCOMPARE(s.unreadable.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(s.unreadable.at(i).file, expected.at(i).file);
            QCOMPARE(s.unreadable.at(i).position, expected.at(i).position);
            QCOMPARE(s.unreadable.at(i).date, expected.at(i).date);
            QCOMPARE(s.unreadable.at(i).amount, expected.at(i).amount);
        }
        // Reading creates no treatments file for a client without one.
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("Trattamenti_Cliente_1.pro"))));
    }

    void aLargeArchiveIsSharedByBothThreadsAndListedInFileOrder()
    {
        // Three parts of the archive and a few records more. Record 6 does
        // not read, nor does any of the third part, which is more than are
        // listed: those listed are the first in file order, whichever thread
        // read them, and the treatments come after.
        const int part = 8192;
        QList<Visit> visits;
        // Index 5 is record 6. Indices 2·part to 3·part − 1 are records 2·part + 1 to 3·part, all
        // with amount "x".
        for (int i = 0; i < 3 * part + 5; ++i)
            visits.append({QStringLiteral("15/01/2024"),
                           i == 5 || (i >= 2 * part && i < 3 * part) ? QStringLiteral("x") : QStringLiteral("1,00")});
        writeAppointments(visits);
        // 300 clients, each with a 2,00 treatment. Client 1's "y" leaves 299 counted, 299 × 200 =
        // 59800 cents.
        writeClients(300);
        for (int client = 1; client <= 300; ++client)
            writeTreatments(
                client, {{QStringLiteral("16/01/2024"), client == 1 ? QStringLiteral("y") : QStringLiteral("2,00")}});
        // Readable appointments are 3·part + 5 − 1 − part = 2·part + 4. Unreadable ones are part +
        // 1 appointments plus client 1's "y", part + 2 in all.
        const Takings::Summary s = Takings::compute(QDate(2024, 1, 1), QDate(2024, 1, 31));
        QCOMPARE(s.error, QString());
        QCOMPARE(s.appointments.count, qint64(2 * part + 4));
        QCOMPARE(s.appointments.cents, qint64(2 * part + 4) * 100);
        QCOMPARE(s.treatments.count, 299);
        QCOMPARE(s.treatments.cents, 299 * 200);
        QCOMPARE(s.months.size(), 1);
        QCOMPARE(s.months.at(0).appointments.count, qint64(2 * part + 4));
        QCOMPARE(s.payments.size(), 1);
        QCOMPARE(s.payments.at(0).appointments.count, qint64(2 * part + 4));
        QCOMPARE(s.unreadableCount, qint64(part + 2));
        // The list stops at UnreadableListed entries. After record 6, entry i holds record 2·part
        // + i, so client 1's treatment is counted but not listed.
        QCOMPARE(s.unreadable.size(), Takings::UnreadableListed);
        QCOMPARE(s.unreadable.at(0).position, 6);
        for (int i = 1; i < Takings::UnreadableListed; ++i) {
            QCOMPARE(s.unreadable.at(i).file, TSchedaAppuntamento::fileName());
            QCOMPARE(s.unreadable.at(i).position, qint64(2 * part + i));
        }
    }

    void aRewriteCutShortIsReadAsItWasBefore()
    {
        // Client 1's second service rewritten with half of it new, its old bytes in the journal.
        writeClients(600);
        const QByteArray old = [] {
            TSchedaTrattamento t;
            t.Data = QStringLiteral("11/01/2024");
            t.Ora = QStringLiteral("10:00");
            t.Trattamenti = QStringLiteral("Piega");
            t.Estetista = QStringLiteral("Anna");
            t.Importo = QStringLiteral("dieci");
            return t.encode();
        }();
        writeTreatments(1, {{QStringLiteral("10/01/2024"), QStringLiteral("5,00")},
                            {QStringLiteral("11/01/2024"), QStringLiteral("7,00")}});
        QFile file(m_dir->filePath(TSchedaTrattamento::fileName(1)));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // 113 + 97 is record 2's amount. A count byte of 2 and "77" overwrite the start of "7,00",
        // so the record on disk reads "77".
        file.seek(113 + 97);
        file.write("\x02"
                   "77");
        // The rewrite that journal belongs to was cut short after writing this record.
        QVERIFY(file.seek(113));
        const QByteArray written = file.read(113);
        file.close();
        // With this journal beside the file, compute() reads record 2 with its old bytes, so its
        // amount is "dieci" and not "77".
        writeFile(TSchedaTrattamento::fileName(1) + QStringLiteral("-journal"),
                  RollbackJournal::build({1, 2 * 113, old, written}));
        // Many clients, so that both threads read some; the last one's amount does not read either.
        writeTreatments(600, {{QStringLiteral("12/01/2024"), QStringLiteral("x")}});
        for (int client = 2; client < 600; ++client)
            writeTreatments(client, {{QStringLiteral("12/01/2024"), QStringLiteral("1,00")}});

        // Client 1's 5,00 and clients 2 to 599 at 1,00 each give 599 services and 500 + 59800
        // cents. The unreadable ones are "dieci" and client 600's "x", in client order.
        const Takings::Summary s = Takings::compute(QDate(2024, 1, 1), QDate(2024, 1, 31));
        QCOMPARE(s.error, QString());
        QCOMPARE(s.treatments.count, 599);
        QCOMPARE(s.treatments.cents, 500 + 598 * 100);
        QCOMPARE(s.unreadableCount, 2);
        QCOMPARE(s.unreadable.at(0).file, QStringLiteral("Trattamenti_Cliente_1.pro"));
        QCOMPARE(s.unreadable.at(0).amount, QStringLiteral("dieci"));
        QCOMPARE(s.unreadable.at(1).file, QStringLiteral("Trattamenti_Cliente_600.pro"));
        // A reader leaves putting the record back to the next writer.
        QVERIFY(QFile::exists(m_dir->filePath(TSchedaTrattamento::fileName(1) + QStringLiteral("-journal"))));
    }

    void periodsOfTheButtons()
    {
        const QDate today(2024, 3, 15);
        QCOMPARE(Takings::thisMonth(today).from, QDate(2024, 3, 1));
        QCOMPARE(Takings::thisMonth(today).to, QDate(2024, 3, 31));
        QCOMPARE(Takings::lastMonth(today).from, QDate(2024, 2, 1));
        // 2024 is a leap year, so February ends on the 29th.
        QCOMPARE(Takings::lastMonth(today).to, QDate(2024, 2, 29));
        // From 31 January, last month crosses into December of the year before.
        QCOMPARE(Takings::lastMonth(QDate(2024, 1, 31)).from, QDate(2023, 12, 1));
        QCOMPARE(Takings::lastMonth(QDate(2024, 1, 31)).to, QDate(2023, 12, 31));
        QCOMPARE(Takings::thisYear(today).from, QDate(2024, 1, 1));
        QCOMPARE(Takings::thisYear(today).to, QDate(2024, 12, 31));
    }
};

QTEST_GUILESS_MAIN(TakingsTest)
#include "TakingsTest.moc"
