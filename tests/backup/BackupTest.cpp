/*
 * Tests the automatic backups: Backup::make copies the data files of a temporary data folder into
 * a dated subfolder of a temporary backup location, together with a manifest and a check result. A
 * settable clock and replaceable low-level write calls let the tests control time and simulate a
 * full disk. Each test starts from init, which writes a fixed set of files and sets the clock to
 * 13/12/2026 18:30:05. cleanup resets the FileIo, RecordFile, Workstations, Clock and DataFolder
 * hooks before dropping the folders, so no test inherits another's state. Restore::replaceData,
 * IntegrityCheck and the Workstations presence detection are tested against the same folders, and
 * one test appends concurrently from the STORAGE_HELPER process.
 */
#include "../storage/StoragePattern.h"

#include "app/Clock.h"
#include "app/DataFolder.h"
#include "app/SalonSettings.h"
#include "backup/Backup.h"
#include "backup/IntegrityCheck.h"
#include "backup/Restore.h"
#include "backup/Workstations.h"
#include "storage/FileIo.h"
#include "storage/RecordFile.h"
#include "storage/RollbackJournal.h"
#include "storage/TSchedaAppuntamento.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

// The automatic backups: what goes into one and where, skipping unchanged
// data, keeping the newest, a disk that fills up meanwhile, another
// workstation appending meanwhile, the check of what was copied, and putting
// a backup back.
class BackupTest : public QObject
{
    Q_OBJECT

private:
    // Data folder that DataFolder points at during a test; it is recreated in every init, so each
    // test starts from the same files.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_backups;

    // Content of unins000.dll. The manifest test checks its SHA-256 and size, and the damage test
    // replaces it with content whose password cannot be read.
    static QByteArray password() { return "[Accesso]\r\nValore=QWERTY\r\n"; }

    // Creates the parent folders first, so names such as "Documenti_Allegati/foto cliente.jpg"
    // work. A failed open or short write is recorded as a test failure, but it only returns from
    // this helper.
    void write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_data->filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // An absent or unreadable file reads as an empty array.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Builds count appointment records with tag 1 and sequence 0, 1, ..., count-1. The tests treat
    // each record as 1265 bytes, so appointments(3) is 3795 bytes.
    QByteArray appointments(int count) const
    {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += StoragePattern::appointment(1, i);
        return bytes;
    }

    // The "Backup" subfolder does not exist before the first backup. Every dated backup folder is
    // created inside it.
    QString location() const { return m_backups->filePath(QStringLiteral("Backup")); }

