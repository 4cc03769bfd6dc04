/*
 * Tests how the program picks and prepares its data folder, limits plugin paths, translates Qt's
 * standard buttons and reports targets the desktop cannot open. Each test builds a fake install
 * under a fresh temporary root: a program folder holding the password template file and the
 * program. chooseDataFolder receives Places naming the program folder, the administrator's
 * settings file and the personal folder. Messages runs in test mode, so the tests read what was
 * shown through Messages::shown and supply answers with queueAnswer. cleanup requires
 * resetForTests to return zero before the root is deleted.
 */
#include "app/Installation.h"
#include "app/DataFolder.h"
#include "app/Messages.h"
#include "app/TMisc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Two distinct password file contents: the template in the program folder, and one standing for a
// password already set, so a test can tell whether a copy overwrote it.
const QByteArray kTemplate = "[Accesso]\r\nValore=1A2B3C\r\n";
const QByteArray kChanged = "[Accesso]\r\nValore=FFEE\r\n";

// Returns '<missing>' for a file that cannot be opened, so comparing it with expected contents
// also fails when the file is absent.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Creates the parent folders, then replaces any existing content. A failing QVERIFY here returns
// from this helper only, so the calling test goes on after the failure is recorded.
void write(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The texts of the next message box's buttons, read while it is shown; the
// box is then left with one of them.
void readButtonsOfNextBox(QStringList& texts)
{
    // The zero timer fires once the box's own modal loop is running. texts is captured by
    // reference, which holds because the caller's confirm or warning blocks until the box is
    // closed. Sorting makes the expected lists independent of button order, and the last button is
    // clicked to close the box.
    QTimer::singleShot(0, [&texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        std::sort(texts.begin(), texts.end());
        box->buttons().constLast()->click();
    });
}
} // namespace

class InstallationTest : public QObject
{
    Q_OBJECT

private:
    // Recreated in each init and deleted in cleanup, so every test starts from an empty tree.
    std::unique_ptr<QTemporaryDir> m_root;

    QString at(const QString& relative) const { return m_root->filePath(relative); }

    // A program folder holding the initial password file, a home, and the administrator's setting file.
    Installation::Places places(bool installed) const
    {
        Installation::Places p;
        p.programFolder = at("usr/lib/brivanta");
        p.installed = installed;
        p.systemSettings = at("etc/brivanta.conf");
        p.personalFolder = at("home/Brivanta");
        return p;
    }

private Q_SLOTS:
    void init()
    {
        Messages::setTestMode(true);
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        write(at("usr/lib/brivanta/unins000.dll"), kTemplate);
        write(at("usr/lib/brivanta/brivanta"), "program");
    }

    void cleanup()
    {
        QCOMPARE(Messages::resetForTests(), 0);
        TMisc::resetForTests();
        m_root.reset();
    }

    // Not installed: the data stays in the program folder, nothing is asked and no personal folder
    // is created.
    void portableFolderKeepsItsDataBesideTheProgram()
    {
        QCOMPARE(Installation::chooseDataFolder(places(false)), at("usr/lib/brivanta"));
        QVERIFY(Messages::shown().isEmpty());
        QVERIFY(!QFileInfo::exists(at("home/Brivanta")));
    }

