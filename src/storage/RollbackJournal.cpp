/*
 * Writes, reads and settles the one-record rollback journal kept beside an archive. write()
 * serializes an Entry with build() and flushes both the file and its folder. readJournal() and
 * parse() turn the file back into an Entry and reject any file whose length, tag, record size,
 * checksum or index bounds do not fit. compare() then checks whether the archive's record is still
 * the old bytes, a mix of old and new, or something else. pending() and recover() act on that
 * result, and recover() ends through discard().
 */
#include "storage/RollbackJournal.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>

namespace {
constexpr char kTag[8] = {'B', 'R', 'V', 'J', 'R', 'N', 'L', '2'};
// Header layout: 8 tag bytes, then a 4-byte record size at offset 8, an 8-byte index at 12 and an
// 8-byte archive size at 20, all little-endian, for 28 bytes in all.
constexpr int kHeaderSize = 8 + 4 + 8 + 8;
constexpr int kChecksumSize = 8;

// The hash covers the header and both records; parse() recomputes it over the same span and
// compares.
quint64 checksum(const char* data, qsizetype size)
{
    // FNV-1a: enough to tell a journal cut short or damaged from a whole one.
    quint64 hash = Q_UINT64_C(14695981039346656037);
    for (qsizetype i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= Q_UINT64_C(1099511628211);
    }
    return hash;
}

QString failure(const char* what)
{
    // Puts the failed step in front of FileIo's last error, giving "journal write: " followed by
    // that error.
    return QStringLiteral("journal %1: %2").arg(QLatin1String(what), FileIo::lastError());
}

qint64 journalSize(int recordSize)
{
    // The checksum follows the two records, so a journal for record size 113 is 28 + 226 + 8 = 262
    // bytes.
    return kHeaderSize + 2 * qint64(recordSize) + kChecksumSize;
}

// The entry of the journal beside the archive; nothing when there is none
// or it is damaged. error is set when it cannot be read.
std::optional<RollbackJournal::Entry> readJournal(const QString& archivePath, int recordSize, QString* error)
{
    const QString path = RollbackJournal::pathFor(archivePath);
    const FileIo::Handle journal = FileIo::openExisting(path, error);
    // Only an error that was set gets the prefix; if error stays empty, the result is simply
    // nothing.
    if (journal == FileIo::InvalidHandle) {
        if (!error->isEmpty())
            *error = QStringLiteral("journal: ") + *error;
        return std::nullopt;
    }
    // One byte more than a whole journal, so that a longer file is no journal.
    QByteArray bytes(journalSize(recordSize) + 1, Qt::Uninitialized);
    const qint64 read = FileIo::readAt(journal, 0, bytes.data(), bytes.size());
    FileIo::close(journal);
    if (read < 0) {
        *error = failure("read");
        return std::nullopt;
    }
    // A short read, such as a journal cut off mid-write, gives fewer bytes and fails parse()'s
    // exact-length check.
    bytes.truncate(read);
    return RollbackJournal::parse(bytes, recordSize);
}

enum class Match { Before, Rewritten, Foreign, Unreadable };
// Whether the archive is the one the entry was written for, and if so
// whether its record still needs putting back.
Match compare(FileIo::Handle archive, const RollbackJournal::Entry& entry)
{
    // The record size comes from the entry, whose before parse() cut to exactly recordSize bytes.
    const qint64 recordSize = entry.before.size();
    // An archive size other than the recorded one marks another state of the archive, which is
    // never patched.
    if (FileIo::size(archive) != entry.archiveSize)
        return Match::Foreign;
    QByteArray found(recordSize, Qt::Uninitialized);
    if (FileIo::readAt(archive, entry.index * recordSize, found.data(), recordSize) != recordSize)
        return Match::Unreadable;
    if (found == entry.before)
        return Match::Before;
    // Each byte must equal either the old or the new one, as a write cut short leaves. For
    // example, the first 40 bytes may be new and the rest old. One byte matching neither marks
    // another state. A record wholly equal to after also ends as Rewritten.
    for (qsizetype i = 0; i < recordSize; ++i)
        if (found.at(i) != entry.before.at(i) && found.at(i) != entry.after.at(i))
            return Match::Foreign;
    return Match::Rewritten;
}
} // namespace

// "Contatti.pro" gives "Contatti.pro-journal".
QString RollbackJournal::pathFor(const QString& archivePath)
{
    return archivePath + QStringLiteral("-journal");
}

QByteArray RollbackJournal::build(const Entry& entry)
{
    const qsizetype recordSize = entry.before.size();
    // after must hold at least as many bytes as before, since recordSize bytes are copied from it.
    QByteArray bytes(journalSize(int(recordSize)), Qt::Uninitialized);
    char* out = bytes.data();
    std::memcpy(out, kTag, sizeof kTag);
    qToLittleEndian(quint32(recordSize), out + 8);
    qToLittleEndian(quint64(entry.index), out + 12);
    qToLittleEndian(quint64(entry.archiveSize), out + 20);
    std::memcpy(out + kHeaderSize, entry.before.constData(), size_t(recordSize));
    std::memcpy(out + kHeaderSize + recordSize, entry.after.constData(), size_t(recordSize));
    // The checksum covers every byte before it, tag included, and fills the last 8 bytes.
    qToLittleEndian(checksum(out, kHeaderSize + 2 * recordSize), out + kHeaderSize + 2 * recordSize);
    return bytes;
}