    // Sorted by name, which for yyyy-MM-dd_HH-mm-ss folder names is also oldest first. Hidden
    // folders are included, so a hidden half-made backup would also be counted.
    QStringList backupNames() const
    {
        return QDir(location()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // For example, "13/12/2026 18:30:05" makes the next backup folder "2026-12-13_18-30-05".
    void at(const QString& when)
    {
        Clock::setForTests(QDateTime::fromString(when, QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    }

private Q_SLOTS:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        m_backups = std::make_unique<QTemporaryDir>();
        DataFolder::setForTests(m_data->path());
        SalonSettings::setBackupFolder(location());
        // Two client records of 3372 bytes each; Backup::list later reports 2 clients from this
        // size.
        write(QStringLiteral("Contatti.pro"), QByteArray(2 * 3372, '\0'));
        write(QStringLiteral("Archivio_Appuntamenti.pro"), appointments(3));
        write(QStringLiteral("Trattamenti_Cliente_2.pro"), QByteArray(113, '\0'));
        write(QStringLiteral("unins000.dll"), password());
        write(QStringLiteral("Documenti_Allegati/foto cliente.jpg"), "JPEG");
        // Not a data file, so it must stay out of every backup and survive a restore.
        write(QStringLiteral("Avviso.mp3"), "not backed up");
        at(QStringLiteral("13/12/2026 18:30:05"));
    }

    // The static hooks are reset before the folders are deleted.
    void cleanup()
    {
        FileIo::resetForTests();
        RecordFile::resetForTests();
        Workstations::resetForTests();
        Clock::resetForTests();
        DataFolder::resetForTests();
        m_data.reset();
        m_backups.reset();
    }

    void backupHoldsTheDataWithTheirManifest()
    {
        const Backup::Outcome outcome = Backup::make();
        QCOMPARE(int(outcome.kind), int(Backup::Outcome::Kind::Made));
        QCOMPARE(backupNames(), QStringList{QStringLiteral("2026-12-13_18-30-05")});
        const QDir backup(location() + QStringLiteral("/2026-12-13_18-30-05"));
        const QStringList files = {QStringLiteral("Archivio_Appuntamenti.pro"), QStringLiteral("Contatti.pro"),
                                   QStringLiteral("Trattamenti_Cliente_2.pro"), QStringLiteral("unins000.dll"),
                                   QStringLiteral("Documenti_Allegati/foto cliente.jpg")};
        // dataFiles gives the .pro archives by name, then unins000.dll, then the attachments; the
        // manifest lines follow this order.
        QCOMPARE(Backup::dataFiles(DataFolder::path()), files);
        for (const QString& file : files)
            QCOMPARE(read(backup.filePath(file)), read(m_data->filePath(file)));
        QVERIFY(!backup.exists(QStringLiteral("Avviso.mp3")));

        const QList<QByteArray> lines = read(backup.filePath(QStringLiteral("Manifesto.txt"))).split('\n');
        QCOMPARE(lines.size(), 7); // comment, five files, the empty rest after the last line break
        QVERIFY(lines.at(0).startsWith("# Brivanta, copia di sicurezza del 13/12/2026 18:30:05"));
        const QList<QByteArray> passwordLine = lines.at(4).split('\t');
        QCOMPARE(passwordLine.size(), 4);
        QCOMPARE(passwordLine.at(0), QCryptographicHash::hash(password(), QCryptographicHash::Sha256).toHex());
        QCOMPARE(passwordLine.at(1), QByteArray::number(password().size()));
        QCOMPARE(passwordLine.at(3), QByteArray("unins000.dll"));
        QCOMPARE(lines.at(5).split('\t').at(3), QByteArray("Documenti_Allegati/foto cliente.jpg"));
        QCOMPARE(read(backup.filePath(QStringLiteral("Controllo.txt"))), QByteArray("Integra\n"));

        const QList<Backup::Entry> listed = Backup::list(location());
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.at(0).clients, 2);
        QCOMPARE(listed.at(0).appointments, 3);
        // 6744 + 3795 + 113 + the password file + 4 bytes of "JPEG"; Avviso.mp3 is not counted.
        QCOMPARE(listed.at(0).bytes, 2 * 3372 + 3 * 1265 + 113 + password().size() + 4);
        QCOMPARE(listed.at(0).check, QStringLiteral("Integra"));
        // A successful backup leaves no note to report.
        QCOMPARE(Backup::takeNote(), QString());
    }

    void unchangedDataAreNotBackedUpAgain()
    {
        QCOMPARE(int(Backup::make().kind), int(Backup::Outcome::Kind::Made));
        // Each backup is given a new time so that every one gets a distinct folder name.
        at(QStringLiteral("13/12/2026 19:00:00"));
        QCOMPARE(int(Backup::make().kind), int(Backup::Outcome::Kind::Skipped));
        QCOMPARE(backupNames().size(), 1);
        // A new record is a change; so is a new attached file.
        QVERIFY(RecordFile::append(TSchedaAppuntamento::fileName(), 1265, StoragePattern::appointment(1, 3)));
        // The appended record changes the archive, so the next backup is made again.
        QCOMPARE(int(Backup::make().kind), int(Backup::Outcome::Kind::Made));
        at(QStringLiteral("13/12/2026 19:30:00"));
        write(QStringLiteral("Documenti_Allegati/nuovo.pdf"), "PDF");
        QCOMPARE(int(Backup::make().kind), int(Backup::Outcome::Kind::Made));
        QCOMPARE(backupNames(),
                 QStringList({QStringLiteral("2026-12-13_18-30-05"), QStringLiteral("2026-12-13_19-00-00"),
                              QStringLiteral("2026-12-13_19-30-00")}));
    }

    // Due again 24 hours after the last backup: 18:30:04 the next day is one second too early, and
    // 18:30:05 is due.
    void aBackupIsDueOnceADay()
    {
        QVERIFY(Backup::isDue(Clock::now()));
        Backup::make();
        QVERIFY(!Backup::isDue(QDateTime(QDate(2026, 12, 14), QTime(18, 30, 4))));
        QVERIFY(Backup::isDue(QDateTime(QDate(2026, 12, 14), QTime(18, 30, 5))));
    }

    // make(true) backs up even though the data are unchanged between days. With three kept, the
    // 10th and 11th are pruned after the 14th is made.
    void theNewestAreKeptTheOldestRemovedAfterTheNewIsComplete()
    {
        SalonSettings::setBackupsKept(3);
        for (int day = 10; day <= 14; ++day) {
            at(QStringLiteral("%1/12/2026 20:00:00").arg(day));
            QCOMPARE(int(Backup::make(true).kind), int(Backup::Outcome::Kind::Made));
        }
        QCOMPARE(backupNames(),
                 QStringList({QStringLiteral("2026-12-12_20-00-00"), QStringLiteral("2026-12-13_20-00-00"),
                              QStringLiteral("2026-12-14_20-00-00")}));
        // A backup that fails removes none of them.
        FileIo::WriteCalls failing = FileIo::systemWriteCalls();
        // Every write fails as with a full disk; the note then carries the system text for ENOSPC.
        failing.write = [](FileIo::Handle, qint64, const char*, qint64) -> qint64 {
            errno = ENOSPC;
            return -1;
        };
        FileIo::setWriteCallsForTests(failing);
        at(QStringLiteral("15/12/2026 20:00:00"));
        QCOMPARE(int(Backup::make(true).kind), int(Backup::Outcome::Kind::Failed));
        // The three kept backups are untouched, because pruning happens only after a complete new
        // backup.
        QCOMPARE(backupNames().size(), 3);
        QVERIFY(Backup::takeNote().contains(QStringLiteral("No space left on device")));
    }

    void aFullDiskLeavesEveryEarlierBackupAndTellsOnce()
    {
        QCOMPARE(int(Backup::make().kind), int(Backup::Outcome::Kind::Made));
        const QString first = location() + QStringLiteral("/2026-12-13_18-30-05/");
        // Concatenates every file of the first backup so that any change to it is detected
        // afterwards.
        QByteArray before;
        for (const QString& file : Backup::dataFiles(first))
            before += read(first + file);
        // Changes the data so that the next make copies instead of skipping.
        QVERIFY(RecordFile::append(TSchedaAppuntamento::fileName(), 1265, StoragePattern::appointment(1, 3)));

        // The disk takes the first 5000 bytes of the backup, then refuses.
        qint64 room = 5000;
        FileIo::WriteCalls full = FileIo::systemWriteCalls();
        // room is captured by reference and shrinks with each write. A write larger than the
        // remaining room is cut to it, and once room reaches 0 every write fails with ENOSPC.
        full.write = [system = full.write, &room](FileIo::Handle h, qint64 offset, const char* data, qint64 n) {
            if (room <= 0) {
                errno = ENOSPC;
                return qint64(-1);
            }
            const qint64 written = system(h, offset, data, qMin(n, room));
            room -= written;
            return written;
        };
        FileIo::setWriteCallsForTests(full);
        at(QStringLiteral("14/12/2026 09:00:00"));
        const Backup::Outcome outcome = Backup::make();
        QCOMPARE(int(outcome.kind), int(Backup::Outcome::Kind::Failed));
        // Restores the system writes before the checks below.
        FileIo::resetForTests();

        // No folder, not even a hidden one, remains of the failed backup.
        QCOMPARE(backupNames(), QStringList{QStringLiteral("2026-12-13_18-30-05")});
        QByteArray after;
        for (const QString& file : Backup::dataFiles(first))
            after += read(first + file);
        QCOMPARE(after, before);
        QVERIFY(IntegrityCheck::checkFolder(first, true).isEmpty());
        const QString note = Backup::takeNote();
        QVERIFY2(note.contains(QStringLiteral("No space left on device")), qPrintable(note));
        // The note is handed out once; a second takeNote is empty.
        QCOMPARE(Backup::takeNote(), QString());
    }

    void anUnreachableLocationFails()
    {
        // The path lies under a regular file, so the backup folder can never be created.
        SalonSettings::setBackupFolder(m_data->filePath(QStringLiteral("unins000.dll/Backup")));
        QCOMPARE(int(Backup::make().kind), int(Backup::Outcome::Kind::Failed));
        QVERIFY(Backup::takeNote().contains(QStringLiteral("non è raggiungibile")));
    }

    void theSecondLocationGetsTheSameBackup()
    {
        const QString second = m_backups->filePath(QStringLiteral("Chiavetta"));
        SalonSettings::setSecondBackupFolder(second);
        Backup::make();
        const QString name = QStringLiteral("/2026-12-13_18-30-05");
        QCOMPARE(QDir(second).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{name.mid(1)});
        QCOMPARE(read(second + name + QStringLiteral("/Manifesto.txt")),
                 read(location() + name + QStringLiteral("/Manifesto.txt")));
        QVERIFY(IntegrityCheck::checkFolder(second + name, true).isEmpty());
        // Absent at one backup, the stick gets the newest at the next, even of unchanged data.
        QDir(second).removeRecursively();
        at(QStringLiteral("14/12/2026 09:00:00"));
        // The data are unchanged, so no new backup is made, yet the second location still receives
        // the newest one.
        QCOMPARE(int(Backup::make().kind), int(Backup::Outcome::Kind::Skipped));
        QVERIFY(QFileInfo::exists(second + name + QStringLiteral("/Manifesto.txt")));
    }

    void aLeftoverJournalIsRolledBackBeforeTheCopy()
    {
        // A rewrite of the second record cut short: half of it new, its old bytes in the journal.
        const QByteArray old = StoragePattern::appointment(1, 1);
        QByteArray torn = appointments(3);
        // Overwrites the first 600 bytes of the second record, at offset 1265, with a different
        // record.
        torn.replace(1265, 600, StoragePattern::appointment(9, 9).left(600));
        write(QStringLiteral("Archivio_Appuntamenti.pro"), torn);
        write(QStringLiteral("Archivio_Appuntamenti.pro-journal"),
              RollbackJournal::build({1, 3 * 1265, old, StoragePattern::appointment(9, 9)}));
        // The rollback must happen before copying: both the backup copy and the live archive equal
        // the three whole records, and the journal is gone.
        QCOMPARE(int(Backup::make().kind), int(Backup::Outcome::Kind::Made));
        QCOMPARE(read(location() + QStringLiteral("/2026-12-13_18-30-05/Archivio_Appuntamenti.pro")), appointments(3));
        QCOMPARE(read(m_data->filePath(QStringLiteral("Archivio_Appuntamenti.pro"))), appointments(3));
        QVERIFY(!QFileInfo::exists(m_data->filePath(QStringLiteral("Archivio_Appuntamenti.pro-journal"))));
    }

    void aBackupWhileAnotherWorkstationAppendsHoldsOnlyWholeRecords()
    {
        write(QStringLiteral("Archivio_Appuntamenti.pro"), QByteArray());
        // Enough backups are kept that no folder checked in the loop is pruned meanwhile.
        SalonSettings::setBackupsKept(1000);
        QProcess other;
        other.start(QStringLiteral(STORAGE_HELPER),
                    {QStringLiteral("append"), m_data->path(), QStringLiteral("1000"), QStringLiteral("7")});
        // Handshake: the helper prints "ready", then waits for "go" before appending 1000 records
        // with tag 7.
        QVERIFY(other.waitForReadyRead(10000));
        QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));
        other.write("go\n");
        int backups = 0;
        // Loops until the helper has ended and at least two backups exist, so at least one backup
        // is taken after all appends.
        while (other.state() != QProcess::NotRunning || backups < 2) {
            const Backup::Outcome outcome = Backup::make(true);
            QVERIFY2(outcome.kind == Backup::Outcome::Kind::Made, qPrintable(outcome.error));
            const QByteArray copy = read(outcome.folder + QStringLiteral("/Archivio_Appuntamenti.pro"));
            // A copy may hold any number of records, but only whole ones, each with tag 7 and in
            // sequence order starting at 0.
            QCOMPARE(copy.size() % 1265, 0);
            for (qsizetype i = 0; i < copy.size() / 1265; ++i) {
                int tag = 0;
                int sequence = 0;
                QVERIFY(StoragePattern::parse(copy.constData() + i * 1265, &tag, &sequence));
                QCOMPARE(tag, 7);
                QCOMPARE(sequence, int(i));
            }
            ++backups;
            // Lets QProcess notice that the helper has exited, so that state() can change.
            other.waitForFinished(1);
        }
        QCOMPARE(other.exitCode(), 0);
        qInfo("%d backups while 1000 records were appended", backups);
    }

