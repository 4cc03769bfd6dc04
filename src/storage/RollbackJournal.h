#pragma once

#include "storage/FileIo.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The rollback journal of a rewrite in place: before a record is rewritten,
// the archive's size, the record's index and its old and new bytes go to a
// small file beside the archive (the archive's name + "-journal"), on the
// disk before the archive is touched. The journal is removed once the new
// record is on the disk, so a journal found later means the rewrite may have
// been cut short.
//
// A journal counts only for the archive it was written for: one whose size
// is the same and whose record at the index is the old one, the new one or a
// mixture of the two (a write cut short). A backup put back over the archive,
// or a journal copied with an older folder, matches neither: it is never
// applied, but kept aside under a dated name for whoever looks into it.
//
// The archive format itself is unchanged; a folder copied without the
// journal is still a whole installation.
namespace RollbackJournal {
QString pathFor(const QString& archivePath);

struct Entry
{
    qint64 index;
    // The archive's size when the rewrite began.
    qint64 archiveSize;
    QByteArray before;
    QByteArray after;
};
// The bytes of a journal: a tag, the record size, the index, the archive's
// size, the old record, the new record and a checksum of all of them.
QByteArray build(const Entry& entry);
// The entry a journal holds; nothing when the journal is cut short, damaged
// or of another record size (then its rewrite never began).
std::optional<Entry> parse(const QByteArray& bytes, int recordSize);

// Writes the journal of a rewrite about to begin. An empty text on success,
// otherwise the failure.
QString write(const QString& archivePath, const Entry& entry);

// For readers, who never write: the entry of a journal beside the archive
// that belongs to it, whose old record is what the archive holds until the
// next writer puts it back. Nothing when there is no such journal.
std::optional<Entry> pending(FileIo::Handle archive, const QString& archivePath, int recordSize);
// For writers, under the writers' lock: puts back the old record of a
// journal that belongs to the archive and removes the journal; a damaged one
// goes too, and one that belongs to another state of the archive is kept
// aside, its new name in keptAside.
QString recover(FileIo::Handle archive, const QString& archivePath, int recordSize, QString* keptAside);
// Removes the journal of a rewrite that is on the disk.
QString discard(const QString& archivePath);
} // namespace RollbackJournal
