#pragma once

#include <QString>

// Which programs use the data folder now: each running program holds a
// shared lock on "Postazioni.lck" in the folder for as long as it runs, so
// that a step that must be alone with the data (a restore) can tell whether
// another workstation, or another copy of the program, is there.
namespace Workstations {
// Marks this program as using the data folder until it ends.
void announce();
// Whether a program other than this one holds the folder. A file system
// without locks cannot tell, and counts as held by no one else.
bool othersPresent();
// Test seam: this program no longer holds the folder.
void resetForTests();
} // namespace Workstations
