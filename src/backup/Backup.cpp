/*
 * Makes backups of the data folder's record archives, password file and attachments, one folder
 * per backup named after the moment it was made. Each backup is built in a hidden work folder:
 * every file is copied with its SHA-256 in a manifest, the copies are checked for damage, and the
 * folder is then renamed into place, after which the oldest backups beyond the kept count are
 * removed. make() runs makeIn() on the main backup folder, then replicate() copies that backup
 * into an optional second folder, matching every copy against the first manifest's hashes. A
 * recursive mutex serializes all three, and problems go to a note file that takeNote() reads once
 * and then deletes.
 */
#include "backup/Backup.h"

#include "access/PasswordStore.h"
#include "app/Clock.h"
#include "app/DataFolder.h"
#include "app/SalonSettings.h"
#include "backup/ArchiveCopy.h"
#include "backup/Manifest.h"
#include "clients/Attachments.h"
#include "storage/FileIo.h"
#include "storage/RollbackJournal.h"
#include "storage/TSchedaAppuntamento.h"
#include "storage/TSchedaCliente.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <mutex>

namespace {
// Stamps in this form sort by time even as text; a second backup in the same second has "_2", "_3"
// and so on appended (see freshName).
const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
// Work folders start with this prefix, so they never match isBackupName and removeLeftovers can
// find them.
const QString kWorkPrefix = QStringLiteral(".in_corso_");

// One backup at a time in this program: the start-of-day backup runs on a
// thread of its own, and a backup asked for meanwhile (the restore screen's)
// waits for it. Recursive, since make() goes through makeIn() and replicate().
std::recursive_mutex& backupsMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

QString noteFile()
{
    return DataFolder::filePath(QStringLiteral("Backup_da_segnalare.txt"));
}

QString attachmentsFolderName()
{
    return QDir(Attachments::folder()).dirName();
}

bool isBackupName(const QString& name)
{
    // Accepts a bare stamp or a stamp followed by a numeric suffix; any other folder in the
    // location is ignored.
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d(_\\d+)?$"));
    return pattern.match(name).hasMatch();
}

QDateTime timeOf(const QString& name)
{
    // Reads only the stamp, so a name with a suffix has the same time as the bare stamp.
    return QDateTime::fromString(name.left(kStampFormat.size()), kStampFormat);
}

// The complete backups in location, oldest first.
QStringList completeBackups(const QString& location)
{
    const QDir dir(location);
    QStringList names;
    // A stamped folder without a manifest is not counted as a complete backup.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (isBackupName(name) && QFileInfo::exists(dir.filePath(name + QLatin1Char('/') + Manifest::fileName())))
            names.append(name);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Ties in time go to the shorter name first, then to text order, so "_9" comes before
        // "_10", which plain text order would put first.
        return timeOf(a) != timeOf(b) ? timeOf(a) < timeOf(b) : a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return names;
}

// Whether the data are as the newest backup in location holds them: the
// same files, each of the same size and last changed at the same time, and
// no rewrite cut short waiting to be put back.
bool unchangedSince(const QString& location, const QString& dataFolder, const QStringList& files)
{
    const QStringList backups = completeBackups(location);
    // With no earlier backup there is nothing to compare against, so a backup is made.
    if (backups.isEmpty())
        return false;
    const Manifest::Parsed manifest = Manifest::read(location + QLatin1Char('/') + backups.constLast());
    // An unreadable manifest line or a different number of files counts as a change.
    if (!manifest.badLines.isEmpty() || manifest.entries.size() != files.size())
        return false;
    // Files are compared by position, since the manifest was written in dataFiles' order; a file
    // added, removed or renamed therefore shows up as a mismatch.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const ManifestEntry& entry = manifest.entries.at(i);
        const QFileInfo info(dataFolder + files.at(i));
        // A leftover rollback journal counts as a change, because a new copy would hold the record
        // as it was put back.
        if (entry.path != files.at(i) || entry.size != info.size() ||
            entry.modifiedMs != info.lastModified().toMSecsSinceEpoch() ||
            QFileInfo::exists(RollbackJournal::pathFor(info.filePath())))
            return false;
    }
    return true;
}

