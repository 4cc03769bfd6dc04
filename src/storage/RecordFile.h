#pragma once

#include "storage/FieldSpec.h"
#include "storage/StoredRecord.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class ArchiveFile;
class KeptFields;

// A file of fixed-size records with no header, in the data folder. Records are
// only appended or rewritten in place, so a record's position is its identity.
// Each operation below is one user action: it opens the file (creating it empty
// only when it does not exist), does its work and closes it again.
// Failures come back as an error text; the screens turn it into their message.
// Reading opens the file for reading only, so a folder the user may not write
// can still be consulted; a missing archive there reads as empty.
// Every write is read back from the disk (or the server) once flushed; one
// that did not arrive whole is a failed write. A failed write leaves the file
// as it was before the action: an append is cut back to the last whole
// record, a rewrite puts the old record back (or leaves its rollback journal,
// so that the next writer puts it back; readers meanwhile read the old record).
namespace RecordFile {
template <class T> struct Result
{
    std::optional<T> value;
    QString error;
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
};
struct Status
{
    QString error;
    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

// Number of whole records; a trailing fragment is not a record.
Result<qint64> count(const QString& fileName, int recordSize);
// The record at the 0-based index.
Result<QByteArray> read(const QString& fileName, int recordSize, qint64 index);
// Appends the record after the last whole record (overwriting a fragment);
// returns its 0-based index. Safe when several workstations append at once.
Result<qint64> append(const QString& fileName, int recordSize, const QByteArray& record);
// Rewrites the record at the 0-based index (index < count).
Status rewrite(const QString& fileName, int recordSize, qint64 index, const QByteArray& record);

// The same for an archive of Record (TSchedaCliente, TSchedaAppuntamento,
// TSchedaTrattamento), its records decoded and encoded here.
template <class Record> Result<qint64> count(const QString& fileName)
{
    return count(fileName, Record::Size);
}
template <class Record> Result<Record> read(const QString& fileName, qint64 index)
{
    const Result<QByteArray> bytes = read(fileName, Record::Size, index);
    if (!bytes)
        return {std::nullopt, bytes.error};
    return {Record::decode((*bytes).constData()), {}};
}
template <class Record> Result<qint64> append(const QString& fileName, const Record& record)
{
    return append(fileName, Record::Size, record.encode());
}
template <class Record> Status rewrite(const QString& fileName, qint64 index, const Record& record)
{
    return rewrite(fileName, Record::Size, index, record.encode());
}

// The scans below, first over a record's bytes (for the storage itself) and
// then over a typed record (for everyone else).

// Reads every whole record in file order and hands each one to visit (its
// 0-based index and its recordSize bytes, valid only during the call). visit
// returns false to stop early.
using ByteVisitor = std::function<bool(qint64 index, const char* record)>;
Status forEach(const QString& fileName, int recordSize, const ByteVisitor& visit);
// The same for the records selects takes. selects only reads the record it is
// given and keeps nothing of it; most records of a large archive go no further.
using ByteSelector = std::function<bool(const char* record)>;
Status forEach(const QString& fileName, int recordSize, const ByteSelector& selects, const ByteVisitor& visit);

// A test of a stored record's bytes alone that most records of a large
// archive fail, an unticked flag say, and the counted text fields that the
// scans through it read. A scan through a sieve offers its selector and
// visitor only the records the sieve passes, each with the sieve's fields
// alone (the others read as empty), and keeps those fields and where each
// record was: the next scans through the same sieve go through what was kept
// instead of the file, for as long as the file's stamp (which file, its size
// and times) shows it unchanged. The stamp, not this program's own writes, is
// what counts, since another workstation or program may change the file at
// any time. Nothing is kept from a scan stopped early, from a file changed
// during the scan or just before it, or when the fields passed would take
// too much memory.
// A sieve is one object for the whole run, and keeps what it found itself.
// A sieve with an index also keeps it in that file beside the archive, for
// the next run of the program to start from (KeptFields::save says when),
// once the archive is of IndexFromBytes at least.
struct ByteSieve
{
    std::function<bool(const char* record)> passes;
    std::vector<FieldSpec> fields;
    // The index's file name, or none.
    const char* index = nullptr;
    // What the last whole scan through the sieve passed, while it holds.
    mutable std::shared_ptr<const KeptFields> kept = {};
};
Status forEach(const QString& fileName, int recordSize, const ByteSieve& sieve, const ByteSelector& selects,
               const ByteVisitor& visit);

// The scans of an archive of Record, each record handed over as a view of its
// fields; as above otherwise.
template <class Record> using Visitor = std::function<bool(qint64 index, StoredRecord<Record> record)>;
template <class Record> using Selector = std::function<bool(StoredRecord<Record> record)>;

template <class Record> struct Sieve
{
    using Passes = bool (*)(StoredRecord<Record> record);
    using Field = typename Record::Field;

    Sieve(Passes test, std::initializer_list<Field> fields, const char* index = nullptr)
        : passes(test), bytes{[test](const char* record) { return test(StoredRecord<Record>(record)); }, {}, index}
    {
        for (const Field field : fields)
            bytes.fields.push_back(Record::spec(field));
    }

    const Passes passes;
    // The same sieve over the stored bytes, with what it keeps.
    ByteSieve bytes;
};

namespace Detail {
template <class Record> ByteVisitor bytesOf(const Visitor<Record>& visit)
{
    return [&visit](qint64 index, const char* record) { return visit(index, StoredRecord<Record>(record)); };
}
template <class Record> ByteSelector bytesOf(const Selector<Record>& selects)
{
    if (!selects)
        return {};
    return [&selects](const char* record) { return selects(StoredRecord<Record>(record)); };
}
} // namespace Detail

template <class Record> Status forEach(const QString& fileName, const Visitor<Record>& visit)
{
    return forEach(fileName, Record::Size, Detail::bytesOf(visit));
}
template <class Record>
Status forEach(const QString& fileName, const Selector<Record>& selects, const Visitor<Record>& visit)
{
    return forEach(fileName, Record::Size, Detail::bytesOf(selects), Detail::bytesOf(visit));
}
template <class Record>
Status forEach(const QString& fileName, const Sieve<Record>& sieve, const Selector<Record>& selects,
               const Visitor<Record>& visit)
{
    return forEach(fileName, Record::Size, sieve.bytes, Detail::bytesOf(selects), Detail::bytesOf(visit));
}

// An archive read in parts, each a range of records scanned as forEach scans
// the whole, several at once on as many threads: a large archive is read by
// two cores in about half the time. The archive stays open for reading as
// long as the object lives, and its records are those it had when opened.
class ByteParts
{
public:
    ByteParts(const QString& fileName, int recordSize);
    ~ByteParts();
    ByteParts(const ByteParts&) = delete;
    ByteParts& operator=(const ByteParts&) = delete;

