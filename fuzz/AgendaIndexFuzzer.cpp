// Any bytes as the agenda's index found beside the appointment archive:
// loading refuses them, or gives kept fields that a scan hands over with no
// field beyond its capacity. Each input is tried as it is and with its
// checksum made right, so that the fuzzer gets past the checksum to the
// counts, the records' indexes and their fields.
#include "agenda/AgendaSelection.h"
#include "storage/ArchiveFile.h"
#include "storage/CountedText.h"
#include "storage/KeptFields.h"
#include "storage/TSchedaAppuntamento.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdint>
#include <cstdlib>

namespace {
// The index's checksum: 64-bit FNV-1a steps over little-endian words of eight
// bytes, then over the bytes left.
quint64 checksum(const QByteArray& bytes)
{
    quint64 sum = 0xcbf29ce484222325u;
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8)
        sum = (sum ^ qFromLittleEndian<quint64>(bytes.constData() + i)) * 0x100000001b3u;
    for (; i < bytes.size(); ++i)
        sum = (sum ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3u;
    return sum;
}

void tryIndex(const QByteArray& bytes)
{
    const RecordFile::ByteSieve& sieve = AgendaSelection::unfulfilled.bytes;
    static const QString path =
        QDir::temp().filePath(QStringLiteral("brivanta-fuzz-index-%1").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    // The archive's stamp as the bytes give it, so that most inputs get past it.
    const qsizetype stampAt = 16 + 8 * qsizetype(sieve.fields.size());
    KeptFields::Stamp now{{}, ArchiveFile::writes()};
    if (bytes.size() >= stampAt + 40) {
        const char* stamp = bytes.constData() + stampAt;
        now.file = {qFromLittleEndian<quint64>(stamp), qFromLittleEndian<quint64>(stamp + 8),
                    qFromLittleEndian<qint64>(stamp + 16), qFromLittleEndian<qint64>(stamp + 24),
                    qFromLittleEndian<qint64>(stamp + 32)};
    }
    const auto kept = KeptFields::load(path, QStringLiteral("archive"), TSchedaAppuntamento::Size, sieve, now);
    if (!kept)
        return;
    qint64 last = -1;
    kept->scan(sieve, {}, [&](qint64 index, const char* record) {
        if (index <= last)
            std::abort();
        last = index;
        for (const FieldSpec& f : sieve.fields)
            if (CountedText::bytes(record + f.offset, f.capacity).size() !=
                static_cast<unsigned char>(record[f.offset]))
                std::abort();
        return true;
    });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    tryIndex(bytes);
    QByteArray summed = bytes;
    char sum[8];
    qToLittleEndian(checksum(bytes), sum);
    summed.append(sum, 8);
    tryIndex(summed);
    return 0;
}
