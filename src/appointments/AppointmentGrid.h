#pragma once

#include "reports/GridColumn.h"
#include "storage/StoredRecord.h"
#include "storage/TSchedaAppuntamento.h"

#include <QList>

class GridCells;

// The appointment columns shared by the archive export and the agenda's grids,
// from "Data appuntamento" to "Note". Values are shown as stored.
namespace AppointmentGrid {
// The grids differ only in the width of the date column.
QList<GridColumn> columns(int dateWidth);
// Adds the cells of a stored appointment, trimmed.
void addCells(StoredRecord<TSchedaAppuntamento> record, GridCells& cells);
} // namespace AppointmentGrid
