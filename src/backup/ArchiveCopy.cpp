#include "backup/ArchiveCopy.h"

#include "storage/ArchiveFile.h"
#include "storage/FileIo.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace {
constexpr qint64 kChunk = 1 << 20;

QString failure(const QString& what, const QString& path)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, FileIo::lastError());
}

qint64 modifiedMs(const QString& path)
{
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
}

// Reads the source through read (offset, buffer, size: the number read, or
// -1) and writes every byte to target; the hash and size go to copied.
template <class Read>
QString writeCopy(const Read& read, qint64 size, const QString& source, const QString& target,
                  ArchiveCopy::Copied* copied)
{
    QString error;
    const FileIo::Handle out = FileIo::create(target, &error);
    if (out == FileIo::InvalidHandle)
        return QStringLiteral("create %1: %2").arg(target, error);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray buffer(int(qMin(kChunk, qMax<qint64>(size, 1))), Qt::Uninitialized);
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
// An archive this user may not write (a folder for consultation only) is
// copied as its readers see it: its whole records, the record of a rewrite
// cut short as it was before, which the next writer puts back.
QString copyArchive(const QString& source, int recordSize, const QString& target, ArchiveCopy::Copied* copied)
{
    const QFileInfo info(source);
    if (!info.exists())
        return QStringLiteral("open %1: missing").arg(source);
    const bool writable = info.isWritable();
    const ArchiveFile archive(source, recordSize, writable ? ArchiveFile::Use::Write : ArchiveFile::Use::Read);
    if (!archive.isOpen())
        return QStringLiteral("%1: %2").arg(source, archive.error());
    copied->modifiedMs = modifiedMs(source);
    const FileIo::Handle in = archive.handle();
    const std::optional<RollbackJournal::Entry>& pending = archive.pending();
    const auto read = [in, &pending, recordSize](qint64 offset, char* data, qint64 n) {
        const qint64 got = FileIo::readAt(in, offset, data, n);
        if (pending && got > 0) {
            const qint64 record = pending->index * recordSize;
            const qint64 from = qMax(record, offset);
            const qint64 to = qMin(record + recordSize, offset + got);
            if (from < to)
                std::memcpy(data + (from - offset), pending->before.constData() + (from - record), size_t(to - from));
        }
        return got;
    };
    return writeCopy(read, writable ? FileIo::size(in) : archive.count() * recordSize, source, target, copied);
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
        in.size(), source, target, copied);
}
