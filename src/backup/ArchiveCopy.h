#pragma once

#include <QByteArray>
#include <QString>

// One file of the data folder copied into a backup. An archive is copied
// under the writers' lock, after its leftover rollback journal (if any) has
// put back the record of a rewrite cut short, so the copy never holds a torn
// record; a workstation saving meanwhile waits, as for any other save.
namespace ArchiveCopy {
struct Copied
{
    qint64 size = 0;
    QByteArray sha256;
    // When the source last changed, in milliseconds since 1970.
    qint64 modifiedMs = 0;
};
// Copies source to target (created, or emptied), computing the copy's
// SHA-256 from the bytes written. recordSize > 0 marks a record file, 0 any
// other file. The error text, empty on success; the target may then be left
// incomplete and is the caller's to remove.
QString copy(const QString& source, int recordSize, const QString& target, Copied* copied);
} // namespace ArchiveCopy
