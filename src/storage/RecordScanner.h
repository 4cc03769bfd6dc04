#pragma once

#include "storage/ArchiveFile.h"
#include "storage/FileIo.h"
#include "storage/RecordFile.h"

#include <algorithm>
#include <vector>

// Reads every whole record of an open archive in file order, in blocks,
// and offers each to a selection (its index and bytes), handing those it
// takes to a visitor. The selection sees most records of a large archive and
// takes few, so it is a template, called where it lies.
namespace RecordScanner {
namespace Detail {
// Small enough that the records a read just copied are still in the
// processor's cache when the selection looks at them. With 1 MiB blocks a
// selection that takes few records (the status lists "to fulfil" and
// "expired", the grids) paid a memory access per record: at 100k the
// to-fulfil list took 1.0 to 1.5 times the plain read, 0.93 to 0.97 with
// these (benchmark rows status/to-fulfil and status/fulfilled).
constexpr qint64 kBlockSize = 64 << 10;
} // namespace Detail

// Every whole record of the open file from index first to index last
// (excluded), in file order, until visit returns false. selects(index, record)
// and visit(index, record) get the record's bytes, valid only during the call;
// a record that straddles two blocks is put together in its own buffer. A file
// cut short by another program while it is read ends the scan with a failure,
// after the records read whole before the cut. Scans of one file may run on
// several threads at once.
template <class Selects, class Visit>
RecordFile::Status scan(FileIo::Handle handle, int recordSize, qint64 first, qint64 last, const Selects& selects,
                        const Visit& visit)
{
    using Detail::kBlockSize;
    const qint64 begin = first * recordSize;
    const qint64 end = last * recordSize;
    if (begin >= end)
        return {};
    std::vector<char> block(size_t(qMin(kBlockSize, end - begin)));
    std::vector<char> straddling(static_cast<size_t>(recordSize));
    qint64 index = first;
    const auto offer = [&](const char* record) { return !selects(index, record) || visit(index, record); };
    qint64 carried = 0;
    for (qint64 start = begin; start < end; start += kBlockSize) {
        const qint64 bytes = qMin(kBlockSize, end - start);
        if (FileIo::readAt(handle, start, block.data(), bytes) != bytes)
            return {ArchiveFile::failure("read")};
        qint64 at = 0;
        if (carried > 0) {
            at = qMin(recordSize - carried, bytes);
            std::copy_n(block.data(), at, straddling.data() + carried);
            carried += at;
            if (carried < recordSize)
                continue;
            carried = 0;
            if (!offer(straddling.data()))
                return {};
            ++index;
        }
        for (; at + recordSize <= bytes; at += recordSize, ++index)
            if (!offer(block.data() + at))
                return {};
        carried = bytes - at;
        std::copy_n(block.data() + at, carried, straddling.data());
    }
    return {};
}
} // namespace RecordScanner
