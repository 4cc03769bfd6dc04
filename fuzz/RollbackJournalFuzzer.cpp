// Any bytes as a rollback journal found beside an archive: parsing refuses
// them or gives an entry that builds back into the very same bytes. And a
// whole journal with any one byte changed is always refused.
#include "storage/RollbackJournal.h"

#include <QtEndian>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // What a journal holds besides its two records.
    static const int overhead = int(RollbackJournal::build({0, 0, "a", "b"}).size()) - 2;
    // Every record size the archives use, and the one the journal would fit.
    for (const int recordSize : {113, 1265, 3372, (int(size) - overhead) / 2}) {
        const auto entry = RollbackJournal::parse(bytes, recordSize);
        if (entry && (entry->index < 0 || RollbackJournal::build(*entry) != bytes))
            std::abort();
    }

    // The input as an index, a byte to change, its change and two records.
    if (size < 9)
        return 0;
    const qint64 index = qFromLittleEndian<quint32>(data);
    const quint32 at = qFromLittleEndian<quint32>(data + 4);
    const char change = char(data[8] | 1);
    const QByteArray records = bytes.mid(9);
    const qsizetype recordSize = records.size() / 2;
    if (recordSize == 0)
        return 0;
    const RollbackJournal::Entry made{index, (index + 1) * recordSize, records.left(recordSize),
                                      records.mid(recordSize, recordSize)};
    QByteArray journal = RollbackJournal::build(made);
    const auto whole = RollbackJournal::parse(journal, int(recordSize));
    if (!whole || whole->index != made.index || whole->archiveSize != made.archiveSize ||
        whole->before != made.before || whole->after != made.after)
        std::abort();
    journal[at % journal.size()] = char(journal.at(at % journal.size()) ^ change);
    if (RollbackJournal::parse(journal, int(recordSize)))
        std::abort();
    return 0;
}
