#include "AgendaBench.h"
#include "ArchiveGenerator.h"
#include "Bench.h"

#include "app/Text.h"
#include "appointments/DoubleBooking.h"

namespace {
using AgendaBench::Path;

std::string checkName(qint64 n, Path path)
{
    return std::string("doublebooking/check/") + AgendaBench::pathName(path) + "/" + Bench::sizeLabel(n);
}

// The check the appointment card runs on "Salva", for a new appointment of a
// busy day. Coming from the agenda, the card finds the archive as the agenda
// last read it (the kept path); after another workstation wrote it, the check
// reads every record (the full path).
void check(benchmark::State& state, qint64 n, Path path)
{
    Bench::useDataFolder(Bench::appointmentsFolder(n));
    const DoubleBooking::Booking booking{0, Text::formatDate(ArchiveGenerator::today().addDays(1)),
                                         QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("Giulia")};
    if (path == Path::Kept)
        (void)DoubleBooking::find(booking, 30);
    qsizetype clashes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const char* wrongPath = AgendaBench::ready(path);
        state.ResumeTiming();
        if (wrongPath) {
            state.SkipWithError(wrongPath);
            return;
        }
        const auto found = DoubleBooking::find(booking, 30);
        if (!found) {
            state.SkipWithError(found.error.toUtf8().constData());
            return;
        }
        clashes = (*found).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["clashes"] = double(clashes);
}
} // namespace

void registerDoubleBookingBenchmarks()
{
    for (const qint64 n : Bench::config().sizes) {
        const double limit = n == 100000 ? 50 : (n == 1000000 ? 300 : 0);
        for (const Path path : {Path::Full, Path::Kept}) {
            Bench::add(checkName(n, path), [n, path](benchmark::State& state) { check(state, n, path); });
            Bench::Row row{"8",
                           std::string("Double-booking check on Salva, ") +
                               (path == Path::Full ? "archive changed, " : "archive unchanged, ") + Bench::sizeLabel(n),
                           checkName(n, path), limit, Bench::readName("appointments", n)};
            row.path = AgendaBench::pathName(path);
            Bench::addRow(row);
        }
    }
}
