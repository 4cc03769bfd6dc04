#include "appointments/AppointmentSearch.h"

#include "appointments/AppointmentLine.h"
#include "storage/RecordFile.h"

LoadedLines AppointmentSearch::run(const SearchCriteria& criteria)
{
    LoadedLines found;
    const RecordFile::Status status = RecordFile::forEach<TSchedaAppuntamento>(
        TSchedaAppuntamento::fileName(),
        [&criteria](StoredRecord<TSchedaAppuntamento> record) {
            return criteria.matches([record](int box) { return record.stored(Fields[box]); });
        },
        [&](qint64 index, StoredRecord<TSchedaAppuntamento> record) {
            AppointmentLine::append(found.lines, index + 1, record);
            return true;
        });
    found.error = status.error;
    return found;
}
