/*
 * Puts a backup back in the data folder by copying each file its manifest lists over the file's
 * place. Afterwards it removes the data files that the backup does not list. It refuses a manifest
 * with any bad line and stops at the first file that fails, so the files copied before that one
 * stay restored.
 */
#include "backup/Restore.h"

#include "app/DataFolder.h"
#include "backup/Backup.h"
#include "backup/Manifest.h"
#include "storage/RollbackJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString Restore::replaceData(const QString& folder)
{
    const Manifest::Parsed manifest = Manifest::read(folder);
    if (!manifest.badLines.isEmpty())
        return QStringLiteral("il manifesto della copia non si legge");
    const QString data = DataFolder::path();
    QStringList restored;
    for (const ManifestEntry& entry : manifest.entries) {
        QFile source(folder + QLatin1Char('/') + entry.path);
        const QString target = data + entry.path;
        if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(target).path()))
            return QStringLiteral("impossibile leggere %1 dalla copia").arg(entry.path);
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            return QStringLiteral("impossibile scrivere %1: %2").arg(entry.path, out.errorString());
        while (!source.atEnd()) {
            // Copies in pieces of 1 MiB. An empty read before the end is a read error and cancels
            // the write, which leaves the old file in place.
            const QByteArray chunk = source.read(1 << 20);
            if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
                out.cancelWriting();
                return QStringLiteral("impossibile copiare %1").arg(entry.path);
            }
        }
        // A journal left beside the archive would put one of its old records
        // into the restored one.
        QFile::remove(RollbackJournal::pathFor(target));
        if (!out.commit())
            return QStringLiteral("impossibile scrivere %1: %2").arg(entry.path, out.errorString());
        restored.append(entry.path);
    }
    // A data file counts as restored only when the manifest lists it under the same relative path.
    for (const QString& file : Backup::dataFiles(data))
        if (!restored.contains(file)) {
            QFile::remove(RollbackJournal::pathFor(data + file));
            if (!QFile::remove(data + file))
                return QStringLiteral("impossibile togliere %1").arg(file);
        }
    return {};
}
