/*
 * Checks the calendar export from both ends: the exact bytes CalendarExport::document writes for a
 * timed and an all-day event, line folding on awkward text, and that libical and a Python
 * icalendar script read the same fields back. It also checks how CalendarExport::coming picks
 * upcoming appointments from an archive written into a fresh data folder, that the archive id from
 * SalonSettings stays the same across calls, and how CalendarExport::fileName builds names. Every
 * document call gets the same export instant, so DTSTAMP lines are fixed.
 */
#include "DataFolderFixture.h"
#include "StoredRecords.h"

#include "agenda/CalendarExport.h"
#include "app/SalonSettings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QTest>
#include <libical/ical.h>

using namespace StoredAppointment;

namespace {
using Event = CalendarExport::Event;

// Export instant for every document call; it comes out as the DTSTAMP value 20240510T080000Z.
const QDateTime kExported(QDate(2024, 5, 10), QTime(8, 0), Qt::UTC);

// Builds one archive record whose minutes are always 30: hours "10" gives OreApp "10" and Ora
// "10:30", while empty hours leave OreApp empty and Ora ":30". The flag goes into Ottemperata and
// defaults to no.
QByteArray stored(const QByteArray& date, const QByteArray& hours, const QByteArray& beautician,
                  const QByteArray& flag = no)
{
    return record({{Data, date},
                   {OreApp, hours},
                   {MinutiApp, "30"},
                   {Ora, hours + ":30"},
                   {Avviso, "0"},
                   {Tipologia, beautician},
                   {Causale, "Manicure"},
                   {Dettagli, "Smalto"},
                   {Contatto, "Rossi Anna"},
                   {Tel, "06 123"},
                   {Cel, "333"},
                   {Note, "Nota"},
                   {Ottemperata, flag}});
}

// Texts a calendar must carry through its escaping and folding unchanged.
Event awkward()
{
    Event e;
    e.position = 42;
    e.date = QDate(2024, 5, 12);
    e.start = QTime(10, 30);
    // Comma, semicolon and double quotes all need iCalendar text escaping; the summary carries
    // them.
    e.client = QStringLiteral("D'Angelo, Zoë; detta \"Zo\"");
    e.treatments = QStringLiteral("Manicure, pedicure; ceretta \\ brasiliana – più trattamento viso");
    // Twenty copies of an accented run make a description far longer than 75 octets, so folds have
    // to fall among multi-byte characters.
    e.details = QString(QStringLiteral("àèìòù çß € ")).repeated(20) + QStringLiteral("fine");
    e.beautician = QStringLiteral("Nicolè");
    e.phone = QStringLiteral("06 1234567");
    e.mobile = QStringLiteral("+39 333 1234567");
    // An embedded newline, escaped on writing and restored on reading.
    e.notes = QStringLiteral("Prima riga;\nseconda, riga");
    return e;
}

// Description a reader should recover when every field is set: one "Label: value" line each for
// details, beautician, phone, mobile and notes, joined by newlines. The byte test shows that empty
// fields drop their line.
QString expectedDescription(const Event& e)
{
    return QStringLiteral("Dettagli: ") + e.details + QStringLiteral("\nEstetista: ") + e.beautician +
           QStringLiteral("\nTelefono: ") + e.phone + QStringLiteral("\nCellulare: ") + e.mobile +
           QStringLiteral("\nNote: ") + e.notes;
}

// Client, an en dash between spaces, then treatments; the byte test spells the same dash in UTF-8.
QString expectedSummary(const Event& e)
{
    return e.client + QStringLiteral(" \u2013 ") + e.treatments;
}
} // namespace

class CalendarExportTest : public QObject
{
    Q_OBJECT

    DataFolderFixture m_folder;

    // Writes the given records as the appointment archive that CalendarExport::coming is then
    // asked about.
    void writeArchive(const QList<QByteArray>& list)
    {
        m_folder.writeFile(QStringLiteral("Archivio_Appuntamenti.pro"), archiveOf(list));
    }

private Q_SLOTS:
    // Each test gets its own data folder, so archives and settings never carry over.
    void init() { m_folder.setUp(); }
    void cleanup() { m_folder.tearDown(); }

