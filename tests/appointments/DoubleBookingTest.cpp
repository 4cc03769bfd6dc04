/*
 * These tests feed DoubleBooking::find an archive file and an appointment, then check which stored
 * records it reports as clashes, and in what order. A clash needs the same beautician, after
 * trimming and case folding, and the same day. The stored record must be pending and lie strictly
 * inside the window in minutes. Rows also cover skipping the appointment's own record, malformed
 * stored fields, and appointments with missing parts. The last test checks the time, client and
 * treatments that each clash carries.
 */
#include "DataFolderFixture.h"
#include "StoredRecords.h"

#include "appointments/DoubleBooking.h"

#include <QFile>
#include <QTest>

using namespace StoredAppointment;

namespace {
// A stored appointment with the fields the check reads.
QByteArray stored(const QByteArray& date, const QByteArray& hours, const QByteArray& minutes,
                  const QByteArray& beautician, const QByteArray& flag = no, const QByteArray& client = "Rossi Anna")
{
    // The time is stored twice, as separate hour and minute fields and joined in Ora. The flag
    // defaults to no, which keeps the record in the check.
    return record({{Data, date},
                   {OreApp, hours},
                   {MinutiApp, minutes},
                   {Ora, hours + ":" + minutes},
                   {Avviso, "0"},
                   {Tipologia, beautician},
                   {Causale, "Manicure"},
                   {Contatto, client},
                   {Cel, "3331234567"},
                   {Ottemperata, flag}});
}

using Records = QList<QByteArray>;
using Positions = QList<qint64>;
} // namespace

class DoubleBookingTest : public QObject
{
    Q_OBJECT

    DataFolderFixture m_folder;

    void writeArchive(const Records& list)
    {
        // Replaces the archive that find reads, so each row starts from only its own records.
        m_folder.writeFile(QStringLiteral("Archivio_Appuntamenti.pro"), archiveOf(list));
    }

private Q_SLOTS:
    void init() { m_folder.setUp(); }
    void cleanup() { m_folder.tearDown(); }

