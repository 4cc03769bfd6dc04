#include "Appenders.h"
#include "StoragePattern.h"

#include "agenda/AgendaList.h"
#include "app/DataFolder.h"
#include "backup/Workstations.h"
#include "storage/FileIo.h"
#include "storage/RecordFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {
// One folder shared by two workstations over the network. Either simulated
// (FileIo's seam: both workstations' locks stay their own, times come in
// whole seconds and cached) or real: two sshfs mounts of one folder, served
// by an sshd of its own on 127.0.0.1, where /dev/fuse, sshd and sshfs are at
// hand.
class Share
{
public:
    bool simulated = true;
    // The folder as each workstation reaches it, and as the server holds it.
    QString workstation[2];
    QString served;

    ~Share()
    {
        for (const QString& mount : std::as_const(m_mounts))
            QProcess::execute(m_fusermount, {QStringLiteral("-u"), mount});
        if (m_sshd.state() != QProcess::NotRunning) {
            m_sshd.kill();
            m_sshd.waitForFinished();
        }
    }

    void simulate() { served = workstation[0] = workstation[1] = m_dir.path(); }

    // Empty when the mounts are there, otherwise why they are not.
    QString mount()
    {
        simulated = false;
        const auto find = [](const char* name) {
            return QStandardPaths::findExecutable(QString::fromLatin1(name),
                                                  {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                                   QStringLiteral("/usr/local/sbin"), QStringLiteral("/sbin"),
                                                   QStringLiteral("/bin")});
        };
        const QString sshd = find("sshd");
        const QString sshfs = find("sshfs");
        const QString keygen = find("ssh-keygen");
        m_fusermount = find("fusermount3").isEmpty() ? find("fusermount") : find("fusermount3");
        if (!QFileInfo::exists(QStringLiteral("/dev/fuse")))
            return QStringLiteral("no /dev/fuse");
        if (sshd.isEmpty() || sshfs.isEmpty() || keygen.isEmpty() || m_fusermount.isEmpty())
            return QStringLiteral("sshd, sshfs, ssh-keygen or fusermount missing");
        const QDir dir(m_dir.path());
        for (const char* name : {"served", "first", "second"})
            dir.mkdir(QString::fromLatin1(name));
        served = dir.filePath(QStringLiteral("served"));
        workstation[0] = dir.filePath(QStringLiteral("first"));
        workstation[1] = dir.filePath(QStringLiteral("second"));
        for (const char* key : {"host", "user"})
            if (QProcess::execute(keygen, {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                                           QStringLiteral("-N"), QString(), QStringLiteral("-f"),
                                           dir.filePath(QString::fromLatin1(key))}) != 0)
                return QStringLiteral("ssh-keygen failed");
        QFile::copy(dir.filePath(QStringLiteral("user.pub")), dir.filePath(QStringLiteral("authorized_keys")));
        const int port = 20000 + int(::getpid() % 20000);
        QFile config(dir.filePath(QStringLiteral("sshd_config")));
        if (!config.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the sshd configuration");
        config.write(QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2\nAuthorizedKeysFile %3\n"
                                    "StrictModes no\nUsePAM no\nPasswordAuthentication no\nPidFile none\n"
                                    "Subsystem sftp internal-sftp\n")
                         .arg(port)
                         .arg(dir.filePath(QStringLiteral("host")), dir.filePath(QStringLiteral("authorized_keys")))
                         .toUtf8());
        config.close();
        m_sshd.start(sshd, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config.fileName()});
        if (!m_sshd.waitForStarted())
            return QStringLiteral("sshd does not start");
        const passwd* user = ::getpwuid(::geteuid());
        const QString remote = QStringLiteral("%1@127.0.0.1:%2").arg(QString::fromLocal8Bit(user->pw_name), served);
        const QString options = QStringLiteral("IdentityFile=%1,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,"
                                               "BatchMode=yes")
                                    .arg(dir.filePath(QStringLiteral("user")));
        for (const QString& mount : {workstation[0], workstation[1]}) {
            QElapsedTimer waiting;
            waiting.start();
            // The server may still be starting.
            while (QProcess::execute(sshfs, {QStringLiteral("-p"), QString::number(port), QStringLiteral("-o"), options,
                                             remote, mount}) != 0) {
                if (m_sshd.state() == QProcess::NotRunning || waiting.elapsed() > 5000)
                    return QStringLiteral("sshfs cannot mount: ") +
                           QString::fromLocal8Bit(m_sshd.readAllStandardError());
                QThread::msleep(100);
            }
            m_mounts.append(mount);
        }
        return {};
    }

