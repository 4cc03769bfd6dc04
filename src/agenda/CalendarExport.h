#pragma once

#include "storage/RecordFile.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

// The coming appointments as an iCalendar file (RFC 5545) that any calendar,
// a phone's included, imports or subscribes to: one event per appointment,
// starting at its date and time in Europe/Rome.
namespace CalendarExport {
struct Event
{
    // 1-based position of the appointment's record: with the archive's
    // identifier it makes the event's UID, the same at every export.
    qint64 position = 0;
    QDate date;
    // Invalid when the stored time is not "hh:mm": the event takes the whole day.
    QTime start;
    QString client;
    QString treatments;
    QString details;
    QString beautician;
    QString phone;
    QString mobile;
    QString notes;
};

// The appointments not fulfilled (flag "No") dated today or later, in file
// order; only those of beautician (trimmed, case-folded) unless it is empty.
// Records whose date is not "dd/mm/yyyy" are passed over.
RecordFile::Result<QList<Event>> coming(const QDate& today, const QString& beautician = QString());
// The beauticians of events, each once (the first spelling met), in
// alphabetical order; the empty name is not one.
QStringList beauticians(const QList<Event>& events);

// The whole file: the calendar, the Europe/Rome time zone, then one event per
// entry lasting minutes, stamped with exported (any time zone).
QByteArray document(const QList<Event>& events, const QString& archiveId, int minutes, const QDateTime& exported);
// "Appuntamenti.ics", or "Appuntamenti_<beautician>.ics" with the characters
// a file name cannot hold replaced by "_".
QString fileName(const QString& beautician = QString());
// Writes bytes to path in one piece: the old file stays whole until the new
// one is complete. An error text, empty on success.
QString save(const QString& path, const QByteArray& bytes);
} // namespace CalendarExport
