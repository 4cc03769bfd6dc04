/*
 * Checks a data folder or a backup and reports what is wrong as Damage values, without changing
 * any file. byRecordType recognises record files by name and hands them to a template that reads
 * them in chunks. The template checks each field's declared length against its capacity and
 * reports a trailing fragment. The password file must exist and read to a non-empty value. For a
 * backup, each manifest entry's size and SHA-256 are also compared with the file, and describe
 * turns a damage list into capped text for messages.
 */
#include "backup/IntegrityCheck.h"

#include "access/PasswordStore.h"
#include "backup/Manifest.h"
#include "storage/StoredRecord.h"
#include "storage/TSchedaAppuntamento.h"
#include "storage/TSchedaCliente.h"
#include "storage/TSchedaTrattamento.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <vector>

namespace {
// Records read per call, so a file of any size is checked with a buffer of 256 records.
constexpr qint64 kChunkRecords = 256;

bool isTreatmentsFile(const QString& name)
{
    // Only a positive number without a leading zero matches: "Trattamenti_Cliente_0.pro" and
    // "Trattamenti_Cliente_07.pro" count as other files.
    static const QRegularExpression pattern(QStringLiteral("^Trattamenti_Cliente_[1-9][0-9]*\\.pro$"));
    return pattern.match(name).hasMatch();
}

// Carries a record type as a value, so the generic lambdas of recordSizeOf and checkRecordFile can
// recover it through decltype.
template <class T> struct RecordOf
{
    using Record = T;
};

// What use gives for the record type of the record file name (a RecordOf
// it), or other for a file of any other name.
template <class Use, class Result> Result byRecordType(const QString& name, const Use& use, Result other)
{
    if (name == TSchedaCliente::fileName())
        return use(RecordOf<TSchedaCliente>());
    if (name == TSchedaAppuntamento::fileName())
        return use(RecordOf<TSchedaAppuntamento>());
    if (isTreatmentsFile(name))
        return use(RecordOf<TSchedaTrattamento>());
    return other;
}

// The records of the file at path, each field's length byte within the field.
template <class Record> QList<Damage> checkRecords(const QString& path, const QString& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{name, 0, QStringLiteral("non si legge")}};
    QList<Damage> damages;
    const qint64 size = file.size();
    // Whole records only; the remainder is reported after the loop. For example, 1000 bytes of
    // 300-byte records give 3 records and a 100-byte fragment.
    const qint64 records = size / Record::Size;
    std::vector<char> chunk(size_t(kChunkRecords * Record::Size));
    for (qint64 first = 0; first < records; first += kChunkRecords) {
        // The last chunk may be shorter: with 600 records, first takes 0, 256 and 512, and the
        // last n is 88.
        const qint64 n = qMin(kChunkRecords, records - first);
        // A short read stops the check of this file, so records after it are not examined. The
        // position reported is that of the chunk's first record.
        if (file.read(chunk.data(), n * Record::Size) != n * Record::Size) {
            damages.append({name, first + 1, QStringLiteral("non si legge")});
            return damages;
        }
        for (qint64 r = 0; r < n; ++r) {
            const StoredRecord<Record> record(chunk.data() + r * Record::Size);
            for (int f = 0; f < Record::FieldCount; ++f) {
                const FieldSpec spec = Record::Layout[f];
                const int length = record.declaredLength(typename Record::Field(f));
                // Only a length above the capacity is damage; a shorter one just leaves the field
                // partly used.
                if (length > spec.capacity)
                    damages.append({name, first + r + 1,
                                    QStringLiteral("il campo %1 (byte %2) dichiara %3 caratteri, ne può contenere %4")
                                        .arg(f + 1)
                                        .arg(spec.offset)
                                        .arg(length)
                                        .arg(spec.capacity)});
            }
        }
    }
    // The fragment is reported at position records + 1, where the next whole record would start.
    if (const qint64 rest = size - records * Record::Size; rest > 0)
        damages.append({name, records + 1,
                        QStringLiteral("frammento di %1 byte dopo l'ultima scheda intera (schede da %2 byte)")
                            .arg(rest)
                            .arg(Record::Size)});
    return damages;
}
} // namespace

