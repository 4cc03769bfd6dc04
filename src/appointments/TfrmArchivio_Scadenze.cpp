/*
 * The appointment card: it shows one stored appointment at a time and saves edits to the
 * appointment archive through m_card. m_card moves between records and calls showFields for each
 * one shown, and cardRecord reads the widgets back for saving. cmdSalvaClick first moves the focus
 * away so that each field's exit rule has run, then checks the required fields and asks
 * DoubleBookingWarning before saving. Hours and minutes keep only entries of their lists, a key in
 * the date field opens the calendar picker, and the amount is normalised when left. The other
 * commands open modal screens owned by the card.
 */
#include "appointments/TfrmArchivio_Scadenze.h"

#include "app/Conventions.h"
#include "app/Help.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/TMisc.h"
#include "app/Text.h"
#include "appointments/Amount.h"
#include "appointments/DoubleBookingWarning.h"
#include "appointments/TfrmAssolti.h"
#include "appointments/TfrmCalendario.h"
#include "appointments/TfrmConfermati.h"
#include "appointments/TfrmExpScadenzario.h"
#include "appointments/TfrmScaduti.h"
#include "appointments/TfrmStampaScadenza.h"
#include "appointments/TfrmStartup.h"
#include "appointments/TfrmTrovaScadenze.h"
#include "appointments/WhatsApp.h"
#include "clients/TfrmTrovaClienti.h"

#include <QKeyEvent>
#include <QRegularExpression>

// The card instance other code reaches through this pointer; ChosenAppointment treats null as no
// open card.
TfrmArchivio_Scadenze* frmArchivio_Scadenze = nullptr;

using CardNavigation::Command;

