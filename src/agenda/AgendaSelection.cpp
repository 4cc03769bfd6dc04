/*
 * Rules that select stored appointments and the sort key that orders them. All of them work on a
 * record's raw bytes. The unfulfilled sieve is the first test of imminent and of the calendar
 * export. The date pieces come from fixed positions in "dd/mm/yyyy" text.
 */
#include "agenda/AgendaSelection.h"

#include "app/Text.h"

#include <cstring>
#include <optional>

namespace {
using Field = TSchedaAppuntamento::Field;
using Appointment = StoredRecord<TSchedaAppuntamento>;

// Characters from..from+count-1 (0-based), fewer or none past the end.
QByteArrayView part(QByteArrayView text, qsizetype from, qsizetype count)
{
    // Example: in "12/03/2024", part(text, 6, 4) is "2024" and part(text, 3, 2) is "03". A short
    // "12/0" gives "0" for the month and nothing for the year.
    if (from >= text.size())
        return {};
    return text.sliced(from, qMin(count, text.size() - from));
}

// A whole decimal number with an optional sign.
std::optional<int> wholeNumber(QByteArrayView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        i = 1;
    }
    // A lone sign or empty text is refused. Allowing at most nine digits keeps the value below
    // 1,000,000,000, so it cannot overflow an int.
    if (i == text.size() || text.size() - i > 9)
        return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}
} // namespace

// The predicate reads only the flag. The field list names what later readers of a passing record
// may use.
const RecordFile::Sieve<TSchedaAppuntamento> AgendaSelection::unfulfilled{
    [](Appointment record) { return record.is(Field::Ottemperata, "No"); },
    {Field::Ottemperata, Field::Data, Field::Avviso, Field::OreApp, Field::MinutiApp, Field::Ora, Field::Contatto,
     Field::Cel, Field::Causale, Field::Importo, Field::Tipologia}};

AgendaSelection::Rule AgendaSelection::imminent(const QDate& today)
{
    const qint64 todayNumber = today.toJulianDay();
    // Example: on 17/05 a date of 20/05 with notice "3" gives 17 ≤ 17, so the record is imminent.
    // Notice "-2" moves the date later, and an already-past date always qualifies.
    return [todayNumber](Appointment record) {
        if (!unfulfilled.passes(record))
            return false;
        // Only digits and "/" make a date, so reading the bytes as Latin-1 is exact here.
        const QDate date = Text::parseDate(QString::fromLatin1(record.trimmed(Field::Data)));
        if (!date.isValid())
            return false;
        const std::optional<int> notice = wholeNumber(record.trimmed(Field::Avviso));
        return notice && date.toJulianDay() - *notice <= todayNumber;
    };
}

AgendaSelection::Rule AgendaSelection::onDay(const QDate& day)
{
    return
        [selected = Text::formatDate(day).toLatin1()](Appointment record) { return record.is(Field::Data, selected); };
}

AgendaSelection::Rule AgendaSelection::inMonth(const QDate& day)
{
    return [selected = Text::formatDate(day).toLatin1()](Appointment record) {
        // The selected date is ASCII, so comparing the stored bytes is comparing the texts.
        const QByteArrayView date = record.trimmed(Field::Data);
        // Example: for a selected "05/03/2024", a stored "28/03/2024" passes and "28/03/2023" does
        // not.
        return part(date, 3, 2) == part(selected, 3, 2) && part(date, 6, 4) == part(selected, 6, 4);
    };
}

AgendaSelection::StoredKey AgendaSelection::sortKey(Appointment record)
{
    const QByteArrayView date = record.trimmed(Field::Data);
    StoredKey key;
    // Example: date "05/03/2024", hours "09" and minutes "30" join to "202403050930".
    for (const QByteArrayView piece : {part(date, 6, 4), part(date, 3, 2), part(date, 0, 2),
                                       record.trimmed(Field::OreApp), record.trimmed(Field::MinutiApp)}) {
        // At most 4 + 2 + 2 + 2 + 2 bytes; an empty piece may have no data at all.
        if (piece.isEmpty())
            continue;
        std::memcpy(key.bytes + key.size, piece.data(), size_t(piece.size()));
        key.size += piece.size();
    }
    // Trimming the joined key leaves, for instance, a record with no date or time at an empty key.
    const QByteArrayView trimmed = Text::trimBytes(key.view());
    std::memmove(key.bytes, trimmed.data(), size_t(trimmed.size()));
    key.size = trimmed.size();
    return key;
}
