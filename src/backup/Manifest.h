#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The list of a backup's files, "Manifesto.txt" in the backup's folder: a
// comment line, then one line per file with its SHA-256 (hexadecimal), its
// size in bytes, when the original last changed (milliseconds since 1970)
// and its path within the folder, separated by tabs, in UTF-8. It tells a
// whole backup from a damaged one, and whether the data changed since.
struct ManifestEntry
{
    QString path;
    qint64 size = 0;
    QByteArray sha256;
    qint64 modifiedMs = 0;
    friend bool operator==(const ManifestEntry& a, const ManifestEntry& b)
    {
        return a.path == b.path && a.size == b.size && a.sha256 == b.sha256 && a.modifiedMs == b.modifiedMs;
    }
};

namespace Manifest {
QString fileName();
QByteArray build(const QList<ManifestEntry>& entries, const QDateTime& when);
struct Parsed
{
    QList<ManifestEntry> entries;
    // 1-based numbers of the lines that are not a file's line (a path that
    // leaves the folder is none).
    QList<int> badLines;
};
Parsed parse(const QByteArray& bytes);
// The manifest of the backup in folder; badLines holds 0 when it cannot be read.
Parsed read(const QString& folder);
} // namespace Manifest
