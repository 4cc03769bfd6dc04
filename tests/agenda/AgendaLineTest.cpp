#include "StoredRecords.h"
#include "agenda/AgendaList.h"
#include "agenda/AgendaSelection.h"
#include "app/DataFolder.h"
#include "storage/RecordFile.h"
#include "storage/TSchedaAppuntamento.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace StoredAppointment;

namespace {
QString spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}
} // namespace

class AgendaLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWayListsTheSameLinesInTheSameOrder()
    {
        // Whether the agenda reads the archive, its index beside it or what
        // it kept, it lists the lines the imminent rule takes, in the order
        // its sorted list box gives them (the texts folded, equal lines in
        // file order), each with its own record. Here lines that differ
        // after the key or only in case, equal lines, malformed dates and
        // notice days, and flags the sieve does or does not pass.
        QTemporaryDir dir;
        DataFolder::setForTests(dir.path());
        RecordFile::setSettledAfterForTests(200);
        const QByteArray dates[] = {"10/05/2024", "09/05/2024", "20/05/2024", "1/5/2024",
                                    "",           "xx/05/2024", " 5/05/2024"};
        const QByteArray notices[] = {"0", "3", "-2", "15", "tre", ""};
        const QByteArray clients[] = {"rossi", "Rossi", "ROSSI", "Verdi", "verdi anna", ""};
        const QByteArray flags[] = {no, "no", yes, "N"};
        QList<QByteArray> records;
        // The same mix at every run.
        quint32 seed = 21;
        const auto pick = [&seed](int count) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 16) % quint32(count));
        };
        // Enough for an index to be written beside the archive.
        for (int i = 0; i <= RecordFile::IndexFromBytes / Size; ++i)
            records.append(record({{Data, dates[pick(7)]},
                                   {OreApp, pick(2) ? "9" : "10"},
                                   {MinutiApp, pick(2) ? "00" : "30"},
                                   {Avviso, notices[pick(6)]},
                                   {Contatto, clients[pick(6)]},
                                   {Causale, pick(2) ? "Manicure" : "manicure"},
                                   {Ottemperata, flags[pick(pick(2) ? 1 : 4)]}}));
        const QString name = TSchedaAppuntamento::fileName();
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(archiveOf(records)) > 0);
        file.close();

        const QList<QDate> days{QDate(2024, 5, 1), QDate(2024, 5, 10), QDate(2024, 5, 25)};
        const auto expected = [&](const QDate& today) {
            ListLines lines;
            RecordFile::forEach<TSchedaAppuntamento>(name, AgendaSelection::imminent(today),
                                                     [&](qint64 index, StoredRecord<TSchedaAppuntamento> stored) {
                                                         AgendaList::appendLine(lines, index + 1, stored);
                                                         return true;
                                                     });
            lines.sortFolded();
            return lines;
        };
        const auto compare = [&](const char* way) {
            for (const QDate& today : days) {
                ListLines lines = AgendaList::imminentLines(today);
                lines.sortFolded();
                const ListLines wanted = expected(today);
                QVERIFY(wanted.size() > 5);
                QCOMPARE(lines.size(), wanted.size());
                for (qsizetype row = 0; row < lines.size(); ++row) {
                    QVERIFY2(lines.line(row) == wanted.line(row) && lines.position(row) == wanted.position(row),
                             qPrintable(QStringLiteral("%1, %2, line %3").arg(way, today.toString()).arg(row)));
                }
            }
        };
        compare("archive just written, read through");
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        file.close();
        QTest::qWait(250);
        compare("archive settled, read through");
        QVERIFY(RecordFile::keptForTests(name, AgendaSelection::unfulfilled) > 0);
        QVERIFY(QFile::exists(dir.filePath(QString::fromLatin1(AgendaSelection::IndexFileName))));
        compare("kept");
        AgendaSelection::unfulfilled.bytes.kept.reset();
        compare("index");
        RecordFile::resetForTests();
        DataFolder::resetForTests();
    }

    void line_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("line");

        QTest::newRow("columns padded") << record({{Data, "10/05/2024"},
                                                   {OreApp, "15"},
                                                   {MinutiApp, "30"},
                                                   {Ora, "15:30"},
                                                   {Avviso, "3"},
                                                   {Tipologia, "Giulia"},
                                                   {Causale, "Manicure"},
                                                   {Dettagli, "Smalto rosso"},
                                                   {Contatto, "Rossi Anna"},
                                                   {Tel, "06 1234567"},
                                                   {Cel, "333 1234567"},
                                                   {Importo, "25,00"},
                                                   {Note, "Puntuale"},
                                                   {Ottemperata, no}})
                                        << "ID: 202405101530  Data: 10/05/2024  Ora: 15:30  Rossi Anna" + spaces(20) +
                                               "  Cel. 333 1234567" + spaces(3) + "  Manicure" + spaces(34) +
                                               QStringLiteral("  \u20AC 25,00");

        QTest::newRow("long values cut, the amount whole")
            << record({{Data, "01/12/2025"},
                       {OreApp, "09"},
                       {MinutiApp, "05"},
                       {Ora, "09:05"},
                       {Contatto, "Bianchi Maria Antonietta Carlotta"},
                       {Cel, "+39 333 1234567 89"},
                       {Causale, "Pulizia del viso, manicure, pedicure e ceretta completa"},
                       {Importo, "1234567890,00"},
                       {Ottemperata, no}})
            << "ID: 202512010905  Data: 01/12/2025  Ora: 09:05  Bianchi Maria Antonietta Carlo  Cel. +39 333 123456"
               "  Pulizia del viso, manicure, pedicure e cer" +
                   QStringLiteral("  \u20AC 1234567890,00");

        // Stored blanks and control characters around a value are trimmed away;
        // the text is Windows-1252.
        QTest::newRow("values trimmed, Windows-1252 decoded")
            << record({{Data, "10/05/2024"},
                       {OreApp, " 8"},
                       {MinutiApp, "00"},
                       {Ora, " 8:00"},
                       {Contatto, "  Nicol\xF2 Caf\xE9  "},
                       {Cel, "\x01"
                             "333"},
                       {Causale, "Trattamento \x80"},
                       {Importo, "  "},
                       {Ottemperata, no}})
            << "ID: 202405108"
               "00  Data: 10/05/2024  Ora: 8:00   " +
                   QStringLiteral("Nicol\u00F2 Caf\u00E9") + spaces(19) + "  Cel. 333" + spaces(11) + "  " +
                   QStringLiteral("Trattamento \u20AC") + spaces(29) + QStringLiteral("  \u20AC ");

        QTest::newRow("empty record") << QByteArray(Size, '\0')
                                      << "ID:   Data: " + spaces(10) + "  Ora: " + spaces(5) + "  " + spaces(30) +
                                             "  Cel. " + spaces(14) + "  " + spaces(42) + QStringLiteral("  \u20AC ");
    }

    void line()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, line);
        ListLines lines;
        AgendaList::appendLine(lines, 7, StoredRecord<TSchedaAppuntamento>(record.constData()));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.line(0), line);
        QCOMPARE(lines.position(0), 7);
    }
};

QTEST_GUILESS_MAIN(AgendaLineTest)
#include "AgendaLineTest.moc"
