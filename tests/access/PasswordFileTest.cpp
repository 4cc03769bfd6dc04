/*
 * Each test writes the password file byte by byte into the fixture's folder, or puts a folder or a
 * read-only file in its place. It then logs in or changes the password through the screens and
 * compares the queued messages and the file's bytes afterwards. In login, an empty expected
 * message means the launcher must open with no message shown. The readable cases use the
 * enciphered initial password, so "primoaccessodi" is the right answer to type.
 */
#include "GuiFixture.h"

#include "access/Crypt.h"
#include "access/PasswordStore.h"
#include "access/TfrmCambiaPassword.h"
#include "access/TfrmPassword.h"
#include "app/TfrmAvvio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStringEncoder>

// Password files damaged, hand-edited or written by other tools, through the
// login and change-password screens: each gives the screen's own message,
// never a crash, and the change never harms the file it cannot use.
class PasswordFileTest : public QObject
{
    Q_OBJECT

private:
    GuiFixture m_fixture;

    const QString kFile = QStringLiteral("unins000.dll");
    const QString kWrong = QStringLiteral("Attenzione: password errata.");
    const QString kReadFailure = QStringLiteral("Attenzione: si \u00E8 verificato un errore durante la procedura di "
                                                "lettura della password. Si consiglia di reinstallare il software.");
    const QString kChangeFailure = QStringLiteral("Attenzione: si \u00E8 verificato un errore durante la procedura "
                                                  "di modifica della password. Si consiglia di reinstallare il "
                                                  "software.");
    const QString kDone = QStringLiteral("Modifica della password completata con successo.");

    // Latin-1 text as UTF-16 little-endian, preceded by its byte-order mark.
    static QByteArray utf16(const QByteArray& text)
    {
        return QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)(QString::fromLatin1(text));
    }

    // The enciphered initial password, as the installation stores it.
    static QByteArray initialValue() { return Crypt::Encrypt(QStringLiteral("PRIMOACCESSODI")).toLatin1(); }

    // The keys go straight to the field; there is no wait for focus here.
    void logIn(const QString& typed)
    {
        frmPassword->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmPassword));
        QTest::keyClicks(frmPassword->txtPassword, typed);
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    }

    // The login screen is shown first so that its button can open the change screen; the new
    // password and its confirmation are always equal.
    void change(const QString& oldPassword, const QString& newPassword)
    {
        frmPassword->show();
        frmPassword->btnCambiaPassword->click();
        QVERIFY(frmCambiaPassword->isVisible());
        frmCambiaPassword->txtPasswordOld->setText(oldPassword);
        frmCambiaPassword->txtPasswordNew->setText(newPassword);
        frmCambiaPassword->txtConferma->setText(newPassword);
        frmCambiaPassword->cmdOK->click();
    }

