#include "appointments/StatusList.h"

#include "app/Text.h"
#include "appointments/AppointmentLine.h"
#include "storage/RecordFile.h"

bool StatusList::takes(Kind kind, StoredRecord<TSchedaAppuntamento> record, const QDate& today)
{
    using Field = TSchedaAppuntamento::Field;
    // The flag's stored bytes: "S\xEC" is "S\u00EC" in the archives' code page.
    switch (kind) {
    case Kind::Fulfilled:
        return record.is(Field::Ottemperata, "S\xEC");
    case Kind::ToFulfil:
        return record.is(Field::Ottemperata, "No");
    case Kind::Expired: {
        if (!record.is(Field::Ottemperata, "No"))
            return false;
        // A date that does not parse is no reason to hide the records after it.
        const QDate date = Text::parseDate(record.text(Field::Data));
        return date.isValid() && date < today;
    }
    }
    return false;
}

LoadedLines StatusList::load(Kind kind, const QDate& today)
{
    LoadedLines loaded;
    const RecordFile::Status status = RecordFile::forEach<TSchedaAppuntamento>(
        TSchedaAppuntamento::fileName(),
        [kind, today](StoredRecord<TSchedaAppuntamento> record) { return takes(kind, record, today); },
        [&](qint64 index, StoredRecord<TSchedaAppuntamento> record) {
            AppointmentLine::append(loaded.lines, index + 1, record);
            return true;
        });
    loaded.error = status.error;
    return loaded;
}
