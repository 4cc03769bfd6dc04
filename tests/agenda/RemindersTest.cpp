/*
 * Tests the reminder logic against real files in a temporary data folder. It covers which days'
 * appointments get a reminder, which stored appointments fall due and in what order, which mobile
 * numbers can receive a message, and how sent reminders are marked in a shared file. Each test
 * starts from a fresh folder through init and cleanup, so files written by one test never reach
 * the next. The archive is built with stored, and the marks file is read back raw through
 * marksFile, so the tests check the exact bytes left on disk. A mark is keyed by record position,
 * date and time together.
 */
#include "DataFolderFixture.h"
#include "StoredRecords.h"

#include "agenda/Reminders.h"

#include <QFile>
#include <QLockFile>
#include <QTest>

using namespace StoredAppointment;

namespace {
using Dates = QList<QDate>;
using Days = QList<int>;

// Builds one archive record at hours:30 with a fixed beautician, treatment and mobile, so only
// date, hour, client and flag vary between records. The default no leaves the appointment eligible
// for a reminder, and dueInDateAndTimeOrder passes yes to show one that is left out.
QByteArray stored(const QByteArray& date, const QByteArray& hours, const QByteArray& client,
                  const QByteArray& flag = no)
{
    return record({{Data, date},
                   {OreApp, hours},
                   {MinutiApp, "30"},
                   {Ora, hours + ":30"},
                   {Avviso, "1"},
                   {Tipologia, "Anna"},
                   {Causale, "Manicure"},
                   {Contatto, client},
                   {Cel, "3331234567"},
                   {Ottemperata, flag}});
}

// Fills only the three fields that make up a mark, position, date and time, and leaves the others
// default.
Reminders::Reminder reminder(qint64 position, const QString& date, const QString& time)
{
    Reminders::Reminder r;
    r.position = position;
    r.date = date;
    r.time = time;
    return r;
}
} // namespace

class RemindersTest : public QObject
{
    Q_OBJECT

    DataFolderFixture m_folder;

