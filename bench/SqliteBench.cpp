#include "AgendaBench.h"
#include "ArchiveGenerator.h"
#include "Bench.h"

#include "agenda/AgendaList.h"
#include "app/Text.h"
#include "reports/ListLines.h"
#include "storage/Cp1252.h"
#include "storage/RecordFile.h"
#include "storage/TSchedaAppuntamento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <sqlite3.h>

// The yardstick of target 6: the agenda's query run by SQLite over the same
// appointments, in one table designed as a careful SQLite user would design
// it: every field of the record, the flag as an integer (0 while not ticked
// off), the notice days as an integer and the date and time as one integer
// sort key, the minutes since the start of the Julian day count. SQLite
// selects the imminent appointments and puts them in the order of the
// agenda's list; the lines are built from its rows with the agenda's own line
// rule, and checked to be the agenda's own lines in its order. One connection
// is opened for the whole benchmark and the statement prepared once. The rows
// are reached three ways: the table scanned, through an index on the flag, and
// through an index on the flag and the sort key that holds every column the
// query reads, in the order the query wants them.
//
// Each way is timed as the agenda is: cold, SQLite's page cache emptied before
// each query (the file's pages stay in the system's cache, as the archive's do
// for the agenda's full reading), paired with the agenda's full reading; warm,
// every page the query reads already in SQLite's cache, paired with the
// agenda's kept path. Every query checks that it took its path: a cold one
// read pages from the file, a warm one none.
namespace {
using AgendaBench::Path;
using Field = TSchedaAppuntamento::Field;

// Minutes in a day, the sort key's unit.
constexpr int kDayMinutes = 24 * 60;

struct Way
{
    const char* name;
    // The index the query goes through, nullptr for none.
    const char* index;
    const char* what;
    // The agenda's full reading is to be no slower than this way cold, on the
    // large archives. Not so for the covering index, which hands over the
    // rows in order from a few hundred kilobytes where any reading of the
    // archive reads all of it: it is shown beside the full reading, not judged.
    bool coldTarget;
};
const Way kWays[] = {
    {"no-index", nullptr, "without an index", false},
    {"flag-index", "Appuntamenti_Ottemperata", "with an index on the flag", true},
    {"covering-index", "Appuntamenti_Agenda", "with a covering index on the flag and the sort key", false},
};

bool exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "SQLite: %s\n", error);
    sqlite3_free(error);
    return false;
}

// The name changes with the table's design, so that no database of an older one is used.
QString databasePath(qint64 n)
{
    return QDir(Bench::appointmentsFolder(n)).filePath(QStringLiteral("Appuntamenti-typed.sqlite"));
}

std::optional<int> number(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The integer sort key of an appointment: none when its date is not a date.
std::optional<qint64> dateTimeKey(const TSchedaAppuntamento& appointment)
{
    const QDate date = Text::parseDate(appointment[Field::Data]);
    if (!date.isValid())
        return std::nullopt;
    return date.toJulianDay() * kDayMinutes + number(appointment[Field::OreApp]).value_or(0) * 60 +
           number(appointment[Field::MinutiApp]).value_or(0);
}

void bindNumber(sqlite3_stmt* statement, int column, std::optional<qint64> value)
{
    if (value)
        sqlite3_bind_int64(statement, column, *value);
    else
        sqlite3_bind_null(statement, column);
}

// Built once from the archive, under another name until complete.
QString ensureDatabase(qint64 n)
{
    const QString path = databasePath(n);
    if (QFile::exists(path))
        return path;
    std::fprintf(stderr, "Building %s...\n", qPrintable(path));
    const QString building = path + QStringLiteral(".building");
    QFile::remove(building);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(building).constData(), &db) != SQLITE_OK)
        std::exit(1);
    const char* const create =
        "CREATE TABLE Appuntamenti (Data TEXT, OreApp TEXT, MinutiApp TEXT, Ora TEXT, Avviso INTEGER, "
        "Tipologia TEXT, Causale TEXT, Dettagli TEXT, Contatto TEXT, Tel TEXT, Cel TEXT, Email TEXT, Luogo TEXT, "
        "Importo TEXT, Note TEXT, Ottemperata INTEGER NOT NULL, Quando INTEGER)";
    if (!exec(db, "PRAGMA journal_mode = OFF") || !exec(db, create) || !exec(db, "BEGIN"))
        std::exit(1);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Appuntamenti VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1,
                       &statement, nullptr);
    Bench::useDataFolder(Bench::appointmentsFolder(n));
    RecordFile::forEach<TSchedaAppuntamento>(
        TSchedaAppuntamento::fileName(), [&](qint64, StoredRecord<TSchedaAppuntamento> record) {
            // Every field in its column, the notice days and the flag bound again as integers.
            const TSchedaAppuntamento appointment = record.decode();
            for (int i = 0; i < TSchedaAppuntamento::FieldCount; ++i) {
                const QByteArray text = appointment[Field(i)].toUtf8();
                sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
            bindNumber(statement, int(Field::Avviso) + 1, number(appointment[Field::Avviso]));
            sqlite3_bind_int(statement, int(Field::Ottemperata) + 1, appointment[Field::Ottemperata] == "No" ? 0 : 1);
            bindNumber(statement, TSchedaAppuntamento::FieldCount + 1, dateTimeKey(appointment));
            sqlite3_step(statement);
            sqlite3_reset(statement);
            return true;
        });
    sqlite3_finalize(statement);
    if (!exec(db, "COMMIT") || !exec(db, "CREATE INDEX Appuntamenti_Ottemperata ON Appuntamenti (Ottemperata)") ||
        !exec(db, "CREATE INDEX Appuntamenti_Agenda ON Appuntamenti (Ottemperata, Quando, Ora, Contatto COLLATE "
                  "NOCASE, Cel, Causale, Importo, Avviso, Data, OreApp, MinutiApp)") ||
        !exec(db, "ANALYZE"))
        std::exit(1);
    sqlite3_close(db);
    QFile::rename(building, path);
    return path;
}

