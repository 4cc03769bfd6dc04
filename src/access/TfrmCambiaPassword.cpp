/*
 * The change-password screen, reached from the login screen and always handing back to it. OK is
 * enabled only while all three fields hold non-blank text. On OK, the stored value is read through
 * PasswordStore and deciphered by Crypt, then compared with the normalised old password. The new
 * password must then equal its confirmation and fit the cipher. After that it is normalised,
 * enciphered and written. Each way of closing, whether by button or by the window, ends in
 * FormClose, which clears and refocuses the login field.
 */
#include "access/TfrmCambiaPassword.h"

#include "access/Crypt.h"
#include "access/PasswordStore.h"
#include "access/TfrmPassword.h"
#include "app/Conventions.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/Text.h"

#include <QCloseEvent>

// The screen's single instance, dereferenced by the login screen's change button; null until
// assigned.
TfrmCambiaPassword* frmCambiaPassword = nullptr;

namespace {
const QString kWrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral("Attenzione: la nuova password non \u00E8 stata confermata correttamente. "
                                             "E' necessario reinserire entrambi i valori.");
const QString kDone = QStringLiteral("Modifica della password completata con successo.");
const QString kFailure = QStringLiteral("Attenzione: si \u00E8 verificato un errore durante la procedura di modifica "
                                        "della password. Si consiglia di reinstallare il software.");
const QString kUnstorable = QStringLiteral("Attenzione: la nuova password pu\u00F2 contenere al massimo 255 caratteri "
                                           "e solo lettere, cifre e simboli dell'alfabeto latino occidentale. "
                                           "E' necessario reinserire entrambi i valori.");

// The cipher keeps 255 characters of codes 1 to 255; any other password would
// be stored in a form that no login could match.
bool storable(const QString& password)
{
    if (password.size() > 255)
        return false;
    // A code of 0 or above 255 refuses the whole password: "caffè" passes (è is 232), while the
    // euro sign (U+20AC) or a 256th character fails.
    for (const QChar c : password)
        if (c.unicode() == 0 || c.unicode() > 255)
            return false;
    return true;
}
} // namespace

// Each field and its focus frame are paired by index in the two lists below, so both lists must
// keep the same order.
TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent) : ModalScreen(parent)
{
    setupUi(this);
    lblMemory->hide();
    Look::setGradient(this, Look::blush);
    const QList<QLineEdit*> fields{txtPasswordOld, txtPasswordNew, txtConferma};
    const QList<QWidget*> frames{effPasswordOld, effPasswordNew, effConferma};
    for (int i = 0; i < fields.size(); ++i) {
        Conventions::bindFocusFrame(fields.at(i), frames.at(i));
        connect(fields.at(i), &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtChange);
    }
    // Return goes round the three fields and never presses OK.
    Conventions::returnRing({txtPasswordOld, txtPasswordNew, txtConferma});
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

// Clearing all three fields means a previous attempt's text never shows when the screen reopens.
void TfrmCambiaPassword::FormShow()
{
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::txtChange()
{
    cmdOK->setEnabled(!Text::isBlank(txtPasswordOld->text()) && !Text::isBlank(txtPasswordNew->text()) &&
                      !Text::isBlank(txtConferma->text()));
}

void TfrmCambiaPassword::cmdOKClick()
{
    const PasswordStore::ReadResult stored = PasswordStore::read();
    // A read error and a value Crypt cannot decipher both take the same failure path, and nothing
    // is written.
    const std::optional<QString> deciphered = stored.error.isEmpty() ? Crypt::Decrypt(stored.value) : std::nullopt;
    if (!deciphered) {
        Messages::plain(this, kFailure);
        return;
    }
    // The stored password is compared here and kept nowhere else.
    if (Text::trim(*deciphered) != PasswordStore::normalise(txtPasswordOld->text())) {
        // Only the old field is cleared, so a wrong old password leaves the new password and the
        // confirmation typed. For example, typing " abc" normalises to "ABC" and fails unless the
        // trimmed deciphered text is exactly "ABC".
        Messages::plain(this, kWrongOld);
        txtPasswordOld->clear();
        txtPasswordOld->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Both later refusals clear the two new fields together and leave the accepted old password in
    // place.
    const auto refuseNew = [this](const QString& message) {
        Messages::plain(this, message);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
    };
    const QString newPassword = Text::trim(txtPasswordNew->text());
    // The comparison is made after trimming but before normalising. So "abc" with confirmation
    // "ABC" is refused as unconfirmed, even though both would be stored as "ABC".
    if (newPassword != Text::trim(txtConferma->text())) {
        refuseNew(kNotConfirmed);
        return;
    }
    // The check runs on the normalised form, since that is exactly the text Crypt::Encrypt
    // receives.
    if (!storable(PasswordStore::normalise(newPassword))) {
        refuseNew(kUnstorable);
        return;
    }
    // An empty text from write means success; any other text is the failure and leaves the old
    // password on the disk.
    if (!PasswordStore::write(Crypt::Encrypt(PasswordStore::normalise(newPassword))).isEmpty()) {
        Messages::plain(this, kFailure);
        return;
    }
    Messages::plain(this, kDone);
    // close() goes through closeEvent and FormClose, so a successful change also returns to the
    // login screen.
    close();
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* event)
{
    event->accept();
    FormClose();
}

// Requires frmPassword to exist. The login field is cleared so that the old password typed before
// the change is not kept there.
void TfrmCambiaPassword::FormClose()
{
    frmPassword->txtPassword->clear();
    showScreen(frmPassword, this);
    frmPassword->txtPassword->setFocus(Qt::OtherFocusReason);
}
