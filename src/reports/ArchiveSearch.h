#pragma once

#include "reports/ListLines.h"
#include "reports/SearchCriteria.h"
#include "storage/RecordFile.h"

#include <functional>
#include <thread>

// The search of a search screen: the archive read once, and every record the
// criteria match (one text per box, each box searching its field) listed as
// a line, in file order.
namespace ArchiveSearch {
// An archive this large (some 1,250 clients, 3,300 appointments) is read by
// two threads, a half each, the lines of the second half put after those of
// the first; for a smaller one a second thread would save no time anyone
// could notice.
constexpr qint64 TwoThreadsFromBytes = 4 << 20;

template <class Record, size_t Boxes>
LoadedLines run(const SearchCriteria& criteria, const typename Record::Field (&fields)[Boxes],
                void (*appendLine)(ListLines& lines, qint64 position, StoredRecord<Record> record))
{
    LoadedLines found;
    const RecordFile::Parts<Record> archive(Record::fileName());
    if (!archive.error().isEmpty()) {
        found.error = archive.error();
        return found;
    }
    const auto search = [&](qint64 first, qint64 last, LoadedLines& into) {
        const RecordFile::Status status = archive.forEach(
            first, last,
            [&criteria, &fields](StoredRecord<Record> record) {
                return criteria.matches([record, &fields](int box) { return record.stored(fields[box]); });
            },
            [&into, appendLine](qint64 index, StoredRecord<Record> record) {
                appendLine(into.lines, index + 1, record);
                return true;
            });
        into.error = status.error;
    };
    const qint64 count = archive.count();
    if (count * Record::Size < TwoThreadsFromBytes) {
        search(0, count, found);
        return found;
    }
    LoadedLines secondHalf;
    std::thread other(search, count / 2, count, std::ref(secondHalf));
    search(0, count / 2, found);
    other.join();
    found.lines.append(secondHalf.lines);
    if (found.error.isEmpty())
        found.error = secondHalf.error;
    return found;
}
} // namespace ArchiveSearch
