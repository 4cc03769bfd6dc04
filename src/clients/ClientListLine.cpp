#include "clients/ClientListLine.h"

using Field = TSchedaCliente::Field;

void ClientListLine::append(ListLines& lines, qint64 position, StoredRecord<TSchedaCliente> record, Field last)
{
    // Each pair is a prefix and a width: the name in 26, the telephone after "  Tel. " in 15, the
    // occupation in 25, the products in 30, and the last field unpadded.
    static const ListLine::Layout columns{
        {"", 26}, {"  Tel. ", 15}, {"  ", 25}, {"  Prod. ", 30}, {"  ", ListLine::Unpadded}};
    lines.appendStored(position, columns,
                       {record.stored(Field::Cliente), record.stored(Field::Recapito),
                        record.stored(Field::Occupazione), record.stored(Field::Prodotti), record.stored(last)});
}
