/*
 * Maps the four listed Caller values to short lowercase tags; any other value falls through the
 * switch to an empty string.
 */
#include "app/Caller.h"

QString callerTag(Caller caller)
{
    switch (caller) {
    case Caller::Clients:
        return QStringLiteral("clienti");
    case Caller::Appointments:
        return QStringLiteral("scadenze");
    case Caller::Date:
        return QStringLiteral("data");
    case Caller::Takings:
        return QStringLiteral("incassi");
    }
    return {};
}
