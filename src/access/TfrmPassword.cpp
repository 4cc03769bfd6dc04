/*
 * The login screen and the program's main window. A single password field enables OK while it
 * holds non-blank text. Return in the field runs the same check as OK, but only when the field is
 * not blank. The check reads and deciphers the stored value, compares it with the normalised
 * input, and on a match shows frmAvvio. A mismatch clears the field instead. Closing this screen
 * quits the application, and the change button shows frmCambiaPassword.
 */
#include "access/TfrmPassword.h"

#include "access/Crypt.h"
#include "access/PasswordStore.h"
#include "access/TfrmCambiaPassword.h"
#include "app/Conventions.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/Text.h"
#include "app/TfrmAvvio.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

// The login screen that the change-password screen returns to; null until assigned.
TfrmPassword* frmPassword = nullptr;

namespace {
const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
const QString kReadFailure =
    QStringLiteral("Attenzione: si \u00E8 verificato un errore durante la procedura di lettura "
                   "della password. Si consiglia di reinstallare il software.");
} // namespace

TfrmPassword::TfrmPassword(QWidget* parent) : ModalScreen(parent)
{
    setupUi(this);
    lblMemory->hide();
    Look::setGradient(this, Look::blush);
    Look::setPicture(imgLogo, QStringLiteral("logo"));
    Conventions::bindFocusFrame(txtPassword, effPassword);
    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    // The handler's boolean tells whether the key was consumed.
    Conventions::onKeyDown(txtPassword, [this](QKeyEvent* event) { return txtPasswordKeyDown(event); });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::FormShow()
{
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::closeEvent(QCloseEvent* event)
{
    // The login is the main window: closing it ends the program.
    event->accept();
    QCoreApplication::quit();
}

void TfrmPassword::txtPasswordChange()
{
    cmdOK->setEnabled(!Text::isBlank(txtPassword->text()));
}

// Other keys return false and reach the field as usual. Return is always consumed, even on a blank
// field, where it does nothing.
bool TfrmPassword::txtPasswordKeyDown(QKeyEvent* event)
{
    if (!Conventions::isReturn(event))
        return false;
    if (!Text::isBlank(txtPassword->text()))
        cmdOKClick();
    return true;
}

void TfrmPassword::cmdOKClick()
{
    const PasswordStore::ReadResult stored = PasswordStore::read();
    // The stored value is read again on every attempt, so a password changed on the other screen
    // counts at once.
    const std::optional<QString> deciphered = stored.error.isEmpty() ? Crypt::Decrypt(stored.value) : std::nullopt;
    if (!deciphered) {
        Messages::plain(this, kReadFailure);
        return;
    }
    // The stored password is compared here and kept nowhere else.
    if (Text::trim(*deciphered) == PasswordStore::normalise(txtPassword->text())) {
        // The deciphered text is trimmed and the typed text normalised, so "  abc " matches a
        // stored "ABC".
        showScreen(frmAvvio, this);
        return;
    }
    Messages::plain(this, kWrongPassword);
    // The field is cleared after a wrong password, which also disables OK through
    // txtPasswordChange.
    txtPassword->clear();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::cmdEsciClick()
{
    close();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    showScreen(frmCambiaPassword, this);
}
