/*
 * Exports coming appointments as an iCalendar document with libical. First, coming scans the
 * archive once, keeping unfulfilled records dated today or later, and can filter by one
 * beautician. Next, beauticians lists the distinct names found, so one can be chosen. Then
 * document builds a calendar with a Europe/Rome time zone and one event for each appointment.
 * Finally, fileName and save write that document.
 */
#include "agenda/CalendarExport.h"

#include "agenda/AgendaSelection.h"
#include "app/Text.h"
#include "storage/TSchedaAppuntamento.h"

#include <QSaveFile>
#include <libical/ical.h>

#include <algorithm>
#include <memory>

namespace {
using Field = TSchedaAppuntamento::Field;
// The TZID of the VTIMEZONE block, repeated on every timed start, so the two must match.
const char* const kZone = "Europe/Rome";

// The zone's rules since 1996, the only ones a coming appointment needs:
// summer time from the last Sunday of March at 02:00 to the last Sunday of
// October at 03:00.
icalcomponent* romeZone()
{
    // The returned component belongs to the caller until it is added to the calendar, which then
    // frees it.
    icalcomponent* zone = icalcomponent_new(ICAL_VTIMEZONE_COMPONENT);
    icalcomponent_add_property(zone, icalproperty_new_tzid(kZone));
    const struct
    {
        icalcomponent_kind kind;
        int from, to;
        const char* name;
        const char* start;
        const char* rule;
    } observances[] = {
        {ICAL_XDAYLIGHT_COMPONENT, 3600, 7200, "CEST", "19700329T020000", "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU"},
        {ICAL_XSTANDARD_COMPONENT, 7200, 3600, "CET", "19701025T030000", "FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU"},
    };
    for (const auto& o : observances) {
        icalcomponent* observance = icalcomponent_new(o.kind);
        icalcomponent_add_property(observance, icalproperty_new_tzoffsetfrom(o.from));
        icalcomponent_add_property(observance, icalproperty_new_tzoffsetto(o.to));
        icalcomponent_add_property(observance, icalproperty_new_tzname(o.name));
        icalcomponent_add_property(observance, icalproperty_new_dtstart(icaltime_from_string(o.start)));
        icalcomponent_add_property(observance, icalproperty_new_rrule(icalrecurrencetype_from_string(o.rule)));
        icalcomponent_add_component(zone, observance);
    }
    return zone;
}

QString summary(const CalendarExport::Event& event)
{
    return event.client + QStringLiteral(" \u2013 ") + event.treatments;
}

QString description(const CalendarExport::Event& event)
{
    // Only details with text become lines, so an appointment with no notes has no "Note:" line.
    const QList<std::pair<const char*, QString>> details{{"Dettagli", event.details},
                                                         {"Estetista", event.beautician},
                                                         {"Telefono", event.phone},
                                                         {"Cellulare", event.mobile},
                                                         {"Note", event.notes}};
    QStringList lines;
    for (const auto& [label, value] : details)
        if (!value.isEmpty())
            lines << QString::fromLatin1(label) + QStringLiteral(": ") + value;
    return lines.join(QLatin1Char('\n'));
}

icalcomponent* eventComponent(const CalendarExport::Event& event, const QByteArray& archiveId, int minutes,
                              const icaltimetype& stamp)
{
    icalcomponent* component = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    // The archive position and identifier together give an appointment the same UID on each
    // export, for example "appuntamento-7-ABC@brivanta".
    const QByteArray uid = "appuntamento-" + QByteArray::number(event.position) + '-' + archiveId + "@brivanta";
    icalcomponent_add_property(component, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(component, icalproperty_new_dtstamp(stamp));

    icaltimetype start = icaltime_null_time();
    start.year = event.date.year();
    start.month = event.date.month();
    start.day = event.date.day();
    icaldurationtype length = icaldurationtype_null_duration();
    icalproperty* dtstart = nullptr;
    // A start time gives a timed event in the zone, and minutes becomes its length: 90 gives 1
    // hour 30 minutes.
    if (event.start.isValid()) {
        start.hour = event.start.hour();
        start.minute = event.start.minute();
        dtstart = icalproperty_new_dtstart(start);
        icalproperty_add_parameter(dtstart, icalparameter_new_tzid(kZone));
        length.hours = unsigned(minutes / 60);
        length.minutes = unsigned(minutes % 60);
    } else {
        // An appointment without a start time becomes an all-day event lasting one day, with no
        // TZID.
        start.is_date = 1;
        dtstart = icalproperty_new_dtstart(start);
        length.days = 1;
    }
    icalcomponent_add_property(component, dtstart);
    icalcomponent_add_property(component, icalproperty_new_duration(length));
    icalcomponent_add_property(component, icalproperty_new_summary(summary(event).toUtf8().constData()));
    icalcomponent_add_property(component, icalproperty_new_description(description(event).toUtf8().constData()));
    return component;
}

// Freeing the calendar with icalcomponent_free also frees the components added to it.
struct CalendarDeleter
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
} // namespace

RecordFile::Result<QList<CalendarExport::Event>> CalendarExport::coming(const QDate& today, const QString& beautician)
{
    const QString chosen = Text::trim(beautician).toCaseFolded();
    const qint64 todayNumber = today.toJulianDay();
    RecordFile::Result<QList<Event>> result;
    QList<Event> events;
    // Unlike imminent, this keeps dates from today onward and ignores the notice days.
    const auto selects = [todayNumber](StoredRecord<TSchedaAppuntamento> record) {
        if (!AgendaSelection::unfulfilled.passes(record))
            return false;
        const QDate date = Text::parseDate(record.text(Field::Data));
        return date.isValid() && date.toJulianDay() >= todayNumber;
    };
    const RecordFile::Status status = RecordFile::forEach<TSchedaAppuntamento>(
        TSchedaAppuntamento::fileName(), selects, [&](qint64 index, StoredRecord<TSchedaAppuntamento> record) {
            const TSchedaAppuntamento a = record.decode();
            // The comparison is case-folded and the chosen name trimmed. An empty choice keeps
            // every beautician.
            if (!chosen.isEmpty() && a.Tipologia.toCaseFolded() != chosen)
                return true;
            QTime start;
            // Both parts must be exactly two characters. Hours "9" with minutes "30" leave start
            // invalid, so that appointment is exported as all-day.
            if (a.OreApp.size() == 2 && a.MinutiApp.size() == 2)
                start = QTime::fromString(a.OreApp + a.MinutiApp, QStringLiteral("HHmm"));
            events.append({index + 1, Text::parseDate(a.Data), start, a.Contatto, a.Causale, a.Dettagli, a.Tipologia,
                           a.Tel, a.Cel, a.Note});
            return true;
        });
    // When the scan fails, only the error is returned and the events collected so far are dropped.
    if (!status) {
        result.error = status.error;
        return result;
    }
    result.value = std::move(events);
    return result;
}

QStringList CalendarExport::beauticians(const QList<Event>& events)
{
    QStringList names;
    QStringList folded;
    // Names that differ only in case count once, keeping the first spelling met. Empty names are
    // skipped.
    for (const Event& event : events) {
        const QString key = event.beautician.toCaseFolded();
        if (!key.isEmpty() && !folded.contains(key)) {
            folded << key;
            names << event.beautician;
        }
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.toCaseFolded() < b.toCaseFolded(); });
    return names;
}

QByteArray CalendarExport::document(const QList<Event>& events, const QString& archiveId, int minutes,
                                    const QDateTime& exported)
{
    std::unique_ptr<icalcomponent, CalendarDeleter> calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Brivanta//Agenda Appuntamenti//IT"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    icalcomponent_add_component(calendar.get(), romeZone());

    // DTSTAMP is the export moment in UTC, shared by every event.
    const icaltimetype stamp =
        icaltime_from_timet_with_zone(exported.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    const QByteArray id = archiveId.toUtf8();
    for (const Event& event : events)
        icalcomponent_add_component(calendar.get(), eventComponent(event, id, minutes, stamp));

    // The library's string is copied into the QByteArray before its buffer is freed.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

QString CalendarExport::fileName(const QString& beautician)
{
    const QString name = Text::trim(beautician);
    if (name.isEmpty())
        return QStringLiteral("Appuntamenti.ics");
    QString safe;
    for (const QChar c : name)
        safe += c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c) ? QLatin1Char('_') : c;
    return QStringLiteral("Appuntamenti_") + safe + QStringLiteral(".ics");
}

QString CalendarExport::save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // A short write counts as a failure. Without commit, QSaveFile discards its temporary file and
    // any existing file at path stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return QString();
}
