#include "Bench.h"

#include "ArchiveGenerator.h"
#include "app/DataFolder.h"
#include "storage/RecordFile.h"
#include "storage/TSchedaAppuntamento.h"
#include "storage/TSchedaCliente.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {
Bench::Config s_config;
std::vector<Bench::Row> s_rows;
std::set<std::string> s_registered;

// A plain read of an archive, made when first needed.
struct Yardstick
{
    std::function<std::function<bool()>()> make;
    std::function<bool()> read;
};
std::map<std::string, Yardstick> s_yardsticks;
// The yardstick each benchmark is divided by in the table, if any.
std::map<std::string, Yardstick*> s_beside;

double threadCpuMs()
{
    timespec t = {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The yardstick read right after the benchmark's iterations, as many times as
// they ran: its times per read become the counters the table divides by.
// (Read between the iterations, one for one, the two would leave each other
// a cold processor cache, which at 1k, where the whole archive fits in it,
// costs more than the read itself.)
void timeBeside(benchmark::State& state, Yardstick& yardstick)
{
    if (!yardstick.read)
        yardstick.read = yardstick.make();
    const double cpuStart = threadCpuMs();
    const auto wallStart = std::chrono::steady_clock::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        if (!yardstick.read()) {
            state.SkipWithError("cannot read the yardstick's archive");
            return;
        }
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    const double reads = double(qMax<benchmark::IterationCount>(1, state.iterations()));
    state.counters["beside_cpu_ms"] = (threadCpuMs() - cpuStart) / reads;
    state.counters["beside_wall_ms"] = wallMs / reads;
}

// The archives' modification time in every run: the evening of the
// benchmarks' today, long settled.
qint64 agedSeconds()
{
    return QDateTime(ArchiveGenerator::today(), QTime(20, 0), Qt::UTC).toSecsSinceEpoch();
}

void setModified(const QString& path, qint64 seconds)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(seconds), 0}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0) {
        std::fprintf(stderr, "Cannot set the modification time of %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Generates an archive in its own folder unless the folder already holds the
// archive of this generator version.
QString generateArchive(const QString& kind, qint64 count, const QString& fileName,
                        QString (*write)(const QString&, qint64))
{
    const QString folder = QDir(s_config.dataRoot).filePath(kind + QString::number(count));
    const QString stamp = QDir(folder).filePath(QStringLiteral("generator-version"));
    const QByteArray version = QByteArray::number(ArchiveGenerator::Version);
    QFile stampFile(stamp);
    if (stampFile.open(QIODevice::ReadOnly) && stampFile.readAll() == version &&
        QFileInfo::exists(QDir(folder).filePath(fileName)))
        return folder;
    stampFile.close();

    QDir().mkpath(folder);
    std::fprintf(stderr, "Generating %s %lld in %s...\n", qPrintable(fileName), static_cast<long long>(count),
                 qPrintable(folder));
    const QString error = write(QDir(folder).filePath(fileName), count);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(fileName), qPrintable(error));
        std::exit(1);
    }
    // Whatever else the folder held (a database built from the old archive) is stale.
    for (const QString& other : QDir(folder).entryList(QDir::Files))
        if (other != fileName)
            QFile::remove(QDir(folder).filePath(other));
    if (!stampFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || stampFile.write(version) != version.size())
        std::exit(1);
    return folder;
}

// Setting the modification time moves the change time to now, which the
// storage also waits to see settled before it keeps anything of the file:
// waits until it is, so the first reading of a run keeps as every later one.
void waitUntilSettled(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return;
    const qint64 changedMs = qint64(info.st_ctim.tv_sec) * 1000 + info.st_ctim.tv_nsec / 1000000;
    const qint64 waitMs = changedMs + RecordFile::SettledAfterMs + 100 - QDateTime::currentMSecsSinceEpoch();
    if (waitMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
}

// The archive's folder, generated if need be, its archive aged once a run.
QString ensureArchive(const QString& kind, qint64 count, const QString& fileName,
                      QString (*write)(const QString&, qint64))
{
    static QSet<QString> aged;
    const QString folder = generateArchive(kind, count, fileName, write);
    const QString path = QDir(folder).filePath(fileName);
    if (!aged.contains(path)) {
        setModified(path, agedSeconds());
        waitUntilSettled(path);
        aged.insert(path);
    }
    return folder;
}

// The processor, for the table's heading.
std::string processor()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (file.open(QIODevice::ReadOnly))
        for (QByteArray line; !(line = file.readLine()).isEmpty();)
            if (line.startsWith("model name"))
                return line.mid(line.indexOf(':') + 1).trimmed().toStdString();
    return "unknown processor";
}

std::string loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return "unknown";
    return file.readLine().split(' ').mid(0, 3).join(' ').toStdString();
}

struct Measured
{
    double cpuMs = 0;
    double wallMs = 0;
    double mib = 0;
    // The yardstick timed beside the benchmark, when it has one.
    double besideCpuMs = 0;
    double besideWallMs = 0;
};

