#include "backup/ArchiveCopy.h"

#include "storage/ArchiveFile.h"
#include "storage/FileIo.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstring>

namespace {
constexpr qint64 kChunk = 1 << 20;
// An archive is copied this much at a time under the writers' lock, then the
// lock is let go for longer than a waiting save takes to see it free (the
// lock file of a network folder is looked at every 10 ms).
constexpr qint64 kLockedBytes = 8 << 20;
constexpr int kPauseMs = 25;

QString failure(const QString& what, const QString& path)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, FileIo::lastError());
}

qint64 modifiedMs(const QString& path)
{
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
}

// Reads the source through read (offset, buffer, size: the number read, or
// -1), chunk bytes at a time, and writes every byte to target; the hash and
// size go to copied.
template <class Read>
QString writeCopy(const Read& read, qint64 size, qint64 chunk, const QString& source, const QString& target,
                  ArchiveCopy::Copied* copied)
{
    QString error;
    const FileIo::Handle out = FileIo::create(target, &error);
    if (out == FileIo::InvalidHandle)
        return QStringLiteral("create %1: %2").arg(target, error);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray buffer(int(qMin(chunk, qMax<qint64>(size, 1))), Qt::Uninitialized);
    qint64 at = 0;
    for (qint64 n; at < size; at += n) {
        n = read(at, buffer.data(), qMin<qint64>(buffer.size(), size - at));
        if (n <= 0) {
            FileIo::close(out);
            return failure(QStringLiteral("read"), source);
        }
        if (!FileIo::writeAt(out, at, buffer.constData(), n)) {
            error = failure(QStringLiteral("write"), target);
            FileIo::close(out);
            return error;
        }
        hash.addData(QByteArrayView(buffer.constData(), n));
    }
    const bool flushed = FileIo::flush(out);
    error = flushed ? QString() : failure(QStringLiteral("flush"), target);
    FileIo::close(out);
    copied->size = at;
    copied->sha256 = hash.result();
    return error;
}

// Copies an archive as a writer would see it: under the writers' lock (so a
// save on another workstation waits), after a rewrite cut short was put back.
// The lock is taken anew for each block of whole records, with a pause
// between blocks: a save meanwhile, on another workstation or on this one
// beside the start-of-day backup, waits for one block, never for the whole
// archive, and every record copied is whole. An archive this user may not
// write (a folder for consultation only) is copied as its readers see it: its
// whole records, the record of a rewrite cut short as it was before, which
// the next writer puts back.
QString copyArchive(const QString& source, int recordSize, const QString& target, ArchiveCopy::Copied* copied)
{
    const QFileInfo info(source);
    if (!info.exists())
        return QStringLiteral("open %1: missing").arg(source);
    const ArchiveFile::Use use = info.isWritable() ? ArchiveFile::Use::Write : ArchiveFile::Use::Read;
    qint64 size = 0;
    {
        const ArchiveFile archive(source, recordSize, use);
        if (!archive.isOpen())
            return QStringLiteral("%1: %2").arg(source, archive.error());
        copied->modifiedMs = modifiedMs(source);
        size = use == ArchiveFile::Use::Write ? FileIo::size(archive.handle()) : archive.count() * recordSize;
    }
    QString error;
    const auto read = [&](qint64 offset, char* data, qint64 n) -> qint64 {
        if (offset > 0)
            QThread::msleep(kPauseMs);
        const ArchiveFile archive(source, recordSize, use);
        if (!archive.isOpen()) {
            error = QStringLiteral("%1: %2").arg(source, archive.error());
            return -1;
        }
        const qint64 got = FileIo::readAt(archive.handle(), offset, data, n);
        const std::optional<RollbackJournal::Entry>& pending = archive.pending();
        if (pending && got > 0) {
            const qint64 record = pending->index * recordSize;
            const qint64 from = qMax(record, offset);
            const qint64 to = qMin(record + recordSize, offset + got);
            if (from < to)
                std::memcpy(data + (from - offset), pending->before.constData() + (from - record), size_t(to - from));
        }
        return got;
    };
    const QString copyError =
        writeCopy(read, size, qMax<qint64>(1, kLockedBytes / recordSize) * recordSize, source, target, copied);
    return error.isEmpty() ? copyError : error;
}
} // namespace

QString ArchiveCopy::copy(const QString& source, int recordSize, const QString& target, Copied* copied)
{
    if (recordSize > 0)
        return copyArchive(source, recordSize, target, copied);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("open %1: %2").arg(source, in.errorString());
    copied->modifiedMs = modifiedMs(source);
    return writeCopy(
        [&in](qint64 offset, char* data, qint64 n) { return in.seek(offset) ? in.read(data, n) : qint64(-1); },
        in.size(), kChunk, source, target, copied);
}