    void damageIsReportedByFileAndRecord()
    {
        // Three whole records plus a 100-byte fragment, which is reported as "scheda 4".
        QByteArray archive = appointments(3) + QByteArray(100, 'x');
        archive[1265 + 27] = char(51); // Tipologia of the second record: 51 characters in a field of 50
        write(QStringLiteral("Archivio_Appuntamenti.pro"), archive);
        // A password file whose content does not yield the password, which counts as the third
        // damage.
        write(QStringLiteral("unins000.dll"), "[Altro]\r\n");
        const Backup::Outcome outcome = Backup::make();
        QCOMPARE(int(outcome.kind), int(Backup::Outcome::Kind::Made));
        QStringList texts;
        for (const Damage& d : outcome.damages)
            texts.append(d.text());
        QCOMPARE(texts, QStringList({
                            QStringLiteral("Archivio_Appuntamenti.pro, scheda 2: il campo 6 (byte 27) dichiara 51 "
                                           "caratteri, ne può contenere 50"),
                            QStringLiteral("Archivio_Appuntamenti.pro, scheda 4: frammento di 100 byte dopo l'ultima "
                                           "scheda intera (schede da 1265 byte)"),
                            QStringLiteral("unins000.dll: la parola d'accesso non si legge"),
                        }));
        // Damaged data are still backed up, and the list marks the backup with the number of
        // damages.
        QCOMPARE(Backup::list(location()).at(0).check, QStringLiteral("Danneggiata: 3 danni"));
        QVERIFY(Backup::takeNote().contains(QStringLiteral("scheda 2: il campo 6")));

        // A backup file changed afterwards no longer matches its manifest.
        const QString copy = outcome.folder + QStringLiteral("/Contatti.pro");
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Changes one byte of the copy without changing its size, so only the hash comparison
        // against the manifest can catch it.
        f.seek(10);
        f.write("Z");
        f.close();
        const QList<Damage> again = IntegrityCheck::checkFolder(outcome.folder, true);
        QCOMPARE(again.constLast().text(), QStringLiteral("Contatti.pro: il contenuto non corrisponde al manifesto"));
    }