    // Installed with no administrator setting: one confirmation naming the personal folder, after
    // which the folder is created holding a copy of the password template.
    void personalFolderIsCreatedAfterAsking()
    {
        QCOMPARE(Installation::chooseDataFolder(places(true)), at("home/Brivanta"));
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().constFirst().kind, Messages::Kind::Confirmation);
        // The path is expected in native separators, as it is shown to the user.
        QVERIFY(Messages::shown().constFirst().text.contains(QDir::toNativeSeparators(at("home/Brivanta"))));
        QCOMPARE(contents(at("home/Brivanta/unins000.dll")), kTemplate);
        // Nothing of the program is copied.
        QCOMPARE(QDir(at("home/Brivanta")).entryList(QDir::Files), QStringList{"unins000.dll"});
    }

    // The queued no answers the confirmation, and the empty path tells the caller to stop. No
    // folder is created.
    void refusingThePersonalFolderEndsTheProgram()
    {
        Messages::queueAnswer(false);
        QVERIFY(Installation::chooseDataFolder(places(true)).isEmpty());
        QVERIFY(!QFileInfo::exists(at("home/Brivanta")));
    }

    // A personal folder already holding program files loses them without a question. The archive,
    // the changed password file and the attachments subfolder keep their contents. The archive is
    // built with an explicit length of six bytes.
    void oldPersonalCopyLosesTheProgramAndKeepsTheData()
    {
        const QByteArray archive("\x05"
                                 "Rossi",
                                 6);
        for (const char* name : {"brivanta", "Avviso.mp3", "Guida.pdf"})
            write(at("home/Brivanta/") + name, "old program");
        write(at("home/Brivanta/unins000.dll"), kChanged);
        write(at("home/Brivanta/Contatti.pro"), archive);
        write(at("home/Brivanta/Documenti_Allegati/foto.jpg"), "jpg");

        QCOMPARE(Installation::chooseDataFolder(places(true)), at("home/Brivanta"));
        QVERIFY(Messages::shown().isEmpty());
        QCOMPARE(QDir(at("home/Brivanta")).entryList(QDir::Files), (QStringList{"Contatti.pro", "unins000.dll"}));
        QCOMPARE(contents(at("home/Brivanta/unins000.dll")), kChanged);
        QCOMPARE(contents(at("home/Brivanta/Contatti.pro")), archive);
        QCOMPARE(contents(at("home/Brivanta/Documenti_Allegati/foto.jpg")), QByteArray("jpg"));
    }

    void sharedFolderNamedByTheAdministrator()
    {
        QVERIFY(QDir().mkpath(at("srv/salone")));
        // The shared folder gets owner and group rights only, and the checks below show the files
        // written there end up group writable.
        QVERIFY(QFile::setPermissions(at("srv/salone"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                            QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup));
        write(at("etc/brivanta.conf"), "[Archivi]\nCartella=" + at("srv/salone").toUtf8() + "\n");
        QCOMPARE(Installation::chooseDataFolder(places(true)), at("srv/salone"));
        QCOMPARE(contents(at("srv/salone/unins000.dll")), kTemplate);
        QVERIFY(!QFileInfo::exists(at("home/Brivanta")));
        // The whole group may change the password and rewrite what any member saves.
        QVERIFY(QFileInfo(at("srv/salone/unins000.dll")).permissions() & QFile::WriteGroup);
        write(at("srv/salone/Contatti.pro"), "archive");
        QVERIFY(QFileInfo(at("srv/salone/Contatti.pro")).permissions() & QFile::WriteGroup);

        // A password already there is the salon's.
        write(at("srv/salone/unins000.dll"), kChanged);
        QCOMPARE(Installation::chooseDataFolder(places(true)), at("srv/salone"));
        QCOMPARE(contents(at("srv/salone/unins000.dll")), kChanged);
        QVERIFY(Messages::shown().isEmpty());
    }

    // A configured shared folder that does not exist is an error that names it. There is no
    // fallback to the personal folder.
    void unreachableSharedFolderEndsTheProgram()
    {
        write(at("etc/brivanta.conf"), "[Archivi]\nCartella=" + at("srv/spenta").toUtf8() + "\n");
        QVERIFY(Installation::chooseDataFolder(places(true)).isEmpty());
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().constFirst().kind, Messages::Kind::Error);
        QVERIFY(Messages::shown().constFirst().text.contains(QDir::toNativeSeparators(at("srv/spenta"))));
        QVERIFY(!QFileInfo::exists(at("home/Brivanta")));
    }

    // After restrictLibraryPaths exactly one library path remains. It is not the program's own
    // folder, and it holds Qt's platform plugins.
    void pluginsComeOnlyFromQtsFolder()
    {
        Installation::restrictLibraryPaths();
        const QStringList paths = QCoreApplication::libraryPaths();
        QCOMPARE(paths.size(), 1);
        QVERIFY(!paths.contains(QCoreApplication::applicationDirPath()));
        QVERIFY(QFileInfo(paths.constFirst() + "/platforms").isDir());
    }

    // Qt's catalogue stays installed for the rest of the process.
    void standardButtonsSpeakItalian()
    {
        // Test mode is switched off so real message boxes appear, and readButtonsOfNextBox is
        // armed before each blocking call. Test mode is restored before the comparisons, so a
        // failing comparison still leaves it on for cleanup.
        QVERIFY(Installation::translateQt());
        Messages::setTestMode(false);
        QStringList confirmation;
        readButtonsOfNextBox(confirmation);
        Messages::confirm(nullptr, "Si vuole aprire il file?");
        QStringList warning;
        readButtonsOfNextBox(warning);
        Messages::warning(nullptr, "Attenzione");
        Messages::setTestMode(true);
        QCOMPARE(confirmation, (QStringList{"&No", "&S\u00EC"}));
        QCOMPARE(warning, (QStringList{"Annulla", "OK"}));
    }

    // Open runs the opener set for tests and reports failures as plain messages. A quoted file
    // that does not exist gives 'file does not exist'. An existing file whose opener exits with
    // failure gives 'no suitable program'. An opener that cannot start gives a message naming the
    // target. An opener that succeeds gives none within the half-second wait. The QTRY checks wait
    // because the outcome is only known after the opener process ends.
    void fileTheDesktopCannotOpenIsNamed()
    {
        const QString photo = at("home/Brivanta/Documenti_Allegati/foto.jpg");
        TMisc::setOpenerForTests(QStandardPaths::findExecutable("false"));
        TMisc::Open("\"" + photo + "\"");
        QTRY_COMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().constFirst().kind, Messages::Kind::Plain);
        QCOMPARE(Messages::shown().constFirst().text,
                 "Non \u00E8 stato possibile aprire " + photo + ": il file non esiste.");

        Messages::resetForTests();
        write(photo, "jpg");
        TMisc::Open("\"" + photo + "\"");
        QTRY_COMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().constFirst().text,
                 "Non \u00E8 stato possibile aprire " + photo + ": sul computer manca un programma adatto ad aprirlo.");

        Messages::resetForTests();
        TMisc::setOpenerForTests(QStandardPaths::findExecutable("true"));
        TMisc::Open("https://web.whatsapp.com/send?phone=393331234567&text=Buongiorno");
        QTest::qWait(500);
        QVERIFY(Messages::shown().isEmpty());

        TMisc::setOpenerForTests(at("usr/bin/nessuno"));
        TMisc::Open("mailto:info@brivanta.it");
        QTRY_COMPARE(Messages::shown().size(), 1);
        QVERIFY(Messages::shown().constFirst().text.contains("mailto:info@brivanta.it"));
    }
};

QTEST_MAIN(InstallationTest)
#include "InstallationTest.moc"
