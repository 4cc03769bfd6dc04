/*
 * Lets other screens act on a client chosen by its archive position: show it on the open client
 * card, or copy its contacts into the open appointment screen. Both return false when their target
 * screen is not open.
 */
#include "clients/ChosenClient.h"

#include "app/RecordArchive.h"
#include "appointments/TfrmArchivio_Scadenze.h"
#include "clients/TfrmClienti.h"
#include "storage/TSchedaCliente.h"

bool ChosenClient::showOnCard(qint64 position)
{
    return frmClienti && frmClienti->showStored(position);
}

bool ChosenClient::copyContactsToAppointment(qint64 position)
{
    if (!frmArchivio_Scadenze)
        return false;
    // A position that cannot be read gives an empty result and leaves the appointment fields
    // untouched.
    const auto client = RecordArchive<TSchedaCliente>(TSchedaCliente::fileName()).read(position);
    if (!client)
        return false;
    // Decoded fields are already trimmed.
    frmArchivio_Scadenze->txtContatto->setText((*client).Cliente);
    frmArchivio_Scadenze->txtTel->setText((*client).Recapito);
    frmArchivio_Scadenze->txtCel->setText((*client).TelCel);
    frmArchivio_Scadenze->txtEmail->setText((*client).Email);
    frmArchivio_Scadenze->txtLuogo->setText((*client).Estremi);
    return true;
}
