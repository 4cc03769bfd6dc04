/*
 * Sets up the appointment search by handing SearchScreen its criterion boxes, their captions,
 * buttons and panels, with AppointmentSearch::run doing the search and filling the result list. A
 * double-click on a result closes the screen, first showing that appointment on the card when the
 * card opened the search.
 */
#include "appointments/TfrmTrovaScadenze.h"

#include "app/Look.h"
#include "appointments/AppointmentSearch.h"
#include "appointments/ChosenAppointment.h"

TfrmTrovaScadenze* frmTrovaScadenze = nullptr;

TfrmTrovaScadenze::TfrmTrovaScadenze(QWidget* parent) : SearchScreen(parent)
{
    setupUi(this);
    Look::setPicture(imgSpiega, QStringLiteral("trova"));
    Look::setPicture(imgTrova01, QStringLiteral("freccia"));
    panContainer->setTitle(QStringLiteral("trova"), QStringLiteral("Riepilogo appuntamenti in archivio"));
    setUpSearch({criteria(),
                 {effCampo01, effCampo02, effCampo09, effCampo10, effCampo05, effCampo06, effCampo07, effCampo08,
                  effCampo03, effCampo04},
                 btnCerca,
                 btnAnnulla,
                 lblAttendere,
                 lblConta,
                 panAvvio,
                 panContainer},
                AppointmentSearch::run);
    connect(panContainer->lstRecords, &QAbstractItemView::doubleClicked, this, &TfrmTrovaScadenze::lstRecordsDblClick);
}

QList<QLineEdit*> TfrmTrovaScadenze::criteria() const
{
    // Reordering this list changes which field each box searches, since the order has to follow
    // AppointmentSearch::Fields.
    return {txtData, txtOra, txtTipologia, txtCausale, txtDettagli, txtContatto, txtTel, txtCel, txtLuogo, txtNote};
}

void TfrmTrovaScadenze::lstRecordsDblClick()
{
    // Opened from anywhere else, a double-click only closes the search.
    if (caller() == Caller::Appointments)
        ChosenAppointment::showOnCard(panContainer->lstRecords->selectedPosition());
    // Closes in both cases, so a double-click always ends the search.
    close();
}
