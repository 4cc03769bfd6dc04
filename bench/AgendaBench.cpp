#include "AgendaBench.h"

#include "AgendaScreen.h"
#include "ArchiveGenerator.h"
#include "Bench.h"
#include "PaintProbe.h"

#include "agenda/AgendaList.h"
#include "agenda/AgendaSelection.h"
#include "agenda/TfrmAgenda.h"
#include "app/DataFolder.h"
#include "reports/ListBox.h"
#include "storage/ArchiveFile.h"
#include "storage/FileIo.h"
#include "storage/KeptFields.h"
#include "storage/RecordFile.h"
#include "storage/TSchedaAppuntamento.h"

#include <vector>

// The agenda timed the three ways it reaches the appointments. At its first
// showing of the day after anyone changed the archive it reads the whole file
// ("full"), and writes its index beside it; at a first showing over an
// archive nobody changed since, it reads that index instead ("index"); shown
// again, it goes through the fields of the unticked appointments it kept
// ("kept"). The archives are long settled (Bench::appointmentsFolder), so the
// first reading of a run keeps them as every later one does. Every iteration
// checks beforehand that it is about to take its path.
namespace {
using AgendaBench::Path;

bool hasKept()
{
    return RecordFile::keptForTests(TSchedaAppuntamento::fileName(), AgendaSelection::unfulfilled) >= 0;
}

QString indexPath()
{
    return DataFolder::filePath(QString::fromLatin1(AgendaSelection::IndexFileName));
}

// Whether the index beside the archive holds what the archive holds now.
bool indexHolds()
{
    const QString archive = DataFolder::filePath(TSchedaAppuntamento::fileName());
    QString error;
    const FileIo::Handle handle = FileIo::openExisting(archive, &error);
    KeptFields::Stamp now{{}, ArchiveFile::writes()};
    const bool stamped = handle != FileIo::InvalidHandle && FileIo::stamp(handle, &now.file);
    FileIo::close(handle);
    return stamped &&
           KeptFields::load(indexPath(), archive, TSchedaAppuntamento::Size, AgendaSelection::unfulfilled.bytes, now);
}
} // namespace

const char* AgendaBench::ready(Path path)
{
    if (path != Path::Kept)
        RecordFile::resetForTests();
    if (path == Path::Full)
        FileIo::remove(indexPath());
    if (hasKept() != (path == Path::Kept))
        return path == Path::Kept ? "nothing kept: the reading would not go through the kept fields"
                                  : "fields kept: the reading would go through them";
    if (path == Path::Index && !indexHolds())
        return "no index of the archive as it is: the reading would be full";
    return nullptr;
}

namespace {
using AgendaBench::ready;

// The agenda's list loading as its screen runs it, and the sort of its list box.
void query(benchmark::State& state, qint64 n, Path path)
{
    Bench::useDataFolder(Bench::appointmentsFolder(n));
    const auto load = []() {
        ListLines list = AgendaList::imminentLines(ArchiveGenerator::today());
        list.sortFolded();
        return list;
    };
    if (path != Path::Full)
        load();
    qsizetype lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const char* wrongPath = ready(path);
        state.ResumeTiming();
        if (wrongPath) {
            state.SkipWithError(wrongPath);
            break;
        }
        const ListLines list = load();
        lines = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["lines"] = double(lines);
}

// The same on a network folder, whose times cannot show a change: nothing is
// kept, every showing reads every record (the folder is a local one that the
// storage takes for a network one).
void networkQuery(benchmark::State& state, qint64 n)
{
    FileIo::setSimulatedShareForTests(true);
    query(state, n, Path::Full);
    FileIo::resetForTests();
}

// The agenda screen itself, shown as the launcher shows it: its FormShow
// loads the list, sets the pictures and plays the alert; timed until the
// first rows of the list are painted.
void shown(benchmark::State& state, qint64 n, Path path)
{
    AgendaScreen::prepare(Bench::appointmentsFolder(n));
    PaintProbe probe(frmAgenda->lstRecords->viewport());
    if (path != Path::Full) {
        frmAgenda->Show();
        probe.waitForPaint();
    }
    for (auto _ : state) {
        state.PauseTiming();
        frmAgenda->hide();
        QCoreApplication::processEvents();
        probe.reset();
        const char* wrongPath = ready(path);
        state.ResumeTiming();
        if (wrongPath) {
            state.SkipWithError(wrongPath);
            break;
        }
        frmAgenda->Show();
        probe.waitForPaint();
    }
    state.counters["lines"] = double(frmAgenda->lstRecords->count());
    frmAgenda->hide();
}
} // namespace

