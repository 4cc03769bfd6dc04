/*
 * Text helpers that never consult the locale: trimming of characters of code 32 or less,
 * upper-casing of a-z only, and fixed dd/mm/yyyy and hh:mm forms built on twoDigits, with a strict
 * date parser that mirrors the date format.
 */
#include "app/Text.h"

#include <QTime>

QString Text::trim(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    // When nothing was trimmed the argument itself is returned, which shares its data instead of
    // building a new string.
    if (first == 0 && last == text.size())
        return text;
    return text.mid(first, last - first);
}

QString Text::upperCase(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

// rightJustified pads but never cuts, so 7 gives "07" while 123 stays "123".
QString Text::twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

namespace {
// Returns -1 at the first non-digit. The caller must keep from + count within the text; parseDate
// does this by requiring exactly 10 characters.
int digitsValue(const QString& text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}
} // namespace

QString Text::formatDate(const QDate& date)
{
    // The year is padded to four digits, so year 5 gives "0005", the width parseDate expects back.
    return twoDigits(date.day()) + QLatin1Char('/') + twoDigits(date.month()) + QLatin1Char('/') +
           QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
}

QDate Text::parseDate(const QString& text)
{
    if (text.size() != 10 || text.at(2) != QLatin1Char('/') || text.at(5) != QLatin1Char('/'))
        return {};
    const int day = digitsValue(text, 0, 2);
    const int month = digitsValue(text, 3, 2);
    const int year = digitsValue(text, 6, 4);
    if (day < 0 || month < 0 || year < 0)
        return {};
    // Digits that form no real date, such as "31/02/2024", still reach here, and the QDate built
    // from them is invalid.
    return QDate(year, month, day);
}

QString Text::formatTime(const QTime& time)
{
    return twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute());
}
