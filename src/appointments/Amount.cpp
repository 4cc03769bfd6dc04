#include "appointments/Amount.h"

#include "app/Text.h"

#include <cmath>

namespace {
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Half a cent rounds away from zero, judged on the exact binary value of the
// amount: 0,125 gives 0,13 and 2,345 (held just above the half) gives 2,35,
// while 1,005 and 2,675 (held just below it) give 1,00 and 2,67. The product
// by 100 is therefore taken exactly, as a rounded part and its error.
double roundToCents(double value)
{
    const double magnitude = std::fabs(value);
    const double product = magnitude * 100.0;
    const double error = std::fma(magnitude, 100.0, -product);
    const double whole = std::floor(product);
    // product - whole and the half are multiples of product's last place, so
    // this difference is exact and the comparison decides on the exact value.
    const double aboveHalf = (product - whole) - 0.5;
    const double cents = aboveHalf >= -error ? whole + 1.0 : whole;
    // Adding zero turns a negative zero into a plain zero.
    return std::copysign(cents / 100.0, value) + 0.0;
}
int digitOf(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}
int digitOf(QChar c)
{
    return c.unicode() < 128 ? digitOf(char(c.unicode())) : -1;
}
bool isBlankChar(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}
bool isBlankChar(QChar c)
{
    return c.unicode() <= 32;
}

// The amounts the cards write (at most two decimals, a few digits) read
// straight into cents, where the rule through a double gives the same value;
// nothing for any other text, which takes the rule's own way.
template <class Char> std::optional<qint64> plainCents(const Char* begin, const Char* end)
{
    while (begin < end && isBlankChar(*begin))
        ++begin;
    while (end > begin && isBlankChar(end[-1]))
        --end;
    bool negative = false;
    if (begin < end && (*begin == '-' || *begin == '+'))
        negative = *begin++ == '-';
    qint64 whole = 0;
    int digits = 0;
    for (; begin < end && digitOf(*begin) >= 0; ++begin, ++digits)
        whole = whole * 10 + digitOf(*begin);
    int decimals = 0;
    qint64 fraction = 0;
    if (begin < end && *begin == ',') {
        for (++begin; begin < end && digitOf(*begin) >= 0; ++begin, ++decimals)
            fraction = fraction * 10 + digitOf(*begin);
    }
    if (begin != end || digits + decimals == 0 || decimals > 2 || digits > 13)
        return std::nullopt;
    const qint64 cents = whole * 100 + (decimals == 1 ? fraction * 10 : fraction);
    return negative ? -cents : cents;
}

std::optional<qint64> centsByRule(const QString& text)
{
    const std::optional<double> value = Amount::parse(text);
    if (!value)
        return std::nullopt;
    return std::llround(roundToCents(*value) * 100.0);
}
} // namespace

std::optional<qint64> Amount::cents(QStringView text)
{
    if (const std::optional<qint64> plain = plainCents(text.begin(), text.end()))
        return plain;
    return centsByRule(text.toString());
}

std::optional<qint64> Amount::cents(QByteArrayView stored)
{
    if (const std::optional<qint64> plain = plainCents(stored.begin(), stored.end()))
        return plain;
    return centsByRule(QString::fromLatin1(stored));
}

QString Amount::fromCents(qint64 cents)
{
    const quint64 magnitude = cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
    QString text = QString::number(magnitude / 100) + QLatin1Char(',') +
                   QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return cents < 0 ? QLatin1Char('-') + text : text;
}

std::optional<double> Amount::parse(const QString& text)
{
    const QString trimmed = Text::trim(text);
    qsizetype i = 0;
    QString number;
    if (i < trimmed.size() && (trimmed.at(i) == QLatin1Char('-') || trimmed.at(i) == QLatin1Char('+')))
        number.append(trimmed.at(i++));
    bool digits = false;
    while (i < trimmed.size() && isDigit(trimmed.at(i))) {
        number.append(trimmed.at(i++));
        digits = true;
    }
    if (i < trimmed.size() && trimmed.at(i) == QLatin1Char(',')) {
        number.append(QLatin1Char('.'));
        ++i;
        while (i < trimmed.size() && isDigit(trimmed.at(i))) {
            number.append(trimmed.at(i++));
            digits = true;
        }
    }
    if (!digits || i != trimmed.size())
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString Amount::generalForm(double value)
{
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString Amount::normalise(const QString& text)
{
    const std::optional<double> value = parse(text);
    if (!value)
        return QStringLiteral("0,00");
    QString result = generalForm(roundToCents(*value));
    if (!result.contains(QLatin1Char(',')))
        result.append(QLatin1String(",00"));
    else if (result.size() >= 2 && result.at(result.size() - 2) == QLatin1Char(','))
        result.append(QLatin1Char('0'));
    return result;
}
