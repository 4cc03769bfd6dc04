#pragma once

#include <QList>
#include <QString>

// The check of a data folder or of a backup: every record file holds whole
// records whose length bytes lie within their fields, the password file
// reads, and a backup's files match its manifest. Damage is reported, by file
// and record position, and never repaired here.
struct Damage
{
    QString file;
    // 1-based position of the record, 0 for the file as a whole.
    qint64 record = 0;
    QString what;
    // "Contatti.pro, scheda 12: ..." or "Contatti.pro: ...".
    QString text() const;
};

namespace IntegrityCheck {
// The record size of a record file of the data folder, by its name
// ("Contatti.pro", "Archivio_Appuntamenti.pro", "Trattamenti_Cliente_<n>.pro");
// 0 for any other file.
int recordSizeOf(const QString& name);
// The record file at path, named name in what is reported.
QList<Damage> checkRecordFile(const QString& path, const QString& name);
// Whether a backup's files are those its manifest lists, whole.
QList<Damage> checkManifest(const QString& folder);
// Every record file in folder and its password file; for a backup also its
// manifest.
QList<Damage> checkFolder(const QString& folder, bool isBackup);
// At most limit damages reported in full, one a line, and how many more.
QString describe(const QList<Damage>& damages, int limit = 20);
} // namespace IntegrityCheck