    void aManifestNamingFilesElsewhereIsDamage()
    {
        const Backup::Outcome made = Backup::make();
        // 64 characters, the length of a hex SHA-256, so only the paths make these lines wrong.
        const QByteArray hash(64, 'a');
        QFile manifest(made.folder + QStringLiteral("/Manifesto.txt"));
        QVERIFY(manifest.open(QIODevice::Append));
        manifest.write(hash + "\t4\t0\t../unins000.dll\n" + hash + "\t4\t0\t/etc/passwd\n");
        manifest.close();
        QStringList texts;
        for (const Damage& d : IntegrityCheck::checkManifest(made.folder))
            texts.append(d.text());
        QCOMPARE(texts, QStringList({QStringLiteral("Manifesto.txt: la riga 7 non \u00E8 leggibile"),
                                     QStringLiteral("Manifesto.txt: la riga 8 non \u00E8 leggibile")}));
        // A non-empty result means the restore is refused.
        QVERIFY(!Restore::replaceData(made.folder).isEmpty());
    }

    void restorePutsTheBackupBack()
    {
        const Backup::Outcome first = Backup::make();
        QVERIFY(RecordFile::append(TSchedaAppuntamento::fileName(), 1265, StoragePattern::appointment(1, 3)));
        write(QStringLiteral("Trattamenti_Cliente_5.pro"), QByteArray(113, '\1'));
        write(QStringLiteral("Documenti_Allegati/nuovo.pdf"), "PDF");
        write(QStringLiteral("Contatti.pro-journal"), "a journal of the archive now in place");
        // An empty string means success. Files added since the backup (the treatments file and
        // nuovo.pdf) disappear, since the data file lists must match afterwards.
        QCOMPARE(Restore::replaceData(first.folder), QString());
        QCOMPARE(Backup::dataFiles(DataFolder::path()), Backup::dataFiles(first.folder + QLatin1Char('/')));
        for (const QString& file : Backup::dataFiles(first.folder + QLatin1Char('/')))
            QCOMPARE(read(m_data->filePath(file)), read(first.folder + QLatin1Char('/') + file));
        QVERIFY(!QFileInfo::exists(m_data->filePath(QStringLiteral("Contatti.pro-journal"))));
        // Files that are not data files are left as they are by a restore.
        QCOMPARE(read(m_data->filePath(QStringLiteral("Avviso.mp3"))), QByteArray("not backed up"));
    }

