/*
 * Writes and reads a backup's manifest. build writes a comment header and then one tab-separated
 * line per entry. parse keeps only well-formed lines whose path stays inside the folder, and
 * collects the number of every other line. read loads the file from the folder and parses it.
 */
#include "backup/Manifest.h"

#include <QDir>
#include <QFile>

namespace {
// A path within the backup's folder: relative, without "." or ".." steps, so
// that a damaged or foreign manifest never names a file elsewhere.
bool isWithinFolder(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return false;
#ifdef Q_OS_WIN
    // On Windows, a backslash or a drive colon could lead outside the folder even though the path
    // splits cleanly on '/'.
    if (path.contains(QLatin1Char('\\')) || path.contains(QLatin1Char(':')))
        return false;
#endif
    const QStringList steps = path.split(QLatin1Char('/'));
    for (const QString& step : steps)
        if (step.isEmpty() || step == QLatin1String(".") || step == QLatin1String(".."))
            return false;
    return true;
}
} // namespace

QString Manifest::fileName()
{
    return QStringLiteral("Manifesto.txt");
}

QByteArray Manifest::build(const QList<ManifestEntry>& entries, const QDateTime& when)
{
    QByteArray bytes = "# Brivanta, copia di sicurezza del " +
                       when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).toUtf8() +
                       ": SHA-256, byte, modificato (ms), file\n";
    for (const ManifestEntry& e : entries)
        bytes += e.sha256.toHex() + '\t' + QByteArray::number(e.size) + '\t' + QByteArray::number(e.modifiedMs) + '\t' +
                 e.path.toUtf8() + '\n';
    return bytes;
}

Manifest::Parsed Manifest::parse(const QByteArray& bytes)
{
    Parsed parsed;
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        // Blank lines and '#' lines are neither entries nor bad lines. This includes the empty
        // piece after the final '\n' and the header line that build writes.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        bool sizeOk = false;
        bool timeOk = false;
        ManifestEntry entry;
        if (fields.size() == 4) {
            entry.sha256 = QByteArray::fromHex(fields.at(0));
            entry.size = fields.at(1).toLongLong(&sizeOk);
            entry.modifiedMs = fields.at(2).toLongLong(&timeOk);
            entry.path = QString::fromUtf8(fields.at(3));
        }
        // With other than four fields, sizeOk stays false and the line is bad. fromHex skips
        // invalid characters, so a hash is accepted only when it is 64 characters of text and also
        // decodes to 32 bytes.
        if (sizeOk && timeOk && entry.sha256.size() == 32 && fields.at(0).size() == 64 && isWithinFolder(entry.path))
            parsed.entries.append(entry);
        else
            parsed.badLines.append(i + 1);
    }
    return parsed;
}

Manifest::Parsed Manifest::read(const QString& folder)
{
    QFile file(folder + QLatin1Char('/') + fileName());
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {0}};
    return parse(file.readAll());
}
