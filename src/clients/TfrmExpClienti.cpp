/*
 * Builds the client export screen: the grid is described once in the constructor, and each showing
 * reloads it from the client archive, with ClientExport::addCells turning each record into its
 * cells.
 */
#include "clients/TfrmExpClienti.h"

#include "clients/ClientExport.h"
#include "storage/TSchedaCliente.h"

TfrmExpClienti* frmExpClienti = nullptr;

TfrmExpClienti::TfrmExpClienti(QWidget* parent) : GridScreen(parent)
{
    Ui::TfrmExpClienti::setupUi(this);
    setUpGrid({QStringLiteral("ESPORTAZIONE IN EXCEL"), QStringLiteral("Clienti.xls"),
               QStringLiteral("Riepilogo Clienti"), ClientExport::columns(), Help::clientExport()});
}

void TfrmExpClienti::FormShow()
{
    loadGrid<TSchedaCliente>(nullptr, ClientExport::addCells);
}
