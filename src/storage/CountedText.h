#pragma once

#include <QByteArrayView>
#include <QString>

// A text field of capacity N (1 to 255) stored as one length byte followed by
// N bytes of Windows-1252 text.
namespace CountedText {
// Writes text, trimmed, converted and cut to capacity, into the capacity + 1
// bytes at field. The bytes after the text are zeroed.
void store(char* field, int capacity, const QString& text);
// The text of the field, trimmed. A length byte above the capacity (a damaged
// or foreign file) reads as the capacity.
QString load(const char* field, int capacity);
// The meaningful bytes of the field, untrimmed and undecoded. The scans of
// large archives call it for nearly every record, so it is written out here.
inline QByteArrayView bytes(const char* field, int capacity)
{
    const int length = qMin(int(static_cast<unsigned char>(field[0])), capacity);
    return QByteArrayView(field + 1, length);
}
} // namespace CountedText
