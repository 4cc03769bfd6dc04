#include "clients/ClientSearch.h"

#include "clients/ClientListLine.h"
#include "storage/RecordFile.h"

void ClientSearch::appendLine(ListLines& lines, qint64 position, StoredRecord<TSchedaCliente> record)
{
    ClientListLine::append(lines, position, record, Field::Note);
}

LoadedLines ClientSearch::run(const SearchCriteria& criteria)
{
    LoadedLines found;
    const RecordFile::Status status = RecordFile::forEach<TSchedaCliente>(
        TSchedaCliente::fileName(),
        [&criteria](StoredRecord<TSchedaCliente> record) {
            return criteria.matches([record](int box) { return record.stored(Fields[box]); });
        },
        [&](qint64 index, StoredRecord<TSchedaCliente> record) {
            appendLine(found.lines, index + 1, record);
            return true;
        });
    found.error = status.error;
    return found;
}
