#include "storage/RecordFile.h"

#include "app/DataFolder.h"
#include "storage/ArchiveFile.h"
#include "storage/KeptFields.h"
#include "storage/RecordScanner.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr qint64 kSettledNs = qint64(RecordFile::SettledAfterMs) * 1000000;
qint64 s_settledNs = kSettledNs;

bool wrongSize(int recordSize, const QByteArray& record)
{
    return recordSize <= 0 || record.size() != recordSize;
}

// The selections below take a record's index and bytes; a scan without one
// takes every record.
const auto everyRecord = [](qint64, const char*) { return true; };

// take(index, record) as a scan of file should call it: with the record a
// rewrite cut short replaced where the rewritten one lies.
template <class Take> auto aroundPending(const ArchiveFile& file, Take take)
{
    return [&file, take](qint64 index, const char* record) {
        const auto& pending = file.pending();
        return take(index, pending && index == pending->index ? pending->before.constData() : record);
    };
}

// Opens the archive for reading and hands it to scan with its number of whole records.
template <class Scan> RecordFile::Status scanArchive(const QString& fileName, int recordSize, const Scan& scan)
{
    const ArchiveFile file(DataFolder::filePath(fileName), recordSize, ArchiveFile::Use::Read);
    if (!file.isOpen())
        return {file.error()};
    const qint64 total = file.count();
    if (total < 0)
        return {ArchiveFile::failure("size")};
    return scan(file, total);
}

// Every record of file from first to last (excluded), each offered to
// selects and those it takes handed to visit.
RecordFile::Status scanRange(const ArchiveFile& file, int recordSize, qint64 first, qint64 last,
                             const RecordFile::ByteSelector& selects, const RecordFile::ByteVisitor& visit)
{
    if (!selects)
        return RecordScanner::scan(file.handle(), recordSize, first, last, aroundPending(file, everyRecord),
                                   aroundPending(file, std::cref(visit)));
    return RecordScanner::scan(file.handle(), recordSize, first, last,
                               aroundPending(file, [&](qint64, const char* record) { return selects(record); }),
                               aroundPending(file, std::cref(visit)));
}
} // namespace

RecordFile::Result<qint64> RecordFile::count(const QString& fileName, int recordSize)
{
    const ArchiveFile file(DataFolder::filePath(fileName), recordSize, ArchiveFile::Use::Read);
    if (!file.isOpen())
        return {std::nullopt, file.error()};
    const qint64 n = file.count();
    if (n < 0)
        return {std::nullopt, ArchiveFile::failure("size")};
    return {n, {}};
}

RecordFile::Result<QByteArray> RecordFile::read(const QString& fileName, int recordSize, qint64 index)
{
    const ArchiveFile file(DataFolder::filePath(fileName), recordSize, ArchiveFile::Use::Read);
    if (!file.isOpen())
        return {std::nullopt, file.error()};
    if (index < 0 || index >= file.count())
        return {std::nullopt, QStringLiteral("read past the end")};
    QByteArray record(recordSize, Qt::Uninitialized);
    if (!file.readRecord(index, record.data()))
        return {std::nullopt, ArchiveFile::failure("read")};
    return {record, {}};
}

RecordFile::Result<qint64> RecordFile::append(const QString& fileName, int recordSize, const QByteArray& record)
{
    if (wrongSize(recordSize, record))
        return {std::nullopt, QStringLiteral("wrong record size")};
    const ArchiveFile file(DataFolder::filePath(fileName), recordSize, ArchiveFile::Use::Write);
    if (!file.isOpen())
        return {std::nullopt, file.error()};
    QString error;
    const std::optional<qint64> index = file.append(record, &error);
    return {index, error};
}

RecordFile::Status RecordFile::rewrite(const QString& fileName, int recordSize, qint64 index, const QByteArray& record)
{
    if (wrongSize(recordSize, record))
        return {QStringLiteral("wrong record size")};
    const ArchiveFile file(DataFolder::filePath(fileName), recordSize, ArchiveFile::Use::Write);
    if (!file.isOpen())
        return {file.error()};
    return {file.rewrite(index, record)};
}

RecordFile::Status RecordFile::forEach(const QString& fileName, int recordSize, const ByteVisitor& visit)
{
    return forEach(fileName, recordSize, ByteSelector(), visit);
}

RecordFile::Status RecordFile::forEach(const QString& fileName, int recordSize, const ByteSelector& selects,
                                       const ByteVisitor& visit)
{
    return scanArchive(fileName, recordSize, [&](const ArchiveFile& file, qint64 total) {
        return scanRange(file, recordSize, 0, total, selects, visit);
    });
}

RecordFile::ByteParts::ByteParts(const QString& fileName, int recordSize)
    : m_file(std::make_unique<const ArchiveFile>(DataFolder::filePath(fileName), recordSize, ArchiveFile::Use::Read)),
      m_recordSize(recordSize)
{
    if (!m_file->isOpen())
        m_error = m_file->error();
    else if ((m_count = m_file->count()) < 0)
        m_error = ArchiveFile::failure("size");
    if (!m_error.isEmpty())
        m_count = 0;
}

RecordFile::ByteParts::~ByteParts() = default;

