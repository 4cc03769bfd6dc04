#include "clients/ClientSearch.h"

#include "clients/ClientListLine.h"
#include "storage/RecordFile.h"

#include <functional>
#include <thread>

void ClientSearch::appendLine(ListLines& lines, qint64 position, StoredRecord<TSchedaCliente> record)
{
    ClientListLine::append(lines, position, record, Field::Note);
}

LoadedLines ClientSearch::run(const SearchCriteria& criteria)
{
    LoadedLines found;
    const RecordFile::Parts<TSchedaCliente> archive(TSchedaCliente::fileName());
    if (!archive.error().isEmpty()) {
        found.error = archive.error();
        return found;
    }
    const auto search = [&](qint64 first, qint64 last, LoadedLines& into) {
        const RecordFile::Status status = archive.forEach(
            first, last,
            [&criteria](StoredRecord<TSchedaCliente> record) {
                return criteria.matches([record](int box) { return record.stored(Fields[box]); });
            },
            [&into](qint64 index, StoredRecord<TSchedaCliente> record) {
                appendLine(into.lines, index + 1, record);
                return true;
            });
        into.error = status.error;
    };
    // A client's record is the largest the program keeps (3372 bytes), and a
    // search reads them all: a large archive is read by two threads, a half
    // each, the lines of the second half put after those of the first.
    const qint64 count = archive.count();
    if (count * TSchedaCliente::Size < TwoThreadsFromBytes) {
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
