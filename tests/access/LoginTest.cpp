/*
 * Drives the login and change-password screens through GuiFixture, with the password file
 * unins000.dll in the fixture's temporary folder. Every test starts with the initial password
 * stored and the login screen shown with focus in its field. It then types or sets text, presses
 * Return or clicks a button, and checks the queued Messages, the screens' visibility and the bytes
 * of the file. LoginTest checks the working path and the refusals; damaged files are left to
 * PasswordFileTest.
 */
#include "GuiFixture.h"

#include "access/Crypt.h"
#include "access/PasswordStore.h"
#include "access/TfrmCambiaPassword.h"
#include "access/TfrmPassword.h"
#include "app/TfrmAvvio.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// Messages are compared word for word, so any change to a screen's text must be made here too.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadFailure = QStringLiteral("Attenzione: si \u00E8 verificato un errore durante la procedura di "
                                            "lettura della password. Si consiglia di reinstallare il software.");
const QString kWrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral("Attenzione: la nuova password non \u00E8 stata confermata "
                                             "correttamente. E' necessario reinserire entrambi i valori.");
const QString kDone = QStringLiteral("Modifica della password completata con successo.");
} // namespace

class LoginTest : public QObject
{
    Q_OBJECT

private:
    GuiFixture m_fixture;

    // The value is enciphered from the normalised password, the same form the change screen
    // writes, so the file matches a real one.
    void storePassword(const QString& password)
    {
        // The initial installation's file, as the build writes it.
        m_fixture.writeFile("unins000.dll", "[Accesso]\r\nValore=" +
                                                Crypt::Encrypt(PasswordStore::normalise(password)).toLatin1() + "\r\n");
    }

    void showLogin()
    {
        frmPassword->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmPassword));
        frmPassword->activateWindow();
        // QTRY_VERIFY keeps polling because the focus arrives only after the event loop has
        // handled the activation.
        QTRY_VERIFY(frmPassword->txtPassword->hasFocus());
    }

    void typeLogin(const QString& text)
    {
        // The Latin-1 and UTF-8 bytes agree only when every character is ASCII; any other text
        // goes in with setText.
        if (text.toLatin1() == text.toUtf8())
            QTest::keyClicks(frmPassword->txtPassword, text);
        else
            frmPassword->txtPassword->setText(text);
        // Return submits the field, just as OK would.
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    }

    void change(const QString& oldPassword, const QString& newPassword, const QString& confirmation)
    {
        // The button hides the login screen and shows the change screen, as
        // changeScreenReturnRingAndClose checks.
        frmPassword->btnCambiaPassword->click();
        QVERIFY(frmCambiaPassword->isVisible());
        frmCambiaPassword->activateWindow();
        QTRY_VERIFY(frmCambiaPassword->txtPasswordOld->hasFocus());
        // setText, since QTest types only ASCII.
        frmCambiaPassword->txtPasswordOld->setText(oldPassword);
        frmCambiaPassword->txtPasswordNew->setText(newPassword);
        frmCambiaPassword->txtConferma->setText(confirmation);
        frmCambiaPassword->cmdOK->click();
    }

