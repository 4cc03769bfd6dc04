#pragma once

#include "reports/ListLines.h"
#include "storage/StoredRecord.h"
#include "storage/TSchedaAppuntamento.h"

// The line of an appointment in the status lists and in the appointment
// search's results: date, time, requested treatments, client, mobile number
// and amount in fixed-width columns, the amount last and unpadded.
namespace AppointmentLine {
// Appends the line of the stored appointment, built from its stored bytes.
void append(ListLines& lines, qint64 position, StoredRecord<TSchedaAppuntamento> record);
} // namespace AppointmentLine