// The imminent rule and the order of the agenda's sorted lines (date and
// time, then the rest of the line, letters folded), in SQL.
QByteArray agendaQuery(const Way& way)
{
    return QByteArray("SELECT Data, OreApp, MinutiApp, Ora, Contatto, Cel, Causale, Importo FROM Appuntamenti ") +
           (way.index ? QByteArray("INDEXED BY ") + way.index : QByteArray("NOT INDEXED")) +
           " WHERE Ottemperata = 0 AND Quando / " + QByteArray::number(kDayMinutes) +
           " - Avviso <= ?1 ORDER BY Quando, Ora, Contatto COLLATE NOCASE, Cel, Causale, Importo";
}

// The agenda's line from SQLite's UTF-8 texts, as cheaply as the agenda makes
// its own from the stored bytes: ASCII texts (nearly all) are used where SQLite
// holds them, the others converted to the lines' code page.
class Row
{
public:
    explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}

    QByteArrayView text(int column)
    {
        const char* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        const QByteArrayView bytes(utf8, sqlite3_column_bytes(m_statement, column));
        if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return bytes;
        m_converted[column] = Cp1252::encode(QString::fromUtf8(bytes));
        return m_converted[column];
    }

private:
    sqlite3_stmt* m_statement;
    QByteArray m_converted[8];
};

void appendLine(ListLines& lines, qint64 position, sqlite3_stmt* statement)
{
    // Data, OreApp, MinutiApp, Ora, Contatto, Cel, Causale, Importo
    Row row(statement);
    const QByteArrayView date = row.text(0);
    const auto part = [date](qsizetype from, qsizetype count) {
        return from >= date.size() ? QByteArrayView() : date.sliced(from, qMin(count, date.size() - from));
    };
    char key[12];
    qsizetype length = 0;
    for (const QByteArrayView piece : {part(6, 4), part(3, 2), part(0, 2), row.text(1), row.text(2)}) {
        std::copy_n(piece.data(), qMin<qsizetype>(piece.size(), 12 - length), key + length);
        length = qMin<qsizetype>(12, length + piece.size());
    }
    lines.appendStored(
        position, AgendaList::columns(),
        {QByteArrayView(key, length), date, row.text(3), row.text(4), row.text(5), row.text(6), row.text(7)});
}

