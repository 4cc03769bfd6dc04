#include "agenda/AgendaList.h"

#include "agenda/AgendaSelection.h"
#include "reports/ListLine.h"
#include "storage/KeptFields.h"
#include "storage/RecordFile.h"
#include "storage/TSchedaAppuntamento.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {
// The lines of every appointment the agenda's sieve passes, in the agenda's
// order, each with the day from which it is imminent: the agenda shown again
// over an unchanged archive takes the lines of the days due, with no rule to
// run on the records and nothing to sort.
struct DueLines
{
    ListLines lines;
    // For each line, AgendaSelection::imminentFrom, or never.
    std::vector<qint64> from;

    static constexpr qint64 Never = std::numeric_limits<qint64>::max();

    // A record the sieve passed, its fields as the sieve hands them over.
    void add(qint64 index, StoredRecord<TSchedaAppuntamento> record)
    {
        AgendaList::appendLine(lines, index + 1, record);
        from.push_back(AgendaSelection::imminentFrom(record).value_or(Never));
    }
    // Puts the lines in the agenda's order, each keeping its day.
    void sort()
    {
        // A record's position is where it was added, as lines are added in file order.
        std::vector<qint64> positions(size_t(lines.size()));
        for (qsizetype row = 0; row < lines.size(); ++row)
            positions[size_t(row)] = lines.position(row);
        lines.sortFolded();
        std::vector<qint64> sorted(from.size());
        for (qsizetype row = 0; row < lines.size(); ++row) {
            const auto at = std::lower_bound(positions.begin(), positions.end(), lines.position(row));
            sorted[size_t(row)] = from[size_t(at - positions.begin())];
        }
        from.swap(sorted);
    }
    ListLines imminent(const QDate& today) const
    {
        const qint64 day = today.toJulianDay();
        return lines.taken([&](qsizetype row) { return from[size_t(row)] <= day; });
    }
};

// The lines made of what the sieve kept, while it is what the sieve keeps.
struct KeptLines
{
    std::shared_ptr<const KeptFields> of;
    DueLines due;
};
KeptLines s_kept;
} // namespace

ListLines AgendaList::imminentLines(const QDate& today)
{
    const QString fileName = TSchedaAppuntamento::fileName();
    const auto& sieve = AgendaSelection::unfulfilled;
    std::shared_ptr<const KeptFields> kept = RecordFile::kept(fileName, sieve);
    if (kept && kept == s_kept.of)
        return s_kept.due.imminent(today);

    // The lines are made anew, from what was kept or from the archive.
    s_kept = {};
    DueLines due;
    RecordFile::forEach<TSchedaAppuntamento>(fileName, sieve, {},
                                             [&](qint64 index, StoredRecord<TSchedaAppuntamento> record) {
                                                 due.add(index, record);
                                                 return true;
                                             });
    due.sort();
    ListLines lines = due.imminent(today);
    // Kept for the next showings while what they were made of is: what the
    // scan went through or kept, nothing when it kept nothing or failed.
    if ((kept = sieve.bytes.kept))
        s_kept = {std::move(kept), std::move(due)};
    return lines;
}

const ListLine::Layout& AgendaList::columns()
{
    static const ListLine::Layout columns{{"ID: ", ListLine::Unpadded},
                                          {"  Data: ", 10},
                                          {"  Ora: ", 5},
                                          {"  ", 30},
                                          {"  Cel. ", 14},
                                          {"  ", 42},
                                          {"  " CP1252_EURO " ", ListLine::Unpadded}};
    return columns;
}

void AgendaList::appendLine(ListLines& lines, qint64 position, StoredRecord<TSchedaAppuntamento> record)
{
    using Field = TSchedaAppuntamento::Field;
    const AgendaSelection::StoredKey key = AgendaSelection::sortKey(record);
    lines.appendStored(position, columns(),
                       {key.view(), record.stored(Field::Data), record.stored(Field::Ora),
                        record.stored(Field::Contatto), record.stored(Field::Cel), record.stored(Field::Causale),
                        record.stored(Field::Importo)});
}
