/*
 * Checks the restore screen, the settings screen and the backups taken at the start and end of the
 * program. init makes one backup of a two-appointment archive at a first clock time, then moves
 * the clock to the next morning and writes a five-appointment archive. Each test therefore starts
 * with one backup older than the live data. onRestoreScreen and the settings test open their modal
 * screens from the launcher and act on them from a zero-delay timer that runs inside the modal
 * loop. Messages collects shown texts and supplies queued answers, and cleanup resets Workstations
 * before tearing down the fixture.
 */
#include "GuiFixture.h"

#include "app/SalonSettings.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmImpostazioni.h"
#include "backup/Backup.h"
#include "backup/BackupSchedule.h"
#include "backup/TfrmRipristino.h"
#include "backup/Workstations.h"
#include "storage/FileIo.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <fcntl.h>
#include <unistd.h>

// The restore screen, the settings screen, and what the start of the
// program tells of the last backup.
class BackupScreensTest : public QObject
{
    Q_OBJECT

private:
    GuiFixture m_fixture;

    // The backup folder inside the fixture; settingsAreEditedAndSaved shows that an empty folder
    // setting resolves to it.
    QString location() const { return m_fixture.path(QStringLiteral("Backup")); }

    // Writes the given appointments beside fixed contacts and a small text file, so only the
    // appointments differ between the backup and the live data.
    void writeData(const QByteArray& appointments)
    {
        m_fixture.writeFile(QStringLiteral("Archivio_Appuntamenti.pro"), appointments);
        m_fixture.writeFile(QStringLiteral("Contatti.pro"), QByteArray(3 * 3372, '\0'));
        // A plain file, later given as the parent of the backup folder so that the folder cannot
        // be made.
        m_fixture.writeFile(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=QWERTY\r\n");
    }

    // Opens the restore screen from the launcher, runs act on it, then closes it.
    void onRestoreScreen(const std::function<void(TfrmRipristino*)>& act)
    {
        frmAvvio->Show();
        bool done = false;
        QTimer::singleShot(0, [&] {
            // The timer fires while the launcher's click holds the restore screen modal, so the
            // active modal widget is that screen.
            auto* screen = qobject_cast<TfrmRipristino*>(QApplication::activeModalWidget());
            QVERIFY(screen);
            act(screen);
            QTest::mouseClick(screen->btnChiudi, Qt::LeftButton);
            done = true;
        });
        QTest::mouseClick(control<QToolButton>(frmAvvio, "cmdBackup"), Qt::LeftButton);
        // Waits until act has run and the screen has been closed.
        QTRY_VERIFY(done);
    }

private Q_SLOTS:
    void init()
    {
        m_fixture.setUp();
        Clock::setForTests(QDateTime(QDate(2026, 12, 13), QTime(18, 30, 5)));
        // Appointment records are 1265 bytes each, so this archive holds 2 records and the later
        // one holds 5.
        writeData(QByteArray(2 * 1265, '\1'));
        QCOMPARE(int(Backup::make().kind), int(Backup::Outcome::Kind::Made));
        Clock::setForTests(QDateTime(QDate(2026, 12, 14), QTime(9, 15, 0)));
        writeData(QByteArray(5 * 1265, '\2'));
    }
    void cleanup()
    {
        Workstations::resetForTests();
        m_fixture.tearDown();
    }

    void restoreFirstBacksUpTheDataAsTheyAre()
    {
        onRestoreScreen([&](TfrmRipristino* screen) {
            // The grid row shows the copy's day and time, two counts, a size and its state; column
            // 3 is the appointment count, 2 here.
            QCOMPARE(screen->grdCopie->rowCount(), 1);
            const QStringList row = {QStringLiteral("13/12/2026"), QStringLiteral("18:30"), QStringLiteral("3"),
                                     QStringLiteral("2"),          QStringLiteral("13 KB"), QStringLiteral("Integra")};
            for (int c = 0; c < row.size(); ++c)
                QCOMPARE(screen->grdCopie->item(0, c)->text(), row.at(c));
            // Answers yes to the confirmation the restore asks for.
            Messages::queueAnswer(true);
            QTest::mouseClick(screen->btnRipristina, Qt::LeftButton);
            QCOMPARE(Messages::shownTexts().constLast(),
                     QStringLiteral("Il ripristino \u00E8 stato eseguito: gli archivi sono quelli della copia del "
                                    "13/12/2026 alle 18:30."));
            // Restoring first backs up the live data, so a newer row with 5 appointments now heads
            // the grid.
            QCOMPARE(screen->grdCopie->rowCount(), 2);
            QCOMPARE(screen->grdCopie->item(0, 3)->text(), QStringLiteral("5"));
        });
        // The live archive now holds the two records from the backup, while the five-record data
        // sit in a backup named after the restore's clock time.
        QCOMPARE(m_fixture.readFile(QStringLiteral("Archivio_Appuntamenti.pro")), QByteArray(2 * 1265, '\1'));
        QCOMPARE(m_fixture.readFile(QStringLiteral("Backup/2026-12-14_09-15-00/Archivio_Appuntamenti.pro")),
                 QByteArray(5 * 1265, '\2'));
    }

    void restoreWaitsForTheOtherWorkstations()
    {
        // Opens the workstation lock file on its own descriptor, as another workstation would.
        const int other = ::open(QFile::encodeName(m_fixture.path(QStringLiteral("Postazioni.lck"))).constData(),
                                 O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        QVERIFY(other >= 0);
        struct flock lock
        {
        };
        // A one-byte read lock from the start of the file.
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_len = 1;
        // An open-file-description lock conflicts with locks taken through other descriptions even
        // inside this same process, which a process-wide POSIX lock would not.
        QCOMPARE(::fcntl(other, F_OFD_SETLK, &lock), 0);
        Workstations::announce();
        onRestoreScreen([&](TfrmRipristino* screen) { QTest::mouseClick(screen->btnRipristina, Qt::LeftButton); });
        ::close(other);
        QCOMPARE(Messages::shownTexts(), QStringList{QStringLiteral("Attenzione: gli archivi sono in uso su un'altra "
                                                                    "postazione.\n\nChiudere il programma sulle altre "
                                                                    "postazioni e riprovare.")});
        // The refused restore leaves the live archive as it was.
        QCOMPARE(m_fixture.readFile(QStringLiteral("Archivio_Appuntamenti.pro")), QByteArray(5 * 1265, '\2'));
    }

    void aDamagedBackupIsCheckedAndNotRestored()
    {
        // Seven bytes past the two records give 2 × 1265 + 7 = 2537, against the 2530 the copy
        // should measure.
        m_fixture.writeFile(QStringLiteral("Backup/2026-12-13_18-30-05/Archivio_Appuntamenti.pro"),
                            QByteArray(2 * 1265 + 7, '\1'));
        onRestoreScreen([&](TfrmRipristino* screen) {
            // The check reports both the fragment after record 3 and the wrong size; the refused
            // restore then names only the size.
            QTest::mouseClick(screen->btnControlla, Qt::LeftButton);
            QTest::mouseClick(screen->btnRipristina, Qt::LeftButton);
        });
        QCOMPARE(Messages::shownTexts(),
                 QStringList({QStringLiteral("La copia del 13/12/2026 alle 18:30 \u00E8 danneggiata:\n\n"
                                             "Archivio_Appuntamenti.pro, scheda 3: frammento di 7 byte dopo "
                                             "l'ultima scheda intera (schede da 1265 byte)\n"
                                             "Archivio_Appuntamenti.pro: misura 2537 byte invece di 2530"),
                              QStringLiteral("La copia del 13/12/2026 alle 18:30 \u00E8 danneggiata e non pu\u00F2 "
                                             "essere ripristinata:\n\nArchivio_Appuntamenti.pro: misura 2537 byte "
                                             "invece di 2530")}));
        QCOMPARE(m_fixture.readFile(QStringLiteral("Archivio_Appuntamenti.pro")), QByteArray(5 * 1265, '\2'));
    }

    void aFailedBackupIsToldOnceAtTheNextStart()
    {
        // A folder inside a plain file cannot be created, so the backup taken at the end fails.
        SalonSettings::setBackupFolder(m_fixture.path(QStringLiteral("unins000.dll/Backup")));
        BackupSchedule::atEnd();
        // The failure is not told when it happens.
        QVERIFY(Messages::shownTexts().isEmpty());
        // An empty setting points back to the default folder.
        SalonSettings::setBackupFolder(QString());
        // Less than a day after the newest backup: none is due, the failure is told.
        BackupSchedule::atStart(nullptr);
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(int(Messages::shown().at(0).kind), int(Messages::Kind::Plain));
        QVERIFY(Messages::shownTexts().at(0).contains(QStringLiteral("non \u00E8 raggiungibile")));
        QCOMPARE(QDir(location()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        // A second start does not tell the failure again.
        BackupSchedule::atStart(nullptr);
        QCOMPARE(Messages::shown().size(), 1);
        // A day after it, the start makes one.
        Clock::setForTests(QDateTime(QDate(2026, 12, 14), QTime(18, 30, 5)));
        BackupSchedule::atStart(nullptr);
        // Waits for the backup the start began, which runs without holding up the start itself.
        BackupSchedule::waitForStart();
        QCOMPARE(QDir(location()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    }

    void theStartBackupRunsBesideTheLogin()
    {
        // A save on another workstation holds the appointments: the backup
        // waits for it, the start does not.
        QString error;
        // A second handle holding an exclusive lock on the appointments stands for a save on
        // another workstation.
        const FileIo::Handle other =
            FileIo::openOrCreate(m_fixture.path(QStringLiteral("Archivio_Appuntamenti.pro")), &error);
        QCOMPARE(int(FileIo::lockExclusive(other, 0)), int(FileIo::Lock::Taken));
        Clock::setForTests(QDateTime(QDate(2026, 12, 14), QTime(18, 30, 5)));
        BackupSchedule::atStart(nullptr);
        // atStart has returned while the backup still waits for the lock.
        QCOMPARE(Backup::list(location()).size(), 1);
        FileIo::close(other);
        BackupSchedule::waitForStart();
        const QList<Backup::Entry> backups = Backup::list(location());
        QCOMPARE(backups.size(), 2);
        // Backup::list gives the newest copy first: the one taken at the new clock time, with 5
        // appointments.
        QCOMPARE(backups.at(0).when, QDateTime(QDate(2026, 12, 14), QTime(18, 30, 5)));
        QCOMPARE(backups.at(0).appointments, 5);
        QVERIFY(Messages::shown().isEmpty());
    }

    void settingsAreEditedAndSaved()
    {
        frmAvvio->Show();
        bool done = false;
        const QString stick = m_fixture.path(QStringLiteral("Chiavetta"));
        QTimer::singleShot(0, [&] {
            auto* screen = qobject_cast<TfrmImpostazioni*>(QApplication::activeModalWidget());
            QVERIFY(screen);
            // The defaults are an empty folder, 30 copies kept, a window of 30, Sunday closed and
            // Monday open, and a duration of 60.
            QCOMPARE(screen->txtCartellaBackup->text(), QString());
            QCOMPARE(screen->spnCopie->value(), 30);
            QCOMPARE(screen->spnFinestra->value(), 30);
            QVERIFY(screen->chkDomenica->isChecked());
            QVERIFY(!screen->chkLunedi->isChecked());
            QCOMPARE(screen->spnDurata->value(), 60);
            // The next folder picker answers with this path.
            FileDialog::setNextFileName(stick);
            QTest::mouseClick(screen->impSecondaCartella, Qt::LeftButton);
            QCOMPARE(screen->txtSecondaCartella->text(), stick);
            screen->spnCopie->setValue(7);
            screen->spnFinestra->setValue(0);
            screen->chkLunedi->setChecked(true);
            screen->spnDurata->setValue(45);
            QTest::mouseClick(screen->btnSalva, Qt::LeftButton);
            QTest::mouseClick(screen->btnChiudi, Qt::LeftButton);
            done = true;
        });
        QTest::mouseClick(control<QToolButton>(frmAvvio, "cmdImpostazioni"), Qt::LeftButton);
        QTRY_VERIFY(done);
        QCOMPARE(Messages::shownTexts(), QStringList{QStringLiteral("Le impostazioni sono state salvate.")});
        QCOMPARE(SalonSettings::backupFolder(), location());
        QCOMPARE(SalonSettings::secondBackupFolder(), stick);
        QCOMPARE(SalonSettings::backupsKept(), 7);
        // A window of 0 minutes is stored as given.
        QCOMPARE(SalonSettings::doubleBookingWindowMinutes(), 0);
        // The closed days Monday and Sunday come back as 1 and 7.
        QCOMPARE(SalonSettings::closedDays(), (QList<int>{1, 7}));
        QCOMPARE(SalonSettings::calendarEventMinutes(), 45);
    }
};

QTEST_MAIN(BackupScreensTest)
#include "BackupScreensTest.moc"
