/*
 * Builds the agenda's text list of imminent appointments. A single scan of the appointment file
 * uses the unfulfilled sieve and the imminent rule. It then formats each passing record into fixed
 * columns, taking every cell directly from the stored bytes.
 */
#include "agenda/AgendaList.h"

#include "agenda/AgendaSelection.h"
#include "reports/ListLine.h"
#include "storage/RecordFile.h"
#include "storage/TSchedaAppuntamento.h"

ListLines AgendaList::imminentLines(const QDate& today)
{
    const AgendaSelection::Rule imminent = AgendaSelection::imminent(today);
    ListLines lines;
    // The callback returns true to keep scanning. Positions are the 0-based file index plus one,
    // so the first record is "ID 1".
    RecordFile::forEach<TSchedaAppuntamento>(TSchedaAppuntamento::fileName(), AgendaSelection::unfulfilled, imminent,
                                             [&](qint64 index, StoredRecord<TSchedaAppuntamento> record) {
                                                 appendLine(lines, index + 1, record);
                                                 return true;
                                             });
    return lines;
}

const ListLine::Layout& AgendaList::columns()
{
    // Widths are in characters. The key and the amount are not padded, so the amount ends each
    // line without trailing spaces.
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
    // The key's bytes live in the returned StoredKey, which must outlive the call below that reads
    // its view.
    const AgendaSelection::StoredKey key = AgendaSelection::sortKey(record);
    lines.appendStored(position, columns(),
                       {key.view(), record.stored(Field::Data), record.stored(Field::Ora),
                        record.stored(Field::Contatto), record.stored(Field::Cel), record.stored(Field::Causale),
                        record.stored(Field::Importo)});
}