    void anotherProgramOnTheFolderIsSeen()
    {
        // announce creates Postazioni.lck; the open below has no O_CREAT and relies on the file
        // already existing.
        Workstations::announce();
        QVERIFY(!Workstations::othersPresent());
        // Another program's hold: an open file of its own with the shared lock.
        const int other = ::open(QFile::encodeName(m_data->filePath(QStringLiteral("Postazioni.lck"))).constData(),
                                 O_RDWR | O_CLOEXEC);
        QVERIFY(other >= 0);
        struct flock lock
        {
        };
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_len = 1;
        // An open-file-description lock conflicts even with locks held by this same process,
        // unlike a classic POSIX record lock, so it can stand in for another program. A read lock
        // on byte 0 is enough to be seen.
        QCOMPARE(::fcntl(other, F_OFD_SETLK, &lock), 0);
        QVERIFY(Workstations::othersPresent());
        ::close(other);
        QVERIFY(!Workstations::othersPresent());
    }

    void aSaveMeanwhileWaitsForOneBlockNotTheWholeCopy()
    {
        // Three blocks of the copy, each written slowly into the backup.
        const qint64 records = 16000;
        // 16000 records of 1265 bytes, about 20 MB.
        write(QStringLiteral("Archivio_Appuntamenti.pro"), QByteArray(records * 1265, '\0'));
        const FileIo::WriteCalls system = FileIo::systemWriteCalls();
        // Only writes of at least 1 MiB, the block writes of the copy, are slowed by 400 ms each;
        // flush is kept as it is.
        FileIo::setWriteCallsForTests({[system](FileIo::Handle handle, qint64 offset, const char* data, qint64 size) {
                                           if (size >= (1 << 20))
                                               QThread::msleep(400);
                                           return system.write(handle, offset, data, size);
                                       },
                                       system.flush});
        // The append starts 100 ms into the copy and may wait at most 300 ms for the lock, less
        // than one slow block. It can succeed only if the copy releases the lock between blocks.
        RecordFile::setLockWaitForTests(300);
        Backup::Outcome outcome;
        std::thread backup([&outcome] { outcome = Backup::make(); });
        QThread::msleep(100);
        const RecordFile::Result<qint64> appended =
            RecordFile::append(TSchedaAppuntamento::fileName(), 1265, StoragePattern::appointment(1, 1));
        backup.join();
        QVERIFY2(appended, qPrintable(appended.error));
        // The append reports 16000, the record count before it, while the backup keeps exactly the
        // original 16000 records.
        QCOMPARE(*appended, records);
        QCOMPARE(int(outcome.kind), int(Backup::Outcome::Kind::Made));
        QVERIFY(outcome.damages.isEmpty());
        QCOMPARE(QFileInfo(outcome.folder + QStringLiteral("/Archivio_Appuntamenti.pro")).size(), records * 1265);
    }