std::optional<RollbackJournal::Entry> RollbackJournal::parse(const QByteArray& bytes, int recordSize)
{
    // A non-positive size or a length other than journalSize rejects the bytes before any field is
    // read, which keeps every later offset in bounds.
    if (recordSize <= 0 || bytes.size() != journalSize(recordSize))
        return std::nullopt;
    const char* in = bytes.constData();
    const qsizetype records = 2 * qsizetype(recordSize);
    if (std::memcmp(in, kTag, sizeof kTag) != 0 || qFromLittleEndian<quint32>(in + 8) != quint32(recordSize) ||
        qFromLittleEndian<quint64>(in + kHeaderSize + records) != checksum(in, kHeaderSize + records))
        return std::nullopt;
    const quint64 index = qFromLittleEndian<quint64>(in + 12);
    const quint64 archiveSize = qFromLittleEndian<quint64>(in + 20);
    const quint64 largest = quint64(std::numeric_limits<qint64>::max());
    // These checks keep qint64 arithmetic from overflowing and require the record to end inside
    // the archive. With recordSize 113 and archiveSize 1130, index 9 passes (10 * 113 = 1130),
    // while index 10 fails (11 * 113 = 1243).
    if (index >= largest / quint64(recordSize) || archiveSize > largest ||
        (index + 1) * quint64(recordSize) > archiveSize)
        return std::nullopt;
    return Entry{qint64(index), qint64(archiveSize), bytes.mid(kHeaderSize, recordSize),
                 bytes.mid(kHeaderSize + recordSize, recordSize)};
}

QString RollbackJournal::write(const QString& archivePath, const Entry& entry)
{
    const QString path = pathFor(archivePath);
    QString error;
    const FileIo::Handle journal = FileIo::create(path, &error);
    if (journal == FileIo::InvalidHandle)
        return QStringLiteral("journal: ") + error;
    const QByteArray bytes = build(entry);
    // The journal's contents are flushed before its folder, so the data reaches the disk before
    // the name does.
    const bool written = FileIo::writeAt(journal, 0, bytes.constData(), bytes.size()) && FileIo::flush(journal);
    error = written ? QString() : failure("write");
    FileIo::close(journal);
    // The journal counts only once its name is on the disk too.
    if (written && FileIo::flushFolderOf(path))
        return {};
    if (written)
        error = failure("flush");
    // Any failure removes the partial journal so recover() never meets it, and the failure is
    // returned.
    FileIo::remove(path);
    return error;
}

std::optional<RollbackJournal::Entry> RollbackJournal::pending(FileIo::Handle archive, const QString& archivePath,
                                                               int recordSize)
{
    // The existence check skips reading in the usual case where no journal exists.
    if (!FileIo::exists(pathFor(archivePath)))
        return std::nullopt;
    QString error;
    const std::optional<Entry> entry = readJournal(archivePath, recordSize, &error);
    // Read errors are dropped here: an unreadable, damaged or unmatched journal counts as none for
    // a reader. Only Rewritten means the archive does not yet hold the old record.
    if (entry && compare(archive, *entry) == Match::Rewritten)
        return entry;
    return std::nullopt;
}

QString RollbackJournal::recover(FileIo::Handle archive, const QString& archivePath, int recordSize, QString* keptAside)
{
    QString error;
    const std::optional<Entry> entry = readJournal(archivePath, recordSize, &error);
    // A journal that cannot be opened or read stops recovery and leaves both files untouched.
    if (!error.isEmpty())
        return error;
    if (entry) {
        switch (compare(archive, *entry)) {
        // The archive already holds the old record, so only the journal needs removing.
        case Match::Before:
            break;
        case Match::Rewritten:
            // The old bytes are written back at index * recordSize and flushed before the journal
            // is removed, so a crash in between leaves the journal to redo this.
            if (!FileIo::writeAt(archive, entry->index * recordSize, entry->before.constData(), recordSize) ||
                !FileIo::flush(archive))
                return failure("restore");
            break;
        case Match::Unreadable:
            return failure("read");
        case Match::Foreign: {
            const QString path = pathFor(archivePath);
            // "-", then the local date, the time and the milliseconds are added to the journal's
            // name. The archive stays as it is, and the journal is not discarded.
            const QString aside =
                path + QDateTime::currentDateTime().toString(QStringLiteral("'-'yyyyMMdd'-'hhmmss'-'zzz"));
            if (!QFile::rename(path, aside))
                return failure("set aside");
            *keptAside = aside;
            return {};
        }
        }
    } else if (!FileIo::exists(pathFor(archivePath))) {
        // With no entry and no file there is nothing to do; a file that exists but failed to parse
        // falls through and is discarded as damaged.
        return {};
    }
    return discard(archivePath);
}

QString RollbackJournal::discard(const QString& archivePath)
{
    const QString path = pathFor(archivePath);
    // A failed remove counts only if the file is still there, so a journal already gone is no
    // error.
    if (!FileIo::remove(path) && FileIo::exists(path))
        return failure("remove");
    // The folder is flushed so that the removal itself reaches the disk.
    if (!FileIo::flushFolderOf(path))
        return failure("flush");
    return {};
}