bool AgendaBench::indexed(qint64 n)
{
    return n * TSchedaAppuntamento::Size >= RecordFile::IndexFromBytes;
}

AgendaBench::Path AgendaBench::firstShowing(qint64 n)
{
    return indexed(n) ? Path::Index : Path::Full;
}

const char* AgendaBench::pathName(Path path)
{
    return path == Path::Full ? "full" : (path == Path::Index ? "index" : "kept");
}

std::string AgendaBench::queryName(qint64 n, Path path)
{
    return std::string("agenda/query/") + pathName(path) + "/" + Bench::sizeLabel(n);
}

namespace {
std::string networkName(qint64 n)
{
    return "agenda/query/network/" + Bench::sizeLabel(n);
}

std::string shownName(qint64 n, Path path)
{
    return std::string("agenda/shown-painted/") + AgendaBench::pathName(path) + "/" + Bench::sizeLabel(n);
}
} // namespace

void registerAgendaBenchmarks()
{
    using AgendaBench::queryName;
    for (const qint64 n : Bench::config().sizes) {
        std::vector<Path> paths{Path::Full, Path::Kept};
        if (AgendaBench::indexed(n))
            paths.insert(paths.begin() + 1, Path::Index);
        for (const Path path : paths) {
            Bench::add(queryName(n, path), [n, path](benchmark::State& state) { query(state, n, path); });
            Bench::add(shownName(n, path), [n, path](benchmark::State& state) { shown(state, n, path); });
        }
        Bench::add(networkName(n), [n](benchmark::State& state) { networkQuery(state, n); });
        const std::string size = Bench::sizeLabel(n);
        const std::string read = Bench::readName("appointments", n);
        // The full reading comes as close to the plain read as a scan of this
        // format can; the index and the kept path read no archive and have no
        // such yardstick.
        const std::string written = AgendaBench::indexed(n) ? ", index written" : "";
        Bench::addRow(
            {"1", "Agenda, first showing, archive changed: read, imminent rule, lines, sort" + written + ", " + size,
             queryName(n, Path::Full), 0, read, 1.2, false, false, "full"});
        if (AgendaBench::indexed(n))
            Bench::addRow({"1",
                           "Agenda, first showing, archive unchanged: index read, imminent rule, lines, sort, " + size,
                           queryName(n, Path::Index), 0, "", 0, false, false, "index"});
        Bench::addRow({"1", "Agenda, shown again over the archive unchanged: imminent rule, lines, " + size,
                       queryName(n, Path::Kept), n == 100000 ? 20.0 : (n == 1000000 ? 200.0 : 0.0), "", 0, false, false,
                       "kept"});
        Bench::addRow({"1", "Agenda on a network folder, every showing: read, imminent rule, lines, sort, " + size,
                       networkName(n), 0, read, 1.2, false, false, "full"});
        const double shownLimit = n == 100000 ? 50 : (n == 1000000 ? 300 : 0);
        for (const Path path : paths) {
            const char* how = path == Path::Full    ? "first showing, archive changed"
                              : path == Path::Index ? "first showing, archive unchanged"
                                                    : "shown again";
            Bench::addRow({"2", std::string("Agenda screen, ") + how + ", to first row painted, " + size,
                           shownName(n, path), shownLimit, path == Path::Full ? read : "", 0, false, false,
                           AgendaBench::pathName(path)});
        }
    }
}
