#pragma once

#include "storage/FileIo.h"
#include "storage/RecordFile.h"

#include <QString>
#include <vector>

// What a sieve passed in one archive, as the archive was when it passed them:
// where each record was and the sieve's fields of it, each as its length byte
// and its meaningful bytes. The sieve owns it (RecordFile::ByteSieve::kept). It
// holds while its stamp does: the archive's stamp (which file, its size and
// times) and this process's count of writes, so that this program's own
// writes drop it however coarse the file system's times.
class KeptFields final
{
public:
    struct Stamp
    {
        FileIo::Stamp file;
        quint64 writes = 0;
    };

    KeptFields(const QString& path, int recordSize, const Stamp& stamp);

    // Whether this is what the sieve found in the archive at path as it is now.
    bool holds(const QString& path, int recordSize, const Stamp& now) const;
    // Whether this is of the archive at path, with no write of this process since.
    bool current(const QString& path, int recordSize) const;
    // Keeps the sieve's fields of the record at index; false, keeping nothing
    // at all, once all of them would take too much memory.
    bool add(const RecordFile::ByteSieve& sieve, qint64 index, const char* record);
    qint64 records() const { return qint64(m_indexes.size()); }
    // The records kept, each handed over as it was when the sieve passed it.
    RecordFile::Status scan(const RecordFile::ByteSieve& sieve, const RecordFile::ByteSelector& selects,
                            const RecordFile::ByteVisitor& visit) const;

    // The sieve's fields of a stored record, written into passed where they
    // lie; passed holds nothing but the sieve's fields of the record before.
    static void handOver(const RecordFile::ByteSieve& sieve, const char* record, char* passed);

    // All one sieve keeps: enough for the unticked appointments of a million.
    static constexpr qint64 MaxBytes = 16 << 20;

private:
    QString m_path;
    int m_recordSize;
    Stamp m_stamp;
    std::vector<qint64> m_indexes;
    std::vector<char> m_fields;
};
