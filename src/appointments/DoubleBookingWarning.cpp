/*
 * Turns the clashes DoubleBooking finds for the card's appointment into a yes/no question before a
 * save. The booking is read straight from the card's fields and the window comes from the salon
 * settings. When the archive cannot be read or nothing clashes, the save goes ahead without
 * asking.
 */
#include "appointments/DoubleBookingWarning.h"

#include "app/Messages.h"
#include "app/SalonSettings.h"
#include "app/Text.h"
#include "appointments/DoubleBooking.h"
#include "appointments/TfrmArchivio_Scadenze.h"

namespace {
// More lines would hide the question below the list.
const int kListed = 5;

// The beautician and date are passed already trimmed.
QString question(const QString& beautician, const QString& date, const QList<DoubleBooking::Clash>& clashes)
{
    QString text = QStringLiteral("Attenzione: l'estetista %1 ha gi\u00E0 un appuntamento vicino a quest'ora il "
                                  "giorno %2:\r\n")
                       .arg(beautician, date);
    // At most kListed clashes are written out, one per line, each as time, client and treatments.
    for (qsizetype i = 0; i < qMin<qsizetype>(kListed, clashes.size()); ++i) {
        const DoubleBooking::Clash& clash = clashes.at(i);
        text += QStringLiteral("\r\nore %1 - %2 - %3").arg(clash.time, clash.client, clash.treatments);
    }
    // Negative or zero when all were listed. With 7 clashes, 5 are listed and "e altri 2
    // appuntamenti." follows; with 6, "e un altro appuntamento.".
    const qsizetype more = clashes.size() - kListed;
    if (more == 1)
        text += QStringLiteral("\r\ne un altro appuntamento.");
    else if (more > 1)
        text += QStringLiteral("\r\ne altri %1 appuntamenti.").arg(more);
    return text + QStringLiteral("\r\n\r\nSi vuole salvare la scheda comunque?");
}
} // namespace

bool DoubleBookingWarning::allowsSave(TfrmArchivio_Scadenze& card)
{
    // A card with no stored position is a new appointment, position 0, so no record is skipped as
    // its own.
    const DoubleBooking::Booking booking{card.session().position().value_or(0), card.txtData->text(),
                                         card.txtOreApp->currentText(), card.txtMinutiApp->currentText(),
                                         card.txtTipologia->text()};
    const auto clashes = DoubleBooking::find(booking, SalonSettings::doubleBookingWindowMinutes());
    // A failed read also lets the save go ahead: the save reports the failure itself.
    if (!clashes || (*clashes).isEmpty())
        return true;
    if (Messages::confirm(&card, question(Text::trim(booking.beautician), Text::trim(booking.date), *clashes)))
        return true;
    // Putting focus on the hours invites the user to choose another time.
    card.txtOreApp->setFocus(Qt::OtherFocusReason);
    return false;
}
