#include "takings/Takings.h"

#include "app/DataFolder.h"
#include "app/Text.h"
#include "appointments/Amount.h"
#include "storage/Cp1252.h"
#include "storage/FileIo.h"
#include "storage/RecordFile.h"
#include "storage/RollbackJournal.h"
#include "storage/TSchedaAppuntamento.h"
#include "storage/TSchedaCliente.h"
#include "storage/TSchedaTrattamento.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <deque>
#include <future>
#include <map>
#include <thread>
#include <vector>

namespace {
using Appointment = TSchedaAppuntamento;
using Treatment = TSchedaTrattamento;

// A treatments file is read whole when it is no larger than this.
constexpr qint64 kSmallFile = 64 << 10;
// Two threads share the appointment archive in parts of this many records
// (10 MB), and the treatments files in blocks of clients.
constexpr qint64 kRecordsPerPart = 8192;
constexpr qint64 kClientsPerBlock = 256;

// The stored date "dd/mm/yyyy" (trimmed) as yyyymmdd; -1 when it is not such a date.
int dateKey(QByteArrayView stored)
{
    const QByteArrayView d = Text::trimBytes(stored);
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
        Entry& entry = find(Text::trimBytes(stored));
        return treatment ? entry.treatments : entry.appointments;
    }

    void add(const ByName& other)
    {
        for (const Entry& e : other.m_entries) {
            Entry& mine = find(e.name);
            mine.appointments.count += e.appointments.count;
            mine.appointments.cents += e.appointments.cents;
            mine.treatments.count += e.treatments.count;
            mine.treatments.cents += e.treatments.cents;
        }
    }

