#pragma once

#include "storage/RecordFile.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

// The reminders the salon sends on a working day for the appointments of the
// next one, and the marks that say which were sent. The marks live in a small
// file of their own in the data folder, so every workstation sharing the
// folder sees them; the appointment archive is never touched.
namespace Reminders {
// The days whose appointments today's reminders are for: from tomorrow to the
// next day the salon is open (closedDays as Qt::DayOfWeek values), both
// included; so on a Saturday before a closed Sunday, Sunday and Monday. With
// every day closed, tomorrow alone.
QList<QDate> days(const QDate& today, const QList<int>& closedDays);

struct Reminder
{
    // 1-based position of the appointment's record.
    qint64 position = 0;
    // As stored, trimmed: the date "dd/mm/yyyy" and the time "hh:mm".
    QString date;
    QString time;
    QString client;
    QString beautician;
    QString treatments;
    QString mobile;
};

// The appointments not fulfilled (flag "No") on days, in date and time order
// (the agenda's order), then in file order.
RecordFile::Result<QList<Reminder>> due(const QList<QDate>& days);

// Whether a WhatsApp link can go to mobile: nothing but digits, blanks, "+",
// "-", "." and "/", with at least six digits.
bool usableMobile(const QString& mobile);

// The name of the marks file in the data folder.
QString marksFileName();
// The mark of a reminder: its appointment's position, date and time, so that
// an appointment moved to another day or time is no longer marked.
QString markOf(const Reminder& reminder);
// The marks in the file; none when it is missing or unreadable.
QSet<QString> marks();
// Adds the mark of reminder. Under the file's lock it reads the marks again
// (another workstation may have added some), drops those of days before
// today, and replaces the file in one piece. An error text, empty on success.
QString mark(const Reminder& reminder, const QDate& today);
} // namespace Reminders
