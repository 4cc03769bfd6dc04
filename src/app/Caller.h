#pragma once

#include <QString>

// Who opened a modal screen that serves several callers. The screen's hidden
// lblMemory shows the caller's tag.
enum class Caller {
    Clients,      // the client card: "clienti"
    Appointments, // the appointment card: "scadenze"
    Date,         // the appointment card's date field: "data"
    Takings,      // the takings screen's period: "incassi"
};
QString callerTag(Caller caller);
