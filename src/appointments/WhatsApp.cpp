/*
 * Builds the Italian confirmation and reminder messages for an appointment, and the WhatsApp Web
 * address that carries one of them to a number. Both messages share one sentence and differ only
 * in the opening words; the confirmation joins separate hours and minutes with a colon, while the
 * reminder takes a ready time. The address is the configured service with the path "/send" and two
 * percent-encoded query items, phone and text.
 */
#include "appointments/WhatsApp.h"

#include "app/Settings.h"
#include "app/Text.h"

#include <QUrl>
#include <QUrlQuery>

namespace {
QString appointmentText(const QString& opening, const QString& time, const QString& date)
{
    // Only the date is trimmed here; each caller trims the time before passing it in.
    return opening + QStringLiteral(" l'appuntamento presso il nostro centro estetico alle ore ") + time +
           QStringLiteral(" del giorno ") + Text::trim(date);
}

// Every character but the unreserved ones is escaped, "+" included: the
// service reads a bare "+" in a query as a blank.
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString WhatsApp::confirmationText(const QString& hours, const QString& minutes, const QString& date)
{
    // For example, hours " 9" and minutes "30 " make the time "9:30".
    return appointmentText(QStringLiteral("Gentile Cliente, le confermiamo"),
                           Text::trim(hours) + QLatin1Char(':') + Text::trim(minutes), date);
}

QString WhatsApp::reminderText(const QString& time, const QString& date)
{
    return appointmentText(QStringLiteral("Gentile Cliente, le ricordiamo"), Text::trim(time), date);
}

QString WhatsApp::sendAddress(const QString& number, const QString& text)
{
    QUrl address(Settings::whatsAppService());
    address.setPath(QStringLiteral("/send"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("phone"), encoded(Text::trim(number)));
    query.addQueryItem(QStringLiteral("text"), encoded(text));
    address.setQuery(query);
    // Returned fully encoded, so the address can be opened as it stands.
    return address.toString(QUrl::FullyEncoded);
}

QString WhatsApp::reminderAddress(const QString& number, const QString& time, const QString& date)
{
    return sendAddress(number, reminderText(time, date));
}