    QList<Takings::Group> groups() const
    {
        struct Spellings
        {
            Takings::Group group;
            std::map<QString, qint64> used;
        };
        std::map<QString, Spellings> byFolded;
        for (const Entry& e : m_entries) {
            const QString spelling = Cp1252::decode(e.name.constData(), e.name.size());
            Spellings& s = byFolded[spelling.toCaseFolded()];
            s.group.appointments.count += e.appointments.count;
            s.group.appointments.cents += e.appointments.cents;
            s.group.treatments.count += e.treatments.count;
            s.group.treatments.cents += e.treatments.cents;
            s.used[spelling] += e.appointments.count + e.treatments.count;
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
    struct Entry
    {
        QByteArray name;
        Takings::Figure appointments;
        Takings::Figure treatments;
    };
    // A salon has a few beauticians and payment methods: they are looked for
    // one by one, and through an index only when there are many spellings.
    static constexpr size_t kFew = 16;

    Entry& find(QByteArrayView name)
    {
        if (m_last && QByteArrayView(m_last->name) == name)
            return *m_last;
        Entry* found = nullptr;
        if (m_entries.size() <= kFew) {
            for (Entry& e : m_entries)
                if (QByteArrayView(e.name) == name) {
                    found = &e;
                    break;
                }
        } else {
            found = m_index.value(QByteArray::fromRawData(name.data(), name.size()), nullptr);
        }
        if (!found) {
            // A deque keeps every entry where it is as it grows.
            found = &m_entries.emplace_back(Entry{name.toByteArray(), {}, {}});
            if (m_entries.size() > kFew) {
                if (m_index.isEmpty())
                    for (Entry& e : m_entries)
                        m_index.insert(e.name, &e);
                else
                    m_index.insert(found->name, found);
            }
        }
        m_last = found;
        return *found;
    }

    std::deque<Entry> m_entries;
    QHash<QByteArray, Entry*> m_index;
    // Records often name the same one as the record before.
    Entry* m_last = nullptr;
};

class Tally
{
public:
    Tally(const QDate& from, const QDate& to) : m_from(keyOf(from)), m_to(keyOf(to)), m_first(monthIndex(from))
    {
        m_months.resize(size_t(qMax(0, monthIndex(to) - m_first + 1)));
    }

    bool inPeriod(int key) const { return key >= m_from && key <= m_to; }

    // One record that counts: its date is in the period; amount and names as
    // stored. client: the client whose treatments file holds it, 0 for the
    // appointment archive.
    void add(qint64 client, qint64 position, QByteArrayView date, int key, QByteArrayView amount,
             QByteArrayView beautician, QByteArrayView payment)
    {
        if (addReadable(client > 0, key, amount, beautician, payment))
            return;
        ++m_unreadableCount;
        // Each thread reads its parts of a file, and its files, in order: the
        // first of each source it finds are the only ones that can be among
        // the first of all.
        std::vector<Listed>& listed = m_unreadable[client > 0];
        if (listed.size() < size_t(Takings::UnreadableListed))
            listed.push_back({client,
                              {client > 0 ? Treatment::fileName(client) : Appointment::fileName(), position,
                               Cp1252::decode(date.data(), date.size()).trimmed(),
                               Cp1252::decode(amount.data(), amount.size()).trimmed()}});
    }

    // The same for a record whose date and amount read; false, counting
    // nothing, for one whose date or amount does not.
    bool addReadable(bool treatment, int key, QByteArrayView amount, QByteArrayView beautician, QByteArrayView payment)
    {
        const std::optional<qint64> cents = key < 0 ? std::nullopt : Amount::cents(amount);
        if (!cents)
            return false;
        const auto count = [&](Takings::Figure& figure) {
            ++figure.count;
            figure.cents += *cents;
        };
        count(treatment ? m_treatments : m_appointments);
        Takings::Group& month = m_months[size_t(key / 10000 * 12 + key / 100 % 100 - 1 - m_first)];
        count(treatment ? month.treatments : month.appointments);
        count(m_beauticians.at(beautician, treatment));
        if (!treatment)
            count(m_payments.at(payment, false));
        return true;
    }

    // What another tally of the same period found.
    void add(const Tally& other)
    {
        const auto sum = [](Takings::Figure& to, const Takings::Figure& from) {
            to.count += from.count;
            to.cents += from.cents;
        };
        sum(m_appointments, other.m_appointments);
        sum(m_treatments, other.m_treatments);
        for (size_t i = 0; i < m_months.size(); ++i) {
            sum(m_months[i].appointments, other.m_months[i].appointments);
            sum(m_months[i].treatments, other.m_months[i].treatments);
        }
        m_beauticians.add(other.m_beauticians);
        m_payments.add(other.m_payments);
        m_unreadableCount += other.m_unreadableCount;
        for (int source = 0; source < 2; ++source)
            m_unreadable[source].insert(m_unreadable[source].end(), other.m_unreadable[source].begin(),
                                        other.m_unreadable[source].end());
    }

    Takings::Summary finish(const QDate& from, const QDate& to, const QString& error)
    {
        Takings::Summary summary;
        summary.from = from;
        summary.to = to;
        summary.appointments = m_appointments;
        summary.treatments = m_treatments;
        for (size_t i = 0; i < m_months.size(); ++i) {
            const int index = m_first + int(i);
            m_months[i].name = Takings::monthName(index / 12, index % 12 + 1);
            summary.months.append(m_months[i]);
        }
        summary.beauticians = m_beauticians.groups();
        summary.payments = m_payments.groups();
        summary.unreadableCount = m_unreadableCount;
        // In file order: the appointment archive's, then each client's file in turn.
        for (std::vector<Listed>& listed : m_unreadable) {
            std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
                return std::pair(a.client, a.unreadable.position) < std::pair(b.client, b.unreadable.position);
            });
            for (const Listed& l : listed)
                if (summary.unreadable.size() < Takings::UnreadableListed)
                    summary.unreadable.append(l.unreadable);
        }
        summary.error = error;
        return summary;
    }

private:
    static int monthIndex(const QDate& date) { return date.year() * 12 + date.month() - 1; }

    struct Listed
    {
        qint64 client;
        Takings::Unreadable unreadable;
    };

    int m_from;
    int m_to;
    int m_first;
    Takings::Figure m_appointments;
    Takings::Figure m_treatments;
    std::vector<Takings::Group> m_months;
    ByName m_beauticians;
    ByName m_payments;
    qint64 m_unreadableCount = 0;
    // The first unreadable records found of the appointment archive, and of the treatments files.
    std::vector<Listed> m_unreadable[2];
};

bool fulfilled(StoredRecord<Appointment> record)
{
    return record.is(Appointment::Field::Ottemperata, QByteArrayView("S\xEC", 2));
}