private Q_SLOTS:
    void init() { m_fixture.setUp(); }
    void cleanup()
    {
        // The read-only case leaves the file without write permission, so the owner's read and
        // write are restored before tearDown removes the folder.
        QFile::setPermissions(m_fixture.path(kFile), QFile::ReadOwner | QFile::WriteOwner);
        m_fixture.tearDown();
    }

    void login_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        const QByteArray value = initialValue();
        // An empty message means success: the launcher opens and nothing is shown.
        QTest::newRow("CRLF") << "[Accesso]\r\nValore=" + value + "\r\n" << QString();
        QTest::newRow("LF, no last line break") << "[Accesso]\nValore=" + value << QString();
        QTest::newRow("UTF-8 byte-order mark") << "\xEF\xBB\xBF[Accesso]\r\nValore=" + value + "\r\n" << QString();
        QTest::newRow("UTF-16 with its byte-order mark") << utf16("[Accesso]\r\nValore=" + value + "\r\n") << QString();
        // Section and key names match in any case, with blanks around them ignored.
        QTest::newRow("names in other cases, blanks around") << " [ ACCESSO ] \r\n  valore = " + value + "  \r\n"
                                                             << QString();
        // Only Valore inside [Accesso] counts; keys of the same name in other sections are
        // skipped.
        QTest::newRow("other sections and keys")
            << "[Altro]\r\nValore=00\r\n[Accesso]\r\nAltro=1\r\nValore=" + value + "\r\n[Dopo]\r\nValore=11\r\n"
            << QString();
        QTest::newRow("odd length: the last digit is ignored") << "[Accesso]\r\nValore=" + value + "F\r\n" << QString();
        QTest::newRow("lower-case digits") << "[Accesso]\r\nValore=" + value.toLower() + "\r\n" << QString();
        // A file with no usable value reads as a wrong password, while a value that is present but
        // not hexadecimal gives the read failure.
        QTest::newRow("empty file") << QByteArray() << kWrong;
        QTest::newRow("empty value") << QByteArray("[Accesso]\r\nValore=\r\n") << kWrong;
        QTest::newRow("key in another section") << "[Altro]\r\nValore=" + value + "\r\n" << kWrong;
        // The explicit length of 16 keeps the zero bytes, which would otherwise end the literal.
        QTest::newRow("binary bytes") << QByteArray("\x00\xFF\xFE\x01[Acc\x00sso]\x80\r\n=\n\n", 16) << kWrong;
        QTest::newRow("not hexadecimal") << "[Accesso]\r\nValore=" + value.left(10) + "G" + value.mid(11) + "\r\n"
                                         << kReadFailure;
        QTest::newRow("a blank inside") << "[Accesso]\r\nValore=" + value.left(10) + " " + value.mid(10) + "\r\n"
                                        << kReadFailure;
        QTest::newRow("a letter beyond ASCII") << "[Accesso]\r\nValore=\xC3\xA8" + value + "\r\n" << kReadFailure;
        // Longer than any password the cipher can store: a damaged file.
        QTest::newRow("10 KB value") << "[Accesso]\r\nValore=" + value + QByteArray(10240, 'A') + "\r\n"
                                     << kReadFailure;
        // One 10 KB line with no closing bracket contains no section, so the password is simply
        // wrong.
        QTest::newRow("10 KB of one line") << QByteArray(10240, '[') << kWrong;
    }

    void login()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        m_fixture.writeFile(kFile, contents);
        logIn(QStringLiteral("primoaccessodi"));
        if (message.isEmpty()) {
            QVERIFY(Messages::shownTexts().isEmpty());
            QVERIFY(frmAvvio->isVisible());
        } else {
            QCOMPARE(Messages::shownTexts(), QStringList{message});
            QVERIFY(!frmAvvio->isVisible());
            QVERIFY(frmPassword->isVisible());
        }
        // A login never rewrites the file, whatever it contains.
        QCOMPARE(m_fixture.readFile(kFile), contents);
    }

    void oversizedFileIsRefusedAtOnce()
    {
        // Far larger than any password file: refused without reading it whole.
        QFile file(m_fixture.path(kFile));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Accesso]\r\nValore=" + initialValue() + "\r\n");
        // Extends the file to 400 MiB (400 << 20 = 419,430,400 bytes); the refusal must come
        // within a second.
        QVERIFY(file.resize(qint64(400) << 20));
        file.close();
        QElapsedTimer clock;
        clock.start();
        logIn(QStringLiteral("primoaccessodi"));
        QCOMPARE(Messages::shownTexts(), QStringList{kReadFailure});
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!frmAvvio->isVisible());
    }

    void unreadableFile()
    {
        // A folder in the file's place cannot be read, by root either.
        QVERIFY(QDir(m_fixture.path(QString())).mkdir(kFile));
        // Both reading and changing fail on the folder, and the change screen stays open after its
        // message.
        logIn(QStringLiteral("primoaccessodi"));
        QCOMPARE(Messages::shownTexts(), QStringList{kReadFailure});
        change(QStringLiteral("primoaccessodi"), QStringLiteral("nuova"));
        QCOMPARE(Messages::shownTexts().last(), kChangeFailure);
        QVERIFY(frmCambiaPassword->isVisible());
    }

    void readOnlyFileIsNotChanged()
    {
        const QByteArray contents = "[Accesso]\r\nValore=" + initialValue() + "\r\n";
        m_fixture.writeFile(kFile, contents);
        // Read-only for everyone: the change must fail and leave the bytes exactly as they were.
        QVERIFY(QFile::setPermissions(m_fixture.path(kFile), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        change(QStringLiteral("primoaccessodi"), QStringLiteral("nuova"));
        QCOMPARE(Messages::shownTexts(), QStringList{kChangeFailure});
        QVERIFY(frmCambiaPassword->isVisible());
        QCOMPARE(m_fixture.readFile(kFile), contents);
        // It still opens the program.
        frmCambiaPassword->cmdEsci->click();
        // The unchanged file still holds the initial password, so it still opens the launcher.
        logIn(QStringLiteral("primoaccessodi"));
        QVERIFY(frmAvvio->isVisible());
    }

    void changeKeepsTheRestOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray value = initialValue();
        const QByteArray changed = Crypt::Encrypt(QStringLiteral("NUOVA")).toLatin1();
        // The byte of the other key is kept as it was; only the value is replaced.
        QTest::newRow("ANSI text of another key")
            << "[Note]\r\nTesto=caff\xE8\r\n[Accesso]\r\nValore=" + value + "\r\n"
            << "[Note]\r\nTesto=caff\xE8\r\n[Accesso]\r\nValore=" + changed + "\r\n";
        // The byte-order mark and the other key's bytes are kept, but every line break is written
        // back as CR LF.
        QTest::newRow("UTF-8 with its byte-order mark, LF")
            << "\xEF\xBB\xBF[Accesso]\nValore=" + value + "\nAltro=caff\xC3\xA8\n"
            << "\xEF\xBB\xBF[Accesso]\r\nValore=" + changed + "\r\nAltro=caff\xC3\xA8\r\n";
        // A UTF-16 file is written back in UTF-16 with its byte-order mark.
        QTest::newRow("UTF-16") << utf16("[Accesso]\r\nValore=" + value + "\r\n")
                                << utf16("[Accesso]\r\nValore=" + changed + "\r\n");
    }

    void changeKeepsTheRestOfTheFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        m_fixture.writeFile(kFile, before);
        change(QStringLiteral("primoaccessodi"), QStringLiteral("nuova"));
        // The old password typed in lower case is accepted, and the value stored is the cipher of
        // the normalised "NUOVA".
        QCOMPARE(Messages::shownTexts(), QStringList{kDone});
        QCOMPARE(m_fixture.readFile(kFile), after);
    }

    void changeOverADamagedFileWritesNothing()
    {
        // "ZZ" makes the stored value unreadable, so the change is refused with its own message
        // before anything is written.
        const QByteArray contents = "[Accesso]\r\nValore=ZZ" + initialValue() + "\r\n";
        m_fixture.writeFile(kFile, contents);
        change(QStringLiteral("primoaccessodi"), QStringLiteral("nuova"));
        QCOMPARE(Messages::shownTexts(), QStringList{kChangeFailure});
        QCOMPARE(m_fixture.readFile(kFile), contents);
    }
};

QTEST_MAIN(PasswordFileTest)
#include "PasswordFileTest.moc"
