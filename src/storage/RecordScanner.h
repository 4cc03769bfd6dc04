#pragma once

#include "storage/ArchiveFile.h"
#include "storage/FileIo.h"
#include "storage/MappedView.h"
#include "storage/RecordFile.h"

#include <algorithm>
#include <vector>

// Reads every whole record of an open archive in file order and offers each
// to a selection (its index and bytes), handing those it takes to a visitor.
// The selection sees most records of a large archive and takes few, so it is
// a template, called where it lies.
namespace RecordScanner {
namespace Detail {
constexpr qint64 kBlockSize = 1 << 20;
constexpr qint64 kWindowSize = 16 << 20;
// A window whose selection takes more than one record in this many.
constexpr qint64 kMostTaken = 4;

// The selection reads the records' pages where they are, a few fields of
// each; asking for the records ahead while it reads this one keeps it from
// waiting on memory at every field.
constexpr qint64 kPrefetchAhead = 4;

inline void prefetch(const char* record, const char* end, int recordSize)
{
#if defined(__GNUC__) || defined(__clang__)
    const char* const stop = qMin(record + recordSize, end);
    for (const char* line = record; line < stop; line += 64)
        __builtin_prefetch(line);
#else
    Q_UNUSED(record)
    Q_UNUSED(end)
    Q_UNUSED(recordSize)
#endif
}

inline QString cutShort()
{
    return QStringLiteral("read: the file was cut short while it was read");
}

// The records from index on, read in large blocks; a record that straddles two
// blocks is put together in its own buffer. For scans that take most records,
// and where the file cannot be mapped.
template <class Selects, class Visit>
RecordFile::Status readBlocks(FileIo::Handle handle, int recordSize, qint64 index, qint64 total, const Selects& selects,
                              const Visit& visit)
{
    const qint64 end = total * recordSize;
    std::vector<char> block(size_t(qMin(kBlockSize, end)));
    std::vector<char> straddling(static_cast<size_t>(recordSize));
    const auto offer = [&](const char* record) { return !selects(index, record) || visit(index, record); };
    qint64 carried = 0;
    for (qint64 start = index * recordSize; start < end; start += kBlockSize) {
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
} // namespace Detail

// Every whole record of the open file, in file order, until visit returns
// false. selects(index, record) only reads the record it is given (it may be
// the file's own cached page); visit(index, record) gets a copy.
template <class Selects, class Visit>
RecordFile::Status scan(FileIo::Handle handle, int recordSize, qint64 total, const Selects& selects, const Visit& visit)
{
    using namespace Detail;
    // The file is mapped a window of whole records at a time, so that the
    // selection reads the cached pages where they are and only the records it
    // takes are copied. A selection that takes many records of a window has
    // them copied anyway, and reading the rest in blocks is then cheaper
    // than mapping it. Reading every record in blocks instead copies the
    // whole file at every scan, and the agenda on an archive just changed
    // (the benchmark's agenda/query-changed row, and every showing on a
    // network folder) reads every record: the mapping stays, with
    // MappedView's guard against a file cut short meanwhile.
    const qint64 granularity = MappedView::granularity();
    const qint64 perWindow = qMax<qint64>(1, kWindowSize / recordSize);
    std::vector<char> copy(static_cast<size_t>(recordSize));
    for (qint64 index = 0; index < total;) {
        const qint64 first = index * recordSize;
        const qint64 start = first / granularity * granularity;
        const qint64 last = qMin(total, index + perWindow);
        const MappedView view(handle, start, last * recordSize - start);
        if (!view.isValid())
            return readBlocks(handle, recordSize, index, total, selects, visit);
        const char* const windowEnd = view.data() + (last * recordSize - start);
        const qint64 windowFirst = index;
        qint64 taken = 0;
        for (const char* record = view.data() + (first - start); index < last; ++index, record += recordSize) {
            prefetch(record + kPrefetchAhead * recordSize, windowEnd, recordSize);
            // What the visitor keeps never comes from a page another program
            // may take away meanwhile.
            const bool selected = selects(index, record);
            if (selected)
                std::copy_n(record, recordSize, copy.data());
            if (view.cutShort())
                return {cutShort()};
            if (!selected)
                continue;
            ++taken;
            if (!visit(index, copy.data()))
                return {};
        }
        // Zeros past a new end in its last page raise no fault.
        if (FileIo::size(handle) < last * recordSize)
            return {cutShort()};
        if (taken * kMostTaken > index - windowFirst)
            return readBlocks(handle, recordSize, index, total, selects, visit);
    }
    return {};
}
} // namespace RecordScanner
