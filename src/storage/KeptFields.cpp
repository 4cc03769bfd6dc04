/*
 * Keeps, for one archive, the index of each record a sieve passed and the sieve's fields of it,
 * packed one after another as a length byte and that many bytes. add appends record by record
 * until the total would pass MaxBytes, then drops everything. scan rebuilds each kept record in
 * one zeroed buffer of the record size and hands it to the selector and the visitor. current and
 * holds check the path, the record size and this process's write count; holds also checks the
 * file's stamp.
 */
#include "storage/KeptFields.h"

#include "storage/ArchiveFile.h"
#include "storage/CountedText.h"

#include <algorithm>

namespace {
// A counted text written into a record of the sieve's fields alone, which
// holds nothing beyond each field's own text: only the old text's bytes past
// the new one need clearing. text is no longer than the field's capacity.
void putField(char* field, QByteArrayView text)
{
    // The old length is read before the new one overwrites it, so only the tail past the new text
    // is zeroed: an old text of 5 bytes and a new one of 2 clear field[3] to field[5].
    const qsizetype old = static_cast<unsigned char>(field[0]);
    field[0] = char(text.size());
    std::copy(text.begin(), text.end(), field + 1);
    if (old > text.size())
        std::fill(field + 1 + text.size(), field + 1 + old, '\0');
}
} // namespace

KeptFields::KeptFields(const QString& path, int recordSize, const Stamp& stamp)
    : m_path(path), m_recordSize(recordSize), m_stamp(stamp)
{
}

bool KeptFields::holds(const QString& path, int recordSize, const Stamp& now) const
{
    return current(path, recordSize) && now.writes == m_stamp.writes && now.file == m_stamp.file;
}

bool KeptFields::current(const QString& path, int recordSize) const
{
    return path == m_path && recordSize == m_recordSize && m_stamp.writes == ArchiveFile::writes();
}

bool KeptFields::add(const RecordFile::ByteSieve& sieve, qint64 index, const char* record)
{
    size_t at = m_fields.size();
    size_t length = 0;
    for (const FieldSpec& f : sieve.fields)
        length += 1 + size_t(CountedText::bytes(record + f.offset, f.capacity).size());
    // The indexes' bytes, including the new one, plus the field bytes already kept and this
    // record's.
    if (qint64((m_indexes.size() + 1) * sizeof(qint64) + at + length) > MaxBytes) {
        m_indexes = {};
        m_fields = {};
        return false;
    }
    m_indexes.push_back(index);
    m_fields.resize(at + length);
    for (const FieldSpec& f : sieve.fields) {
        const QByteArrayView text = CountedText::bytes(record + f.offset, f.capacity);
        m_fields[at] = char(text.size());
        std::copy(text.begin(), text.end(), m_fields.data() + at + 1);
        at += 1 + size_t(text.size());
    }
    return true;
}

RecordFile::Status KeptFields::scan(const RecordFile::ByteSieve& sieve, const RecordFile::ByteSelector& selects,
                                    const RecordFile::ByteVisitor& visit) const
{
    // One zeroed buffer serves every record; only the sieve's fields are ever written into it,
    // which is what putField needs.
    std::vector<char> passed(static_cast<size_t>(m_recordSize), 0);
    const char* fields = m_fields.data();
    for (const qint64 index : m_indexes) {
        for (const FieldSpec& f : sieve.fields) {
            const int length = static_cast<unsigned char>(*fields);
            putField(passed.data() + f.offset, QByteArrayView(fields + 1, length));
            fields += 1 + length;
        }
        // A visitor returning false ends the scan early; the status returned is the same either
        // way.
        if ((!selects || selects(passed.data())) && !visit(index, passed.data()))
            return {};
    }
    return {};
}

void KeptFields::handOver(const RecordFile::ByteSieve& sieve, const char* record, char* passed)
{
    for (const FieldSpec& f : sieve.fields)
        putField(passed + f.offset, CountedText::bytes(record + f.offset, f.capacity));
}
