#include "takings/Takings.h"

#include "app/DataFolder.h"
#include "appointments/Amount.h"
#include "storage/CountedText.h"
#include "storage/Cp1252.h"
#include "storage/FileIo.h"
#include "storage/RecordFile.h"
#include "storage/RollbackJournal.h"
#include "storage/TSchedaAppuntamento.h"
#include "storage/TSchedaCliente.h"
#include "storage/TSchedaTrattamento.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <vector>

namespace {
using Appointment = TSchedaAppuntamento;
using Treatment = TSchedaTrattamento;

// A treatments file is read whole when it is no larger than this.
constexpr qint64 kSmallFile = 64 << 10;

// The stored date "dd/mm/yyyy" (trimmed) as yyyymmdd; -1 when it is not such a date.
int dateKey(QByteArrayView stored)
{
    const QByteArrayView d = CountedText::trimmed(stored);
    if (d.size() != 10 || d[2] != '/' || d[5] != '/')
        return -1;
    int digits[8];
    const int at[8] = {0, 1, 3, 4, 6, 7, 8, 9};
    for (int i = 0; i < 8; ++i) {
        const char c = d[at[i]];
        if (c < '0' || c > '9')
            return -1;
        digits[i] = c - '0';
    }
    const int day = digits[0] * 10 + digits[1];
    const int month = digits[2] * 10 + digits[3];
    const int year = digits[4] * 1000 + digits[5] * 100 + digits[6] * 10 + digits[7];
    if (!QDate::isValid(year, month, day))
        return -1;
    return year * 10000 + month * 100 + day;
}

int keyOf(const QDate& date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// Takings by a name as stored (its trimmed bytes); the spellings of one name
// are put together at the end, when there are few of them left.
class ByName
{
public:
    Takings::Figure& at(QByteArrayView stored, bool treatment)
    {
        const QByteArrayView name = CountedText::trimmed(stored);
        if (!m_last || name != QByteArrayView(m_lastName)) {
            auto it = m_names.find(QByteArray::fromRawData(name.data(), name.size()));
            if (it == m_names.end())
                it = m_names.insert(name.toByteArray(), {});
            m_lastName = it.key();
            m_last = &*it;
        }
        return treatment ? m_last->treatments : m_last->appointments;
    }

    QList<Takings::Group> groups() const
    {
        struct Spellings
        {
            Takings::Group group;
            std::map<QString, qint64> used;
        };
        std::map<QString, Spellings> byFolded;
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it) {
            const QString spelling = Cp1252::decode(it.key().constData(), it.key().size());
            Spellings& s = byFolded[spelling.toCaseFolded()];
            s.group.appointments.count += it->appointments.count;
            s.group.appointments.cents += it->appointments.cents;
            s.group.treatments.count += it->treatments.count;
            s.group.treatments.cents += it->treatments.cents;
            s.used[spelling] += it->appointments.count + it->treatments.count;
        }
        QList<Takings::Group> groups;
        for (auto& [folded, s] : byFolded) {
            // The most used spelling; between equals, the first in code order.
            const auto most = std::max_element(s.used.begin(), s.used.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            s.group.name = most->first.isEmpty() ? Takings::unnamed() : most->first;
            groups.append(s.group);
        }
        return groups;
    }

private:
    struct Pair
    {
        Takings::Figure appointments;
        Takings::Figure treatments;
    };
    QHash<QByteArray, Pair> m_names;
    // Most records name the same few beauticians one after the other.
    // (valid until the next insertion, which sets it again).
    QByteArray m_lastName;
    Pair* m_last = nullptr;
};

class Tally
{
public:
    Tally(const QDate& from, const QDate& to) : m_from(keyOf(from)), m_to(keyOf(to)), m_first(monthIndex(from))
    {
        m_months.resize(size_t(qMax(0, monthIndex(to) - m_first + 1)));
    }

    bool inPeriod(int key) const { return key >= m_from && key <= m_to; }

    // One record that counts: its date is in the period; amount and names as stored.
    void add(bool treatment, const QString& file, qint64 position, QByteArrayView date, int key, QByteArrayView amount,
             QByteArrayView beautician, QByteArrayView payment)
    {
        const std::optional<qint64> cents = key < 0 ? std::nullopt : Amount::cents(amount);
        if (!cents) {
            ++m_summary.unreadableCount;
            if (m_summary.unreadable.size() < Takings::UnreadableListed)
                m_summary.unreadable.append({file, position, Cp1252::decode(date.data(), date.size()).trimmed(),
                                             Cp1252::decode(amount.data(), amount.size()).trimmed()});
            return;
        }
        const auto count = [&](Takings::Figure& figure) {
            ++figure.count;
            figure.cents += *cents;
        };
        count(treatment ? m_summary.treatments : m_summary.appointments);
        Takings::Group& month = m_months[size_t(key / 10000 * 12 + key / 100 % 100 - 1 - m_first)];
        count(treatment ? month.treatments : month.appointments);
        count(m_beauticians.at(beautician, treatment));
        if (!treatment)
            count(m_payments.at(payment, false));
    }

    Takings::Summary finish(const QDate& from, const QDate& to)
    {
        m_summary.from = from;
        m_summary.to = to;
        for (size_t i = 0; i < m_months.size(); ++i) {
            const int index = m_first + int(i);
            m_months[i].name = Takings::monthName(index / 12, index % 12 + 1);
            m_summary.months.append(m_months[i]);
        }
        m_summary.beauticians = m_beauticians.groups();
        m_summary.payments = m_payments.groups();
        return std::move(m_summary);
    }

    Takings::Summary& summary() { return m_summary; }

private:
    static int monthIndex(const QDate& date) { return date.year() * 12 + date.month() - 1; }

    int m_from;
    int m_to;
    int m_first;
    std::vector<Takings::Group> m_months;
    ByName m_beauticians;
    ByName m_payments;
    Takings::Summary m_summary;
};

bool fulfilled(const char* record)
{
    return CountedText::same(CountedText::trimmed(Appointment::raw(record, Appointment::Field::Ottemperata)),
                             QByteArrayView("S\xEC", 2));
}

void addTreatment(Tally& tally, const QString& file, qint64 index, const char* record)
{
    const QByteArrayView amount = Treatment::raw(record, Treatment::Field::Importo);
    // A service without an amount is no service: the history neither lists nor counts it.
    if (CountedText::trimmed(amount).isEmpty())
        return;
    const QByteArrayView date = Treatment::raw(record, Treatment::Field::Data);
    const int key = dateKey(date);
    if (key >= 0 && !tally.inPeriod(key))
        return;
    tally.add(true, file, index + 1, date, key, amount, Treatment::raw(record, Treatment::Field::Estetista), {});
}

// One client's treatments file, if the client has one: read whole in one
// go, as most are a few records long; through the record file when a
// rewrite cut short waits in its journal, or the file is large.
QString addTreatments(Tally& tally, qint64 client, std::vector<char>& buffer)
{
    const QString name = Treatment::fileName(client);
    const QString path = DataFolder::filePath(name);
    QString error;
    const FileIo::Handle handle = FileIo::openExisting(path, &error);
    if (handle == FileIo::InvalidHandle)
        return error;
    const qint64 size = FileIo::size(handle);
    if (size >= 0 && size <= kSmallFile && !FileIo::exists(RollbackJournal::pathFor(path))) {
        buffer.resize(size_t(size));
        const qint64 read = FileIo::readAt(handle, 0, buffer.data(), size);
        FileIo::close(handle);
        if (read != size)
            return QStringLiteral("%1: %2").arg(name, FileIo::lastError());
        for (qint64 i = 0; i < size / Treatment::Size; ++i)
            addTreatment(tally, name, i, buffer.data() + i * Treatment::Size);
        return {};
    }
    FileIo::close(handle);
    return RecordFile::forEach(name, Treatment::Size,
                               [&](qint64 index, const char* record) {
                                   addTreatment(tally, name, index, record);
                                   return true;
                               })
        .error;
}
} // namespace

Takings::Summary Takings::compute(const QDate& from, const QDate& to)
{
    Tally tally(from, to);
    QStringList errors;
    const QString appointments = Appointment::fileName();
    // Every sum is taken as the records go by, where they lie, so none is copied.
    const RecordFile::Status read = RecordFile::forEach(
        appointments, Appointment::Size,
        [&, index = qint64(0)](const char* record) mutable {
            ++index;
            if (!fulfilled(record))
                return false;
            const QByteArrayView date = Appointment::raw(record, Appointment::Field::Data);
            const int key = dateKey(date);
            if (key < 0 || tally.inPeriod(key))
                tally.add(false, appointments, index, date, key, Appointment::raw(record, Appointment::Field::Importo),
                          Appointment::raw(record, Appointment::Field::Tipologia),
                          Appointment::raw(record, Appointment::Field::Luogo));
            return false;
        },
        [](qint64, const char*) { return true; });
    if (!read)
        errors.append(appointments + QStringLiteral(": ") + read.error);

    const RecordFile::Result<qint64> clients = RecordFile::count(TSchedaCliente::fileName(), TSchedaCliente::Size);
    if (!clients)
        errors.append(TSchedaCliente::fileName() + QStringLiteral(": ") + clients.error);
    std::vector<char> buffer;
    for (qint64 client = 1; clients && client <= *clients; ++client)
        if (const QString error = addTreatments(tally, client, buffer); !error.isEmpty())
            errors.append(error);
    tally.summary().error = errors.join(QLatin1Char('\n'));
    return tally.finish(from, to);
}

QList<Takings::Row> Takings::rows(const Summary& summary)
{
    QList<Row> rows{{QStringLiteral("Totale"), QStringLiteral("Periodo"), summary.appointments, summary.treatments}};
    for (const Group& g : summary.months)
        rows.append({QStringLiteral("Mese"), g.name, g.appointments, g.treatments});
    for (const Group& g : summary.beauticians)
        rows.append({QStringLiteral("Estetista"), g.name, g.appointments, g.treatments});
    for (const Group& g : summary.payments)
        rows.append({QStringLiteral("Pagamento"), g.name, g.appointments, {}, false});
    return rows;
}

QString Takings::euro(qint64 cents)
{
    return QStringLiteral("\u20AC ") + Amount::fromCents(cents);
}

QStringList Takings::reportLines(const Summary& summary)
{
    const auto column = [](const QString& text, int width, bool right) -> QString {
        const QString cut = text.left(width);
        return right ? cut.rightJustified(width) : cut.leftJustified(width);
    };
    const auto figures = [&](const Figure& f) -> QString {
        return column(QString::number(f.count), 8, true) + column(euro(f.cents), 18, true) +
               column(euro(averageCents(f)), 14, true);
    };
    QStringList lines{
        QStringLiteral("Periodo dal %1 al %2")
            .arg(summary.from.toString(QStringLiteral("dd/MM/yyyy")),
                 summary.to.toString(QStringLiteral("dd/MM/yyyy"))),
        QString(),
        column(QString(), 42, false) + column(QStringLiteral("APPUNTAMENTI ASSOLTI"), 40, false) +
            QStringLiteral("  TRATTAMENTI (SCHEDE CLIENTI)"),
        column(QStringLiteral("Voce"), 42, false) +
            QStringLiteral("      N.            Totale         Media  ").repeated(2).trimmed(),
    };
    QString section;
    for (const Row& row : rows(summary)) {
        if (row.section != section) {
            section = row.section;
            lines.append(QString());
        }
        QString line = column(row.section + QStringLiteral(": ") + row.name, 40, false) + QStringLiteral("  ") +
                       figures(row.appointments);
        if (row.hasTreatments)
            line += QStringLiteral("  ") + figures(row.treatments);
        lines.append(line);
    }
    lines.append(QString());
    lines.append(QStringLiteral("Importi non leggibili, non compresi nei totali: %1").arg(summary.unreadableCount));
    for (const Unreadable& u : summary.unreadable)
        lines.append(
            QStringLiteral("  %1, scheda %2, data %3: \"%4\"").arg(u.file).arg(u.position).arg(u.date, u.amount));
    if (summary.unreadableCount > summary.unreadable.size())
        lines.append(QStringLiteral("  ... e altri %1").arg(summary.unreadableCount - summary.unreadable.size()));
    return lines;
}

Takings::Period Takings::thisMonth(const QDate& today)
{
    const QDate first(today.year(), today.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

Takings::Period Takings::lastMonth(const QDate& today)
{
    return thisMonth(QDate(today.year(), today.month(), 1).addMonths(-1));
}

Takings::Period Takings::thisYear(const QDate& today)
{
    return {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
}

QString Takings::monthName(int year, int month)
{
    static const char* const names[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                        "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    return QLatin1String(names[month - 1]) + QLatin1Char(' ') + QString::number(year);
}

qint64 Takings::averageCents(const Figure& figure)
{
    if (figure.count == 0)
        return 0;
    const qint64 magnitude = (qAbs(figure.cents) * 2 + figure.count) / (2 * figure.count);
    return figure.cents < 0 ? -magnitude : magnitude;
}

QString Takings::unnamed()
{
    return QStringLiteral("(non indicato)");
}