// The console output as usual, and the medians kept for the table.
class TableReporter final : public benchmark::ConsoleReporter
{
public:
    explicit TableReporter(bool color) : benchmark::ConsoleReporter(color ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The repetitions of a benchmark are kept for the ratios to its
        // yardstick, and only their aggregates shown.
        std::vector<Run> shown;
        for (const Run& run : runs) {
            const bool repetition = run.run_type == Run::RT_Iteration && run.repetitions > 1;
            if (!repetition)
                shown.push_back(run);
            if (run.error_occurred) {
                ++m_errors;
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const Measured m = measuredOf(run);
            if (repetition && m.besideCpuMs > 0) {
                Ratios& ratios = m_ratios[run.run_name.function_name];
                ratios.cpu.push_back(m.cpuMs / m.besideCpuMs);
                ratios.wall.push_back(m.wallMs / m.besideWallMs);
            } else if (median || (!repetition && run.run_type == Run::RT_Iteration)) {
                m_measured[run.run_name.function_name] = m;
            }
        }
        if (!shown.empty())
            benchmark::ConsoleReporter::ReportRuns(shown);
    }

    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        std::FILE* out = stdout;
        std::fprintf(out,
                     "\nTargets (median CPU time of one core, or wall time where marked; a ratio to a plain read is "
                     "the median of each repetition's time over the read's, timed beside it; %s, %ld cores; load "
                     "average at start %s, at end %s)\n\n",
                     processor().c_str(), ::sysconf(_SC_NPROCESSORS_ONLN), m_loadAtStart.c_str(),
                     loadAverage().c_str());
        std::fprintf(out, "| Target | What | Path | Median | Limit | Ratio | Ratio limit | Met |\n");
        std::fprintf(out, "|---|---|---|---:|---:|---:|---:|---|\n");
        std::stable_sort(s_rows.begin(), s_rows.end(),
                         [](const Bench::Row& a, const Bench::Row& b) { return a.target < b.target; });
        for (const Bench::Row& row : s_rows) {
            const auto it = m_measured.find(row.benchmark);
            if (it == m_measured.end())
                continue;
            const double value = row.memory ? it->second.mib : row.wall ? it->second.wallMs : it->second.cpuMs;
            bool met = row.limit <= 0 || value <= row.limit;
            std::string ratioText = "";
            std::string ratioLimitText = "";
            if (!row.baseline.empty()) {
                // The median of the repetitions' ratios to the yardstick timed
                // beside them, or else the ratio to the yardstick's own run; a
                // wall time is compared with a wall time.
                const Measured& measured = it->second;
                const bool beside = measured.besideCpuMs > 0;
                const auto base = m_measured.find(row.baseline);
                const double baseMs = beside ? (row.wall ? measured.besideWallMs : measured.besideCpuMs)
                                      : base == m_measured.end() ? 0
                                      : row.wall                 ? base->second.wallMs
                                                                 : base->second.cpuMs;
                if (baseMs > 0) {
                    const auto ratios = m_ratios.find(row.benchmark);
                    const double ratio = ratios == m_ratios.end()
                                             ? value / baseMs
                                             : median(row.wall ? ratios->second.wall : ratios->second.cpu);
                    ratioText = format("%.2f \xC3\x97 %s (%s%s)", ratio, row.baseline.c_str(),
                                       milliseconds(baseMs).c_str(), beside ? " beside it" : "");
                    if (row.ratioLimit > 0)
                        met = met && (row.ratioAtLeast ? ratio >= row.ratioLimit : ratio <= row.ratioLimit);
                } else if (row.ratioLimit > 0) {
                    // Not judged without its yardstick in this run.
                    met = false;
                    ratioText = "no " + row.baseline;
                }
                if (row.ratioLimit > 0)
                    ratioLimitText =
                        format(row.ratioAtLeast ? "\xE2\x89\xA5 %.1f" : "\xE2\x89\xA4 %.1f", row.ratioLimit);
            }
            const std::string valueText = row.memory ? format("%.1f MiB", value) : milliseconds(value);
            const std::string limitText =
                row.limit <= 0 ? "" : (row.memory ? format("%.0f MiB", row.limit) : format("%.0f ms", row.limit));
            std::fprintf(out, "| %s | %s | %s | %s | %s | %s | %s | %s |\n", row.target.c_str(), row.what.c_str(),
                         row.path.c_str(), valueText.c_str(), limitText.c_str(), ratioText.c_str(),
                         ratioLimitText.c_str(), row.limit > 0 || row.ratioLimit > 0 ? (met ? "yes" : "NO") : "");
        }
        std::fflush(out);
    }

