/*
 * Lists, in one pass over the client archive, the clients flagged for recontact.
 */
#include "clients/Recontact.h"

#include "clients/ClientListLine.h"
#include "storage/RecordFile.h"

using Field = TSchedaCliente::Field;

bool Recontact::takes(StoredRecord<TSchedaCliente> record)
{
    // "S\xEC" is "S\u00EC" in the archives' code page.
    return record.is(Field::Ricontatta, "S\xEC");
}

void Recontact::appendLine(ListLines& lines, qint64 position, StoredRecord<TSchedaCliente> record)
{
    ClientListLine::append(lines, position, record, Field::Questioni);
}

LoadedLines Recontact::load()
{
    LoadedLines loaded;
    const RecordFile::Status status = RecordFile::forEach<TSchedaCliente>(
        TSchedaCliente::fileName(), takes, [&](qint64 index, StoredRecord<TSchedaCliente> record) {
            appendLine(loaded.lines, index + 1, record);
            return true;
        });
    loaded.error = status.error;
    return loaded;
}
