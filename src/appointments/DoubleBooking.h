#pragma once

#include "storage/RecordFile.h"

#include <QList>
#include <QString>

// Two appointments of one beautician that start too close together on the
// same day. The appointment card looks for them before it saves, so that the
// receptionist notices a double booking while the client is still there.
namespace DoubleBooking {
// The appointment about to be saved, as the card holds it.
struct Booking
{
    // 1-based position of its record; 0 for a new appointment.
    qint64 position = 0;
    QString date;       // "dd/mm/yyyy"
    QString hours;      // "00" to "23"
    QString minutes;    // "00" to "59"
    QString beautician; // compared trimmed and case-folded
};

// A stored appointment that clashes with the booking.
struct Clash
{
    qint64 position = 0;
    QString time;
    QString client;
    QString treatments;
};

// The stored appointments that are not fulfilled (flag "No"), have the
// booking's beautician and date, and start less than windowMinutes before or
// after it, in time order, then file order. The booking's own record is not
// one of them. Nothing clashes with a booking without a beautician, a valid
// date or a valid time, nor when windowMinutes is 0 or less; stored records
// whose date or time is not valid are passed over. A failure to read the
// archive comes back as its error text.
RecordFile::Result<QList<Clash>> find(const Booking& booking, int windowMinutes);
} // namespace DoubleBooking
