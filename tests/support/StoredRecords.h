#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// Hand-built records of the three archives. The offsets of the stored formats
// are written out here, so that the tests compare the program's bytes with the
// formats and not with the program's own encoder.

// A record of size zeros with, at each offset, the field's length byte and its
// Windows-1252 bytes exactly as given (spaces included).
QByteArray countedRecord(int size, const QList<QPair<int, QByteArray>>& fields);

// The bytes of an archive made of the records given, in that order.
QByteArray archiveOf(const QList<QByteArray>& records);

// The two flag values.
const QByteArray yes("S\xEC", 2);
const QByteArray no("No");

// "Contatti.pro".
namespace StoredClient {
constexpr int Size = 3372;
enum Offset {
    Cliente = 0,
    DataNasc = 51,
    ComuneNasc = 82,
    ProvNasc = 133,
    Sesso = 136,
    Recapito = 138,
    IndirizzoRes = 189,
    ProvRes = 240,
    ComuneRes = 243,
    CapRes = 294,
    Estremi = 300,
    TelCasa = 551,
    TelUff = 582,
    TelCel = 613,
    Fax = 644,
    Email = 675,
    CodFisc = 726,
    Carta = 743,
    ScadeCarta = 774,
    PartitaIva = 805,
    Iban = 817,
    Documento = 845,
    Occupazione = 966,
    Civile = 1017,
    Titoli = 1068,
    Prodotti = 1189,
    Zona = 1310,
    Questioni = 1361,
    Note = 1612,
    Ricontatta = 1863,
    File01 = 1866,
    File02 = 2117,
    File03 = 2368,
    Desc01 = 2619,
    Desc02 = 2870,
    Desc03 = 3121,
};
using ::no;
using ::yes;
QByteArray record(const QList<QPair<Offset, QByteArray>>& fields);
} // namespace StoredClient

// "Archivio_Appuntamenti.pro".
namespace StoredAppointment {
constexpr int Size = 1265;
enum Offset {
    Data = 0,
    OreApp = 11,
    MinutiApp = 14,
    Ora = 17,
    Avviso = 23,
    Tipologia = 27,
    Causale = 78,
    Dettagli = 329,
    Contatto = 580,
    Tel = 631,
    Cel = 662,
    Email = 693,
    Luogo = 744,
    Importo = 995,
    Note = 1011,
    Ottemperata = 1262,
};
using ::no;
using ::yes;
QByteArray record(const QList<QPair<Offset, QByteArray>>& fields);
// A plain stored appointment for client name (navigation fixtures).
QByteArray named(const QByteArray& name);
} // namespace StoredAppointment

// A client's "Trattamenti_Cliente_<position>.pro".
namespace StoredTreatment {
constexpr int Size = 113;
struct Service
{
    QByteArray data, ora, trattamenti, estetista, importo;
};
QByteArray record(const Service& service);
} // namespace StoredTreatment
