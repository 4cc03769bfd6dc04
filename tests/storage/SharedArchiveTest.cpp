/*
 * Checks how RecordFile's writers share one appointment archive. holdArchive builds a fresh
 * two-record archive in a temporary data folder and locks it exclusively through a second handle.
 * While that lock is held, an append and a rewrite must give up after the shortened 300 ms wait,
 * leave the bytes alone, and still let count read. A lock freed after 200 ms must be taken by the
 * waiting append. everyRecordWholeAndOnce runs helper processes through Appenders on one folder
 * and checks that every record is there exactly once.
 */
#include "Appenders.h"
#include "StoragePattern.h"
#include "StorageTestFolder.h"

#include "app/DataFolder.h"
#include "storage/FileIo.h"
#include "storage/RecordFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <thread>
#include <vector>

// Several workstations on one archive: appends from real processes released
// together, each appending its own numbered records, and a writer that waits
// for another's lock only a few seconds.
class SharedArchiveTest : public QObject
{
    Q_OBJECT

private:
    // Replaced by every holdArchive call and dropped in cleanup after the data folder is reset, so
    // each test starts from an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;

    // The archive of two records, held under the writers' lock by another
    // open file, as another workstation in the middle of a write holds it.
    FileIo::Handle holdArchive()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        DataFolder::setForTests(m_dir->path());
        // Two records, so a blocked write leaves the count at 2 and the next append gets index 2.
        for (int i = 0; i < 2; ++i)
            RecordFile::append(TSchedaAppuntamento::fileName(), TSchedaAppuntamento::Size,
                               StoragePattern::appointment(0, i));
        QString error;
        const FileIo::Handle other = FileIo::openOrCreate(m_dir->filePath(TSchedaAppuntamento::fileName()), &error);
        // When the lock is not Taken, the handle is closed and InvalidHandle returned; each caller
        // checks for that before relying on the held lock.
        if (FileIo::lockExclusive(other, 0) != FileIo::Lock::Taken) {
            FileIo::close(other);
            return FileIo::InvalidHandle;
        }
        return other;
    }

    QByteArray archiveBytes() const
    {
        QFile f(m_dir->filePath(TSchedaAppuntamento::fileName()));
        // An archive that cannot be opened reads as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void cleanup()
    {
        RecordFile::resetForTests();
        DataFolder::resetForTests();
        m_dir.reset();
    }

    void lockHeldTooLongFails()
    {
        const FileIo::Handle other = holdArchive();
        QVERIFY(other != FileIo::InvalidHandle);
        const QByteArray before = archiveBytes();
        RecordFile::setLockWaitForTests(300);
        QElapsedTimer clock;
        clock.start();
        const auto appended =
            RecordFile::append(TSchedaAppuntamento::fileName(), TSchedaAppuntamento::Size, QByteArray(1265, 'x'));
        // restart() returns the append's time and starts timing the rewrite.
        const qint64 appendWait = clock.restart();
        const auto rewritten =
            RecordFile::rewrite(TSchedaAppuntamento::fileName(), TSchedaAppuntamento::Size, 0, QByteArray(1265, 'x'));
        const qint64 rewriteWait = clock.elapsed();
        // Readers take no lock.
        const auto counted = RecordFile::count(TSchedaAppuntamento::fileName(), TSchedaAppuntamento::Size);
        FileIo::close(other);

        QVERIFY(!appended);
        QVERIFY(!rewritten);
        // Both must have waited the whole 300 ms set above and given up well before the normal
        // wait, which itself must lie between 2 and 10 seconds.
        QVERIFY(appendWait >= 300 && appendWait < 2000);
        QVERIFY(rewriteWait >= 300 && rewriteWait < 2000);
        QCOMPARE(*counted, 2);
        QCOMPARE(archiveBytes(), before);
        QVERIFY(RecordFile::LockWaitMs >= 2000 && RecordFile::LockWaitMs <= 10000);
    }

    void lockLetGoInTimeIsTaken()
    {
        const FileIo::Handle other = holdArchive();
        QVERIFY(other != FileIo::InvalidHandle);
        // Closes the other handle from a thread after 200 ms, freeing its lock while append waits
        // on this thread.
        std::thread release([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            FileIo::close(other);
        });
        QElapsedTimer clock;
        clock.start();
        const auto appended = RecordFile::append(TSchedaAppuntamento::fileName(), TSchedaAppuntamento::Size,
                                                 StoragePattern::appointment(0, 2));
        const qint64 waited = clock.elapsed();
        release.join();
        // Index 2 is the record right after the two written by holdArchive.
        QCOMPARE(*appended, 2);
        // At least 150 ms shows the append really waited; less than LockWaitMs shows it took the
        // freed lock instead of timing out.
        QVERIFY(waited >= 150 && waited < RecordFile::LockWaitMs);
    }

    void everyRecordWholeAndOnce_data()
    {
        QTest::addColumn<int>("processes");
        QTest::addColumn<int>("records");
        QTest::newRow("2 x 1000") << 2 << 1000;
        QTest::newRow("4 x 2000") << 4 << 2000;
    }

    void everyRecordWholeAndOnce()
    {
        QFETCH(int, processes);
        QFETCH(int, records);
        // On a memory file system when there is one: the lock is what is
        // tested here, and a disk would make every flush wait for it.
        const QString base =
            QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/brivanta-XXXXXX") : QString();
        // The QTemporaryDir template points into /dev/shm when it exists; otherwise the default
        // temporary location is used.
        const auto dir = base.isEmpty() ? std::make_unique<QTemporaryDir>() : std::make_unique<QTemporaryDir>(base);
        QVERIFY(dir->isValid());

        QStringList folders;
        // Every process gets the same folder, so all of them append to one archive.
        for (int tag = 0; tag < processes; ++tag)
            folders.append(dir->path());
        QElapsedTimer clock;
        clock.start();
        Appenders appenders;
        appenders.run(folders, records);
        QVERIFY(appenders.finished);
        const int interleaved = appenders.interleaved;
        const qint64 elapsed = clock.elapsed();

        const int size = TSchedaAppuntamento::Size;
        // The size alone rules out extra or short writes: 4 processes × 2000 records must give
        // exactly 8000 × Size bytes.
        QCOMPARE(QFile(dir->filePath(TSchedaAppuntamento::fileName())).size(), qint64(processes) * records * size);
        const AppendedRecords found(dir->filePath(TSchedaAppuntamento::fileName()), processes, records);
        const int whole = found.whole;
        // Every one of processes × records must be found whole, with none lost and none written
        // twice.
        QCOMPARE(whole, processes * records);
        QCOMPARE(found.lost, 0);
        QCOMPARE(found.duplicated, 0);
        qInfo("%d processes x %d appends: %d whole records, %d interleavings, %lld ms", processes, records, whole,
              interleaved, elapsed);
    }
};

QTEST_GUILESS_MAIN(SharedArchiveTest)
#include "SharedArchiveTest.moc"