    int errors() const { return m_errors; }

private:
    template <class... Args> static std::string format(const char* pattern, Args... args)
    {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, pattern, args...);
        return buffer;
    }

    // Three digits at least, for the kept path on the small archives.
    static std::string milliseconds(double ms) { return format(ms < 1 ? "%.3f ms" : "%.1f ms", ms); }

    static Measured measuredOf(const Run& run)
    {
        Measured m;
        const double toMs = 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        m.cpuMs = run.GetAdjustedCPUTime() * toMs;
        m.wallMs = run.GetAdjustedRealTime() * toMs;
        const auto counter = [&run](const char* name) {
            const auto found = run.counters.find(name);
            return found == run.counters.end() ? 0.0 : found->second.value;
        };
        if (run.counters.count("child_cpu_ms"))
            m.cpuMs = counter("child_cpu_ms");
        m.mib = counter("MiB");
        m.besideCpuMs = counter("beside_cpu_ms");
        m.besideWallMs = counter("beside_wall_ms");
        return m;
    }

    static double median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const size_t half = values.size() / 2;
        return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
    }

    // Each repetition's time over the time of its yardstick beside it.
    struct Ratios
    {
        std::vector<double> cpu;
        std::vector<double> wall;
    };

    std::map<std::string, Measured> m_measured;
    std::map<std::string, Ratios> m_ratios;
    int m_errors = 0;
    std::string m_loadAtStart = loadAverage();
};
} // namespace

const Bench::Config& Bench::config()
{
    return s_config;
}

void Bench::setConfig(Config config)
{
    s_config = std::move(config);
}

std::string Bench::sizeLabel(qint64 count)
{
    if (count >= 1000000 && count % 1000000 == 0)
        return std::to_string(count / 1000000) + "M";
    if (count >= 1000 && count % 1000 == 0)
        return std::to_string(count / 1000) + "k";
    return std::to_string(count);
}

QString Bench::appointmentsFolder(qint64 count)
{
    return ensureArchive(QStringLiteral("appointments-"), count, TSchedaAppuntamento::fileName(),
                         &ArchiveGenerator::writeAppointments);
}

QString Bench::clientsFolder(qint64 count)
{
    return ensureArchive(QStringLiteral("clients-"), count, TSchedaCliente::fileName(),
                         &ArchiveGenerator::writeClients);
}

void Bench::useDataFolder(const QString& folder)
{
    DataFolder::setForTests(folder);
}

void Bench::addRow(Row row)
{
    s_rows.push_back(std::move(row));
}

benchmark::internal::Benchmark* Bench::add(const std::string& name, std::function<void(benchmark::State&)> run)
{
    s_registered.insert(name);
    return benchmark::RegisterBenchmark(name.c_str(),
                                        [name, run](benchmark::State& state) {
                                            run(state);
                                            const auto yardstick = s_beside.find(name);
                                            if (yardstick != s_beside.end() && !state.error_occurred())
                                                timeBeside(state, *yardstick->second);
                                        })
        ->Unit(benchmark::kMillisecond);
}

void Bench::addYardstick(const std::string& name, std::function<std::function<bool()>()> reader)
{
    Yardstick& yardstick = s_yardsticks[name];
    yardstick.make = std::move(reader);
    add(name, [&yardstick](benchmark::State& state) {
        if (!yardstick.read)
            yardstick.read = yardstick.make();
        for (auto _ : state)
            if (!yardstick.read()) {
                state.SkipWithError("cannot read the archive");
                return;
            }
    });
}

std::string Bench::readName(const std::string& archive, qint64 count)
{
    return "read/" + archive + "/" + sizeLabel(count);
}

int Bench::run(int argc, char** argv)
{
    // A row naming no benchmark would be left out of the table unseen.
    for (const Row& row : s_rows)
        for (const std::string& name : {row.benchmark, row.baseline})
            if (!name.empty() && s_registered.count(name) == 0) {
                std::fprintf(stderr, "The row \"%s\" names no benchmark %s\n", row.what.c_str(), name.c_str());
                return 2;
            }
    for (const Row& row : s_rows)
        if (const auto yardstick = s_yardsticks.find(row.baseline); yardstick != s_yardsticks.end())
            s_beside[row.benchmark] = &yardstick->second;
    // Medians of several runs unless told otherwise.
    std::vector<std::string> defaults = {"--benchmark_repetitions=5", "--benchmark_min_time=0.1",
                                         "--benchmark_min_warmup_time=0.05"};
    std::vector<char*> args(argv, argv + argc);
    for (std::string& d : defaults) {
        const std::string flag = d.substr(0, d.find('='));
        bool given = false;
        for (int i = 1; i < argc; ++i)
            given = given || std::string(argv[i]).rfind(flag, 0) == 0;
        if (!given)
            args.push_back(d.data());
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;
    // Colours only on a terminal, and never when told so.
    bool color = ::isatty(STDOUT_FILENO);
    for (int i = 1; i < argc; ++i)
        color = color && std::string(argv[i]) != "--benchmark_color=false";
    TableReporter reporter(color);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.errors() == 0 ? 0 : 1;
}
