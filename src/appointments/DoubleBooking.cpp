#include "appointments/DoubleBooking.h"

#include "agenda/AgendaSelection.h"
#include "app/Text.h"
#include "storage/CountedText.h"
#include "storage/TSchedaAppuntamento.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {
using Field = TSchedaAppuntamento::Field;

// Two digits from "00" up to limit - 1.
std::optional<int> twoDigits(QByteArrayView text, int limit)
{
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return std::nullopt;
    const int value = (text[0] - '0') * 10 + (text[1] - '0');
    return value < limit ? std::optional<int>(value) : std::nullopt;
}

// Minutes since midnight of an hour and a minute field, both well formed.
std::optional<int> minuteOfDay(QByteArrayView hours, QByteArrayView minutes)
{
    const std::optional<int> h = twoDigits(CountedText::trimmed(hours), 24);
    const std::optional<int> m = twoDigits(CountedText::trimmed(minutes), 60);
    if (!h || !m)
        return std::nullopt;
    return *h * 60 + *m;
}
} // namespace

RecordFile::Result<QList<DoubleBooking::Clash>> DoubleBooking::find(const Booking& booking, int windowMinutes)
{
    RecordFile::Result<QList<Clash>> result;
    result.value.emplace();
    const QString beautician = Text::trim(booking.beautician).toCaseFolded();
    const QString dateText = Text::trim(booking.date);
    // A valid date is ASCII, so its Latin-1 bytes are the stored ones.
    const QByteArray date = dateText.toLatin1();
    const std::optional<int> start =
        minuteOfDay(Text::trim(booking.hours).toLatin1(), Text::trim(booking.minutes).toLatin1());
    if (windowMinutes <= 0 || beautician.isEmpty() || !Text::parseDate(dateText).isValid() || !start)
        return result;

    // The cheap tests on the stored bytes first; only the few records left are decoded.
    struct Found
    {
        int minute;
        Clash clash;
    };
    QList<Found> found;
    const auto near = [&](const char* record) {
        if (!CountedText::same(CountedText::trimmed(TSchedaAppuntamento::raw(record, Field::Data)), date))
            return false;
        const std::optional<int> minute = minuteOfDay(TSchedaAppuntamento::raw(record, Field::OreApp),
                                                      TSchedaAppuntamento::raw(record, Field::MinutiApp));
        return minute && std::abs(*minute - *start) < windowMinutes;
    };
    const RecordFile::Status status =
        RecordFile::forEach(TSchedaAppuntamento::fileName(), TSchedaAppuntamento::Size, AgendaSelection::unfulfilled,
                            near, [&](qint64 index, const char* record) {
                                if (index + 1 == booking.position ||
                                    TSchedaAppuntamento::load(record, Field::Tipologia).toCaseFolded() != beautician)
                                    return true;
                                const int minute = *minuteOfDay(TSchedaAppuntamento::raw(record, Field::OreApp),
                                                                TSchedaAppuntamento::raw(record, Field::MinutiApp));
                                found.append({minute,
                                              {index + 1, TSchedaAppuntamento::load(record, Field::Ora),
                                               TSchedaAppuntamento::load(record, Field::Contatto),
                                               TSchedaAppuntamento::load(record, Field::Causale)}});
                                return true;
                            });
    if (!status) {
        result.value.reset();
        result.error = status.error;
        return result;
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.minute < b.minute; });
    for (const Found& f : std::as_const(found))
        result.value->append(f.clash);
    return result;
}