void addTreatment(Tally& tally, qint64 client, qint64 index, StoredRecord<Treatment> record)
{
    // A service without an amount is no service: the history neither lists nor counts it.
    if (record.trimmed(Treatment::Field::Importo).isEmpty())
        return;
    const QByteArrayView date = record.stored(Treatment::Field::Data);
    const int key = dateKey(date);
    if (key >= 0 && !tally.inPeriod(key))
        return;
    tally.add(client, index + 1, date, key, record.stored(Treatment::Field::Importo),
              record.stored(Treatment::Field::Estetista), {});
}

// The clients, up to lastClient, that have a treatments file, in order, and
// those of them whose file has a rewrite cut short waiting in its journal:
// one listing of the folder, rather than a look for each client's file and
// journal (most clients of a large archive have a file, a few a journal).
struct TreatmentFiles
{
    // A client's file name on either side of the client's number.
    QByteArray prefix;
    QByteArray suffix;
    std::vector<qint64> clients;
    QSet<qint64> journalled;
    QString error;
};

TreatmentFiles listTreatmentFiles(const FileIo::FolderFiles& folder, qint64 lastClient)
{
    TreatmentFiles files;
    const QByteArray zero = Treatment::fileName(0).toLatin1();
    const qsizetype number = zero.lastIndexOf('0');
    files.prefix = zero.left(number);
    files.suffix = zero.mid(number + 1);
    const QByteArray journalSuffix = RollbackJournal::pathFor(QString::fromLatin1(files.suffix)).toLatin1();
    const bool listed = folder.list(
        [&](const char* name) {
            const QByteArrayView view(name);
            if (!view.startsWith(files.prefix))
                return;
            // The client's number as fileName() writes it: digits, no leading zero.
            qsizetype end = files.prefix.size();
            qint64 client = 0;
            for (; end < view.size() && view[end] >= '0' && view[end] <= '9' && client <= lastClient; ++end)
                client = client * 10 + (view[end] - '0');
            if (client < 1 || client > lastClient || view[files.prefix.size()] == '0')
                return;
            const QByteArrayView suffix = view.sliced(end);
            if (suffix == files.suffix)
                files.clients.push_back(client);
            else if (suffix == journalSuffix)
                files.journalled.insert(client);
        },
        &files.error);
    if (!listed)
        files.error = QStringLiteral("%1: %2").arg(DataFolder::path(), files.error);
    std::sort(files.clients.begin(), files.clients.end());
    return files;
}

// One client's treatments file read whole in one go (most hold a few
// records). A file too large for that is left to readThroughArchive(): false.
bool readWhole(Tally& tally, const FileIo::FolderFiles& folder, const TreatmentFiles& files, qint64 client,
               std::vector<char>& buffer, QStringList& errors)
{
    // The name is put together where it is read: there are many.
    char name[64];
    char* at = std::copy_n(files.prefix.constData(), files.prefix.size(), name);
    at = std::to_chars(at, name + sizeof name - files.suffix.size() - 1, client).ptr;
    *std::copy_n(files.suffix.constData(), files.suffix.size(), at) = '\0';
    qint64 size = 0;
    QString error;
    switch (folder.readWhole(name, buffer.data(), kSmallFile, &size, &error)) {
    case FileIo::FolderFiles::Read::Whole:
        for (qint64 i = 0; i < size / Treatment::Size; ++i)
            addTreatment(tally, client, i, StoredRecord<Treatment>(buffer.data() + i * Treatment::Size));
        return true;
    case FileIo::FolderFiles::Read::Missing:
        return true;
    case FileIo::FolderFiles::Read::TooLarge:
        return false;
    case FileIo::FolderFiles::Read::Failed:
        errors.append(QStringLiteral("%1: %2").arg(Treatment::fileName(client), error));
        return true;
    }
    return true;
}

// The same through the record file, which puts back a record cut short.
void readThroughArchive(Tally& tally, qint64 client, QStringList& errors)
{
    const QString name = Treatment::fileName(client);
    const RecordFile::Status read =
        RecordFile::forEach<Treatment>(name, [&](qint64 index, StoredRecord<Treatment> record) {
            addTreatment(tally, client, index, record);
            return true;
        });
    if (!read)
        errors.append(QStringLiteral("%1: %2").arg(name, read.error));
}
} // namespace

