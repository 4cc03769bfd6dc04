#pragma once

#include <QtGlobal>
#include <string>

// The three ways the agenda reaches the appointments, which its benchmarks and
// SQLite's are paired by.
namespace AgendaBench {
enum class Path {
    // The whole archive read, as at the first showing of the day after anyone
    // changed it (the agenda's index beside it no longer matching).
    Full,
    // The agenda's index beside the archive read instead, as at the first
    // showing of the day over an archive nobody changed since.
    Index,
    // The fields the last reading kept, as when shown again over an unchanged archive.
    Kept
};
// "full", "index", "kept".
const char* pathName(Path path);
// Whether an archive of n appointments gets its index (RecordFile::IndexFromBytes).
bool indexed(qint64 n);
// The agenda's first showing over an unchanged archive of n appointments:
// through its index, or the full reading where the archive is too small for one.
Path firstShowing(qint64 n);
// The benchmark of the agenda's list loaded and sorted on that path.
std::string queryName(qint64 n, Path path);
// Before an iteration, untimed: the full path starts as the program does after
// a change, with nothing kept and no index; the index path with nothing kept
// and the index the reading before wrote; the kept path only finds what the
// reading before kept. Why the next reading of the appointment archive would
// take another path, nullptr when it takes its own.
const char* ready(Path path);
} // namespace AgendaBench
