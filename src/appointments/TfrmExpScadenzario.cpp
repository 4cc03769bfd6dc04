/*
 * Export screen that lists appointments in a grid for saving as the Excel summary file; title,
 * file name, sheet name, columns and help are fixed once at construction.
 */
#include "appointments/TfrmExpScadenzario.h"

#include "appointments/AppointmentGrid.h"
#include "storage/TSchedaAppuntamento.h"

TfrmExpScadenzario* frmExpScadenzario = nullptr;

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* parent) : GridScreen(parent)
{
    Ui::TfrmExpScadenzario::setupUi(this);
    setUpGrid({QStringLiteral("ESPORTAZIONE IN EXCEL"), QStringLiteral("Riepilogo_Appuntamenti.xls"),
               QStringLiteral("Riepilogo Appuntamenti"), AppointmentGrid::columns(130), Help::appointmentExport()});
}

void TfrmExpScadenzario::FormShow()
{
    // The grid is filled each time the screen is shown, so it reflects the archive as it stands
    // when the screen opens.
    loadGrid<TSchedaAppuntamento>(nullptr, AppointmentGrid::addCells);
}
