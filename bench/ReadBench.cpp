#include "Bench.h"

#include "app/DataFolder.h"
#include "storage/TSchedaAppuntamento.h"
#include "storage/TSchedaCliente.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

// The yardstick of every target: the file read from start to end in 64 KiB
// blocks into one reused buffer, and nothing else done with it. Blocks of
// that size, which stay in the processor's cache, make the fastest plain
// read on the developers' machine: at 10k 0.7 ms, against 1.0 to 1.3 ms in
// 1 MiB blocks (the same from 100k on).
namespace {
constexpr size_t kBlock = 64 << 10;

std::function<bool()> plainRead(const QString& path)
{
    const std::shared_ptr<char> block(static_cast<char*>(std::aligned_alloc(4096, kBlock)), &std::free);
    return [native = QFile::encodeName(path), block]() {
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        qint64 total = 0;
        for (ssize_t n; (n = ::read(fd, block.get(), kBlock)) > 0;)
            total += n;
        ::close(fd);
        benchmark::DoNotOptimize(total);
        return true;
    };
}
} // namespace

void registerReadBenchmarks()
{
    for (const qint64 n : Bench::config().sizes)
        Bench::addYardstick(Bench::readName("appointments", n), [n]() {
            return plainRead(QDir(Bench::appointmentsFolder(n)).filePath(TSchedaAppuntamento::fileName()));
        });
    const qint64 clients = Bench::config().clients;
    Bench::addYardstick(Bench::readName("clients", clients), [clients]() {
        return plainRead(QDir(Bench::clientsFolder(clients)).filePath(TSchedaCliente::fileName()));
    });
}