namespace {
const QString kWhatsAppDate = QStringLiteral(
    "Attenzione: per inviare la conferma dell'appuntamento al cliente tramite WhatsApp è necessario indicare la data.");
const QString kWhatsAppCel =
    QStringLiteral("Attenzione: per inviare la conferma dell'appuntamento al cliente tramite WhatsApp è necessario "
                   "indicare il suo numero di cellulare.");
// The amount a new card starts with, and the one a blank amount is saved as.
const QString kNoAmount = QStringLiteral("0,00");

// Modal screens are fresh instances owned by the card, gone when they close.
template <class Screen> void showModal(QWidget* owner)
{
    // A local instance: exec() blocks until the screen closes, and the screen is destroyed on
    // return.
    Screen screen(owner);
    screen.exec();
}

template <class Screen> void showModalFor(QWidget* owner, Caller caller)
{
    Screen screen(owner);
    // The caller is set before exec(), so the screen knows who opened it from its first moment.
    screen.setCaller(caller);
    screen.exec();
}

// The list selection is emptied, the text kept: choosing any entry then
// always writes it, even the one selected before.
void resetListSelection(QComboBox* box, const QString& text)
{
    // With no current index, even the entry that was shown before counts as a change when chosen
    // again.
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

// Hours and minutes come only from their lists (or a stored record): Return
// moves on, Tab leaves and the list keys open the list; other keys are dropped.
bool dropDownKeyDown(const QKeyEvent* event, QWidget* next)
{
    // Return moves to the next field instead of being handled by the box.
    if (Conventions::isReturn(event)) {
        next->setFocus(Qt::OtherFocusReason);
        return true;
    }
    switch (event->key()) {
    // Returning false leaves these keys to the box: Tab and Backtab move focus, F4 opens the list.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Alt+Up or Alt+Down opens the list; plain Up or Down, which would step through the
        // entries, is dropped.
        return !(event->modifiers() & Qt::AltModifier);
    default:
        // Any other key, typed digits included, is dropped, so the text changes only through the
        // list.
        return true;
    }
}

// A text that is not one of the list's entries is emptied.
void keepListEntry(QComboBox* box)
{
    // The comparison is exact on the trimmed text: "07" stays, while "7" or "7a" is not an entry
    // and is cleared.
    if (box->findText(Text::trim(box->currentText()), Qt::MatchExactly) < 0)
        box->setEditText(QString());
}
} // namespace

// m_card is built on the appointment archive with showFields as the callback that puts a record on
// the widgets.
TfrmArchivio_Scadenze::TfrmArchivio_Scadenze(QWidget* parent)
    : TopLevelScreen(parent),
      m_card(this, TSchedaAppuntamento::fileName(), [this](const TSchedaAppuntamento& scheda) { showFields(scheda); })
{
    setupUi(this);
    // The record's position is shown in lblPosizione by m_card.
    m_card.mirrorPositionIn(lblPosizione);
    setCentredPanel(panContainer);
    Look::setGradient(this, Look::steelBlue);
    Look::setSection(shpSfondo, Look::greyBlue, 12);
    for (QWidget* section : {shpAppuntamento, shpCliente, shpPagamento, shpNote})
        Look::setSection(section, Look::lightSection, 8);
    Look::setSection(shpComandi, Qt::white, 8);
    Look::setSection(shpNavigazione, Qt::white, 8);
    Look::setSection(lblTitolo, Look::steelBlue, 8);
    Look::setSection(panInfo, Look::infoBar, 8);
    Look::setPicture(imgLogo, QStringLiteral("logo"));
    Look::setCaptionPicture(imgNote, imgNote->text());

    // Entries "00" to "23" and "00" to "59", the only values keepListEntry lets stay.
    for (int hour = 0; hour < 24; ++hour)
        txtOreApp->addItem(Text::twoDigits(hour));
    for (int minute = 0; minute < 60; ++minute)
        txtMinutiApp->addItem(Text::twoDigits(minute));
    // Two characters at most, the width of every entry.
    txtOreApp->lineEdit()->setMaxLength(2);
    txtMinutiApp->lineEdit()->setMaxLength(2);

    connect(cmdPrimo, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdUltimoClick);
    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdNuovoClick);
    connect(cmdDuplica, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdDuplicaClick);
    connect(cmdSalva, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdSalvaClick);
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdTrovaClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdAnteprimaClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdStampaClick);
    connect(cmdAssolti, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdAssoltiClick);
    connect(cmdDaAssolvere, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdDaAssolvereClick);
    connect(cmdScaduti, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdScadutiClick);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::cmdEsciClick);
    connect(impData, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::impDataClick);
    connect(impContatto, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::impContattoClick);
    connect(btnEmail, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::btnEmailClick);
    connect(btnWhatsApp, &QToolButton::clicked, this, &TfrmArchivio_Scadenze::btnWhatsAppClick);
    connect(txtEmail, &QLineEdit::textEdited, this, &TfrmArchivio_Scadenze::txtEmailTyping);

    using Conventions::onEnter;
    using Conventions::onExit;
    using Conventions::onKeyDown;
    // Each handler returns true when it has consumed the key.
    onKeyDown(txtData, [this](QKeyEvent* event) { return txtDataKeyDown(event); });
    onKeyDown(txtOreApp, [this](QKeyEvent* event) { return txtOreAppKeyDown(event); });
    onEnter(txtOreApp, [this] { txtOreAppCanFocus(); });
    onExit(txtOreApp, [this] { txtOreAppExit(); });
    onKeyDown(txtMinutiApp, [this](QKeyEvent* event) { return txtMinutiAppKeyDown(event); });
    onEnter(txtMinutiApp, [this] { txtMinutiAppCanFocus(); });
    onExit(txtMinutiApp, [this] { txtMinutiAppExit(); });
    onKeyDown(txtAvviso, [this](QKeyEvent* event) { return txtAvvisoKeyDown(event); });
    onExit(txtAvviso, [this] { txtAvvisoExit(); });
    onKeyDown(txtCel, [this](QKeyEvent* event) { return txtCelKeyDown(event); });
    onKeyDown(txtImporto, [this](QKeyEvent* event) { return txtImportoKeyDown(event); });
    onExit(txtImporto, [this] { txtImportoExit(); });
    // The rest of the Return chain: fields without a key rule of their own.
    Conventions::returnMovesTo(txtTipologia, txtCausale);
    Conventions::returnMovesTo(txtCausale, txtDettagli);
    Conventions::returnMovesTo(txtDettagli, txtContatto);
    Conventions::returnMovesTo(txtContatto, txtTel);
    Conventions::returnMovesTo(txtTel, txtCel);
    Conventions::returnMovesTo(txtEmail, txtLuogo);
    Conventions::returnMovesTo(txtLuogo, txtImporto);
    Conventions::returnMovesTo(txtNote, txtData);

    // Each command gets its picture and the hint shown in panInfo while the pointer is over it.
    const struct
    {
        QAbstractButton* command;
        const char* picture;
        const char* hint;
    } commands[] = {
        {cmdNuovo, "nuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {cmdDuplica, "duplica",
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {cmdSalva, "salva", "Salva la scheda corrente in archivio."},
        {cmdTrova, "trova", "Trova una scheda in archivio."},
        {cmdAnteprima, "anteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
        {cmdStampa, "stampa", "Stampa la scheda corrente."},
        {cmdAssolti, "assolti", "Visualizza il riepilogo degli impegni assolti."},
        {cmdDaAssolvere, "confermati", "Visualizza il riepilogo degli impegni da assolvere, sia scaduti che non."},
        {cmdScaduti, "scaduti", "Visualizza il riepilogo degli impegni scaduti e non assolti."},
        {cmdEsporta, "esporta", "Esporta l'archivio in un file di Excel."},
        {cmdGuida, "guida", "Visualizza la guida in linea."},
        {cmdEsci, "esci", "Esci da questa schermata di lavoro."},
        {cmdPrimo, "primo", "Visualizza la prima scheda in archivio."},
        {cmdIndietro, "precedente", "Visualizza la scheda precedente in archivio."},
        {cmdAvanti, "successivo", "Visualizza la scheda successiva in archivio."},
        {cmdUltimo, "ultimo", "Visualizza l'ultima scheda in archivio."},
        {impData, "calendario", "Importa la data dal calendario."},
        {impContatto, "importa", "Importa i dati dall'archivio anagrafico dei clienti."},
        {btnEmail, "email", "Invia una e-mail all'indirizzo indicato."},
        {btnWhatsApp, "whatsapp", "Invia conferma appuntamento al cliente tramite WhatsApp."},
    };
    for (const auto& command : commands) {
        Look::setCommandPicture(command.command, QLatin1String(command.picture));
        // The hints contain accented letters, so the literals are read as UTF-8.
        Conventions::setHint(command.command, panInfo, QString::fromUtf8(command.hint));
    }
    Conventions::setHint(chkOttemperata, panInfo,
                         QStringLiteral("Spunta questa casella per indicare che l'impegno è stato assolto."));
    // The background, its shapes and the labels and pictures drawn on them.
    Conventions::clearsHint(this, panInfo);
    Conventions::clearsHint(panContainer, panInfo);
    // Only frames whose object name starts with "shp".
    for (QFrame* shape : panContainer->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^shp"))))
        Conventions::clearsHint(shape, panInfo);
    // panInfo is left out: it is where the hints appear.
    for (QLabel* label : panContainer->findChildren<QLabel*>())
        if (label != panInfo)
            Conventions::clearsHint(label, panInfo);
}

// Opening the card always starts on a blank new appointment.
void TfrmArchivio_Scadenze::FormShow()
{
    cmdNuovoClick();
}

// Shows a record the caller already holds at the given position.
void TfrmArchivio_Scadenze::loadRecord(const TSchedaAppuntamento& scheda, qint64 position)
{
    m_card.show(scheda, position);
}

// Reads and shows the stored record at the position; false when m_card cannot show it.
bool TfrmArchivio_Scadenze::showStored(qint64 position)
{
    return m_card.showStored(position);
}

const CardSession<TSchedaAppuntamento>& TfrmArchivio_Scadenze::session() const
{
    return m_card.session();
}

void TfrmArchivio_Scadenze::showFields(const TSchedaAppuntamento& scheda)
{
    // The hour and minute boxes get edit text without selecting an entry, so a stored value shows
    // even when it is not in the list.
    txtData->setText(scheda.Data);
    txtOreApp->setEditText(scheda.OreApp);
    txtMinutiApp->setEditText(scheda.MinutiApp);
    lblOra->setText(scheda.Ora);
    txtAvviso->setText(scheda.Avviso);
    txtTipologia->setText(scheda.Tipologia);
    txtCausale->setText(scheda.Causale);
    txtDettagli->setText(scheda.Dettagli);
    txtContatto->setText(scheda.Contatto);
    txtTel->setText(scheda.Tel);
    txtCel->setText(scheda.Cel);
    txtEmail->setText(scheda.Email);
    txtLuogo->setText(scheda.Luogo);
    txtImporto->setText(scheda.Importo);
    txtNote->setText(scheda.Note);
    // A flag that is neither value (an older or damaged record) leaves the box as it was.
    if (scheda.Ottemperata == Text::flagYes())
        chkOttemperata->setChecked(true);
    else if (scheda.Ottemperata == Text::flagNo())
        chkOttemperata->setChecked(false);
}

// The card's widgets read back into a record, in the same fields showFields fills.
TSchedaAppuntamento TfrmArchivio_Scadenze::cardRecord() const
{
    // Each field is stored trimmed and cut to its capacity by the record itself.
    TSchedaAppuntamento scheda;
    scheda.Data = txtData->text();
    scheda.OreApp = txtOreApp->currentText();
    scheda.MinutiApp = txtMinutiApp->currentText();
    scheda.Ora = lblOra->text();
    scheda.Avviso = txtAvviso->text();
    scheda.Tipologia = txtTipologia->text();
    scheda.Causale = txtCausale->text();
    scheda.Dettagli = txtDettagli->text();
    scheda.Contatto = txtContatto->text();
    scheda.Tel = txtTel->text();
    scheda.Cel = txtCel->text();
    scheda.Email = txtEmail->text();
    scheda.Luogo = txtLuogo->text();
    scheda.Importo = txtImporto->text();
    scheda.Note = txtNote->text();
    // The box maps only to the two flag values, so a record saved from the card never keeps an
    // unknown flag.
    scheda.Ottemperata = chkOttemperata->isChecked() ? Text::flagYes() : Text::flagNo();
    return scheda;
}

// Moving between records is left entirely to m_card.
void TfrmArchivio_Scadenze::cmdPrimoClick()
{
    m_card.navigate(Command::First);
}

void TfrmArchivio_Scadenze::cmdIndietroClick()
{
    m_card.navigate(Command::Previous);
}

void TfrmArchivio_Scadenze::cmdAvantiClick()
{
    m_card.navigate(Command::Next);
}

void TfrmArchivio_Scadenze::cmdUltimoClick()
{
    m_card.navigate(Command::Last);
}

// The widgets are reset before m_card starts a new record, and the focus goes to the date, the
// first required field.
void TfrmArchivio_Scadenze::cmdNuovoClick()
{
    txtData->clear();
    resetListSelection(txtOreApp, QStringLiteral("00"));
    resetListSelection(txtMinutiApp, QStringLiteral("00"));
    // Zero notice days, the same value txtAvvisoExit writes when the field is left blank.
    txtAvviso->setText(QStringLiteral("0"));
    txtTipologia->clear();
    txtCausale->clear();
    txtDettagli->clear();
    txtContatto->clear();
    txtTel->clear();
    txtCel->clear();
    txtEmail->clear();
    txtLuogo->clear();
    txtImporto->setText(kNoAmount);
    txtNote->clear();
    chkOttemperata->setChecked(false);
    m_card.startNew();
    txtData->setFocus(Qt::OtherFocusReason);
}

void TfrmArchivio_Scadenze::cmdDuplicaClick()
{
    // A recurring appointment: everything but the date and time stays.
    m_card.duplicate([] {},
                     [this] {
                         resetListSelection(txtOreApp, QStringLiteral("00"));
                         resetListSelection(txtMinutiApp, QStringLiteral("00"));
                         txtData->clear();
                         txtData->setFocus(Qt::OtherFocusReason);
                     });
}

void TfrmArchivio_Scadenze::cmdSalvaClick()
{
    // Leaving the field being edited runs its exit rule (amount, hours,
    // minutes, notice days) before anything is read.
    btnFocus->setFocus(Qt::OtherFocusReason);

    const struct
    {
        QLineEdit* field;
        const char* warning;
    } required[] = {
        {txtData, "Attenzione: per salvare la scheda è necessario indicare la data dell'appuntamento."},
        {txtAvviso, "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso rispetto alla "
                    "data dell'appuntamento."},
        {txtCausale, "Attenzione: per salvare la scheda è necessario indicare i trattamenti richiesti dal cliente."},
        {txtContatto, "Attenzione: per salvare la scheda è necessario indicare il nome del cliente."},
        {txtCel, "Attenzione: per salvare la scheda è necessario indicare il numero di cellulare del cliente."},
    };
    // Checked in this order; only the first blank field is reported and focused, and nothing is
    // saved.
    for (const auto& check : required) {
        if (Text::isBlank(check.field->text())) {
            Messages::warning(this, QString::fromUtf8(check.warning));
            check.field->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // The clash check runs only once the required fields are present, since it needs the date.
    if (!DoubleBookingWarning::allowsSave(*this))
        return;
    // A blank amount is saved as "0,00", not empty.
    if (Text::isBlank(txtImporto->text()))
        txtImporto->setText(kNoAmount);
    // The shown time is rebuilt from the two boxes, trimmed, e.g. "09" and "30" give "09:30".
    lblOra->setText(Text::trim(txtOreApp->currentText()) + QLatin1Char(':') + Text::trim(txtMinutiApp->currentText()));

    m_card.save(cardRecord());
}

void TfrmArchivio_Scadenze::cmdTrovaClick()
{
    // The search is told it was opened from the appointment card.
    showModalFor<TfrmTrovaScadenze>(this, Caller::Appointments);
}

void TfrmArchivio_Scadenze::cmdAnteprimaClick()
{
    showModal<TfrmStartup>(this);
}

void TfrmArchivio_Scadenze::cmdStampaClick()
{
    showModal<TfrmStampaScadenza>(this);
}

void TfrmArchivio_Scadenze::cmdAssoltiClick()
{
    showModal<TfrmAssolti>(this);
}

void TfrmArchivio_Scadenze::cmdDaAssolvereClick()
{
    showModal<TfrmConfermati>(this);
}

void TfrmArchivio_Scadenze::cmdScadutiClick()
{
    showModal<TfrmScaduti>(this);
}

void TfrmArchivio_Scadenze::cmdEsportaClick()
{
    showModal<TfrmExpScadenzario>(this);
}

void TfrmArchivio_Scadenze::cmdGuidaClick()
{
    Help::open(this, Help::appointments());
}

void TfrmArchivio_Scadenze::cmdEsciClick()
{
    // Closing goes through the screen's normal close handling.
    close();
}

void TfrmArchivio_Scadenze::impDataClick()
{
    // The calendar is told it was opened for the date.
    showModalFor<TfrmCalendario>(this, Caller::Date);
}

void TfrmArchivio_Scadenze::impContattoClick()
{
    // The client search is told it was opened from the appointment card.
    showModalFor<TfrmTrovaClienti>(this, Caller::Appointments);
}

void TfrmArchivio_Scadenze::btnEmailClick()
{
    // The address is passed as typed; the field's typing rule has already trimmed it.
    openMailTo(txtEmail->text());
}

void TfrmArchivio_Scadenze::btnWhatsAppClick()
{
    // WhatsApp needs the date and the mobile number: the first one missing is reported and
    // focused, and nothing is sent.
    if (Text::isBlank(txtData->text())) {
        Messages::warning(this, kWhatsAppDate);
        txtData->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Text::isBlank(txtCel->text())) {
        Messages::warning(this, kWhatsAppCel);
        txtCel->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString text =
        WhatsApp::confirmationText(txtOreApp->currentText(), txtMinutiApp->currentText(), txtData->text());
    // The message text and the number are made into an address and opened.
    TMisc::Open(WhatsApp::sendAddress(txtCel->text(), text));
}

// Returning true consumes the key, so no character is ever typed into the date.
bool TfrmArchivio_Scadenze::txtDataKeyDown(QKeyEvent* event)
{
    // The date is only chosen in the date picker; it can be emptied here.
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        txtData->clear();
        return true;
    // Leaving the field, or a modifier held on its own, is no request for the picker.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false;
    default:
        // Every other key opens the calendar picker in place of typing.
        impDataClick();
        return true;
    }
}

bool TfrmArchivio_Scadenze::txtOreAppKeyDown(QKeyEvent* event)
{
    // Return moves from hours to minutes.
    return dropDownKeyDown(event, txtMinutiApp);
}

void TfrmArchivio_Scadenze::txtOreAppCanFocus()
{
    // On entry the selection is reset and the text kept, so choosing the same hour again still
    // writes it.
    resetListSelection(txtOreApp, txtOreApp->currentText());
}

void TfrmArchivio_Scadenze::txtOreAppExit()
{
    // An hour that is not one of the list's entries is emptied.
    keepListEntry(txtOreApp);
}

bool TfrmArchivio_Scadenze::txtMinutiAppKeyDown(QKeyEvent* event)
{
    // Return moves from minutes to the notice days.
    return dropDownKeyDown(event, txtAvviso);
}

void TfrmArchivio_Scadenze::txtMinutiAppCanFocus()
{
    // On entry the selection is reset and the text kept, so choosing the same minute again still
    // writes it.
    resetListSelection(txtMinutiApp, txtMinutiApp->currentText());
}

void TfrmArchivio_Scadenze::txtMinutiAppExit()
{
    // A minute that is not one of the list's entries is emptied.
    keepListEntry(txtMinutiApp);
}

bool TfrmArchivio_Scadenze::txtAvvisoKeyDown(QKeyEvent* event)
{
    if (Conventions::isReturn(event)) {
        txtTipologia->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Only digits reach the notice-days field.
    return Conventions::discardUnlessDigit(event);
}

void TfrmArchivio_Scadenze::txtAvvisoExit()
{
    // A blank field becomes "0", so a left field is never empty.
    if (Text::isBlank(txtAvviso->text()))
        txtAvviso->setText(QStringLiteral("0"));
}

bool TfrmArchivio_Scadenze::txtCelKeyDown(QKeyEvent* event)
{
    if (Conventions::isReturn(event)) {
        txtEmail->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Only digits reach the mobile number, the form WhatsApp::sendAddress receives.
    return Conventions::discardUnlessDigit(event);
}

void TfrmArchivio_Scadenze::txtEmailTyping()
{
    // The text is trimmed as it is typed, so a typed space at either end disappears.
    Conventions::replaceTypedText(txtEmail, Text::trim(txtEmail->text()));
}

bool TfrmArchivio_Scadenze::txtImportoKeyDown(QKeyEvent* event)
{
    if (Conventions::isReturn(event)) {
        txtNote->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Digits and the decimal comma only.
    return Conventions::discardUnlessDigit(event, QStringLiteral(","));
}

void TfrmArchivio_Scadenze::txtImportoExit()
{
    // For example "12,5" becomes "12,50" and an empty or unreadable text "0,00".
    txtImporto->setText(Amount::normalise(txtImporto->text()));
}
