#pragma once

#include <QtGlobal>
#include <string>

// The two ways the agenda reaches the appointments, which its benchmarks and
// SQLite's are paired by.
namespace AgendaBench {
enum class Path {
    // The whole archive read, as at the first showing of the day or after a change.
    Full,
    // The fields the last reading kept, as when shown again over an unchanged archive.
    Kept
};
// "full", "kept".
const char* pathName(Path path);
// The benchmark of the agenda's list loaded and sorted on that path.
std::string queryName(qint64 n, Path path);
// Before an iteration, untimed: the full path starts as the program does, with
// nothing kept; the kept path only finds what the reading before kept. Why the
// next reading of the appointment archive would take the other path, nullptr
// when it takes its own.
const char* ready(Path path);
} // namespace AgendaBench
