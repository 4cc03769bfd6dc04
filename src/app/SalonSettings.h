#pragma once

#include <QList>
#include <QString>

// The salon's own choices for the features around the archives (double-booking
// check, reminders, calendar export, backups). They live in "Impostazioni.ini"
// in the data folder, so every workstation sharing the folder follows the same
// rules; a missing file or key gives the default.
namespace SalonSettings {
// Minutes either side of an appointment's start within which another one of
// the same beautician counts as a double booking; 0 turns the check off.
int doubleBookingWindowMinutes();
void setDoubleBookingWindowMinutes(int minutes);

// The days the salon is closed, as Qt::DayOfWeek values (1 = Monday ... 7 = Sunday).
QList<int> closedDays();
void setClosedDays(const QList<int>& days);

// Length given to each appointment in the exported calendar.
int calendarEventMinutes();
void setCalendarEventMinutes(int minutes);
// A name of the archive made at its first calendar export and kept from then
// on, so that an appointment's event has the same UID at every export and
// differs from those of another salon's archive.
QString calendarArchiveId();

// Where the automatic backups go: the first folder, and an optional second one
// (a USB stick, a network share); empty second folder = none.
QString backupFolder();
void setBackupFolder(const QString& folder);
QString secondBackupFolder();
void setSecondBackupFolder(const QString& folder);
// How many backups each folder keeps, the oldest removed first.
int backupsKept();
void setBackupsKept(int count);

// The file the settings are kept in.
QString fileName();
} // namespace SalonSettings
