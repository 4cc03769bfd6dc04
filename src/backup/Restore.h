#pragma once

#include <QString>

// Putting a backup back in place of the data.
namespace Restore {
// Replaces the backed-up files of the data folder by those of the backup in
// folder: each file is written beside its place and renamed over it, and the
// data files the backup does not hold (the treatments files and attached
// files made since) are removed, with any rollback journal, which belongs
// to the archive being replaced. The caller has made sure that the backup
// is whole and that no other program uses the folder. The error text, empty
// on success.
QString replaceData(const QString& folder);
} // namespace Restore
