#include "ArchiveGenerator.h"
#include "Bench.h"

#include "app/Text.h"
#include "appointments/DoubleBooking.h"
#include "storage/RecordFile.h"

namespace {
std::string checkName(qint64 n)
{
    return "doublebooking/check/" + Bench::sizeLabel(n);
}

std::string changedName(qint64 n)
{
    return "doublebooking/check-changed/" + Bench::sizeLabel(n);
}

// The check the appointment card runs on "Salva", for a new appointment of a
// busy day. Coming from the agenda, the card finds the archive as the agenda
// last read it ("unchanged"); after another workstation wrote it, the check
// reads every record ("changed").
void check(benchmark::State& state, qint64 n, bool changed)
{
    Bench::useDataFolder(Bench::appointmentsFolder(n));
    const DoubleBooking::Booking booking{0, Text::formatDate(ArchiveGenerator::today().addDays(1)),
                                         QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("Giulia")};
    qsizetype clashes = 0;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            RecordFile::resetForTests();
            state.ResumeTiming();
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
        Bench::add(checkName(n), [n](benchmark::State& state) { check(state, n, false); });
        Bench::add(changedName(n), [n](benchmark::State& state) { check(state, n, true); });
        const double limit = n == 100000 ? 50 : (n == 1000000 ? 300 : 0);
        Bench::addRow({"8", "Double-booking check on Salva, archive unchanged, " + Bench::sizeLabel(n), checkName(n),
                       limit, Bench::readName("appointments", n), 0});
        Bench::addRow({"8", "Double-booking check on Salva, archive changed, " + Bench::sizeLabel(n), changedName(n),
                       limit, Bench::readName("appointments", n), 0});
    }
}
