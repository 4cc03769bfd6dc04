/*
 * Runs the client card: 29 edit boxes, a recontact check box and six hidden attachment labels,
 * backed by a card object that navigates the client archive, saves and duplicates, and calls
 * showFields for every record it shows. The box list and the label list follow the order of
 * TSchedaCliente's fields, so box i holds field i and label i holds field File01 + i.
 * recordFromCard reads them back the same way for saving and printing. Other commands open modal
 * dialogs, several of which reach back here through frmClienti.
 */
#include "clients/TfrmClienti.h"

#include "app/Conventions.h"
#include "app/Help.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/Text.h"
#include "checks/TfrmCarta.h"
#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIban.h"
#include "checks/TfrmPartitaIva.h"
#include "clients/ClientFieldRules.h"
#include "clients/TfrmAllegaCartella.h"
#include "clients/TfrmAllegaExcel.h"
#include "clients/TfrmExpClienti.h"
#include "clients/TfrmRicontatta.h"
#include "clients/TfrmTrovaClienti.h"

TfrmClienti* frmClienti = nullptr;

using Field = TSchedaCliente::Field;
using CardNavigation::Command;

namespace {
const QString kNameRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.");
const QString kMobileRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero di cellulare del cliente.");
const QString kTreatmentsNeedStored = QStringLiteral("Attenzione: lo storico dei trattamenti può essere "
                                                     "visualizzato soltanto dopo aver salvato la scheda del cliente.");
const QString kTreatmentsNeedName = QStringLiteral(
    "Attenzione: per visualizzare lo storico dei trattamenti è necessario indicare il nome del cliente.");

// This is the number of edit boxes in m_fields: fields 0 to 28 of TSchedaCliente are the ones with
// a box.
constexpr int kEditFields = 29;

// Relies on the enumerator values running from 0 in the order of m_fields, with six more from
// File01 on for the attachment labels.
Field fieldAt(int index)
{
    return static_cast<Field>(index);
}
} // namespace

TfrmClienti::TfrmClienti(QWidget* parent)
    : TopLevelScreen(parent),
      m_card(this, TSchedaCliente::fileName(), [this](const TSchedaCliente& record) { showFields(record); })
{
    setupUi(this);
    m_card.mirrorPositionIn(lblPosizione);
    setCentredPanel(panContainer);
    drawLook();

    // This order must follow the Field enumerators, since edit() looks a box up by the field's
    // value; the two province boxes are combo boxes.
    m_fields = {txtCliente,      txtDataNasc,   txtComuneNasc, txtProvNasc,  txtSesso,       txtRecapito,
                txtIndirizzoRes, txtProvRes,    txtComuneRes,  txtCapRes,    txtEstremi,     txtTelCasa,
                txtTelUff,       txtTelCel,     txtFax,        txtEmail,     txtCodFisc,     txtCarta,
                txtScadeCarta,   txtPartitaIva, txtIban,       txtDocumento, txtOccupazione, txtCivile,
                txtTitoli,       txtProdotti,   txtZona,       txtQuestioni, txtNote};
    // Three file names come first, then three descriptions, matching fields File01 onward and the
    // slot order used in cmdFileClick.
    m_attachments = {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03};

    // Each box accepts no more characters than its field stores.
    for (int i = 0; i < kEditFields; ++i)
        edit(fieldAt(i))->setMaxLength(TSchedaCliente::spec(fieldAt(i)).capacity);
    for (QComboBox* province : {txtProvNasc, txtProvRes})
        province->addItems(ClientFieldRules::provinceCodes());

    bindFieldRules();
    bindHints();

    connect(cmdPrimo, &QToolButton::clicked, this, &TfrmClienti::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &TfrmClienti::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &TfrmClienti::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &TfrmClienti::cmdUltimoClick);
    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmClienti::cmdNuovoClick);
    connect(cmdSalva, &QToolButton::clicked, this, &TfrmClienti::cmdSalvaClick);
    connect(cmdDuplica, &QToolButton::clicked, this, &TfrmClienti::cmdDuplicaClick);
    connect(btnProve, &QToolButton::clicked, this, &TfrmClienti::btnProveClick);
    connect(btnCodFisc, &QToolButton::clicked, this, &TfrmClienti::btnCodFiscClick);
    connect(btnPartitaIva, &QToolButton::clicked, this, &TfrmClienti::btnPartitaIvaClick);
    connect(btnCarta, &QToolButton::clicked, this, &TfrmClienti::btnCartaClick);
    connect(btnIban, &QToolButton::clicked, this, &TfrmClienti::btnIbanClick);
    connect(btnEmail, &QToolButton::clicked, this, &TfrmClienti::btnEmailClick);
    connect(cmdFile, &QToolButton::clicked, this, &TfrmClienti::cmdFileClick);
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmClienti::cmdTrovaClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmClienti::cmdAnteprimaClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmClienti::cmdStampaClick);
    connect(cmdPDF, &QToolButton::clicked, this, &TfrmClienti::cmdPDFClick);
    connect(cmdRicontatta, &QToolButton::clicked, this, &TfrmClienti::cmdRicontattaClick);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmClienti::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmClienti::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmClienti::cmdEsciClick);
}

