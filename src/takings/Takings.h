#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The salon's takings over a period, from its two sources, which are never
// added together since the same visit may be in both: the fulfilled
// appointments of the appointment archive (their Importo, on their date) and
// every client's treatments history (each service's Importo, on its date).
// Amounts are summed in whole cents, exactly; an amount that does not read
// as a number is counted apart and listed, never taken as zero.
namespace Takings {
struct Figure
{
    qint64 count = 0;
    qint64 cents = 0;
};

// One line of a breakdown: a month, a beautician or a payment method, with
// what each source holds for it.
struct Group
{
    QString name;
    Figure appointments;
    Figure treatments;
};

// An amount, or a date, that could not be read.
struct Unreadable
{
    // "Archivio_Appuntamenti.pro" or a client's treatments file.
    QString file;
    // 1-based position of the record in its file.
    qint64 position = 0;
    QString date;
    QString amount;
};

struct Summary
{
    QDate from;
    QDate to;
    Figure appointments;
    Figure treatments;
    // Every month of the period, in order, even those without takings.
    QList<Group> months;
    // By beautician and by payment method: names trimmed and compared
    // without case, each shown in its most used spelling, in name order.
    QList<Group> beauticians;
    QList<Group> payments;
    // Unreadable amounts, and dates, of the records that would count.
    qint64 unreadableCount = 0;
    // The first of them, in file order, up to a limit.
    QList<Unreadable> unreadable;
    // Why a file could not be read to its end (the figures read before stay).
    QString error;
};

// One line of the tables the screen shows, prints and exports: the period's
// totals, then each month, each beautician and each payment method (which
// only the appointments record).
struct Row
{
    QString section;
    QString name;
    Figure appointments;
    Figure treatments;
    bool hasTreatments = true;
};
QList<Row> rows(const Summary& summary);
// "€ 1250,50": an amount as the treatments history shows its total.
QString euro(qint64 cents);
// The printed summary, in columns for a fixed-pitch font: the period, the
// table of rows(), then the unreadable amounts.
QStringList reportLines(const Summary& summary);

// The takings from from to to, both included, of the archives in the data folder.
Summary compute(const QDate& from, const QDate& to);

// How many unreadable records are listed one by one.
constexpr int UnreadableListed = 1000;

// The periods of the screen's buttons.
struct Period
{
    QDate from;
    QDate to;
};
Period thisMonth(const QDate& today);
Period lastMonth(const QDate& today);
Period thisYear(const QDate& today);

// "Maggio 2024".
QString monthName(int year, int month);
// The average of a figure in cents, half a cent away from zero; 0 for no items.
qint64 averageCents(const Figure& figure);
// The name shown for a beautician or payment method left empty.
QString unnamed();
} // namespace Takings
