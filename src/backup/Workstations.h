#pragma once

#include <QString>

// Which programs use the data folder now, so that a step that must be alone
// with the data (a restore) can tell whether another workstation, or another
// copy of the program, is there. Each running program holds a shared lock on
// "Postazioni.lck" in the folder for as long as it runs, and keeps a presence
// file of its own beside it ("Postazioni.lck-<host>-<process>", in the lock
// file's four lines), written anew every PresenceRefreshMs: on a network
// folder whose byte-range locks do not reach the other workstations (sshfs,
// NFS without the lock service, SMB mounted without them) only the presence
// files tell. A presence file counts until its process is gone from this
// host, or until it is PresenceStaleMs old (by its own time, so the
// workstations' clocks should agree within that).
namespace Workstations {
// Marks this program as using the data folder until leave(); its presence
// file is written anew by a timer of the calling thread.
void announce();
// Whether a program other than this one holds the folder: its shared lock,
// or its presence file, which is looked for in a fresh listing of the folder.
bool othersPresent();
// This program no longer uses the folder: its presence file goes.
void leave();

constexpr int PresenceRefreshMs = 30 * 1000;
constexpr qint64 PresenceStaleMs = 5 * 60 * 1000;

// Test seam: this program no longer holds the folder.
void resetForTests();
} // namespace Workstations
