#pragma once

class QWidget;

// When the automatic backups run: at the end of the program, and at its start
// when the newest backup is more than a day old (a salon that never closes
// the program still gets one a day). What a backup could not do is told at
// the next start, once.
namespace BackupSchedule {
// Marks the data folder as used by this program, makes the backup that is
// due and tells what the last one noted.
void atStart(QWidget* parent);
void atEnd();
} // namespace BackupSchedule
