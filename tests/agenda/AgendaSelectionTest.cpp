/*
 * Tests the record filters and the sort key that AgendaSelection offers, one stored appointment at
 * a time. imminent, onDay and inMonth each take a date and return a predicate, which is applied to
 * a StoredRecord<TSchedaAppuntamento> view of encoded record bytes. sortKey returns bytes and a
 * size, which are decoded from Windows-1252 before they are compared. The data rows trace which
 * stored dates, notices and flags each predicate accepts.
 */
#include "StoredRecords.h"

#include "agenda/AgendaSelection.h"
#include "storage/Cp1252.h"
#include "storage/TSchedaAppuntamento.h"

#include <QTest>

namespace {
// Encodes a record with only the date, the notice and the flag set; every other field stays empty.
QByteArray record(const QByteArray& data, const QByteArray& avviso, const QByteArray& flag)
{
    using namespace StoredAppointment;
    return StoredAppointment::record({{Data, data}, {Avviso, avviso}, {Ottemperata, flag}});
}

// Takes the day first, to read like the dd/mm/yyyy dates in the rows.
QDate day(int d, int m, int y)
{
    return QDate(y, m, d);
}
} // namespace

class AgendaSelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imminentRule_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("avviso");
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("imminent");

        // 10/05/2024 with 3 days of notice is listed from 07/05/2024 on.
        QTest::newRow("3 days, day before the notice")
            << QByteArray("10/05/2024") << QByteArray("3") << QByteArray("No") << day(6, 5, 2024) << false;
        // 07/05 is 10/05 less 3 days, so it is the first day listed; the day itself and every day
        // after it stay listed while the flag is "No".
        QTest::newRow("3 days, first day of notice")
            << QByteArray("10/05/2024") << QByteArray("3") << QByteArray("No") << day(7, 5, 2024) << true;
        QTest::newRow("3 days, on the day")
            << QByteArray("10/05/2024") << QByteArray("3") << QByteArray("No") << day(10, 5, 2024) << true;
        QTest::newRow("past, still listed")
            << QByteArray("10/05/2024") << QByteArray("3") << QByteArray("No") << day(20, 5, 2024) << true;
        QTest::newRow("long past") << QByteArray("10/05/2020") << QByteArray("0") << QByteArray("No")
                                   << day(20, 5, 2024) << true;
        QTest::newRow("0 days, day before")
            << QByteArray("10/05/2024") << QByteArray("0") << QByteArray("No") << day(9, 5, 2024) << false;
        QTest::newRow("0 days, on the day")
            << QByteArray("10/05/2024") << QByteArray("0") << QByteArray("No") << day(10, 5, 2024) << true;
        // Going back 30 days from 02/06/2024 crosses May's 31 days: 2 days back reach 31/05 and 28
        // more reach 03/05, so 03/05 is already listed.
        QTest::newRow("notice across a month")
            << QByteArray("02/06/2024") << QByteArray("30") << QByteArray("No") << day(3, 5, 2024) << true;
        QTest::newRow("fulfilled") << QByteArray("10/05/2024") << QByteArray("3") << QByteArray("S\xEC")
                                   << day(20, 5, 2024) << false;
        QTest::newRow("empty flag") << QByteArray("10/05/2024") << QByteArray("3") << QByteArray() << day(20, 5, 2024)
                                    << false;
        // The flag must read "No" exactly: the fulfilled value, an empty flag and lowercase "no"
        // all keep the record out.
        QTest::newRow("flag in other case")
            << QByteArray("10/05/2024") << QByteArray("3") << QByteArray("no") << day(20, 5, 2024) << false;
        // A leading blank in the notice is accepted. A negative notice rejects the record even
        // though its date is already past on 11/05.
        QTest::newRow("notice with a space")
            << QByteArray("10/05/2024") << QByteArray(" 3") << QByteArray("No") << day(7, 5, 2024) << true;
        QTest::newRow("negative notice") << QByteArray("10/05/2024") << QByteArray("-2") << QByteArray("No")
                                         << day(11, 5, 2024) << false;
        // Bad input leaves the record out: an empty date, one not in dd/mm/yyyy form, a date that
        // does not exist, an empty notice and one with letters in it.
        QTest::newRow("empty date") << QByteArray() << QByteArray("3") << QByteArray("No") << day(20, 5, 2024) << false;
        QTest::newRow("date not dd/mm/yyyy")
            << QByteArray("1/5/2024") << QByteArray("3") << QByteArray("No") << day(20, 5, 2024) << false;
        QTest::newRow("no such date") << QByteArray("31/02/2024") << QByteArray("3") << QByteArray("No")
                                      << day(20, 5, 2024) << false;
        QTest::newRow("empty notice") << QByteArray("10/05/2024") << QByteArray() << QByteArray("No")
                                      << day(20, 5, 2024) << false;
        QTest::newRow("notice not a number")
            << QByteArray("10/05/2024") << QByteArray("3a") << QByteArray("No") << day(20, 5, 2024) << false;
    }

    // The record bytes are a temporary that lives until the end of the full expression, so the
    // view stays valid while the predicate runs.
    void imminentRule()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, avviso);
        QFETCH(QByteArray, flag);
        QFETCH(QDate, today);
        QFETCH(bool, imminent);
        QCOMPARE(
            AgendaSelection::imminent(today)(StoredRecord<TSchedaAppuntamento>(record(data, avviso, flag).constData())),
            imminent);
    }

    void dayAndMonth_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("onDay");
        QTest::addColumn<bool>("inMonth");
        // The calendar is on 10/05/2024.
        QTest::newRow("the day") << QByteArray("10/05/2024") << true << true;
        QTest::newRow("first of the month") << QByteArray("01/05/2024") << false << true;
        QTest::newRow("last of the month") << QByteArray("31/05/2024") << false << true;
        QTest::newRow("a year before") << QByteArray("10/05/2023") << false << false;
        QTest::newRow("next month") << QByteArray("10/06/2024") << false << false;
        // inMonth accepts "xx/05/2024" while onDay does not, so the month check passes whatever
        // stands where the day goes; "1/5/2024" fails both.
        QTest::newRow("day not a number") << QByteArray("xx/05/2024") << false << true;
        QTest::newRow("short date") << QByteArray("1/5/2024") << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
    }

    void dayAndMonth()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, onDay);
        QFETCH(bool, inMonth);
        // The flag plays no part.
        for (const QByteArray& flag : {QByteArray("No"), QByteArray("S\xEC")}) {
            const QByteArray stored = record(data, "0", flag);
            QCOMPARE(AgendaSelection::onDay(day(10, 5, 2024))(StoredRecord<TSchedaAppuntamento>(stored.constData())),
                     onDay);
            QCOMPARE(AgendaSelection::inMonth(day(10, 5, 2024))(StoredRecord<TSchedaAppuntamento>(stored.constData())),
                     inMonth);
        }
    }

    void sortKey_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("ore");
        QTest::addColumn<QString>("minuti");
        QTest::addColumn<QString>("key");
        QTest::newRow("well formed") << "10/05/2024"
                                     << "15"
                                     << "30"
                                     << "202405101530";
        QTest::newRow("midnight") << "01/01/2025"
                                  << "00"
                                  << "00"
                                  << "202501010000";
        QTest::newRow("no hour") << "10/05/2024"
                                 << ""
                                 << "30"
                                 << "2024051030";
        // Parts are cut by position as if the date were dd/mm/yyyy: "1/5/2024" gives year "24"
        // from index 6, month "/2" from 3 and day "1/" from 0, then 09 and 05.
        QTest::newRow("short date") << "1/5/2024"
                                    << "09"
                                    << "05"
                                    << "24/21/0905";
        QTest::newRow("no date") << ""
                                 << "09"
                                 << "05"
                                 << "0905";
        // Cut the same way, "10/05/ 2024" gives year " 202"; that leading blank is absent from the
        // key.
        QTest::newRow("blank at the start of the key") << "10/05/ 2024"
                                                       << "09"
                                                       << "05"
                                                       << "20205100905";
        // Blanks around the hour " 9" and the minute "5 " are dropped too, and the è comes through
        // the Windows-1252 round trip unchanged.
        QTest::newRow("letters") << QStringLiteral("ab/cd/\u00E8fgh") << " 9"
                                 << "5 " << QStringLiteral("\u00E8fghcdab95");
    }

    void sortKey()
    {
        QFETCH(QString, data);
        QFETCH(QString, ore);
        QFETCH(QString, minuti);
        QFETCH(QString, key);
        TSchedaAppuntamento appointment;
        appointment.Data = data;
        appointment.OreApp = ore;
        appointment.MinutiApp = minuti;
        // sortKey works on stored bytes, so the appointment goes through encode just as a record
        // in the archive file would.
        const QByteArray stored = appointment.encode();
        const AgendaSelection::StoredKey storedKey =
            AgendaSelection::sortKey(StoredRecord<TSchedaAppuntamento>(stored.constData()));
        // The key is raw bytes with a length; decoding them as Windows-1252 gives the text that is
        // compared.
        QCOMPARE(Cp1252::decode(storedKey.bytes, storedKey.size), key);
    }
};

QTEST_GUILESS_MAIN(AgendaSelectionTest)
#include "AgendaSelectionTest.moc"