    // Gives an empty array when the file is missing or cannot be opened, which
    // markWaitsForTheLockThenFails relies on to show that nothing was written.
    QByteArray marksFile() const
    {
        QFile file(m_folder.path(QStringLiteral("Promemoria_Inviati.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init() { m_folder.setUp(); }
    void cleanup() { m_folder.tearDown(); }

    // Each row gives today, the closed weekdays (1 Monday to 7 Sunday, as QDate::dayOfWeek) and
    // the days to remind. That is the next day, plus each following day while the one before it is
    // closed. Saturday 18/05 with Sunday closed gives Sunday and Monday. With Sunday and Monday
    // closed it runs on to Tuesday 21/05. When every weekday is closed, only the next day is
    // expected, not an endless run.
    void days_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<Days>("closed");
        QTest::addColumn<Dates>("expected");
        // 13/05/2024 is a Monday.
        QTest::newRow("Monday") << QDate(2024, 5, 13) << Days{7} << Dates{QDate(2024, 5, 14)};
        QTest::newRow("Friday") << QDate(2024, 5, 17) << Days{7} << Dates{QDate(2024, 5, 18)};
        QTest::newRow("Saturday before a closed Sunday")
            << QDate(2024, 5, 18) << Days{7} << Dates{QDate(2024, 5, 19), QDate(2024, 5, 20)};
        QTest::newRow("closed on Sunday and Monday")
            << QDate(2024, 5, 18) << Days{7, 1} << Dates{QDate(2024, 5, 19), QDate(2024, 5, 20), QDate(2024, 5, 21)};
        QTest::newRow("on the closed day itself") << QDate(2024, 5, 19) << Days{7} << Dates{QDate(2024, 5, 20)};
        QTest::newRow("never closed") << QDate(2024, 5, 18) << Days{} << Dates{QDate(2024, 5, 19)};
        QTest::newRow("month end over a weekend")
            << QDate(2024, 5, 31) << Days{6, 7} << Dates{QDate(2024, 6, 1), QDate(2024, 6, 2), QDate(2024, 6, 3)};
        QTest::newRow("year end") << QDate(2024, 12, 31) << Days{7} << Dates{QDate(2025, 1, 1)};
        QTest::newRow("year end over a closed Sunday")
            << QDate(2023, 12, 30) << Days{7} << Dates{QDate(2023, 12, 31), QDate(2024, 1, 1)};
        QTest::newRow("leap day") << QDate(2024, 2, 28) << Days{7} << Dates{QDate(2024, 2, 29)};
        QTest::newRow("every day closed")
            << QDate(2024, 5, 13) << Days{1, 2, 3, 4, 5, 6, 7} << Dates{QDate(2024, 5, 14)};
    }

    void days()
    {
        QFETCH(QDate, today);
        QFETCH(Days, closed);
        QFETCH(Dates, expected);
        QCOMPARE(Reminders::days(today, closed), expected);
    }

    // The trailing numbers are 1-based positions in the archive. With 19 and 20 May due, 4 is left
    // out by its flag and 5 by its date. The rest are expected sorted by date, then time, with
    // equal times (3 and 6) kept in file order.
    void dueInDateAndTimeOrder()
    {
        QFile file(m_folder.path(QStringLiteral("Archivio_Appuntamenti.pro")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored("20/05/2024", "15", "Lunedi Pomeriggio")); // 1
        file.write(stored("19/05/2024", "10", "Domenica"));          // 2
        file.write(stored("20/05/2024", "09", "Lunedi Mattina"));    // 3
        file.write(stored("20/05/2024", "11", "Assolto", yes));      // 4
        file.write(stored("21/05/2024", "09", "Martedi"));           // 5
        file.write(stored("20/05/2024", "09", "Stessa Ora"));        // 6: as 3, later in the file
        file.close();

        const auto due = Reminders::due({QDate(2024, 5, 19), QDate(2024, 5, 20)});
        QVERIFY(due);
        QStringList clients;
        for (const Reminders::Reminder& r : *due)
            clients << r.client;
        QCOMPARE(clients, QStringList({"Domenica", "Lunedi Mattina", "Stessa Ora", "Lunedi Pomeriggio"}));
        const Reminders::Reminder& first = (*due).first();
        // position is the 1-based record index in the archive, not the index in the due list.
        QCOMPARE(first.position, 2);
        // time is the stored hour with its minutes, so hour 10 is shown as 10:30.
        QCOMPARE(QStringList({first.date, first.time, first.beautician, first.treatments, first.mobile}),
                 QStringList({"19/05/2024", "10:30", "Anna", "Manicure", "3331234567"}));
    }

    // Blanks, a leading plus and dashes are tolerated. An empty number, a five-digit one and one
    // with letters are not.
    void usableMobile_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("usable");
        QTest::newRow("digits") << "3331234567" << true;
        QTest::newRow("international, with blanks") << " +39 333 123-4567 " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("too short") << "12345" << false;
        QTest::newRow("letters") << "333 CHIAMARE" << false;
    }

    void usableMobile()
    {
        QFETCH(QString, mobile);
        QFETCH(bool, usable);
        QCOMPARE(Reminders::usableMobile(mobile), usable);
    }

    // mark writes the reminder as one tab-separated line of position, date and time, and gives an
    // empty result on success. A non-empty result is the failure case seen in
    // markWaitsForTheLockThenFails.
    void marksSurviveAndFollowTheAppointment()
    {
        const QDate today(2024, 5, 17);
        const Reminders::Reminder sent = reminder(3, "18/05/2024", "10:30");
        QVERIFY(Reminders::mark(sent, today).isEmpty());
        QCOMPARE(marksFile(), QByteArray("3\t18/05/2024\t10:30\n"));
        // Read again, as a restart or another workstation reads them.
        QVERIFY(Reminders::marks().contains(Reminders::markOf(sent)));
        // The same appointment moved to another time or day is no longer marked.
        QVERIFY(!Reminders::marks().contains(Reminders::markOf(reminder(3, "18/05/2024", "11:00"))));
        QVERIFY(!Reminders::marks().contains(Reminders::markOf(reminder(3, "20/05/2024", "10:30"))));
        // A different record at the same date and time is also unmarked, so the position is part
        // of the key.
        QVERIFY(!Reminders::marks().contains(Reminders::markOf(reminder(4, "18/05/2024", "10:30"))));
    }

    // Starting from a file with a current mark from elsewhere, a mark dated before today (16/05)
    // and an unparsable line, mark keeps only the current line. It writes the new mark first and
    // drops the other two.
    void markKeepsOthersMarksAndDropsPastDays()
    {
        QFile file(m_folder.path(QStringLiteral("Promemoria_Inviati.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Another workstation's mark, and marks of days gone.
        file.write("9\t20/05/2024\t09:00\n1\t16/05/2024\t10:00\nrotto\n");
        file.close();
        QVERIFY(Reminders::mark(reminder(12, "18/05/2024", "08:15"), QDate(2024, 5, 17)).isEmpty());
        QCOMPARE(marksFile(), QByteArray("12\t18/05/2024\t08:15\n9\t20/05/2024\t09:00\n"));
        // The lock taken around the rewrite is released and its file removed afterwards.
        QVERIFY(!QFile::exists(m_folder.path(QStringLiteral("Promemoria_Inviati.txt.lock"))));
    }

    // A lock held on the same lock file makes mark fail with a non-empty result and leaves the
    // marks file unwritten.
    void markWaitsForTheLockThenFails()
    {
        QLockFile other(m_folder.path(QStringLiteral("Promemoria_Inviati.txt.lock")));
        QVERIFY(other.tryLock(0));
        QVERIFY(!Reminders::mark(reminder(1, "18/05/2024", "08:15"), QDate(2024, 5, 17)).isEmpty());
        QCOMPARE(marksFile(), QByteArray());
    }
};

// A QCoreApplication test main is enough, since no widget is created here.
QTEST_GUILESS_MAIN(RemindersTest)
#include "RemindersTest.moc"
