/*
 * Builds raw record bytes for the tests by writing each field's count byte and text at its offset
 * in a zero-filled buffer of the format's size. An archive is those buffers laid end to end.
 */
#include "StoredRecords.h"

QByteArray countedRecord(int size, const QList<QPair<int, QByteArray>>& fields)
{
    QByteArray bytes(size, '\0');
    for (const auto& [offset, text] : fields) {
        // The count is a single byte, so char() keeps only the low eight bits of the size. Fields
        // are written in list order, so a later field overlapping an earlier one overwrites it.
        bytes[offset] = char(text.size());
        bytes.replace(offset + 1, text.size(), text);
    }
    return bytes;
}

QByteArray archiveOf(const QList<QByteArray>& records)
{
    QByteArray bytes;
    for (const QByteArray& record : records)
        bytes += record;
    return bytes;
}

namespace {
// Turns a namespace's Offset enumerators into plain ints, so StoredClient and StoredAppointment
// can both use countedRecord().
template <class Offset> QList<QPair<int, QByteArray>> atOffsets(const QList<QPair<Offset, QByteArray>>& fields)
{
    QList<QPair<int, QByteArray>> list;
    for (const auto& [offset, text] : fields)
        list.append({int(offset), text});
    return list;
}
} // namespace

QByteArray StoredClient::record(const QList<QPair<Offset, QByteArray>>& fields)
{
    return countedRecord(Size, atOffsets(fields));
}

QByteArray StoredAppointment::record(const QList<QPair<Offset, QByteArray>>& fields)
{
    return countedRecord(Size, atOffsets(fields));
}

QByteArray StoredAppointment::named(const QByteArray& name)
{
    return record({{Data, "12/05/2024"},
                   {OreApp, "10"},
                   {MinutiApp, "30"},
                   {Ora, "10:30"},
                   {Avviso, "2"},
                   {Causale, "Manicure"},
                   {Contatto, name},
                   {Cel, "3331234567"},
                   {Importo, "25,00"},
                   {Ottemperata, no}});
}

QByteArray StoredTreatment::record(const Service& service)
{
    // Treatments have no Offset enum, so the five field offsets within the 113 bytes are written
    // here directly.
    return countedRecord(Size, {{0, service.data},
                                {11, service.ora},
                                {17, service.trattamenti},
                                {68, service.estetista},
                                {97, service.importo}});
}
