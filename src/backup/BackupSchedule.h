#pragma once

class QWidget;

// When the automatic backups run: at the end of the program, and at its start
// when the newest backup is more than a day old (a salon that never closes
// the program still gets one a day). What a backup could not do is told at
// the next start, once.
namespace BackupSchedule {
// Marks the data folder as used by this program, tells what the last backup
// noted and starts the backup that is due on a thread of its own, so that
// the login shows at once; a save meanwhile waits for the archive it copies,
// as for any save.
void atStart(QWidget* parent);
// Waits for the backup started by atStart() to end.
void waitForStart();
// Makes the backup of the end and marks the folder as no longer used by this program.
void atEnd();
} // namespace BackupSchedule
