/*
 * Builds the thirteen appointment columns and fills a row's cells in the same order, so column i
 * of columns() always receives the i-th field added by addCells().
 */
#include "appointments/AppointmentGrid.h"

#include "reports/GridRows.h"

QList<GridColumn> AppointmentGrid::columns(int dateWidth)
{
    // Each entry gives a header text and width, then a second header text and width; only the
    // first width of the date column varies, taken from the caller.
    return {
        {QStringLiteral("Data appuntamento"), dateWidth, QStringLiteral("Data appuntamento"), 180},
        {QStringLiteral("Ora"), 100, QStringLiteral("Ora"), 150},
        {QStringLiteral("Estetista"), 200, QStringLiteral("Estetista"), 280},
        {QStringLiteral("Trattamenti richiesti"), 300, QStringLiteral("Trattamenti richiesti"), 400},
        {QStringLiteral("Dettagli"), 300, QStringLiteral("Dettagli"), 400},
        {QStringLiteral("Cliente"), 250, QStringLiteral("Cliente"), 300},
        {QStringLiteral("Telefono"), 150, QStringLiteral("Telefono"), 200},
        {QStringLiteral("Cellulare"), 150, QStringLiteral("Cellulare"), 200},
        {QStringLiteral("E-mail"), 200, QStringLiteral("E-mail"), 250},
        {QStringLiteral("Modalit\u00E0 di pagamento"), 250, QStringLiteral("Modalit\u00E0 di pagamento"), 300},
        {QStringLiteral("Importo"), 180, QStringLiteral("Importo"), 200},
        {QStringLiteral("Impegno assolto"), 150, QStringLiteral("Impegno assolto"), 200},
        {QStringLiteral("Note"), 300, QStringLiteral("Note"), 400},
    };
}

void AppointmentGrid::addCells(StoredRecord<TSchedaAppuntamento> record, GridCells& cells)
{
    using Field = TSchedaAppuntamento::Field;
    // The order must match columns(): Tipologia fills "Estetista", Causale "Trattamenti
    // richiesti", Contatto "Cliente", Luogo "Modalità di pagamento", Ottemperata "Impegno
    // assolto". Reordering either list shifts every cell under the wrong header.
    for (const Field field :
         {Field::Data, Field::Ora, Field::Tipologia, Field::Causale, Field::Dettagli, Field::Contatto, Field::Tel,
          Field::Cel, Field::Email, Field::Luogo, Field::Importo, Field::Ottemperata, Field::Note})
        cells.add(record.trimmed(field));
}
