/*
 * Wires the client search screen. The constructor sets its pictures and result title and keeps the
 * result list sorted. It hands SearchScreen the criterion boxes, their matching controls, the
 * buttons, labels and panels, and ClientSearch::run, then connects the double-click that ends the
 * search.
 */
#include "clients/TfrmTrovaClienti.h"

#include "app/Look.h"
#include "clients/ChosenClient.h"
#include "clients/ClientSearch.h"

TfrmTrovaClienti* frmTrovaClienti = nullptr;

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* parent) : SearchScreen(parent)
{
    setupUi(this);
    Look::setPicture(imgSpiega, QStringLiteral("trova"));
    Look::setPicture(icoTrova01, QStringLiteral("cliente"));
    panContainer->setTitle(QStringLiteral("trova"), QStringLiteral("Riepilogo clienti in archivio"));
    panContainer->lstRecords->setSorted(true);
    // The ten eff controls follow the criterion boxes name for name, in the same order as
    // criteria().
    setUpSearch({criteria(),
                 {effCliente, effComuneRes, effPartitaIva, effCodFisc, effDocumento, effOccupazione, effProdotti,
                  effZona, effQuestioni, effNote},
                 btnCerca,
                 btnAnnulla,
                 lblAttendere,
                 lblConta,
                 panAvvio,
                 panContainer},
                ClientSearch::run);
    connect(panContainer->lstRecords, &QAbstractItemView::doubleClicked, this, &TfrmTrovaClienti::lstRecordsDblClick);
}

QList<QLineEdit*> TfrmTrovaClienti::criteria() const
{
    return {txtCliente,     txtComuneRes, txtPartitaIva, txtCodFisc,   txtDocumento,
            txtOccupazione, txtProdotti,  txtZona,       txtQuestioni, txtNote};
}

void TfrmTrovaClienti::lstRecordsDblClick()
{
    // The client is read again by the position its line remembers; whether or
    // not that succeeds, the search closes without a word.
    const qint64 position = panContainer->lstRecords->selectedPosition();
    // A caller other than the client card or the appointment card gets nothing, and the screen
    // closes anyway.
    if (caller() == Caller::Clients)
        ChosenClient::showOnCard(position);
    else if (caller() == Caller::Appointments)
        ChosenClient::copyContactsToAppointment(position);
    close();
}