// A name for a backup made at when that no backup in location has yet.
QString freshName(const QString& location, const QDateTime& when)
{
    const QString stamp = when.toString(kStampFormat);
    QString name = stamp;
    // For example, with folders S and S_2 already present, the loop tries S and S_2, then returns
    // S_3.
    for (int n = 2; QFileInfo::exists(location + QLatin1Char('/') + name); ++n)
        name = stamp + QLatin1Char('_') + QString::number(n);
    return name;
}

QString writeWhole(const QString& path, const QByteArray& bytes)
{
    QString error;
    const FileIo::Handle out = FileIo::create(path, &error);
    if (out == FileIo::InvalidHandle)
        return QStringLiteral("create %1: %2").arg(path, error);
    // The bytes are flushed before closing, so they reach the disk before the rename that
    // completes the backup.
    const bool written = FileIo::writeAt(out, 0, bytes.constData(), bytes.size()) && FileIo::flush(out);
    error = written ? QString() : QStringLiteral("write %1: %2").arg(path, FileIo::lastError());
    FileIo::close(out);
    return error;
}

QByteArray checkText(const QList<Damage>& damages)
{
    // list() shows only the first line of this text, so that line holds the whole verdict.
    if (damages.isEmpty())
        return "Integra\n";
    return (QStringLiteral("Danneggiata: %1 danni\n").arg(damages.size()) + IntegrityCheck::describe(damages, 1000) +
            QLatin1Char('\n'))
        .toUtf8();
}

// Backups cut short: their work folders, once no workstation can still be
// writing them.
void removeLeftovers(const QString& location)
{
    const QDir dir(location);
    // Age is taken from the work folder's last change; any folder older than 3600 seconds is
    // removed along with its contents.
    for (const QFileInfo& work : dir.entryInfoList({kWorkPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden))
        if (work.lastModified().secsTo(QDateTime::currentDateTime()) > 60 * 60)
            QDir(work.filePath()).removeRecursively();
}

// The oldest complete backups beyond kept.
void rotate(const QString& location, int kept)
{
    QStringList backups = completeBackups(location);
    // For example, keeping 7 with 9 complete backups removes the two oldest; a kept count of 0 or
    // less removes them all, including the one just made.
    while (backups.size() > kept)
        QDir(location + QLatin1Char('/') + backups.takeFirst()).removeRecursively();
}

// Fills work with copies of files (relative to source) and their manifest,
// checks the result and gives it its final name; work is removed on failure.
Backup::Outcome complete(const QString& location, const QString& name, const QString& source, const QStringList& files,
                         const QDateTime& when, int kept, bool records, const QList<ManifestEntry>& expected)
{
    Backup::Outcome outcome;
    // A work folder of this program's own, even when another workstation
    // makes a backup into the same location at the same moment.
    const QString workName =
        kWorkPrefix + name + QLatin1Char('_') + QString::number(QCoreApplication::applicationPid());
    const QString work = location + QLatin1Char('/') + workName;
    // Stale work folders are cleared on every attempt, before this attempt creates its own.
    removeLeftovers(location);
    // Every failure below returns through fail, which deletes the work folder and sets only the
    // error text.
    const auto fail = [&](const QString& error) {
        QDir(work).removeRecursively();
        outcome.error = error;
        return outcome;
    };
    if (!QDir().mkpath(work))
        return fail(QStringLiteral("la cartella %1 non è raggiungibile o non è scrivibile").arg(location));
    QList<ManifestEntry> entries;
    for (const QString& file : files) {
        const QString target = work + QLatin1Char('/') + file;
        if (!QDir().mkpath(QFileInfo(target).path()))
            return fail(QStringLiteral("impossibile creare una cartella in %1").arg(work));
        ArchiveCopy::Copied copied;
        // Only a live data folder needs the writers' lock: when replicating, records is false, so
        // each file is copied as plain bytes from the finished backup.
        const int recordSize = records ? IntegrityCheck::recordSizeOf(file) : 0;
        if (const QString error = ArchiveCopy::copy(source + file, recordSize, target, &copied); !error.isEmpty())
            return fail(error);
        ManifestEntry entry{file, copied.size, copied.sha256, copied.modifiedMs};
        if (!expected.isEmpty()) {
            // When replicating, each copy must hash the same as the entry at the same position in
            // the first manifest; a single mismatch fails the whole replica.
            if (expected.at(entries.size()).sha256 != entry.sha256)
                return fail(QStringLiteral("la copia di %1 non corrisponde all'originale").arg(file));
            // The replica's manifest records the original data file's change time, not the time of
            // the first backup's copy, so the two manifests agree.
            entry.modifiedMs = expected.at(entries.size()).modifiedMs;
        }
        entries.append(entry);
    }
    if (const QString error =
            writeWhole(work + QLatin1Char('/') + Manifest::fileName(), Manifest::build(entries, when));
        !error.isEmpty())
        return fail(error);
    // The check runs on the copies, not the live data. Damage does not stop the backup; it is
    // written to the check file and reported by make().
    outcome.damages = IntegrityCheck::checkFolder(work, true);
    if (const QString error = writeWhole(work + QLatin1Char('/') + Backup::checkFileName(), checkText(outcome.damages));
        !error.isEmpty())
        return fail(error);
    // The rename is what turns the work folder into a complete backup, and the manifest's folder
    // is flushed first; if either step fails, the work folder is dropped.
    if (!FileIo::flushFolderOf(work + QLatin1Char('/') + Manifest::fileName()) ||
        !QDir(location).rename(workName, name))
        return fail(QStringLiteral("impossibile completare la copia in %1").arg(location));
    // Its result is ignored, since the backup is already in place.
    FileIo::flushFolderOf(location + QLatin1Char('/') + name);
    // Rotation happens only after a success, so a failing run never deletes older backups.
    rotate(location, kept);
    outcome.kind = Backup::Outcome::Kind::Made;
    outcome.folder = location + QLatin1Char('/') + name;
    return outcome;
}
} // namespace