QList<Damage> IntegrityCheck::checkManifest(const QString& folder)
{
    QList<Damage> damages;
    const Manifest::Parsed manifest = Manifest::read(folder);
    for (const int line : manifest.badLines)
        damages.append({Manifest::fileName(), 0,
                        line == 0 ? QStringLiteral("manca o non si legge")
                                  : QStringLiteral("la riga %1 non è leggibile").arg(line)});
    for (const ManifestEntry& entry : manifest.entries) {
        QFile file(folder + QLatin1Char('/') + entry.path);
        if (!file.open(QIODevice::ReadOnly)) {
            damages.append({entry.path, 0, QStringLiteral("manca o non si legge")});
            continue;
        }
        // The size is compared first, so a truncated or grown file is reported without being
        // hashed.
        if (file.size() != entry.size) {
            damages.append(
                {entry.path, 0, QStringLiteral("misura %1 byte invece di %2").arg(file.size()).arg(entry.size)});
            continue;
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // addData fails when the file cannot be read to its end. That case is reported like a hash
        // mismatch.
        if (!hash.addData(&file) || hash.result() != entry.sha256)
            damages.append({entry.path, 0, QStringLiteral("il contenuto non corrisponde al manifesto")});
    }
    return damages;
}

QString Damage::text() const
{
    // Record 0 means the file as a whole, so no record position is shown.
    if (record > 0)
        return QStringLiteral("%1, scheda %2: %3").arg(file).arg(record).arg(what);
    return QStringLiteral("%1: %2").arg(file, what);
}

int IntegrityCheck::recordSizeOf(const QString& name)
{
    // Returns 0 for other names, which checkFolder uses to skip files that are not record files.
    return byRecordType(
        name, [](auto type) { return decltype(type)::Record::Size; }, 0);
}

QList<Damage> IntegrityCheck::checkRecordFile(const QString& path, const QString& name)
{
    // A name that matches no record type has no layout to check against and yields one whole-file
    // damage.
    return byRecordType(
        name, [&](auto type) { return checkRecords<typename decltype(type)::Record>(path, name); },
        QList<Damage>{{name, 0, QStringLiteral("non si legge")}});
}

QList<Damage> IntegrityCheck::checkFolder(const QString& folder, bool isBackup)
{
    QList<Damage> damages;
    const QDir dir(folder);
    // Lists plain files only, in name order, so the same folder always reports its damage in the
    // same order.
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names)
        if (recordSizeOf(name) > 0)
            damages += checkRecordFile(dir.filePath(name), name);
    const QString password = PasswordStore::fileName();
    if (!dir.exists(password)) {
        damages.append({password, 0, QStringLiteral("manca")});
    } else {
        const PasswordStore::ReadResult read = PasswordStore::readFile(dir.filePath(password));
        // A read error and an empty value both count as an unreadable password.
        if (!read.error.isEmpty() || read.value.isEmpty())
            damages.append({password, 0, QStringLiteral("la parola d'accesso non si legge")});
    }
    // Only a backup has a manifest; a data folder is checked by its records and password file
    // alone.
    if (isBackup)
        damages += checkManifest(folder);
    return damages;
}

QString IntegrityCheck::describe(const QList<Damage>& damages, int limit)
{
    QStringList lines;
    for (int i = 0; i < damages.size() && i < limit; ++i)
        lines.append(damages.at(i).text());
    // For example, 25 damages with limit 20 give 20 lines and then "... e altri 5 danni.".
    if (damages.size() > limit)
        lines.append(QStringLiteral("... e altri %1 danni.").arg(damages.size() - limit));
    return lines.join(QLatin1Char('\n'));
}
