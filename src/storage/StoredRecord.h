#pragma once

#include "app/Text.h"
#include "storage/CountedText.h"
#include "storage/FieldSpec.h"

#include <QByteArrayView>
#include <QString>
#include <algorithm>

// A record of Record's archive as it lies in a scan (Record is
// TSchedaAppuntamento, TSchedaCliente or TSchedaTrattamento), read field by
// field. A scan of a large archive offers most records to a selection that
// reads one or two fields and takes few of them, so nothing is decoded or
// copied but the field asked for. Valid only during the call it is handed to.
template <class Record> class StoredRecord
{
public:
    using Field = typename Record::Field;

    // bytes points at Record::Size bytes of a stored record.
    explicit StoredRecord(const char* bytes) : m_bytes(bytes) {}

    // The field's meaningful bytes, untrimmed and undecoded.
    QByteArrayView stored(Field field) const
    {
        const FieldSpec spec = Record::spec(field);
        return CountedText::bytes(m_bytes + spec.offset, spec.capacity);
    }
    // The length the field's length byte declares; a damaged or foreign file
    // may declare more than the field holds, which the other accessors cut.
    int declaredLength(Field field) const { return static_cast<unsigned char>(m_bytes[Record::spec(field).offset]); }
    // The Windows-1252 bytes of the field's trimmed text: Windows-1252 decodes
    // exactly the bytes of code 32 or less to the characters of code 32 or
    // less, so tests on these need no decoding.
    QByteArrayView trimmed(Field field) const { return Text::trimBytes(stored(field)); }
    // Whether the field's trimmed text is exactly these bytes (a flag, a date).
    bool is(Field field, QByteArrayView text) const
    {
        const QByteArrayView mine = trimmed(field);
        return std::equal(mine.begin(), mine.end(), text.begin(), text.end());
    }
    // The field's text, decoded and trimmed.
    QString text(Field field) const
    {
        const FieldSpec spec = Record::spec(field);
        return CountedText::load(m_bytes + spec.offset, spec.capacity);
    }
    // Every field, decoded.
    Record decode() const { return Record::decode(m_bytes); }

private:
    const char* m_bytes;
};