QString Backup::checkFileName()
{
    return QStringLiteral("Controllo.txt");
}

QStringList Backup::dataFiles(const QString& dataFolder)
{
    const QDir dir(dataFolder);
    QStringList files;
    // Takes the record archives (any name IntegrityCheck gives a record size) and the password
    // file; other top-level files are left out.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (IntegrityCheck::recordSizeOf(name) > 0 || name == PasswordStore::fileName())
            files.append(name);
    const QString attachments = attachmentsFolderName();
    QStringList attached;
    // Attachments come from every subfolder, hidden files included, as paths relative to the data
    // folder. They are sorted so the order stays stable from run to run for unchangedSince.
    QDirIterator it(dir.filePath(attachments), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        attached.append(dir.relativeFilePath(it.next()));
    attached.sort();
    // Archives come first, then attachments, and the manifest keeps the same order.
    return files + attached;
}

Backup::Outcome Backup::makeIn(const QString& location, const QDateTime& when, int kept, bool force)
{
    const std::lock_guard<std::recursive_mutex> lock(backupsMutex());
    const QString data = DataFolder::path();
    const QStringList files = dataFiles(data);
    // force skips the comparison, so even unchanged data get a new backup.
    if (!force && unchangedSince(location, data, files)) {
        Outcome outcome;
        outcome.kind = Outcome::Kind::Skipped;
        // A skipped run reports the newest existing backup, which make() then still replicates.
        outcome.folder = location + QLatin1Char('/') + completeBackups(location).constLast();
        return outcome;
    }
    if (!QDir().mkpath(location)) {
        Outcome outcome;
        outcome.error = QStringLiteral("la cartella %1 non è raggiungibile o non è scrivibile").arg(location);
        return outcome;
    }
    return complete(location, freshName(location, when), data, files, when, kept, true, {});
}

Backup::Outcome Backup::replicate(const QString& folder, const QString& location, int kept)
{
    const std::lock_guard<std::recursive_mutex> lock(backupsMutex());
    const QString name = QFileInfo(folder).fileName();
    const QStringList there = completeBackups(location);
    // The copy is already there when the second folder's newest complete backup has the same name.
    if (!there.isEmpty() && there.constLast() == name) {
        Outcome outcome;
        outcome.kind = Outcome::Kind::Skipped;
        outcome.folder = location + QLatin1Char('/') + name;
        return outcome;
    }
    // The manifest supplies both the files to copy and the hashes they must match, in order.
    const Manifest::Parsed manifest = Manifest::read(folder);
    Outcome outcome;
    if (!manifest.badLines.isEmpty()) {
        outcome.error = QStringLiteral("il manifesto di %1 non si legge").arg(folder);
        return outcome;
    }
    if (!QDir().mkpath(location)) {
        outcome.error = QStringLiteral("la cartella %1 non è raggiungibile o non è scrivibile").arg(location);
        return outcome;
    }
    QStringList files;
    for (const ManifestEntry& entry : manifest.entries)
        files.append(entry.path);
    // The replica keeps the first backup's name and time, and is checked against its manifest
    // entries.
    return complete(location, name, folder + QLatin1Char('/'), files, timeOf(name), kept, false, manifest.entries);
}

Backup::Outcome Backup::make(bool force)
{
    // Holding the lock across makeIn() and replicate() keeps another backup from slipping in
    // between them; both lock again, which is why the mutex is recursive.
    const std::lock_guard<std::recursive_mutex> lock(backupsMutex());
    // The same kept count applies to both folders.
    const int kept = SalonSettings::backupsKept();
    Outcome outcome = makeIn(SalonSettings::backupFolder(), Clock::now(), kept, force);
    QStringList note;
    if (outcome.kind == Outcome::Kind::Failed)
        note.append(outcome.error);
    if (!outcome.damages.isEmpty())
        note.append(QStringLiteral("Il controllo ha trovato danni negli archivi:\n") +
                    IntegrityCheck::describe(outcome.damages));
    const QString second = SalonSettings::secondBackupFolder();
    // A failed main backup is not replicated, but a skipped one is, so the second folder catches
    // up on a backup it lacks.
    if (outcome.kind != Outcome::Kind::Failed && !second.isEmpty()) {
        const Outcome copy = replicate(outcome.folder, second, kept);
        if (copy.kind == Outcome::Kind::Failed)
            note.append(QStringLiteral("Seconda cartella: ") + copy.error);
    }
    // A run with problems replaces any note not yet taken; a run without problems leaves an
    // earlier note in place.
    if (!note.isEmpty()) {
        QFile file(noteFile());
        // If the note cannot be opened, only the returned outcome carries the main backup's
        // problems.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(note.join(QStringLiteral("\n\n")).toUtf8());
    }
    return outcome;
}

bool Backup::isDue(const QDateTime& now)
{
    const QStringList backups = completeBackups(SalonSettings::backupFolder());
    // Due when there is no complete backup or when the newest is at least 86400 seconds old; for
    // example, one made at 08:00 is not yet due at 07:59 the next day.
    return backups.isEmpty() || timeOf(backups.constLast()).secsTo(now) >= 24 * 60 * 60;
}

QString Backup::takeNote()
{
    QFile file(noteFile());
    // Without a note file there is nothing to report, and the result is an empty string.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString note = QString::fromUtf8(file.readAll());
    file.close();
    // The file is deleted after reading, so each note is shown once.
    file.remove();
    return note;
}

QList<Backup::Entry> Backup::list(const QString& location)
{
    QList<Entry> entries;
    const QStringList names = completeBackups(location);
    // Newest first, the reverse of completeBackups' order.
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        Entry entry;
        entry.folder = location + QLatin1Char('/') + *it;
        entry.when = timeOf(*it);
        const Manifest::Parsed manifest = Manifest::read(entry.folder);
        for (const ManifestEntry& file : manifest.entries) {
            entry.bytes += file.size;
            // Client and appointment counts are the file sizes divided by each record's size.
            if (file.path == TSchedaCliente::fileName())
                entry.clients = file.size / TSchedaCliente::Size;
            else if (file.path == TSchedaAppuntamento::fileName())
                entry.appointments = file.size / TSchedaAppuntamento::Size;
        }
        QFile check(entry.folder + QLatin1Char('/') + checkFileName());
        // Shows only the first line, such as "Integra"; a backup without a check file reads as not
        // checked.
        entry.check = check.open(QIODevice::ReadOnly) ? QString::fromUtf8(check.readLine()).trimmed()
                                                      : QStringLiteral("Non controllata");
        entries.append(entry);
    }
    return entries;
}