    // Where byte-range locks do not reach the other workstations (sshfs, NFS
    // without the lock service), their presence files tell.
    void anotherWorkstationsPresenceFileIsSeen()
    {
        Workstations::announce();
        // The own presence file is named after this host and process id. Its four lines end in a
        // line break, so splitting gives five parts.
        const QString own = QStringLiteral("Postazioni.lck-%1-%2")
                                .arg(QSysInfo::machineHostName())
                                .arg(QCoreApplication::applicationPid());
        QCOMPARE(read(m_data->filePath(own)).split('\n').size(), 5);
        QVERIFY(!Workstations::othersPresent());

        // A process of this host that has ended.
        QProcess ended;
        // cat exits once its input is closed, leaving a process id known to have ended.
        ended.start(QStringLiteral("cat"), {});
        QVERIFY(ended.waitForStarted());
        const qint64 endedPid = ended.processId();
        ended.closeWriteChannel();
        QVERIFY(ended.waitForFinished());
        QVERIFY(endedPid > 0);
        const QByteArray thisHost = QSysInfo::machineHostName().toUtf8();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // One second older than PresenceStaleMs, so it counts as not refreshed.
        const qint64 stale = now - Workstations::PresenceStaleMs - 1000;
        const auto lines = [](const QByteArray& host, qint64 pid, qint64 ms) -> QByteArray {
            return host + '\n' + QByteArray::number(pid) + "\nanna\n" + QByteArray::number(ms) + '\n';
        };
        const struct
        {
            const char* what;
            QByteArray lines;
            bool present;
        } cases[] = {
            {"another host, refreshed", lines("cassa", 4242, now - 40000), true},
            {"another host, not refreshed for long", lines("cassa", 4242, stale), false},
            {"this host, its process running", lines(thisHost, ::getppid(), now), true},
            {"this host, its process gone", lines(thisHost, endedPid, now), false},
            {"this host, running but not refreshed for long", lines(thisHost, ::getppid(), stale), false},
            {"cut short while written, just now", "cassa\n42", true},
        };
        for (const auto& c : cases) {
            const QString name = QStringLiteral("Postazioni.lck-altra-1");
            write(name, c.lines);
            QVERIFY2(Workstations::othersPresent() == c.present, c.what);
            // One that no longer counts is removed.
            QVERIFY2(QFile::exists(m_data->filePath(name)) == c.present, c.what);
            QFile::remove(m_data->filePath(name));
        }

        Workstations::leave();
        // leave removes this process's own presence file.
        QVERIFY(!QFile::exists(m_data->filePath(own)));
    }
};

QTEST_GUILESS_MAIN(BackupTest)
#include "BackupTest.moc"