void TfrmClienti::drawLook()
{
    Look::setGradient(this, Look::steelBlue);
    Look::setSection(shpSfondo, Look::greyBlue, 10);
    for (QWidget* section : {shpSezione01, shpSezione02, shpSezione03, shpSezione04, shpSezione05, shpSezione06})
        Look::setSection(section, Look::lightSection, 6);
    Look::setSection(shpComandi, Qt::white, 6);
    Look::setSection(shpNavigazione, Qt::white, 6);
    Look::setSection(shpInfo, Look::infoBar, 6);
    Look::setPicture(imgLogo, QStringLiteral("logo"));
    const std::pair<QToolButton*, const char*> pictures[] = {
        {cmdNuovo, "nuovo"},           {cmdDuplica, "duplica"},
        {cmdFile, "allegati"},         {cmdSalva, "salva"},
        {cmdTrova, "trova"},           {cmdAnteprima, "anteprima"},
        {cmdStampa, "stampa"},         {cmdPDF, "pdf"},
        {cmdRicontatta, "ricontatta"}, {cmdEsporta, "esporta"},
        {cmdGuida, "guida"},           {cmdEsci, "esci"},
        {cmdPrimo, "primo"},           {cmdIndietro, "precedente"},
        {cmdAvanti, "successivo"},     {cmdUltimo, "ultimo"},
        {btnEmail, "email"},           {btnCodFisc, "controlla"},
        {btnCarta, "controlla"},       {btnPartitaIva, "controlla"},
        {btnIban, "controlla"},        {btnProve, "trattamenti"},
    };
    for (const auto& [command, picture] : pictures)
        Look::setCommandPicture(command, QLatin1String(picture));
}

void TfrmClienti::bindFieldRules()
{
    // Return follows the field order and wraps from the notes to the name;
    // the check box is not part of the ring.
    Conventions::returnRing(m_fields);

    // Each box gets its focus frame and the key and text rules of its field.
    for (int i = 0; i < kEditFields; ++i) {
        QWidget* field = m_fields.at(i);
        QLineEdit* text = edit(fieldAt(i));
        // The frame's name is "eff" plus the box's name without its three-letter prefix, so
        // txtCliente pairs with effCliente. A missing frame stops debug builds at the assertion.
        auto* frame = panContainer->findChild<FocusFrame*>(QLatin1String("eff") + field->objectName().mid(3));
        Q_ASSERT(frame);
        Conventions::bindFocusFrame(field, frame);

        const ClientFieldRules::Rule rule = ClientFieldRules::rule(fieldAt(i));
        if (rule.digitsOnly)
            Conventions::onKeyDown(field, [](QKeyEvent* event) { return Conventions::discardUnlessDigit(event); });
        // A rule may rewrite the text at three moments: as it is edited, on key release and on
        // leaving the box. Each goes through replaceTypedText with the field's own transform.
        if (rule.whileTyping != ClientFieldRules::Transform::None)
            connect(text, &QLineEdit::textEdited, this, [text, transform = rule.whileTyping] {
                Conventions::replaceTypedText(text, ClientFieldRules::apply(transform, text->text()));
            });
        if (rule.onKeyUp != ClientFieldRules::Transform::None)
            Conventions::onKeyUp(field, [text, transform = rule.onKeyUp](QKeyEvent*) {
                Conventions::replaceTypedText(text, ClientFieldRules::apply(transform, text->text()));
            });
        if (rule.onExit != ClientFieldRules::Transform::None)
            Conventions::onExit(field, [text, transform = rule.onExit] {
                Conventions::replaceTypedText(text, ClientFieldRules::apply(transform, text->text()));
            });
    }
    for (QComboBox* province : {txtProvNasc, txtProvRes})
        Conventions::onEnter(province, [this, province] { provinceCanFocus(province); });
}

