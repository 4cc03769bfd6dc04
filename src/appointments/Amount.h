#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// Amounts as the cards show and store them: a decimal comma, two decimals,
// no thousands separator ("25,00", "1250,50").
namespace Amount {
// Reads text (surrounding blanks allowed) as a decimal number with "," as the
// decimal separator; nothing when it is not such a number.
std::optional<double> parse(const QString& text);
// The shortest general form of value, up to 15 significant digits, with a
// decimal comma and no trailing zeros: "12", "12,5", "0,05".
QString generalForm(double value);
// The rule applied to an amount field when it is left: "0,00" for an empty or
// unreadable text, otherwise the value rounded to cents with exactly two
// decimals ("12,5" gives "12,50", "007" gives "7,00", "12,345" gives "12,35").
QString normalise(const QString& text);
// The amount normalise() makes of text, in whole cents: exact integers, so
// that sums of any length stay exact. Nothing when the text does not read as
// a number (normalise() would put "0,00" there). The bytes form takes a
// stored field's bytes as they are; only ASCII can make a number.
std::optional<qint64> cents(QStringView text);
std::optional<qint64> cents(QByteArrayView stored);
// Whole cents written as the cards write amounts: "1250,50", "-0,05".
QString fromCents(qint64 cents);
} // namespace Amount