RecordFile::Status RecordFile::ByteParts::forEach(qint64 first, qint64 last, const ByteSelector& selects,
                                                  const ByteVisitor& visit) const
{
    if (!m_error.isEmpty())
        return {m_error};
    return scanRange(*m_file, m_recordSize, qBound(qint64(0), first, m_count), qBound(qint64(0), last, m_count),
                     selects, visit);
}

namespace {
// The archive's stamp now, if it tells every change: where times are coarse
// or cached (network and FUSE folders) an unchanged stamp proves nothing, and
// the archive is read every time. So it is while a rewrite cut short waits to
// be put back.
bool trustedStamp(const ArchiveFile& file, KeptFields::Stamp* now)
{
    now->writes = ArchiveFile::writes();
    return file.folder().local && !file.pending() && FileIo::stamp(file.handle(), &now->file);
}

// Whether the file's content and metadata have not changed for long enough
// that a change would move its times on, however coarse they are.
bool settled(const FileIo::Stamp& stamp)
{
    return QDateTime::currentMSecsSinceEpoch() * 1000000 - qMax(stamp.modifiedNs, stamp.changedNs) >= s_settledNs;
}

QString indexPath(const ArchiveFile& file, const RecordFile::ByteSieve& sieve)
{
    return QFileInfo(file.path()).dir().filePath(QString::fromLatin1(sieve.index));
}

// What the sieve kept of the file as it is now (the stamp now, trusted), or
// else what its index holds of it, then kept.
std::shared_ptr<const KeptFields> keptOf(const ArchiveFile& file, int recordSize, const RecordFile::ByteSieve& sieve,
                                         const KeptFields::Stamp& now)
{
    if (std::shared_ptr<const KeptFields> found = sieve.kept; found && found->holds(file.path(), recordSize, now))
        return found;
    if (!sieve.index || now.file.size < RecordFile::IndexFromBytes || !settled(now.file))
        return {};
    std::shared_ptr<const KeptFields> loaded =
        KeptFields::load(indexPath(file, sieve), file.path(), recordSize, sieve, now);
    if (loaded)
        sieve.kept = loaded;
    return loaded;
}
} // namespace

RecordFile::Status RecordFile::forEach(const QString& fileName, int recordSize, const ByteSieve& sieve,
                                       const ByteSelector& selects, const ByteVisitor& visit)
{
    return scanArchive(fileName, recordSize, [&](const ArchiveFile& file, qint64 total) -> Status {
        KeptFields::Stamp before;
        const bool stamped = trustedStamp(file, &before);
        // Held here, so that a visitor's own scans through the sieve keep it alive.
        if (const std::shared_ptr<const KeptFields> found = stamped ? keptOf(file, recordSize, sieve, before) : nullptr)
            return found->scan(sieve, selects, visit);

        // What was kept of an earlier state of the file goes, whatever this scan keeps.
        sieve.kept.reset();
        auto found = std::make_shared<KeptFields>(file.path(), recordSize, before);
        bool keeping = stamped;
        bool whole = true;
        std::vector<char> passed(static_cast<size_t>(recordSize), 0);
        const Status status =
            RecordScanner::scan(file.handle(), recordSize, 0, total,
                                aroundPending(file,
                                              [&](qint64 index, const char* record) {
                                                  if (!sieve.passes(record))
                                                      return false;
                                                  KeptFields::handOver(sieve, record, passed.data());
                                                  keeping = keeping && found->add(sieve, index, record);
                                                  return !selects || selects(passed.data());
                                              }),
                                [&](qint64 index, const char*) { return whole = visit(index, passed.data()); });
        // Kept only from a whole scan of a file that stayed as it was
        // throughout and had settled before: its content and its metadata.
        FileIo::Stamp after;
        if (status.ok() && whole && keeping && FileIo::stamp(file.handle(), &after) && after == before.file &&
            settled(before.file)) {
            if (sieve.index && before.file.size >= IndexFromBytes)
                found->save(indexPath(file, sieve), sieve);
            sieve.kept = std::move(found);
        }
        return status;
    });
}

std::shared_ptr<const KeptFields> RecordFile::kept(const QString& fileName, int recordSize, const ByteSieve& sieve)
{
    const ArchiveFile file(DataFolder::filePath(fileName), recordSize, ArchiveFile::Use::Read);
    KeptFields::Stamp now;
    if (!file.isOpen() || !trustedStamp(file, &now))
        return {};
    return keptOf(file, recordSize, sieve, now);
}

qint64 RecordFile::keptForTests(const QString& fileName, int recordSize, const ByteSieve& sieve)
{
    const std::shared_ptr<const KeptFields>& kept = sieve.kept;
    return kept && kept->current(DataFolder::filePath(fileName), recordSize) ? kept->records() : -1;
}

void RecordFile::setNoticeHandler(const NoticeHandler& handler)
{
    ArchiveFile::setNoticeHandler(handler);
}

void RecordFile::setLockWaitForTests(int milliseconds)
{
    ArchiveFile::setLockWait(milliseconds);
}

void RecordFile::setSettledAfterForTests(int milliseconds)
{
    s_settledNs = qint64(milliseconds) * 1000000;
}

void RecordFile::resetForTests()
{
    ArchiveFile::setLockWait(LockWaitMs);
    s_settledNs = kSettledNs;
    ArchiveFile::resetForTests();
}