void TfrmClienti::bindHints()
{
    const std::pair<QWidget*, const char*> hints[] = {
        {cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {cmdFile, "Allega file alla scheda corrente."},
        {cmdSalva, "Salva la scheda corrente in archivio."},
        {cmdTrova, "Trova una scheda in archivio."},
        {cmdAnteprima, "Visualizza l'anteprima di stampa."},
        {cmdStampa, "Stampa la scheda corrente."},
        {cmdPDF, "Esporta la scheda in formato PDF."},
        {cmdRicontatta, "Visualizza il riepilogo delle persone da ricontattare."},
        {cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {cmdGuida, "Visualizza la guida in linea."},
        {cmdEsci, "Esci dalla schermata di lavoro corrente."},
        {cmdPrimo, "Visualizza la prima scheda in archivio."},
        {cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {btnEmail, "Invia una e-mail all'indirizzo indicato."},
        {btnCodFisc, "Controlla il codice fiscale."},
        {btnCarta, "Controlla il numero di carta di credito."},
        {btnPartitaIva, "Controlla il numero di partita IVA."},
        {btnIban, "Controlla l'IBAN."},
        {btnProve, "Visualizza il riepilogo storico dei trattamenti del cliente."},
        {chkRicontatta, "Annota che il cliente è da ricontattare per questioni in sospeso."},
    };
    // Each listed control shows its text in panInfo, and the surfaces listed after it empty
    // panInfo again.
    for (const auto& [command, hint] : hints)
        Conventions::setHint(command, panInfo, QString::fromUtf8(hint));
    // The background, its sections and decorations empty the status line.
    const QList<QWidget*> surfaces = {this,         panContainer,   shpSfondo,    shpSezione01, shpSezione02,
                                      shpSezione03, shpSezione04,   shpSezione05, shpSezione06, shpComandi,
                                      shpInfo,      shpNavigazione, lblSezione01, lblSezione02, lblSezione03,
                                      lblSezione04, lblSezione05,   lblSezione06, imgLogo};
    for (QWidget* surface : surfaces)
        Conventions::clearsHint(surface, panInfo);
}

QLineEdit* TfrmClienti::edit(Field field) const
{
    // A combo box answers with its own line edit, so callers treat every box as text; the
    // static_cast takes every other entry to be a QLineEdit.
    QWidget* control = m_fields.at(static_cast<int>(field));
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return static_cast<QLineEdit*>(control);
}

void TfrmClienti::provinceCanFocus(QComboBox* province)
{
    // Drops the selected entry but puts the same text back in the edit part, so "RM" stays shown
    // while no list item is selected.
    const QString text = province->currentText();
    province->setCurrentIndex(-1);
    province->setEditText(text);
}

void TfrmClienti::loadRecord(const TSchedaCliente& record, qint64 position)
{
    // Shows a record already read, at its archive position, through the card.
    m_card.show(record, position);
}

bool TfrmClienti::showStored(qint64 position)
{
    // ChosenClient uses this to put a searched client on the card; the result is the card's own
    // answer.
    return m_card.showStored(position);
}

const CardSession<TSchedaCliente>& TfrmClienti::session() const
{
    return m_card.session();
}

void TfrmClienti::showFields(const TSchedaCliente& record)
{
    // Every box gets the trimmed stored text.
    for (int i = 0; i < kEditFields; ++i)
        edit(fieldAt(i))->setText(Text::trim(record[fieldAt(i)]));
    const QString flag = Text::trim(record.Ricontatta);
    // A flag that is neither yes nor no leaves the check box as it was.
    if (flag == Text::flagYes())
        chkRicontatta->setChecked(true);
    else if (flag == Text::flagNo())
        chkRicontatta->setChecked(false);
    // Label i takes field File01 + i, so label 3 (lblDesc01) takes File01 + 3.
    for (int i = 0; i < m_attachments.size(); ++i)
        m_attachments.at(i)->setText(Text::trim(record[fieldAt(int(Field::File01) + i)]));
}

TSchedaCliente TfrmClienti::recordFromCard() const
{
    TSchedaCliente record;
    for (int i = 0; i < kEditFields; ++i)
        record[fieldAt(i)] = edit(fieldAt(i))->text();
    // The texts go in untrimmed, and the flag is always written as yes or no, whatever was read.
    record.Ricontatta = chkRicontatta->isChecked() ? Text::flagYes() : Text::flagNo();
    for (int i = 0; i < m_attachments.size(); ++i)
        record[fieldAt(int(Field::File01) + i)] = m_attachments.at(i)->text();
    return record;
}

void TfrmClienti::FormShow()
{
    // Every showing starts on a blank new card.
    cmdNuovoClick();
}

void TfrmClienti::cmdPrimoClick()
{
    m_card.navigate(Command::First);
}

void TfrmClienti::cmdIndietroClick()
{
    m_card.navigate(Command::Previous);
}

void TfrmClienti::cmdAvantiClick()
{
    m_card.navigate(Command::Next);
}

void TfrmClienti::cmdUltimoClick()
{
    m_card.navigate(Command::Last);
}

void TfrmClienti::cmdNuovoClick()
{
    for (int i = 0; i < kEditFields; ++i)
        edit(fieldAt(i))->clear();
    // Clearing the provinces' index as well as their text leaves no list item selected; startNew
    // then makes the next Save append.
    for (QComboBox* province : {txtProvNasc, txtProvRes})
        province->setCurrentIndex(-1);
    chkRicontatta->setChecked(false);
    for (QLabel* attachment : std::as_const(m_attachments))
        attachment->clear();
    m_card.startNew();
    txtCliente->setFocus(Qt::OtherFocusReason);
}

void TfrmClienti::cmdSalvaClick()
{
    // The name and then the mobile number are required, checked in that order; the first blank one
    // is reported and focused.
    if (Text::isBlank(txtCliente->text())) {
        Messages::warning(this, kNameRequired);
        txtCliente->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Text::isBlank(txtTelCel->text())) {
        Messages::warning(this, kMobileRequired);
        txtTelCel->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_card.save(recordFromCard());
}

void TfrmClienti::cmdDuplicaClick()
{
    // The copy keeps the visible fields; attachments and treatments stay with the original.
    m_card.duplicate(
        [this] {
            for (QLabel* attachment : std::as_const(m_attachments))
                attachment->clear();
        },
        [this] { txtCliente->setFocus(Qt::OtherFocusReason); });
}

void TfrmClienti::btnProveClick()
{
    // The treatments file is named after the stored card's position, which the treatments screen
    // reads from session() when it shows; an unsaved card has none to give.
    if (!m_card.session().isStored()) {
        Messages::warning(this, kTreatmentsNeedStored);
        return;
    }
    if (Text::isBlank(txtCliente->text())) {
        Messages::warning(this, kTreatmentsNeedName);
        txtCliente->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The dialog is modal and lives on the stack only while exec() runs.
    TfrmAllegaExcel treatments(this);
    treatments.exec();
}

void TfrmClienti::btnCodFiscClick()
{
    const QString code = Text::trim(txtCodFisc->text());
    // A fiscal code that ClientFieldRules takes for a company's goes to the VAT number check
    // instead, with the same text.
    if (ClientFieldRules::isCompanyFiscalCode(code)) {
        openVatNumberCheck(code);
        return;
    }
    TfrmCodFisc check(this);
    check.txtCodFisc->setText(code);
    check.exec();
}

void TfrmClienti::btnPartitaIvaClick()
{
    openVatNumberCheck(Text::trim(txtPartitaIva->text()));
}

void TfrmClienti::openVatNumberCheck(const QString& number)
{
    // Both the VAT number button and the company fiscal code case use this.
    TfrmPartitaIva check(this);
    check.txtPartitaIva->setText(number);
    check.exec();
}

void TfrmClienti::btnCartaClick()
{
    TfrmCarta check(this);
    check.txtNumero->setText(Text::trim(txtCarta->text()));
    check.exec();
}

void TfrmClienti::btnIbanClick()
{
    TfrmIban check(this);
    check.txtIban->setText(Text::trim(txtIban->text()));
    check.exec();
}

void TfrmClienti::btnEmailClick()
{
    openMailTo(txtEmail->text());
}

void TfrmClienti::cmdFileClick()
{
    TfrmAllegaCartella attachments(this);
    // Setting the caller lets Apply write the slots back to this card's labels.
    attachments.setCaller(Caller::Clients);
    // The dialog's slots in the order of the card's hidden labels.
    QLineEdit* const slots[] = {attachments.txtFile01, attachments.txtFile02, attachments.txtFile03,
                                attachments.txtDesc01, attachments.txtDesc02, attachments.txtDesc03};
    // Label i fills slot i, so names land in the file boxes and descriptions in the description
    // boxes.
    for (int i = 0; i < m_attachments.size(); ++i)
        slots[i]->setText(Text::trim(m_attachments.at(i)->text()));
    attachments.exec();
}

void TfrmClienti::cmdTrovaClick()
{
    TfrmTrovaClienti search(this);
    search.setCaller(Caller::Clients);
    search.exec();
}

void TfrmClienti::cmdAnteprimaClick()
{
    // The sheet is built from what the screen shows, unsaved edits included, not from the archive.
    repScheda.preview(recordFromCard(), this);
}

void TfrmClienti::cmdStampaClick()
{
    repScheda.print(recordFromCard(), this);
}

void TfrmClienti::cmdPDFClick()
{
    repScheda.exportPdf(recordFromCard(), this);
}

void TfrmClienti::cmdRicontattaClick()
{
    TfrmRicontatta recontact(this);
    recontact.exec();
}

void TfrmClienti::cmdEsportaClick()
{
    TfrmExpClienti exporter(this);
    exporter.exec();
}

void TfrmClienti::cmdGuidaClick()
{
    Help::open(this, Help::clients());
}

void TfrmClienti::cmdEsciClick()
{
    close();
}
