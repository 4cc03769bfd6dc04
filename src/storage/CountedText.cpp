#include "storage/CountedText.h"

#include "app/Text.h"
#include "storage/Cp1252.h"

#include <cstring>

void CountedText::store(char* field, int capacity, const QString& text)
{
    // Typing never gives a control character; one that came with a paste is
    // a blank, as a tab or a line break shows.
    QString clean = text;
    for (QChar& c : clean)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    // Trimmed again once converted: a character may become a blank only then
    // (an en space, U+2002, is 0x20 in Windows-1252).
    QByteArray bytes = Text::trimBytes(Cp1252::encode(Text::trim(clean).left(255))).toByteArray();
    // A best-fit replacement may be several bytes, so the cut is made on the bytes.
    bytes.truncate(qMin(capacity, 255));
    const qsizetype length = bytes.size();
    std::memset(field, 0, size_t(capacity) + 1);
    field[0] = char(length);
    std::memcpy(field + 1, bytes.constData(), size_t(length));
}

QString CountedText::load(const char* field, int capacity)
{
    const QByteArrayView view = bytes(field, capacity);
    return Text::trim(Cp1252::decode(view.data(), view.size()));
}
