#include "storage/RecordFile.h"

#include "app/DataFolder.h"
#include "storage/ArchiveFile.h"
#include "storage/KeptFields.h"
#include "storage/RecordScanner.h"

#include <QDateTime>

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

// Opens the archive for reading and hands it to scan with its number of whole
// records, and a wrapper that makes a selection or a visitor see the record a
// rewrite cut short replaced where the rewritten one lies.
template <class Scan> RecordFile::Status scanArchive(const QString& fileName, int recordSize, const Scan& scan)
{
    const ArchiveFile file(DataFolder::filePath(fileName), recordSize, ArchiveFile::Use::Read);
    if (!file.isOpen())
        return {file.error()};
    const qint64 total = file.count();
    if (total < 0)
        return {ArchiveFile::failure("size")};
    const auto around = [&file](auto&& take) {
        return [&file, take](qint64 index, const char* record) {
            const auto& pending = file.pending();
            return take(index, pending && index == pending->index ? pending->before.constData() : record);
        };
    };
    return scan(file, total, around);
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
    return scanArchive(fileName, recordSize, [&](const ArchiveFile& file, qint64 total, const auto& around) {
        return RecordScanner::scan(file.handle(), recordSize, total, around(everyRecord), around(std::cref(visit)));
    });
}

RecordFile::Status RecordFile::forEach(const QString& fileName, int recordSize, const ByteSelector& selects,
                                       const ByteVisitor& visit)
{
    if (!selects)
        return forEach(fileName, recordSize, visit);
    return scanArchive(fileName, recordSize, [&](const ArchiveFile& file, qint64 total, const auto& around) {
        return RecordScanner::scan(file.handle(), recordSize, total,
                                   around([&](qint64, const char* record) { return selects(record); }),
                                   around(std::cref(visit)));
    });
}

RecordFile::Status RecordFile::forEach(const QString& fileName, int recordSize, const ByteSieve& sieve,
                                       const ByteSelector& selects, const ByteVisitor& visit)
{
    return scanArchive(fileName, recordSize, [&](const ArchiveFile& file, qint64 total, const auto& around) -> Status {
        // Where times are coarse or cached (network and FUSE folders) an
        // unchanged stamp proves nothing: the archive is read every time.
        // So it is while a rewrite cut short waits to be put back.
        KeptFields::Stamp before{{}, ArchiveFile::writes()};
        const bool stamped = file.folder().local && !file.pending() && FileIo::stamp(file.handle(), &before.file);
        // Held here, so that a visitor's own scans through the sieve keep it alive.
        if (const std::shared_ptr<const KeptFields> found = sieve.kept;
            stamped && found && found->holds(file.path(), recordSize, before))
            return found->scan(sieve, selects, visit);

        // What was kept of an earlier state of the file goes, whatever this scan keeps.
        sieve.kept.reset();
        auto found = std::make_shared<KeptFields>(file.path(), recordSize, before);
        bool keeping = stamped;
        bool whole = true;
        std::vector<char> passed(static_cast<size_t>(recordSize), 0);
        const Status status =
            RecordScanner::scan(file.handle(), recordSize, total, around([&](qint64 index, const char* record) {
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
            QDateTime::currentMSecsSinceEpoch() * 1000000 - qMax(before.file.modifiedNs, before.file.changedNs) >=
                s_settledNs)
            sieve.kept = std::move(found);
        return status;
    });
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
