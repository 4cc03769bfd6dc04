/*
 * Works out which days today's reminders cover, gathers the unfulfilled appointments on those days
 * through RecordFile::forEach with the agenda's filter and sort key, and keeps the sent marks in a
 * text file with one mark per line. A mark is the position, date and time joined by tabs. marks()
 * reads the file without a lock, while mark() takes a lock file beside it, rereads the file,
 * prunes it and rewrites it whole with QSaveFile.
 */
#include "agenda/Reminders.h"

#include "agenda/AgendaSelection.h"
#include "app/DataFolder.h"
#include "app/Text.h"
#include "storage/TSchedaAppuntamento.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>

namespace {
using Field = TSchedaAppuntamento::Field;
using Appointment = StoredRecord<TSchedaAppuntamento>;
// Splits a mark into position, date and time; mark() reads the date back as the second
// tab-separated piece.
const QLatin1Char kSeparator('\t');
// Long enough for another workstation to finish writing the small file.
const int kLockWaitMs = 5000;

// A stored text in a mark stays on its line and in its column.
QString markPiece(const QString& text)
{
    // Tabs and line breaks become blanks: a tab would push the date out of the second piece, and a
    // line break would split the mark across two lines of the file.
    QString piece = text;
    for (QChar& c : piece)
        if (c == kSeparator || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return piece;
}

// One mark per non-empty line, so a trailing newline adds nothing; duplicate lines collapse in the
// set.
QSet<QString> readMarks(const QString& path)
{
    QSet<QString> read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (!line.isEmpty())
            read.insert(QString::fromUtf8(line));
    return read;
}
} // namespace

QList<QDate> Reminders::days(const QDate& today, const QList<int>& closedDays)
{
    QList<QDate> chosen;
    // Example: on a Saturday with closedDays {7}, ahead 1 is Sunday, which is closed, so it is
    // kept and the loop goes on; ahead 2 is Monday, which is open, so the list is Sunday and
    // Monday.
    for (int ahead = 1; ahead <= 7; ++ahead) {
        const QDate day = today.addDays(ahead);
        chosen.append(day);
        if (!closedDays.contains(day.dayOfWeek()))
            return chosen;
    }
    return {today.addDays(1)};
}

RecordFile::Result<QList<Reminders::Reminder>> Reminders::due(const QList<QDate>& days)
{
    // The days in the stored "dd/mm/yyyy" form, as bytes, so that record.is can match each
    // record's date field against them.
    QList<QByteArray> dates;
    for (const QDate& day : days)
        dates.append(Text::formatDate(day).toLatin1());
    struct Found
    {
        AgendaSelection::StoredKey key;
        Reminder reminder;
    };
    QList<Found> found;
    const auto onTheDays = [&dates](Appointment record) {
        return std::any_of(dates.cbegin(), dates.cend(),
                           [record](const QByteArray& day) { return record.is(Field::Data, day); });
    };
    const RecordFile::Status status = RecordFile::forEach<TSchedaAppuntamento>(
        TSchedaAppuntamento::fileName(), AgendaSelection::unfulfilled, onTheDays,
        [&](qint64 index, Appointment record) {
            const auto load = [record](Field field) { return record.text(field); };
            found.append({AgendaSelection::sortKey(record),
                          {index + 1, load(Field::Data), load(Field::Ora), load(Field::Contatto),
                           load(Field::Tipologia), load(Field::Causale), load(Field::Cel)}});
            return true;
        });
    RecordFile::Result<QList<Reminder>> result;
    // A failed read returns the error alone, not the reminders found before it.
    if (!status) {
        result.error = status.error;
        return result;
    }
    // stable_sort keeps file order among records with equal sort keys.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.key.view() < b.key.view(); });
    // The value is set even when nothing was found, which is how an empty success differs from a
    // failure.
    result.value.emplace();
    for (const Found& f : std::as_const(found))
        result.value->append(f.reminder);
    return result;
}

bool Reminders::usableMobile(const QString& mobile)
{
    int digits = 0;
    // Example: "+39 333-12.34" has nine digits and only allowed signs, so it is usable; a blank
    // text, or "333 abc", is not.
    for (const QChar c : Text::trim(mobile)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (!QStringLiteral(" +-./").contains(c))
            return false;
    }
    return digits >= 6;
}

QString Reminders::marksFileName()
{
    return QStringLiteral("Promemoria_Inviati.txt");
}

QString Reminders::markOf(const Reminder& reminder)
{
    return QString::number(reminder.position) + kSeparator + markPiece(reminder.date) + kSeparator +
           markPiece(reminder.time);
}

QSet<QString> Reminders::marks()
{
    return readMarks(DataFolder::filePath(marksFileName()));
}

QString Reminders::mark(const Reminder& reminder, const QDate& today)
{
    const QString path = DataFolder::filePath(marksFileName());
    // The lock lives beside the file, so workstations sharing the data folder exclude one another;
    // it is released when lock goes out of scope, on every return.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return QStringLiteral("the marks file is locked");
    QSet<QString> kept;
    const QSet<QString> read = readMarks(path);
    // A mark whose date piece does not parse is dropped along with the past ones.
    for (const QString& key : read) {
        const QDate date = Text::parseDate(key.section(kSeparator, 1, 1));
        if (date.isValid() && date >= today)
            kept.insert(key);
    }
    // The new mark is added after pruning, so it is kept whatever its date.
    kept.insert(markOf(reminder));
    QStringList lines(kept.cbegin(), kept.cend());
    lines.sort();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    for (const QString& line : std::as_const(lines))
        file.write(line.toUtf8() + '\n');
    if (!file.commit())
        return file.errorString();
    return QString();
}