    // Pins the whole output: CRLF endings, a fixed Europe/Rome VTIMEZONE with its yearly rules,
    // then one VEVENT per event in list order. Duration 60 becomes PT1H; an invalid start makes
    // the second event all-day, with VALUE=DATE and P1D. Empty fields give no description line, so
    // the all-day event, without a beautician, keeps only its mobile.
    void documentByteByByte()
    {
        Event timed;
        timed.position = 7;
        timed.date = QDate(2024, 5, 12);
        timed.start = QTime(10, 30);
        timed.client = QStringLiteral("Rossi Anna");
        timed.treatments = QStringLiteral("Manicure");
        timed.beautician = QStringLiteral("Anna");
        timed.mobile = QStringLiteral("333");
        Event allDay = timed;
        allDay.position = 8;
        allDay.date = QDate(2024, 5, 13);
        allDay.start = QTime();
        allDay.beautician.clear();

        const QByteArray expected = "BEGIN:VCALENDAR\r\n"
                                    "PRODID:-//Brivanta//Agenda Appuntamenti//IT\r\n"
                                    "VERSION:2.0\r\n"
                                    "CALSCALE:GREGORIAN\r\n"
                                    "METHOD:PUBLISH\r\n"
                                    "BEGIN:VTIMEZONE\r\n"
                                    "TZID:Europe/Rome\r\n"
                                    "BEGIN:DAYLIGHT\r\n"
                                    "TZOFFSETFROM:+0100\r\n"
                                    "TZOFFSETTO:+0200\r\n"
                                    "TZNAME:CEST\r\n"
                                    "DTSTART:19700329T020000\r\n"
                                    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\n"
                                    "END:DAYLIGHT\r\n"
                                    "BEGIN:STANDARD\r\n"
                                    "TZOFFSETFROM:+0200\r\n"
                                    "TZOFFSETTO:+0100\r\n"
                                    "TZNAME:CET\r\n"
                                    "DTSTART:19701025T030000\r\n"
                                    "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\n"
                                    "END:STANDARD\r\n"
                                    "END:VTIMEZONE\r\n"
                                    "BEGIN:VEVENT\r\n"
                                    "UID:appuntamento-7-abc@brivanta\r\n"
                                    "DTSTAMP:20240510T080000Z\r\n"
                                    "DTSTART;TZID=Europe/Rome:20240512T103000\r\n"
                                    "DURATION:PT1H\r\n"
                                    "SUMMARY:Rossi Anna \xE2\x80\x93 Manicure\r\n"
                                    "DESCRIPTION:Estetista: Anna\\nCellulare: 333\r\n"
                                    "END:VEVENT\r\n"
                                    "BEGIN:VEVENT\r\n"
                                    "UID:appuntamento-8-abc@brivanta\r\n"
                                    "DTSTAMP:20240510T080000Z\r\n"
                                    "DTSTART;VALUE=DATE:20240513\r\n"
                                    "DURATION:P1D\r\n"
                                    "SUMMARY:Rossi Anna \xE2\x80\x93 Manicure\r\n"
                                    "DESCRIPTION:Cellulare: 333\r\n"
                                    "END:VEVENT\r\n"
                                    "END:VCALENDAR\r\n";
        QCOMPARE(CalendarExport::document({timed, allDay}, QStringLiteral("abc"), 60, kExported), expected);
    }

    // Every line within 75 octets, ended by CRLF, and whole UTF-8 characters:
    // a fold never cuts a character in two.
    void linesAreFoldedAndWhole()
    {
        // Duration 90 and the awkward event force long, escaped, multi-byte lines.
        const QByteArray bytes = CalendarExport::document({awkward()}, QStringLiteral("abc"), 90, kExported);
        QVERIFY(bytes.endsWith("\r\n"));
        // Splitting at LF leaves an empty piece after the final CRLF, which is dropped; every
        // other piece must still end in CR.
        QList<QByteArray> lines = bytes.split('\n');
        lines.removeLast();
        bool folded = false;
        for (const QByteArray& line : std::as_const(lines)) {
            QVERIFY2(line.endsWith('\r'), line.constData());
            QVERIFY2(line.size() - 1 <= 75, line.constData());
            // A continuation line starts with a space; at least one must appear, or folding went
            // untested.
            folded = folded || line.startsWith(' ');
            // A fresh decoder per physical line reports an error if a fold cut a multi-byte
            // character in two.
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString text = utf8(line);
            QVERIFY2(!utf8.hasError(), line.constData());
            Q_UNUSED(text);
        }
        QVERIFY(folded);
    }

