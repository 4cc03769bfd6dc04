/*
 * Maps each Field of the appointment record to its QString member through kMembers. operator[]
 * indexes that table by the field's number, so its order must follow the Field enum and Layout.
 * encode() and decode() pass the same table to RecordCodec, so a new field goes into the enum,
 * Layout and this table together.
 */
#include "storage/TSchedaAppuntamento.h"

#include "storage/RecordCodec.h"

namespace {
constexpr RecordCodec::Members<TSchedaAppuntamento> kMembers = {
    &TSchedaAppuntamento::Data,        &TSchedaAppuntamento::OreApp,   &TSchedaAppuntamento::MinutiApp,
    &TSchedaAppuntamento::Ora,         &TSchedaAppuntamento::Avviso,   &TSchedaAppuntamento::Tipologia,
    &TSchedaAppuntamento::Causale,     &TSchedaAppuntamento::Dettagli, &TSchedaAppuntamento::Contatto,
    &TSchedaAppuntamento::Tel,         &TSchedaAppuntamento::Cel,      &TSchedaAppuntamento::Email,
    &TSchedaAppuntamento::Luogo,       &TSchedaAppuntamento::Importo,  &TSchedaAppuntamento::Note,
    &TSchedaAppuntamento::Ottemperata,
};
} // namespace

QString& TSchedaAppuntamento::operator[](Field field)
{
    return this->*kMembers[static_cast<int>(field)];
}

const QString& TSchedaAppuntamento::operator[](Field field) const
{
    return this->*kMembers[static_cast<int>(field)];
}

QByteArray TSchedaAppuntamento::encode() const
{
    return RecordCodec::encode(*this, kMembers);
}

TSchedaAppuntamento TSchedaAppuntamento::decode(const char* record)
{
    return RecordCodec::decode<TSchedaAppuntamento>(record, kMembers);
}
