#include "Bench.h"

#include "ArchiveGenerator.h"
#include "storage/TSchedaAppuntamento.h"
#include "storage/TSchedaCliente.h"
#include "takings/Takings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

// The takings of the whole archive: every fulfilled appointment and every
// treatments history (ten services for each client), as "Incassi" computes
// them for a period that holds them all. Timed on the wall clock, since the
// treatments files are read on a second thread.
namespace {
constexpr int kServicesPerClient = 10;

std::string takingsName(qint64 n, qint64 clients)
{
    return "takings/" + Bench::sizeLabel(n) + "+" + Bench::sizeLabel(clients) + "x10";
}

// A folder with the appointment and client archives of the other benchmarks
// (linked, not copied) and the clients' treatments files, made once.
QString takingsFolder(qint64 n, qint64 clients)
{
    const QString folder = QDir(Bench::config().dataRoot).filePath(QStringLiteral("takings-%1-%2").arg(n).arg(clients));
    const QString stamp = QDir(folder).filePath(QStringLiteral("generator-version"));
    const QByteArray version = QByteArray::number(ArchiveGenerator::Version);
    QFile stampFile(stamp);
    if (stampFile.open(QIODevice::ReadOnly) && stampFile.readAll() == version)
        return folder;
    stampFile.close();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const auto link = [&](const QString& from, const QString& name) {
        if (!QFile::link(QDir(from).filePath(name), QDir(folder).filePath(name))) {
            std::fprintf(stderr, "Cannot link %s\n", qPrintable(name));
            std::exit(1);
        }
    };
    link(Bench::appointmentsFolder(n), TSchedaAppuntamento::fileName());
    link(Bench::clientsFolder(clients), TSchedaCliente::fileName());
    std::fprintf(stderr, "Generating %lld treatments files in %s...\n", static_cast<long long>(clients),
                 qPrintable(folder));
    const QString error = ArchiveGenerator::writeTreatments(folder, clients, kServicesPerClient);
    if (!error.isEmpty() || !stampFile.open(QIODevice::WriteOnly) || stampFile.write(version) != version.size()) {
        std::fprintf(stderr, "Cannot write the treatments files: %s\n", qPrintable(error));
        std::exit(1);
    }
    return folder;
}

void takings(benchmark::State& state, qint64 n, qint64 clients)
{
    Bench::useDataFolder(takingsFolder(n, clients));
    const QDate today = ArchiveGenerator::today();
    Takings::Summary summary;
    for (auto _ : state)
        summary = Takings::compute(today.addYears(-11), today.addYears(1));
    state.counters["appointments"] = double(summary.appointments.count);
    state.counters["treatments"] = double(summary.treatments.count);
    if (!summary.error.isEmpty())
        state.SkipWithError(qPrintable(summary.error));
}
} // namespace

void registerTakingsBenchmarks()
{
    const qint64 clients = Bench::config().clients;
    for (const qint64 n : Bench::config().sizes) {
        Bench::add(takingsName(n, clients), [n, clients](benchmark::State& state) { takings(state, n, clients); });
        Bench::Row row{"8",
                       "Takings of every appointment and treatments history, " + Bench::sizeLabel(n) + " + " +
                           Bench::sizeLabel(clients) + " clients x 10, wall time",
                       takingsName(n, clients), n == 1000000 ? 300.0 : 0.0, Bench::readName("appointments", n)};
        row.wall = true;
        Bench::addRow(row);
    }
}
