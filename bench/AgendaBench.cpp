#include "AgendaBench.h"

#include "AgendaScreen.h"
#include "ArchiveGenerator.h"
#include "Bench.h"
#include "PaintProbe.h"

#include "agenda/AgendaList.h"
#include "agenda/AgendaSelection.h"
#include "agenda/TfrmAgenda.h"
#include "reports/ListBox.h"
#include "storage/FileIo.h"
#include "storage/RecordFile.h"
#include "storage/TSchedaAppuntamento.h"

// The agenda timed both ways it reaches the appointments. At its first
// showing of the day, or after anyone changed the archive, it reads the whole
// file ("full"); shown again over an archive nobody changed, it goes through
// the fields of the unticked appointments its last reading kept ("kept"). The
// archives are long settled (Bench::appointmentsFolder), so the first reading
// of a run keeps them as every later one does. Every iteration checks
// beforehand that it is about to take its path.
namespace {
using AgendaBench::Path;

bool hasKept()
{
    return RecordFile::keptForTests(TSchedaAppuntamento::fileName(), AgendaSelection::unfulfilled) >= 0;
}
} // namespace

const char* AgendaBench::ready(Path path)
{
    if (path == Path::Full)
        RecordFile::resetForTests();
    if (hasKept() == (path == Path::Kept))
        return nullptr;
    return path == Path::Kept ? "nothing kept: the reading would be full"
                              : "fields kept: the reading would not be full";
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
    if (path == Path::Kept)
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
    if (path == Path::Kept) {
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

const char* AgendaBench::pathName(Path path)
{
    return path == Path::Full ? "full" : "kept";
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
        for (const Path path : {Path::Full, Path::Kept}) {
            Bench::add(queryName(n, path), [n, path](benchmark::State& state) { query(state, n, path); });
            Bench::add(shownName(n, path), [n, path](benchmark::State& state) { shown(state, n, path); });
        }
        Bench::add(networkName(n), [n](benchmark::State& state) { networkQuery(state, n); });
        const std::string size = Bench::sizeLabel(n);
        const std::string read = Bench::readName("appointments", n);
        // The full reading comes as close to the plain read as a scan of this
        // format can; the kept path reads no file and has no such yardstick.
        Bench::addRow({"1", "Agenda, first showing or archive changed: read, imminent rule, lines, sort, " + size,
                       queryName(n, Path::Full), 0, read, 1.2, false, false, "full"});
        Bench::addRow({"1", "Agenda, shown again over the archive unchanged: imminent rule, lines, sort, " + size,
                       queryName(n, Path::Kept), n == 100000 ? 20.0 : (n == 1000000 ? 200.0 : 0.0), "", 0, false, false,
                       "kept"});
        Bench::addRow({"1", "Agenda on a network folder, every showing: read, imminent rule, lines, sort, " + size,
                       networkName(n), 0, read, 1.2, false, false, "full"});
        const double shownLimit = n == 100000 ? 50 : (n == 1000000 ? 300 : 0);
        for (const Path path : {Path::Full, Path::Kept})
            Bench::addRow({"2",
                           std::string("Agenda screen, ") + (path == Path::Full ? "first showing" : "shown again") +
                               ", to first row painted, " + size,
                           shownName(n, path), shownLimit, path == Path::Full ? read : "", 0, false, false,
                           AgendaBench::pathName(path)});
    }
}
