#include "storage/KeptFields.h"

#include "storage/ArchiveFile.h"
#include "storage/CountedText.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
// A counted text written into a record of the sieve's fields alone, which
// holds nothing beyond each field's own text: only the old text's bytes past
// the new one need clearing. text is no longer than the field's capacity.
void putField(char* field, QByteArrayView text)
{
    const qsizetype old = static_cast<unsigned char>(field[0]);
    field[0] = char(text.size());
    std::copy(text.begin(), text.end(), field + 1);
    if (old > text.size())
        std::fill(field + 1 + text.size(), field + 1 + old, '\0');
}

constexpr char kIndexMagic[8] = {'B', 'r', 'i', 'v', 'I', 'd', 'x', '1'};

// Tells a torn or damaged index from a whole one; no defence against a forged one.
quint64 checksum(const char* data, qsizetype size)
{
    quint64 sum = 0xcbf29ce484222325u;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8)
        sum = (sum ^ qFromLittleEndian<quint64>(data + i)) * 0x100000001b3u;
    for (; i < size; ++i)
        sum = (sum ^ static_cast<unsigned char>(data[i])) * 0x100000001b3u;
    return sum;
}

template <class T> void put(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, qsizetype(sizeof(T)));
}

// Reads an index's numbers in turn, failing once past its end.
class IndexReader
{
public:
    IndexReader(const char* data, qsizetype size) : m_at(data), m_end(data + size) {}
    template <class T> bool take(T* value)
    {
        if (m_end - m_at < qsizetype(sizeof(T)))
            return false;
        *value = qFromLittleEndian<T>(m_at);
        m_at += sizeof(T);
        return true;
    }
    const char* at() const { return m_at; }
    qsizetype left() const { return m_end - m_at; }
    void skip(qsizetype bytes) { m_at += bytes; }

private:
    const char* m_at;
    const char* m_end;
};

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
    std::vector<char> passed(static_cast<size_t>(m_recordSize), 0);
    const char* fields = m_fields.data();
    for (const qint64 index : m_indexes) {
        for (const FieldSpec& f : sieve.fields) {
            const int length = static_cast<unsigned char>(*fields);
            putField(passed.data() + f.offset, QByteArrayView(fields + 1, length));
            fields += 1 + length;
        }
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

void KeptFields::save(const QString& indexPath, const RecordFile::ByteSieve& sieve) const
{
    QByteArray out;
    out.reserve(qsizetype(128 + 16 * sieve.fields.size() + 8 * m_indexes.size() + m_fields.size()));
    out.append(kIndexMagic, sizeof kIndexMagic);
    put(out, quint32(m_recordSize));
    put(out, quint32(sieve.fields.size()));
    for (const FieldSpec& f : sieve.fields) {
        put(out, quint32(f.offset));
        put(out, quint32(f.capacity));
    }
    const FileIo::Stamp& file = m_stamp.file;
    put(out, file.device);
    put(out, file.file);
    for (const qint64 value :
         {file.size, file.modifiedNs, file.changedNs, qint64(m_indexes.size()), qint64(m_fields.size())})
        put(out, value);
    for (const qint64 index : m_indexes)
        put(out, index);
    out.append(m_fields.data(), qsizetype(m_fields.size()));
    put(out, checksum(out.constData(), out.size()));

    // Each process writes its own, so that two of them never write one file.
    const QString written = indexPath + QLatin1Char('.') + QString::number(QCoreApplication::applicationPid());
    QString error;
    const FileIo::Handle handle = FileIo::create(written, &error);
    if (handle == FileIo::InvalidHandle)
        return;
    const bool whole = FileIo::writeAt(handle, 0, out.constData(), out.size());
    FileIo::close(handle);
    if (!whole || !FileIo::replace(written, indexPath))
        FileIo::remove(written);
}

std::shared_ptr<const KeptFields> KeptFields::load(const QString& indexPath, const QString& path, int recordSize,
                                                   const RecordFile::ByteSieve& sieve, const Stamp& now)
{
    // The header first: an index of another state of the archive is seldom
    // worth reading through.
    QString error;
    const FileIo::Handle handle = FileIo::openExisting(indexPath, &error);
    if (handle == FileIo::InvalidHandle)
        return {};
    const qint64 fileSize = FileIo::size(handle);
    const qsizetype headerSize = qsizetype(sizeof kIndexMagic) + 8 + 8 * qsizetype(sieve.fields.size()) + 7 * 8;
    QByteArray bytes(headerSize, Qt::Uninitialized);
    const bool read = fileSize >= headerSize + 8 && fileSize <= 2 * MaxBytes &&
                      FileIo::readAt(handle, 0, bytes.data(), headerSize) == headerSize;
    IndexReader header(bytes.constData(), headerSize);
    quint32 size = 0;
    quint32 fields = 0;
    bool ours = read && std::memcmp(bytes.constData(), kIndexMagic, sizeof kIndexMagic) == 0;
    header.skip(sizeof kIndexMagic);
    ours =
        ours && header.take(&size) && header.take(&fields) && int(size) == recordSize && fields == sieve.fields.size();
    for (const FieldSpec& f : sieve.fields) {
        quint32 offset = 0;
        quint32 capacity = 0;
        ours = ours && header.take(&offset) && header.take(&capacity) && int(offset) == f.offset &&
               int(capacity) == f.capacity;
    }
    FileIo::Stamp file;
    qint64 records = 0;
    qint64 length = 0;
    ours = ours && header.take(&file.device) && header.take(&file.file) && header.take(&file.size) &&
           header.take(&file.modifiedNs) && header.take(&file.changedNs) && header.take(&records) &&
           header.take(&length) && file == now.file && records >= 0 && records <= fileSize / 8 && length >= 0 &&
           length <= fileSize && fileSize == headerSize + records * 8 + length + 8;
    if (ours) {
        bytes.resize(fileSize);
        ours =
            FileIo::readAt(handle, headerSize, bytes.data() + headerSize, fileSize - headerSize) ==
                fileSize - headerSize &&
            checksum(bytes.constData(), fileSize - 8) == qFromLittleEndian<quint64>(bytes.constData() + fileSize - 8);
    }
    FileIo::close(handle);
    if (!ours)
        return {};
    IndexReader in(bytes.constData() + headerSize, fileSize - headerSize - 8);

    auto kept = std::make_shared<KeptFields>(path, recordSize, now);
    kept->m_indexes.resize(size_t(records));
    const qint64 archiveRecords = file.size / recordSize;
    qint64 previous = -1;
    for (qint64& index : kept->m_indexes) {
        // In file order, each a record of the archive.
        if (!in.take(&index) || index <= previous || index >= archiveRecords)
            return {};
        previous = index;
    }
    // Every record's fields, each no longer than its capacity, and nothing more.
    const char* at = in.at();
    const char* end = at + length;
    for (qint64 r = 0; r < records; ++r)
        for (const FieldSpec& f : sieve.fields) {
            if (at == end || static_cast<unsigned char>(*at) > f.capacity ||
                end - at < 1 + static_cast<unsigned char>(*at))
                return {};
            at += 1 + static_cast<unsigned char>(*at);
        }
    if (at != end)
        return {};
    kept->m_fields.assign(in.at(), end);
    return kept;
}