private Q_SLOTS:
    // Each test gets a fresh data folder and fresh screens, so no message or file carries over
    // from the previous row.
    void init()
    {
        m_fixture.setUp();
        storePassword("primoaccessodi");
        showLogin();
    }
    void cleanup() { m_fixture.tearDown(); }

    void initialPasswordInAnyCaseOpensTheLauncher_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("lower") << "primoaccessodi";
        QTest::newRow("upper") << "PRIMOACCESSODI";
        // Case and blanks at both ends are ignored, since the typed text goes through the same
        // normalisation as the stored one.
        QTest::newRow("mixed with blanks") << "  PrimoAccessoDi ";
    }
    void initialPasswordInAnyCaseOpensTheLauncher()
    {
        QFETCH(QString, typed);
        QVERIFY(!frmAvvio->isVisible());
        typeLogin(typed);
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmPassword->isVisible());
        // A successful login shows no message at all.
        QVERIFY(Messages::shown().isEmpty());
    }

    void wrongPasswordIsRefusedAndEmptied()
    {
        typeLogin("sbagliata");
        QCOMPARE(Messages::shownTexts(), QStringList{kWrong});
        QCOMPARE(Messages::shown().first().kind, Messages::Kind::Plain);
        // After a refusal the field is empty, so OK is disabled again and the user must retype.
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QVERIFY(frmPassword->isVisible());
        QVERIFY(!frmAvvio->isVisible());
    }

    void okFollowsTheTrimmedText()
    {
        // OK follows the trimmed text: three blanks keep it disabled, and Return on them shows
        // nothing, not even the wrong-password message.
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QTest::keyClicks(frmPassword->txtPassword, "   ");
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        QVERIFY(Messages::shown().isEmpty());
        QTest::keyClicks(frmPassword->txtPassword, "x");
        QVERIFY(frmPassword->cmdOK->isEnabled());
    }

    void missingOrDamagedFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        // A missing file or a missing key reads as a wrong password; only a value that is present
        // but not hexadecimal gives the read failure.
        QTest::newRow("no file") << QByteArray() << kWrong;
        QTest::newRow("no key") << QByteArray("[Accesso]\r\nAltro=1\r\n") << kWrong;
        QTest::newRow("not hexadecimal") << QByteArray("[Accesso]\r\nValore=2B5EZZ\r\n") << kReadFailure;
    }
    void missingOrDamagedFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        // Removed first, so the "no file" row, whose contents are empty, really leaves no file.
        QFile::remove(m_fixture.path("unins000.dll"));
        if (!contents.isEmpty())
            m_fixture.writeFile("unins000.dll", contents);
        typeLogin("primoaccessodi");
        QCOMPARE(Messages::shownTexts(), QStringList{message});
        QVERIFY(!frmAvvio->isVisible());
    }

    void changePasswordThenLogin()
    {
        // The new password ends in è, so the change must store a Latin-1 letter beyond ASCII.
        change("PRIMOACCESSODI", QStringLiteral("nuova\u00E8"), QStringLiteral("nuova\u00E8"));
        QCOMPARE(Messages::shownTexts(), QStringList{kDone});
        QVERIFY(!frmCambiaPassword->isVisible());
        QVERIFY(frmPassword->isVisible());
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        // Stored normalised: a-z in capitals, the accented letter as typed.
        QCOMPARE(m_fixture.readFile("unins000.dll"),
                 "[Accesso]\r\nValore=" + Crypt::Encrypt(QStringLiteral("NUOVA\u00E8")).toLatin1() + "\r\n");

        // The old password no longer opens the program.
        typeLogin("primoaccessodi");
        QCOMPARE(Messages::shownTexts().last(), kWrong);
        // A capital È is refused because normalisation upper-cases only a to z, so it never
        // matches the stored è.
        typeLogin(QStringLiteral("NUOVA\u00C8"));
        QCOMPARE(Messages::shownTexts().last(), kWrong);
        // Other capitals in a to z are fine: "Nuova" normalises to the stored "NUOVA" followed by
        // è.
        typeLogin(QStringLiteral("Nuova\u00E8"));
        QVERIFY(frmAvvio->isVisible());
    }

    void changeRefusals()
    {
        const QByteArray before = m_fixture.readFile("unins000.dll");
        // A wrong old password empties only the old-password field; the new one keeps "nuova".
        change("altra", "nuova", "nuova");
        QCOMPARE(Messages::shownTexts(), QStringList{kWrongOld});
        QVERIFY(frmCambiaPassword->txtPasswordOld->text().isEmpty());
        QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QString("nuova"));

        QTest::keyClicks(frmCambiaPassword->txtPasswordOld, "primoaccessodi");
        // The confirmation differs from "nuova" only in case and is still refused, so it is
        // compared before any normalisation; both new fields are emptied and focus goes back to
        // the new one.
        frmCambiaPassword->txtConferma->setText("NUOVA");
        frmCambiaPassword->cmdOK->click();
        QCOMPARE(Messages::shownTexts().last(), kNotConfirmed);
        QVERIFY(frmCambiaPassword->txtPasswordNew->text().isEmpty());
        QVERIFY(frmCambiaPassword->txtConferma->text().isEmpty());
        QVERIFY(frmCambiaPassword->txtPasswordNew->hasFocus());

        // A password the cipher cannot keep is refused, not stored.
        const QString tooLong(256, QLatin1Char('a'));
        // 256 characters, one more than the cipher's limit; the refusal's text names 255.
        frmCambiaPassword->txtPasswordNew->setText(tooLong);
        frmCambiaPassword->txtConferma->setText(tooLong);
        frmCambiaPassword->cmdOK->click();
        QCOMPARE(Messages::shown().last().kind, Messages::Kind::Plain);
        QVERIFY(Messages::shownTexts().last().contains("255"));
        // Letters outside Latin-1 are refused too.
        const QString greek = QStringLiteral("\u03B1\u03B2");
        frmCambiaPassword->txtPasswordNew->setText(greek);
        frmCambiaPassword->txtConferma->setText(greek);
        frmCambiaPassword->cmdOK->click();
        // Four messages in all: wrong old password, not confirmed, too long and not Latin-1, with
        // the file's bytes unchanged throughout.
        QCOMPARE(Messages::shownTexts().size(), 4);
        QCOMPARE(m_fixture.readFile("unins000.dll"), before);
        QVERIFY(frmCambiaPassword->isVisible());
    }

    void changeScreenReturnRingAndClose()
    {
        // Text typed in the login field before switching screens is gone when the user comes back.
        frmPassword->txtPassword->setText("qualcosa");
        frmPassword->btnCambiaPassword->click();
        QVERIFY(!frmPassword->isVisible());
        frmCambiaPassword->activateWindow();
        QTRY_VERIFY(frmCambiaPassword->txtPasswordOld->hasFocus());
        QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());
        QTest::keyClicks(frmCambiaPassword->txtPasswordOld, "a");
        // Return moves focus from the old field to the new one and from the new one to the
        // confirmation.
        QTest::keyClick(frmCambiaPassword->txtPasswordOld, Qt::Key_Return);
        QVERIFY(frmCambiaPassword->txtPasswordNew->hasFocus());
        QTest::keyClicks(frmCambiaPassword->txtPasswordNew, "b");
        QTest::keyClick(frmCambiaPassword->txtPasswordNew, Qt::Key_Return);
        QVERIFY(frmCambiaPassword->txtConferma->hasFocus());
        QTest::keyClicks(frmCambiaPassword->txtConferma, "c");
        QVERIFY(frmCambiaPassword->cmdOK->isEnabled());
        // Return on the confirmation sends focus back to the first field and does not submit: no
        // message follows, although "a" is not the old password.
        QTest::keyClick(frmCambiaPassword->txtConferma, Qt::Key_Return);
        QVERIFY(frmCambiaPassword->txtPasswordOld->hasFocus());
        QVERIFY(Messages::shown().isEmpty());

        frmCambiaPassword->cmdEsci->click();
        QVERIFY(!frmCambiaPassword->isVisible());
        QVERIFY(frmPassword->isVisible());
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        QTRY_VERIFY(frmPassword->txtPassword->hasFocus());

        // Shown again, it starts empty.
        frmPassword->btnCambiaPassword->click();
        // Each time it is shown, the change screen starts with empty fields.
        QVERIFY(frmCambiaPassword->txtPasswordOld->text().isEmpty());
        QVERIFY(frmCambiaPassword->txtConferma->text().isEmpty());
    }
};

QTEST_MAIN(LoginTest)
#include "LoginTest.moc"
