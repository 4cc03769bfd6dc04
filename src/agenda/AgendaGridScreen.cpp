/*
 * The agenda's appointment grid. It shows the appointment columns plus a key column and fills a
 * row per record from the current selection. After a successful load it sorts on that key, so the
 * rows read in date and time order.
 */
#include "agenda/AgendaGridScreen.h"

#include "agenda/TfrmAgenda.h"
#include "appointments/AppointmentGrid.h"
#include "storage/TSchedaAppuntamento.h"

namespace {
// Sorting puts rows in date and time order only while this is the index of the appended key
// column.
const int kKeyColumn = 14;
} // namespace

AgendaGridScreen::AgendaGridScreen(QWidget* parent) : GridScreen(parent) {}

void AgendaGridScreen::setUpAgendaGrid(const QString& logo, const QString& fileName, const QString& sheetName)
{
    QList<GridColumn> columns = AppointmentGrid::columns(140);
    columns.append({QStringLiteral("Codice univoco"), 150, QStringLiteral("Codice univoco"), 150});
    setUpGrid({logo, fileName, sheetName, columns, Help::grids()});
}

QDate AgendaGridScreen::calendarDate()
{
    return frmAgenda->calAppuntamenti->selectedDate();
}

void AgendaGridScreen::FormShow()
{
    // Each row ends with the record's sort key, built from its stored bytes.
    const bool loaded =
        loadGrid<TSchedaAppuntamento>(selection(), [](StoredRecord<TSchedaAppuntamento> record, GridCells& cells) {
            AppointmentGrid::addCells(record, cells);
            cells.add(AgendaSelection::sortKey(record).view());
        });
    if (loaded)
        sortGrid(kKeyColumn);
}