    // Why the archive could not be opened or measured; empty when it was.
    const QString& error() const { return m_error; }
    // Its whole records when it was opened (0 with an error).
    qint64 count() const { return m_count; }
    // The records from index first to last (excluded), as forEach above.
    Status forEach(qint64 first, qint64 last, const ByteSelector& selects, const ByteVisitor& visit) const;

private:
    std::unique_ptr<const ArchiveFile> m_file;
    int m_recordSize;
    qint64 m_count = 0;
    QString m_error;
};
template <class Record> class Parts : public ByteParts
{
public:
    explicit Parts(const QString& fileName) : ByteParts(fileName, Record::Size) {}
    Status forEach(qint64 first, qint64 last, const Selector<Record>& selects, const Visitor<Record>& visit) const
    {
        return ByteParts::forEach(first, last, Detail::bytesOf(selects), Detail::bytesOf(visit));
    }
};

// What the next scan through the sieve would go through instead of the file
// as it is now: what was kept of it, taken from the sieve's index if need be;
// null when that scan would read the file.
std::shared_ptr<const KeptFields> kept(const QString& fileName, int recordSize, const ByteSieve& sieve);
template <class Record> std::shared_ptr<const KeptFields> kept(const QString& fileName, const Sieve<Record>& sieve)
{
    return kept(fileName, Record::Size, sieve.bytes);
}

// What the user should hear of, once, though no action failed: another
// host's lock file taken over, a journal that no longer matched its archive
// kept aside. By default it goes to the log; the program shows it.
using NoticeHandler = std::function<void(const QString& text)>;
void setNoticeHandler(const NoticeHandler& handler);

// How long a write waits for another workstation's write to end before it
// fails, rather than freezing the program.
constexpr int LockWaitMs = 5000;
// Test seam: wait this long instead.
void setLockWaitForTests(int milliseconds);
// A file whose content or metadata changed this recently may change again
// without its times showing it, on file systems that keep coarse times (FAT:
// two seconds), so what a sieve found in it is not kept.
constexpr int SettledAfterMs = 3000;
// Test seam: a file counts as settled once its times are this old, instead
// of SettledAfterMs.
void setSettledAfterForTests(int milliseconds);
// The smallest archive a sieve's index is written for: a smaller one is read
// whole in about the time writing the index would take.
constexpr qint64 IndexFromBytes = 4 << 20;
// Test seam: how many records are kept for the file and the sieve, or -1
// when none are.
qint64 keptForTests(const QString& fileName, int recordSize, const ByteSieve& sieve);
template <class Record> qint64 keptForTests(const QString& fileName, const Sieve<Record>& sieve)
{
    return keptForTests(fileName, Record::Size, sieve.bytes);
}
void resetForTests();
} // namespace RecordFile
