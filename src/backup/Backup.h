#pragma once

#include "backup/IntegrityCheck.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The automatic backups of the data folder: every archive, every treatments
// file, the password file and the attached files, copied into a folder named
// by the date and time ("2026-12-13_18-30-05") inside a backup location, with
// a manifest of every file's size and SHA-256. Restoring by hand is copying
// the folder's files back. The newest backups are kept, the oldest removed
// only once a new one is complete; a backup cut short leaves only a hidden
// folder of its own, removed by the next one, and every earlier backup as it
// was.
namespace Backup {
// The files of the data folder that a backup holds, relative to it, in name
// order, attached files last.
QStringList dataFiles(const QString& dataFolder);

struct Outcome
{
    enum class Kind { Made, Skipped, Failed };
    Kind kind = Kind::Failed;
    // The backup's folder (the newest one when skipped).
    QString folder;
    QString error;
    QList<Damage> damages;
};
// Backs up the data folder into location as of when, unless the newest
// backup there already holds the data as they are (skipped); keeps the
// newest kept backups. force makes one even of unchanged data.
Outcome makeIn(const QString& location, const QDateTime& when, int kept, bool force = false);
// Copies the backup in folder into location, unless location's newest backup
// is already that one, and keeps the newest kept there.
Outcome replicate(const QString& folder, const QString& location, int kept);

// The whole automatic backup, into both locations of the salon's settings,
// as of Clock::now(). A failure, or damage found, is noted in the data folder
// for takeNote() to tell at the next start.
Outcome make(bool force = false);
// Whether the newest backup of the first location is older than a day.
bool isDue(const QDateTime& now);
// The text noted by the last backup that failed or found damage, once: the
// note is removed. Empty when there is none.
QString takeNote();

// A backup as the restore screen lists it.
struct Entry
{
    QString folder;
    QDateTime when;
    qint64 clients = 0;
    qint64 appointments = 0;
    qint64 bytes = 0;
    // What the check found when the backup was made: "Integra" or the damage.
    QString check;
};
// The complete backups in location, newest first.
QList<Entry> list(const QString& location);
// The check result kept with a backup ("Controllo.txt").
QString checkFileName();
} // namespace Backup
