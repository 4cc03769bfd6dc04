/*
 * Looks through the appointment archive for unfulfilled appointments of the booking's beautician
 * on its date whose start lies within the window around the booking's start. Times are read from
 * the stored hour and minute fields as exactly two ASCII digits. The file is scanned once through
 * RecordFile::forEach: the cheap byte tests reject most records, and only those left are decoded
 * and compared by beautician. The matches are then ordered by start minute, keeping file order
 * among equal minutes.
 */
#include "appointments/DoubleBooking.h"

#include "agenda/AgendaSelection.h"
#include "app/Text.h"
#include "storage/TSchedaAppuntamento.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {
using Field = TSchedaAppuntamento::Field;
using Appointment = StoredRecord<TSchedaAppuntamento>;

// Two digits from "00" up to limit - 1.
std::optional<int> twoDigits(QByteArrayView text, int limit)
{
    // Exactly two ASCII digits: "7", " 7" or "7a" give nothing, so callers must trim first.
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return std::nullopt;
    const int value = (text[0] - '0') * 10 + (text[1] - '0');
    // With limit 24, "23" gives 23 and "24" gives nothing; with limit 60, "59" is the highest
    // minute.
    return value < limit ? std::optional<int>(value) : std::nullopt;
}

// Minutes since midnight of an hour and a minute, trimmed, both well formed.
std::optional<int> minuteOfDay(QByteArrayView hours, QByteArrayView minutes)
{
    const std::optional<int> h = twoDigits(hours, 24);
    const std::optional<int> m = twoDigits(minutes, 60);
    if (!h || !m)
        return std::nullopt;
    // For example "09" and "30" give 9 * 60 + 30 = 570.
    return *h * 60 + *m;
}

std::optional<int> minuteOfDay(Appointment record)
{
    return minuteOfDay(record.trimmed(Field::OreApp), record.trimmed(Field::MinutiApp));
}
} // namespace

RecordFile::Result<QList<DoubleBooking::Clash>> DoubleBooking::find(const Booking& booking, int windowMinutes)
{
    RecordFile::Result<QList<Clash>> result;
    // An empty list, not an absent one: no clashes is a result, while an absent value together
    // with error marks a failed read.
    result.value.emplace();
    const QString beautician = Text::trim(booking.beautician).toCaseFolded();
    const QString dateText = Text::trim(booking.date);
    // A valid date is ASCII, so its Latin-1 bytes are the stored ones.
    const QByteArray date = dateText.toLatin1();
    const std::optional<int> start =
        minuteOfDay(Text::trim(booking.hours).toLatin1(), Text::trim(booking.minutes).toLatin1());
    // Any of these cases returns the empty list without reading the archive.
    if (windowMinutes <= 0 || beautician.isEmpty() || !Text::parseDate(dateText).isValid() || !start)
        return result;

    // The cheap tests on the stored bytes first; only the few records left are decoded.
    struct Found
    {
        int minute;
        Clash clash;
    };
    QList<Found> found;
    // Tests stored bytes only: the date must equal the booking's, and the stored time must read
    // and lie strictly inside the window. With a 30-minute window and a 10:00 booking, 10:29 (29
    // minutes) passes and 10:30 (30) does not.
    const auto near = [&](Appointment record) {
        if (!record.is(Field::Data, date))
            return false;
        const std::optional<int> minute = minuteOfDay(record);
        return minute && std::abs(*minute - *start) < windowMinutes;
    };
    const RecordFile::Status status = RecordFile::forEach<TSchedaAppuntamento>(
        TSchedaAppuntamento::fileName(), AgendaSelection::unfulfilled, near, [&](qint64 index, Appointment record) {
            // index is 0-based and positions are 1-based, so index + 1 skips the booking's own
            // record; a new booking has position 0 and skips nothing. Returning true keeps the
            // scan going.
            if (index + 1 == booking.position || record.text(Field::Tipologia).toCaseFolded() != beautician)
                return true;
            found.append(
                {*minuteOfDay(record),
                 {index + 1, record.text(Field::Ora), record.text(Field::Contatto), record.text(Field::Causale)}});
            return true;
        });
    if (!status) {
        // A failed read drops any clashes found so far and passes on only the error text.
        result.value.reset();
        result.error = status.error;
        return result;
    }
    // A stable sort keeps file order for appointments with the same start minute.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.minute < b.minute; });
    for (const Found& f : std::as_const(found))
        result.value->append(f.clash);
    return result;
}
