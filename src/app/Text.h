#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

// Text rules shared by every screen; none depends on the machine's locale.
namespace Text {
// Removes every character of code 32 or less at both ends.
QString trim(const QString& text);
// The same for text in a single-byte code page where the bytes of code 32 or
// less are the characters of code 32 or less (ASCII, Latin-1, Windows-1252).
inline QByteArrayView trimBytes(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) <= 32)
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= 32)
        bytes.chop(1);
    return bytes;
}
inline bool isBlank(const QString& text)
{
    return trim(text).isEmpty();
}
// Turns the letters a-z into A-Z and leaves every other character, accented
// letters included, as it is.
QString upperCase(const QString& text);

// The process-wide short date format "dd/mm/yyyy".
QString formatDate(const QDate& date);
// Parses "dd/mm/yyyy" strictly (two-digit day and month, four-digit year);
// an invalid QDate when the text is not such a date.
QDate parseDate(const QString& text);
// "hh:mm".
QString formatTime(const QTime& time);
// 0 to 99 with a leading zero below 10, as hours, minutes, days and months are written.
QString twoDigits(int value);

inline const QString& flagYes()
{
    static const QString yes = QStringLiteral("S\u00EC");
    return yes;
}
inline const QString& flagNo()
{
    static const QString no = QStringLiteral("No");
    return no;
}
} // namespace Text
