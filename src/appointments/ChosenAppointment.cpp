/*
 * Shows a chosen stored record on the appointment card when it is open.
 */
#include "appointments/ChosenAppointment.h"

#include "appointments/TfrmArchivio_Scadenze.h"

bool ChosenAppointment::showOnCard(qint64 position)
{
    // False when no card exists or the card cannot show that position.
    return frmArchivio_Scadenze && frmArchivio_Scadenze->showStored(position);
}