    // Checks that escaping round-trips through libical: summary and description equal the original
    // strings, DTSTART keeps the Europe/Rome TZID with wall time 10:30, 90 minutes reads back as
    // 5400 seconds, and the parser records no errors.
    void readsBackWithLibical()
    {
        const Event e = awkward();
        const QByteArray bytes = CalendarExport::document({e}, QStringLiteral("abc"), 90, kExported);
        icalcomponent* calendar = icalparser_parse_string(bytes.constData());
        QVERIFY(calendar);
        QVERIFY(icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT));
        icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
        QVERIFY(event);
        QCOMPARE(QString::fromUtf8(icalcomponent_get_uid(event)), QString("appuntamento-42-abc@brivanta"));
        QCOMPARE(QString::fromUtf8(icalcomponent_get_summary(event)), expectedSummary(e));
        QCOMPARE(QString::fromUtf8(icalcomponent_get_description(event)), expectedDescription(e));
        icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        icalparameter* zone = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER);
        QVERIFY(zone);
        QCOMPARE(QString::fromUtf8(icalparameter_get_tzid(zone)), QString("Europe/Rome"));
        const icaltimetype t = icalproperty_get_dtstart(start);
        QCOMPARE(QList<int>({t.year, t.month, t.day, t.hour, t.minute}), QList<int>({2024, 5, 12, 10, 30}));
        QCOMPARE(icaldurationtype_as_int(icalcomponent_get_duration(event)), 90 * 60);
        QCOMPARE(icalcomponent_count_errors(calendar), 0);
        icalcomponent_free(calendar);
    }

    // Saves two events and has python3 run the CALENDAR_READER script on the file, which prints
    // one JSON line per event. The offsets show the zone rules applied: +02:00 on 12 May, +01:00
    // on 2 December.
    void readsBackWithPythonIcalendar()
    {
        const Event e = awkward();
        Event summer = e;
        summer.position = 43;
        summer.date = QDate(2024, 12, 2);
        summer.start = QTime(9, 0);
        const QString path = m_folder.path(QStringLiteral("prova.ics"));
        // save gives back an empty string on success.
        QVERIFY(CalendarExport::save(path, CalendarExport::document({e, summer}, QStringLiteral("abc"), 45, kExported))
                    .isEmpty());

        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(CALENDAR_READER), path});
        // Waits up to 30 seconds; a non-zero exit shows the script's stderr as the failure text.
        QVERIFY(python.waitForFinished(30000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        const QList<QByteArray> lines = python.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        const QJsonObject first = QJsonDocument::fromJson(lines.at(0)).object();
        QCOMPARE(first.value("uid").toString(), QString("appuntamento-42-abc@brivanta"));
        QCOMPARE(first.value("summary").toString(), expectedSummary(e));
        QCOMPARE(first.value("description").toString(), expectedDescription(e));
        QCOMPARE(first.value("start").toString(), QString("2024-05-12T10:30:00+02:00"));
        QCOMPARE(first.value("seconds").toInt(), 45 * 60);
        // In winter the zone's standard offset.
        const QJsonObject second = QJsonDocument::fromJson(lines.at(1)).object();
        QCOMPARE(second.value("start").toString(), QString("2024-12-02T09:00:00+01:00"));
    }

    void comingAppointments()
    {
        // Positions are 1-based in archive order, as the trailing numbers show.
        writeArchive({stored("11/05/2024", "10", "Anna"),      // 1: yesterday
                      stored("12/05/2024", "09", "Anna"),      // 2: today
                      stored("20/05/2024", "10", "Anna", yes), // 3: fulfilled
                      stored("20/05/2024", "10", "Anna", ""),  // 4: no flag
                      stored("2024-05-20", "10", "Anna"),      // 5: malformed date
                      stored("25/05/2024", "", " ANNA "),      // 6: no time
                      stored("21/05/2024", "11", "Giulia")});  // 7
        const QDate today(2024, 5, 12);
        // Only records 2 (today), 6 (no time) and 7 survive; yesterday, a fulfilled one, one with
        // an empty flag and one with an ISO date are dropped. Order is the archive's, not by date:
        // 6 (25 May) precedes 7 (21 May).
        const auto all = CalendarExport::coming(today);
        QVERIFY(all);
        QList<qint64> positions;
        for (const Event& e : *all)
            positions << e.position;
        QCOMPARE(positions, QList<qint64>({2, 6, 7}));
        const Event& first = (*all).first();
        QCOMPARE(first.date, today);
        QCOMPARE(first.start, QTime(9, 30));
        QCOMPARE(QStringList({first.client, first.treatments, first.details, first.beautician, first.phone,
                              first.mobile, first.notes}),
                 QStringList({"Rossi Anna", "Manicure", "Smalto", "Anna", "06 123", "333", "Nota"}));
        // An empty OreApp leaves the start invalid instead of dropping the event.
        QVERIFY(!(*all).at(1).start.isValid());
        // " ANNA " folds into "Anna": names are trimmed, compared without case and listed once.
        QCOMPARE(CalendarExport::beauticians(*all), QStringList({"Anna", "Giulia"}));

        // The filter "anna" matches both "Anna" and " ANNA ", leaving records 2 and 6.
        const auto anna = CalendarExport::coming(today, QStringLiteral("anna"));
        QVERIFY(anna);
        QCOMPARE((*anna).size(), 2);
        QCOMPARE((*anna).at(1).position, 6);
    }

    // The UID depends on the position and the archive alone, so a second
    // export gives the same events the same UIDs.
    void archiveIdIsKept()
    {
        // The id is made once and then returned unchanged, and Impostazioni.ini exists in the data
        // folder afterwards.
        const QString id = SalonSettings::calendarArchiveId();
        QVERIFY(id.size() >= 32);
        QCOMPARE(SalonSettings::calendarArchiveId(), id);
        QVERIFY(QFile::exists(m_folder.path(QStringLiteral("Impostazioni.ini"))));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("beautician");
        QTest::addColumn<QString>("expected");
        QTest::newRow("everyone") << ""
                                  << "Appuntamenti.ics";
        QTest::newRow("one") << " Chiara Bianchi "
                             << "Appuntamenti_Chiara Bianchi.ics";
        QTest::newRow("unsafe characters") << "A/B\\C:D*E?F\"G<H>I|J"
                                           << "Appuntamenti_A_B_C_D_E_F_G_H_I_J.ics";
    }

    void fileNames()
    {
        QFETCH(QString, beautician);
        QFETCH(QString, expected);
        QCOMPARE(CalendarExport::fileName(beautician), expected);
    }
};

QTEST_GUILESS_MAIN(CalendarExportTest)
#include "CalendarExportTest.moc"