Takings::Summary Takings::compute(const QDate& from, const QDate& to)
{
    QStringList errors;
    const RecordFile::Result<qint64> clients = RecordFile::count(TSchedaCliente::fileName(), TSchedaCliente::Size);
    if (!clients)
        errors.append(TSchedaCliente::fileName() + QStringLiteral(": ") + clients.error);

    // The appointments are one large file, the treatments many small ones,
    // each an open and a read. Two threads share both, each into a tally of
    // its own: this one starts on the appointment archive, a part at a time,
    // while the other lists the folder, then joins it; then both share the
    // treatments files, a block of clients at a time. (Opening the small
    // files while the large one was read made both slower: at 1M the whole
    // took 2 to 19 % longer, benchmark row takings/1M+100kx10.) Only this
    // thread goes through the record files of the treatments, whose state is
    // the program's own.
    struct Share
    {
        Tally tally;
        QStringList errors;
        std::vector<qint64> leftOver;
    };
    const QString appointmentsName = Appointment::fileName();
    const RecordFile::Parts<Appointment> appointments(appointmentsName);
    if (!appointments.error().isEmpty())
        errors.append(appointmentsName + QStringLiteral(": ") + appointments.error());
    std::atomic<qint64> nextPart{0};
    const auto readAppointments = [&](Share& share) {
        Tally& tally = share.tally;
        // The selection counts the records that count where they lie, and
        // takes only those whose date or amount does not read, for the
        // visitor to list them with their position.
        const auto unreadable = [&tally](StoredRecord<Appointment> record) {
            if (!fulfilled(record))
                return false;
            const int key = dateKey(record.stored(Appointment::Field::Data));
            if (key >= 0 && !tally.inPeriod(key))
                return false;
            return !tally.addReadable(false, key, record.stored(Appointment::Field::Importo),
                                      record.stored(Appointment::Field::Tipologia),
                                      record.stored(Appointment::Field::Luogo));
        };
        const auto list = [&tally](qint64 index, StoredRecord<Appointment> record) {
            const QByteArrayView date = record.stored(Appointment::Field::Data);
            tally.add(0, index + 1, date, dateKey(date), record.stored(Appointment::Field::Importo),
                      record.stored(Appointment::Field::Tipologia), record.stored(Appointment::Field::Luogo));
            return true;
        };
        for (qint64 first; (first = nextPart.fetch_add(kRecordsPerPart)) < appointments.count();)
            if (const RecordFile::Status read = appointments.forEach(first, first + kRecordsPerPart, unreadable, list);
                !read)
                share.errors.append(appointmentsName + QStringLiteral(": ") + read.error);
    };

    const FileIo::FolderFiles folder(DataFolder::path());
    TreatmentFiles treatmentFiles;
    std::promise<void> listing;
    const std::future<void> listed = listing.get_future();
    std::atomic<qint64> nextBlock{0};
    const auto readTreatments = [&](Share& share) {
        const qint64 count = qint64(treatmentFiles.clients.size());
        std::vector<char> buffer(size_t(kSmallFile + 1));
        for (qint64 first; (first = nextBlock.fetch_add(kClientsPerBlock)) < count;)
            for (qint64 i = first; i < first + kClientsPerBlock && i < count; ++i) {
                const qint64 client = treatmentFiles.clients[size_t(i)];
                // A file with a rewrite cut short is read through the record file, which puts it back.
                if (treatmentFiles.journalled.contains(client) ||
                    !readWhole(share.tally, folder, treatmentFiles, client, buffer, share.errors))
                    share.leftOver.push_back(client);
            }
    };

    Share second{Tally(from, to), {}, {}};
    std::thread other([&, lastClient = clients ? *clients : 0] {
        treatmentFiles = listTreatmentFiles(folder, lastClient);
        listing.set_value();
        readAppointments(second);
        readTreatments(second);
    });
    Share own{Tally(from, to), {}, {}};
    readAppointments(own);
    listed.wait();
    readTreatments(own);
    other.join();

    for (const qint64 client : own.leftOver)
        readThroughArchive(own.tally, client, own.errors);
    for (const qint64 client : second.leftOver)
        readThroughArchive(own.tally, client, own.errors);
    own.tally.add(second.tally);
    // A file cut short fails every part after the cut alike: said once.
    errors += own.errors + second.errors;
    if (!treatmentFiles.error.isEmpty())
        errors.append(treatmentFiles.error);
    errors.removeDuplicates();
    return own.tally.finish(from, to, errors.join(QLatin1Char('\n')));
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