// The connection and its statement, for the whole benchmark.
class Query
{
public:
    Query(const QString& path, const Way& way)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            m_error = "cannot open the database";
            return;
        }
        // Room for every page of the database, so that a warm query finds all it reads.
        const QByteArray cacheSize = "PRAGMA cache_size = -" + QByteArray::number(QFileInfo(path).size() / 1024 + 1024);
        if (!exec(m_db, cacheSize.constData()) ||
            sqlite3_prepare_v2(m_db, agendaQuery(way).constData(), -1, &m_statement, nullptr) != SQLITE_OK) {
            m_error = sqlite3_errmsg(m_db);
            return;
        }
        sqlite3_bind_int64(m_statement, 1, ArchiveGenerator::today().toJulianDay());
    }
    ~Query()
    {
        sqlite3_finalize(m_statement);
        sqlite3_close(m_db);
    }
    Q_DISABLE_COPY_MOVE(Query)

    // Empty when the query is ready.
    const std::string& error() const { return m_error; }

    ListLines run()
    {
        ListLines list;
        qint64 row = 0;
        while (sqlite3_step(m_statement) == SQLITE_ROW)
            appendLine(list, ++row, m_statement);
        sqlite3_reset(m_statement);
        return list;
    }

    // Drops every page from SQLite's cache.
    void emptyCache() { sqlite3_db_release_memory(m_db); }

    // The pages read from the file since the last call.
    int pagesRead()
    {
        int current = 0;
        int highest = 0;
        sqlite3_db_status(m_db, SQLITE_DBSTATUS_CACHE_MISS, &current, &highest, 1);
        return current;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    std::string m_error;
};

ListLines agendaLines(qint64 n)
{
    Bench::useDataFolder(Bench::appointmentsFolder(n));
    ListLines lines = AgendaList::imminentLines(ArchiveGenerator::today());
    lines.sortFolded();
    return lines;
}

// SQLite's lines are the agenda's, in the same order; the first that is not
// is shown beside the agenda's.
bool sameAsAgenda(const ListLines& lines, const ListLines& agenda)
{
    for (qsizetype row = 0; row < qMax(lines.size(), agenda.size()); ++row) {
        const QString line = row < lines.size() ? lines.line(row) : QString();
        const QString expected = row < agenda.size() ? agenda.line(row) : QString();
        if (line != expected) {
            std::fprintf(stderr, "SQLite: %s\nagenda: %s\n", qPrintable(line), qPrintable(expected));
            return false;
        }
    }
    return true;
}

void sqliteAgenda(benchmark::State& state, qint64 n, const Way& way, Path path)
{
    Query query(ensureDatabase(n), way);
    if (!query.error().empty()) {
        state.SkipWithError(query.error().c_str());
        return;
    }
    // The agenda's lines in the agenda's order, or the pair compares nothing.
    if (!sameAsAgenda(query.run(), agendaLines(n))) {
        state.SkipWithError("SQLite's lines are not the agenda's");
        return;
    }
    const bool cold = path == Path::Full;
    query.pagesRead();
    qsizetype lines = 0;
    double pages = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            query.emptyCache();
            state.ResumeTiming();
        }
        const ListLines list = query.run();
        lines = list.size();
        benchmark::DoNotOptimize(list);

        state.PauseTiming();
        const int read = query.pagesRead();
        pages += read;
        const bool tookPath = cold ? read > 0 : read == 0;
        state.ResumeTiming();
        if (!tookPath) {
            state.SkipWithError(cold ? "no page read: the query was not cold" : "pages read: the query was not warm");
            break;
        }
    }
    state.counters["lines"] = double(lines);
    state.counters["pages_read"] = benchmark::Counter(pages, benchmark::Counter::kAvgIterations);
}
} // namespace

void registerSqliteBenchmarks()
{
    for (const qint64 n : Bench::config().sizes) {
        const std::string size = Bench::sizeLabel(n);
        for (const Way& way : kWays) {
            for (const Path path : {Path::Full, Path::Kept}) {
                const bool cold = path == Path::Full;
                // The table scanned is a yardstick for the full reading alone.
                if (!way.index && !cold)
                    continue;
                const std::string name =
                    std::string("sqlite/agenda/") + (cold ? "cold/" : "warm/") + way.name + "/" + size;
                Bench::add(name, [n, &way, path](benchmark::State& state) { sqliteAgenda(state, n, way, path); });
                // Warm, SQLite is to take 4 times as long as the kept path at
                // least, whichever index it goes through.
                const double ratioLimit = cold ? (way.coldTarget && n >= 100000 ? 1.0 : 0) : 4.0;
                Bench::addRow({"6",
                               std::string("SQLite agenda query, ") + (cold ? "cold, " : "warm, ") + way.what + ", " +
                                   size + " (ratio: SQLite over the agenda " +
                                   (cold ? "reading the archive)" : "through its kept fields)"),
                               name, 0, AgendaBench::queryName(n, path), ratioLimit, true, false,
                               cold ? "cold" : "warm"});
            }
        }
    }
}