    void clashes_data()
    {
        QTest::addColumn<Records>("archive");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("beautician");
        QTest::addColumn<int>("window");
        QTest::addColumn<Positions>("expected");

        const QByteArray day = "12/05/2024";
        // Positions count records from 1, and a position of 0 means the appointment is not yet
        // stored.
        QTest::newRow("same beautician, same minute") << Records{stored(day, "10", "00", "Anna")} << 0LL << "12/05/2024"
                                                      << "10:00"
                                                      << "Anna" << 30 << Positions{1};
        QTest::newRow("other beautician") << Records{stored(day, "10", "00", "Giulia")} << 0LL << "12/05/2024"
                                          << "10:00"
                                          << "Anna" << 30 << Positions{};
        // Blanks around the date and the beautician and differences in case are ignored on both
        // sides.
        QTest::newRow("case and blanks") << Records{stored(day, "10", "00", "  ANNA ")} << 0LL << " 12/05/2024 "
                                         << "10:00"
                                         << " anna  " << 30 << Positions{1};
        // A stored upper-case accented name, in the archive's single-byte form, matches the
        // lower-case query.
        QTest::newRow("accented case folded") << Records{stored(day, "10", "00", "NICOL\xC8")} << 0LL << "12/05/2024"
                                              << "10:00" << QStringLiteral("Nicol\u00E8") << 30 << Positions{1};
        // Clashes come in time order, not archive order: 09:31 (record 2) is listed before 10:29
        // (record 1).
        QTest::newRow("inside the window, both sides")
            << Records{stored(day, "10", "29", "Anna"), stored(day, "09", "31", "Anna")} << 0LL << "12/05/2024"
            << "10:00"
            << "Anna" << 30 << Positions{2, 1};
        // Exactly 30 minutes away is outside a window of 30, so only differences strictly below
        // the window count.
        QTest::newRow("the window's edges are outside")
            << Records{stored(day, "10", "30", "Anna"), stored(day, "09", "30", "Anna")} << 0LL << "12/05/2024"
            << "10:00"
            << "Anna" << 30 << Positions{};
        // 45 minutes away clashes once the window is 60.
        QTest::newRow("a wider window") << Records{stored(day, "10", "45", "Anna")} << 0LL << "12/05/2024"
                                        << "10:00"
                                        << "Anna" << 60 << Positions{1};
        QTest::newRow("window 0 turns the check off") << Records{stored(day, "10", "00", "Anna")} << 0LL << "12/05/2024"
                                                      << "10:00"
                                                      << "Anna" << 0 << Positions{};
        QTest::newRow("other day") << Records{stored("13/05/2024", "10", "00", "Anna")} << 0LL << "12/05/2024"
                                   << "10:00"
                                   << "Anna" << 30 << Positions{};
        // Only records with the same date are compared: 23:50 on the previous day is 20 minutes
        // away, but it is ignored.
        QTest::newRow("late evening and the next day's first minutes")
            << Records{stored("11/05/2024", "23", "50", "Anna")} << 0LL << "12/05/2024"
            << "00:10"
            << "Anna" << 30 << Positions{};
        // Within one day, 00:10 and 23:50 are 1420 minutes apart, not 20.
        QTest::newRow("no wrap around midnight within a day")
            << Records{stored(day, "00", "10", "Anna")} << 0LL << "12/05/2024"
            << "23:50"
            << "Anna" << 30 << Positions{};
        // Only the no flag counts: a fulfilled record and one with an empty flag are both skipped,
        // leaving record 3.
        QTest::newRow("fulfilled and unflagged ones ignored")
            << Records{stored(day, "10", "00", "Anna", yes), stored(day, "10", "00", "Anna", QByteArray()),
                       stored(day, "10", "05", "Anna")}
            << 0LL << "12/05/2024"
            << "10:00"
            << "Anna" << 30 << Positions{3};
        // Position 1 is the appointment's own stored copy, so only record 2 at 10:10 is reported.
        QTest::newRow("own record ignored")
            << Records{stored(day, "10", "00", "Anna"), stored(day, "10", "10", "Anna")} << 1LL << "12/05/2024"
            << "10:00"
            << "Anna" << 30 << Positions{2};
        // An unpadded date, a one-digit hour, empty minutes and hour 24 are each skipped, not
        // treated as errors; only record 5 at 10:15 remains.
        QTest::newRow("malformed stored dates and times skipped")
            << Records{stored("12/5/2024", "10", "00", "Anna"), stored(day, "1", "00", "Anna"),
                       stored(day, "10", "", "Anna"), stored(day, "24", "00", "Anna"), stored(day, "10", "15", "Anna")}
            << 0LL << "12/05/2024"
            << "10:00"
            << "Anna" << 30 << Positions{5};
        QTest::newRow("new appointment without a beautician")
            << Records{stored(day, "10", "00", "")} << 0LL << "12/05/2024"
            << "10:00"
            << "" << 30 << Positions{};
        // Splitting ":" gives an empty hour and empty minutes, which give no clashes rather than a
        // failure.
        QTest::newRow("new appointment without a time")
            << Records{stored(day, "10", "00", "Anna")} << 0LL << "12/05/2024"
            << ":"
            << "Anna" << 30 << Positions{};
        QTest::newRow("new appointment with a malformed date")
            << Records{stored("1/1/2024", "10", "00", "Anna")} << 0LL << "1/1/2024"
            << "10:00"
            << "Anna" << 30 << Positions{};
    }

    void clashes()
    {
        QFETCH(Records, archive);
        QFETCH(qint64, position);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, beautician);
        QFETCH(int, window);
        QFETCH(Positions, expected);
        writeArchive(archive);

        // Splitting at ':' always gives two parts for the times used here, including ":".
        const QStringList hourAndMinutes = time.split(QLatin1Char(':'));
        const auto found =
            DoubleBooking::find({position, date, hourAndMinutes.at(0), hourAndMinutes.at(1), beautician}, window);
        // find must succeed in every row, even rows with no clashes; on failure its error text is
        // printed.
        QVERIFY2(found, qPrintable(found.error));
        Positions positions;
        for (const DoubleBooking::Clash& clash : *found)
            positions << clash.position;
        QCOMPARE(positions, expected);
    }

    // What the card lists of each clash, as stored.
    void clashCarriesTimeClientAndTreatments()
    {
        writeArchive({stored("12/05/2024", "10", "15", "Anna", no, "Bianchi Carla")});
        const auto found = DoubleBooking::find({0, "12/05/2024", "10", "00", "Anna"}, 30);
        QVERIFY(found);
        QCOMPARE((*found).size(), 1);
        // The time comes back joined as "10:15", and the treatments come from the stored Causale
        // field.
        QCOMPARE((*found).first().time, QString("10:15"));
        QCOMPARE((*found).first().client, QString("Bianchi Carla"));
        QCOMPARE((*found).first().treatments, QString("Manicure"));
    }
};

QTEST_GUILESS_MAIN(DoubleBookingTest)
#include "DoubleBookingTest.moc"
