/*
 * Runs the generic archive search over the client archive with the ten box fields, listing each
 * hit as a client line ending with its notes.
 */
#include "clients/ClientSearch.h"

#include "clients/ClientListLine.h"
#include "reports/ArchiveSearch.h"

void ClientSearch::appendLine(ListLines& lines, qint64 position, StoredRecord<TSchedaCliente> record)
{
    ClientListLine::append(lines, position, record, Field::Note);
}

LoadedLines ClientSearch::run(const SearchCriteria& criteria)
{
    return ArchiveSearch::run<TSchedaCliente>(criteria, Fields, appendLine);
}