private:
    QTemporaryDir m_dir;
    QProcess m_sshd;
    QString m_fusermount;
    QStringList m_mounts;
};
} // namespace

// Two workstations on one network folder, as a salon with two computers has
// it: appends from both at once are never lost or torn, and the agenda on one
// never shows a list older than the other's last completed save. On a
// simulated folder everywhere, and on real sshfs mounts where they can be made.
class SharedFolderTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Share> m_share;

    static void kinds()
    {
        QTest::addColumn<bool>("simulated");
        QTest::newRow("simulated network folder") << true;
        QTest::newRow("sshfs over loopback") << false;
    }

    // The share of the row; skips the row when it cannot be had.
    void share()
    {
        QFETCH(bool, simulated);
        m_share = std::make_unique<Share>();
        if (simulated) {
            m_share->simulate();
            return;
        }
        if (const QString why = m_share->mount(); !why.isEmpty())
            QSKIP(qPrintable(why));
    }

    // What options make a helper the other workstation.
    QStringList helperOptions() const
    {
        return m_share->simulated ? QStringList{QStringLiteral("--share")} : QStringList();
    }

private Q_SLOTS:
    void cleanup()
    {
        FileIo::resetForTests();
        RecordFile::resetForTests();
        DataFolder::resetForTests();
        m_share.reset();
    }

    void appendsAreNeverLostOrTorn_data() { kinds(); }

    void appendsAreNeverLostOrTorn()
    {
        share();
        const int records = 100;
        Appenders appenders;
        appenders.run({m_share->workstation[0], m_share->workstation[1]}, records, helperOptions());
        QVERIFY(appenders.finished);
        const AppendedRecords found(QDir(m_share->served).filePath(TSchedaAppuntamento::fileName()), 2, records);
        qInfo("2 x %d appends reported done: %d whole, %d lost, %d torn, %d twice, %d interleavings", records,
              found.whole, found.lost, found.torn, found.duplicated, appenders.interleaved);
        QCOMPARE(found.lost, 0);
        QCOMPARE(found.torn, 0);
        QCOMPARE(found.duplicated, 0);
        QCOMPARE(found.whole, appenders.reported);
        QVERIFY(!QFileInfo::exists(QDir(m_share->served).filePath(TSchedaAppuntamento::fileName() + "-lock")));
    }

    void aRestoreSeesTheOtherWorkstation_data() { kinds(); }

    void aRestoreSeesTheOtherWorkstation()
    {
        share();
        DataFolder::setForTests(m_share->workstation[0]);
        Workstations::announce();
        QVERIFY(!Workstations::othersPresent());
        QProcess other;
        other.start(QStringLiteral(STORAGE_HELPER),
                    helperOptions() + QStringList{QStringLiteral("present"), m_share->workstation[1]});
        QVERIFY(other.waitForStarted());
        while (!other.canReadLine())
            QVERIFY2(other.waitForReadyRead(10000), other.readAllStandardError().constData());
        QCOMPARE(other.readLine(), "ready\n");
        QVERIFY(Workstations::othersPresent());
        // Its presence file is what tells across sshfs, whose byte-range
        // locks stay on each workstation; on one computer the lock does.
        const QStringList presence =
            QDir(m_share->served)
                .entryList({QStringLiteral("Postazioni.lck-*-%1").arg(other.processId())}, QDir::Files);
        QCOMPARE(presence.size(), 1);
        QVERIFY(QFile::remove(QDir(m_share->served).filePath(presence.constFirst())));
        QCOMPARE(Workstations::othersPresent(), m_share->simulated);
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished());
        QVERIFY(!Workstations::othersPresent());
        Workstations::resetForTests();
    }

    void lockFileLeftBehind_data()
    {
        QTest::addColumn<bool>("sameHost");
        QTest::addColumn<bool>("processGone");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("takenOver");
        QTest::newRow("this host, process gone, 10 s old") << true << true << 10 << true;
        QTest::newRow("this host, process gone, just taken") << true << true << 0 << false;
        QTest::newRow("this host, process running, 10 s old") << true << false << 10 << false;
        QTest::newRow("another host, 10 s old") << false << false << 10 << false;
        QTest::newRow("another host, 2 minutes old") << false << false << 120 << true;
    }

    void lockFileLeftBehind()
    {
        // A save on a network folder finds the lock file of a program that
        // stopped in the middle of its save, or of one saving now.
        QFETCH(bool, sameHost);
        QFETCH(bool, processGone);
        QFETCH(int, ageSeconds);
        QFETCH(bool, takenOver);
        m_share = std::make_unique<Share>();
        m_share->simulate();
        FileIo::setSimulatedShareForTests(true);
        DataFolder::setForTests(m_share->workstation[0]);
        QStringList notices;
        RecordFile::setNoticeHandler([&](const QString& text) { notices.append(text); });
        RecordFile::setLockWaitForTests(300);
        qint64 pid = QCoreApplication::applicationPid();
        if (processGone) {
            QProcess gone;
            gone.start(QStringLiteral(STORAGE_HELPER), {});
            QVERIFY(gone.waitForStarted());
            pid = gone.processId();
            QVERIFY(gone.waitForFinished());
        }
        const QString host = sameHost ? QSysInfo::machineHostName() : QStringLiteral("cassa-2");
        const QByteArray lock = host.toUtf8() + '\n' + QByteArray::number(pid) + "\nanna\n" +
                                QByteArray::number(QDateTime::currentMSecsSinceEpoch() - ageSeconds * 1000) + '\n';
        const QString lockPath = QDir(m_share->served).filePath(TSchedaAppuntamento::fileName() + "-lock");
        {
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(lock);
        }
        const auto appended = RecordFile::append(TSchedaAppuntamento::fileName(), TSchedaAppuntamento::Size,
                                                 StoragePattern::appointment(0, 0));
        QCOMPARE(bool(appended), takenOver);
        QCOMPARE(QFileInfo::exists(lockPath), !takenOver);
        // Told only when another host's lock file was taken over, naming it.
        QCOMPARE(notices.size(), takenOver && !sameHost ? 1 : 0);
        if (!notices.isEmpty())
            QVERIFY(notices.constFirst().contains(QStringLiteral("cassa-2")));
    }

    void agendaNeverShowsAnOlderList_data() { kinds(); }

    void agendaNeverShowsAnOlderList()
    {
        share();
        // This process is the first workstation; the helper the second one.
        if (m_share->simulated)
            FileIo::setSimulatedShareForTests(true);
        DataFolder::setForTests(m_share->workstation[0]);
        const QDate today(2024, 5, 10);
        const int appointments = 12;
        for (int i = 0; i < appointments; ++i) {
            TSchedaAppuntamento a;
            a.Data = QStringLiteral("10/05/2024");
            a.Ora = QStringLiteral("10:%1").arg(i, 2, 10, QLatin1Char('0'));
            a.Avviso = QStringLiteral("0");
            a.Contatto = QStringLiteral("Cliente %1").arg(i);
            a.Ottemperata = QStringLiteral("No");
            QVERIFY(RecordFile::append(TSchedaAppuntamento::fileName(), TSchedaAppuntamento::Size, a.encode()));
        }
        // Long settled, as an archive in use for a while is.
        {
            QFile archive(QDir(m_share->served).filePath(TSchedaAppuntamento::fileName()));
            QVERIFY(archive.open(QIODevice::ReadWrite));
            QVERIFY(
                archive.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        RecordFile::setSettledAfterForTests(200);
        QTest::qWait(250);

        QProcess other;
        other.start(QStringLiteral(STORAGE_HELPER),
                    helperOptions() + QStringList{QStringLiteral("tick"), m_share->workstation[1]});
        QVERIFY(other.waitForStarted());
        QCOMPARE(AgendaList::imminentLines(today).size(), appointments);
        QCOMPARE(AgendaList::imminentLines(today).size(), appointments);
        // The other workstation ticks the appointments one by one, every
        // other time putting the modification time back as a copy tool
        // does; each time this one shows its agenda right after.
        int stale = 0;
        for (int i = 0; i < appointments; ++i) {
            other.write(QByteArray::number(i) + (i % 2 == 0 ? " keep\n" : "\n"));
            QVERIFY(other.waitForBytesWritten());
            while (!other.canReadLine())
                QVERIFY2(other.waitForReadyRead(10000), other.readAllStandardError().constData());
            QCOMPARE(other.readLine(), "ticked " + QByteArray::number(i) + '\n');
            stale += AgendaList::imminentLines(today).size() != appointments - i - 1;
        }
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished());
        qInfo("%d saves on the other workstation, %d stale showings of the agenda", appointments, stale);
        QCOMPARE(stale, 0);
    }
};

QTEST_GUILESS_MAIN(SharedFolderTest)
#include "SharedFolderTest.moc"
