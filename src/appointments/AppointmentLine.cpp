/*
 * Builds one fixed-width list line from the appointment's stored bytes, without decoding them.
 */
#include "appointments/AppointmentLine.h"

void AppointmentLine::append(ListLines& lines, qint64 position, StoredRecord<TSchedaAppuntamento> record)
{
    using Field = TSchedaAppuntamento::Field;
    // Built once: each entry is a label and the width its value is padded to; the amount comes
    // last, after the euro sign, with no padding. The values below go in the same order.
    static const ListLine::Layout columns{{"Data: ", 10},  {"  Ora: ", 5},
                                          {"  ", 42},      {"  Cliente: ", 30},
                                          {"  Cel. ", 14}, {"  Importo: " CP1252_EURO " ", ListLine::Unpadded}};
    lines.appendStored(position, columns,
                       {record.stored(Field::Data), record.stored(Field::Ora), record.stored(Field::Causale),
                        record.stored(Field::Contatto), record.stored(Field::Cel), record.stored(Field::Importo)});
}
