/*
 * Holds the archive message texts shared by the record-editing screens, each sent through Messages
 * with the card as its parent, and the shell hand-off behind the cards' e-mail button.
 */
#include "app/RecordCard.h"

#include "app/Messages.h"
#include "app/TMisc.h"
#include "app/Text.h"

QString CardMessages::archiveFailureText()
{
    // The "\n\r" pairs put a blank line between the warning and the advice about write privileges.
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                          "possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

void CardMessages::archiveFailure() const
{
    Messages::error(m_card, archiveFailureText());
}

void CardMessages::emptyArchive() const
{
    Messages::information(m_card, QStringLiteral("L'archivio non contiene nessuna scheda."));
}

void CardMessages::saved(bool appended) const
{
    // true picks the text for a card just inserted; false the one for changes rewritten over the
    // stored card.
    Messages::information(m_card, appended ? QStringLiteral("La scheda corrente è stata inserita in archivio.")
                                           : QStringLiteral("Le modifiche apportate alla scheda corrente sono "
                                                            "state salvate in archivio."));
}

void CardMessages::duplicateRefused() const
{
    Messages::warning(m_card, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                             "che questa è stata inserita in archivio."));
}

void CardMessages::duplicated() const
{
    Messages::information(m_card, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                                 "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda "
                                                 "in archivio."));
}

void openMailTo(const QString& address)
{
    TMisc::Open(QLatin1String("\"mailto:") + Text::trim(address) + QLatin1Char('"'));
}
