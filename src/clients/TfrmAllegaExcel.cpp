/*
 * Shows and edits the treatments history of the client on the client card. Each showing opens a
 * card session on a treatments file named after that client's stored position, then lists its
 * services and total and starts in find mode. Add and Modify switch to the editor panel. Add
 * starts a new session entry, so Save appends; Modify loads the last stored service matching the
 * selected line, so Save rewrites it. Save checks five required fields in order before handing
 * their trimmed values to the session.
 */
#include "clients/TfrmAllegaExcel.h"

#include "app/Clock.h"
#include "app/Conventions.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/RecordCard.h"
#include "app/Text.h"
#include "appointments/Amount.h"
#include "clients/TfrmClienti.h"
#include "clients/Treatments.h"

#include <QKeyEvent>

TfrmAllegaExcel* frmAllegaExcel = nullptr;

namespace {
const QString kNothingToModify = QStringLiteral("Modifica non applicabile: la lista non contiene nessuna voce.");
const QString kSelectFirst =
    QStringLiteral("Attenzione: selezionare una voce dall'elenco prima di premere il pulsante di modifica.");
const QString kNeedData = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data in cui è stato effettuato il servizio.");
const QString kNeedOra = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare l'ora in cui è stato effettuato il servizio.");
const QString kNeedTrattamenti =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i trattamenti effettuati.");
const QString kNeedEstetista = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome "
                                              "dell'estetista che ha effettuato il trattamento.");
const QString kNeedImporto =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'importo pagato dal cliente.");
const QString kNoAmount = QStringLiteral("0,00");
const QString kTitle = QStringLiteral("Trattamenti di ");
const QString kReportTitle = QStringLiteral("Riepilogo trattamenti di ");
const QString kRule = QStringLiteral("--------------------------");
const QString kTotalCaption = QStringLiteral("TOTALE IMPORTI:    ");
constexpr QColor kWindowBlue(0x42, 0x7A, 0xA8);

// This is the stored width of a treatment field, used as the longest text its box accepts.
int capacity(TSchedaTrattamento::Field field)
{
    return TSchedaTrattamento::spec(field).capacity;
}
} // namespace

TfrmAllegaExcel::TfrmAllegaExcel(QWidget* parent) : ModalScreen(parent)
{
    setupUi(this);
    Look::setGradient(this, kWindowBlue);
    Look::setPicture(imgDecorazione, QStringLiteral("logo"));
    Look::setCaptionPicture(imgLogo, imgLogo->text());
    Look::setCaptionPicture(imgTitolo, imgTitolo->text());
    Look::setCaptionPicture(icoTotale, icoTotale->text());
    Look::setPicture(imgLente, QStringLiteral("lente"));
    Look::setPicture(imgManoAggiungi, QStringLiteral("indice_destra"));
    Look::setPicture(imgManoModifica, QStringLiteral("indice_sinistra"));
    Look::setFindField(txtTrova);
    Look::setCommandPicture(impData, QStringLiteral("calendario"));
    Look::setCommandPicture(impOra, QStringLiteral("orologio"));
    using Field = TSchedaTrattamento::Field;
    txtData->setMaxLength(capacity(Field::Data));
    txtOra->setMaxLength(capacity(Field::Ora));
    txtTrattamenti->setMaxLength(capacity(Field::Trattamenti));
    txtEstetista->setMaxLength(capacity(Field::Estetista));
    txtImporto->setMaxLength(capacity(Field::Importo));

    connect(btnTrova, &QPushButton::clicked, this, &TfrmAllegaExcel::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmAllegaExcel::btnStampaClick);
    connect(btnAggiungi, &QPushButton::clicked, this, &TfrmAllegaExcel::btnAggiungiClick);
    connect(btnModifica, &QPushButton::clicked, this, &TfrmAllegaExcel::btnModificaClick);
    connect(btnSalva, &QPushButton::clicked, this, &TfrmAllegaExcel::btnSalvaClick);
    connect(impData, &QToolButton::clicked, this, &TfrmAllegaExcel::impDataClick);
    connect(impOra, &QToolButton::clicked, this, &TfrmAllegaExcel::impOraClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmAllegaExcel::btnChiudiClick);
    connect(cmdClose, &QPushButton::clicked, this, &TfrmAllegaExcel::cmdCloseClick);
    // Closing by any means empties the list, so the next showing reloads it from the file.
    connect(this, &QDialog::finished, this, &TfrmAllegaExcel::FormClose);

    // Keyboard flow: Return in the find box moves to Find, Return walks from the date to the
    // amount and from the amount back to the date, and the amount box keeps only digits and
    // commas, normalised on leaving.
    Conventions::onKeyDown(txtTrova, [this](QKeyEvent* event) { return txtTrovaKeyDown(event); });
    Conventions::returnMovesTo(txtData, txtOra);
    Conventions::returnMovesTo(txtOra, txtTrattamenti);
    Conventions::returnMovesTo(txtTrattamenti, txtEstetista);
    Conventions::returnMovesTo(txtEstetista, txtImporto);
    Conventions::onKeyDown(txtImporto, [this](QKeyEvent* event) { return txtImportoKeyDown(event); });
    Conventions::onExit(txtImporto, [this] { txtImportoExit(); });
}

void TfrmAllegaExcel::FormShow()
{
    lstRecords->resetSearch();
    txtTrova->clear();
    // "0,00" stays when the history cannot be read and no amount was added.
    lblTotale->setText(kNoAmount);
    lblTitolo->setText(kTitle + Text::trim(frmClienti->txtCliente->text()));
    // emplace replaces any session from an earlier showing. The file name comes from the card's
    // stored position, which is why the card must be saved before this screen opens.
    m_session.emplace(Treatments::fileName(frmClienti->session().position()));
    m_session->setMirror([this](const QString& text) { lblPosizione->setText(text); });
    // The file's name within the data folder, where every archive lives.
    lblFile->setText(m_session->archive().fileName());

    const Treatments::History history = Treatments::load(m_session->archive().fileName());
    lstRecords->setLines(history.lines);
    // There are three outcomes. A complete read shows the formatted total, a partial read with
    // some amount shows it in general form, and a failed read with none keeps 0,00.
    if (history.error.isEmpty())
        lblTotale->setText(Treatments::totalText(history.total));
    else if (history.anyAmountAdded)
        // A file that could not be read to its end shows what it had so far,
        // without the euro sign of a complete total.
        lblTotale->setText(Amount::generalForm(history.total));
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmAllegaExcel::FormClose()
{
    lstRecords->clear();
}

bool TfrmAllegaExcel::txtTrovaKeyDown(QKeyEvent* event)
{
    if (!Conventions::isReturn(event))
        return false;
    btnTrova->setFocus(Qt::OtherFocusReason);
    return true;
}

void TfrmAllegaExcel::btnTrovaClick()
{
    lstRecords->findInList(txtTrova->text());
}

void TfrmAllegaExcel::btnStampaClick()
{
    // The printed summary ends with a rule and the total as the label shows it, trimmed.
    const QStringList closing{kRule, kTotalCaption + Text::trim(lblTotale->text())};
    frxReport.print(kReportTitle + Text::trim(frmClienti->txtCliente->text()), lstRecords->lines(), closing, this);
}

void TfrmAllegaExcel::btnAggiungiClick()
{
    txtData->clear();
    txtOra->clear();
    txtTrattamenti->clear();
    txtEstetista->clear();
    // The amount starts at "0,00", not empty, so it passes the required check unless cleared.
    txtImporto->setText(kNoAmount);
    // startNew marks the editor as holding a new service, so the next Save appends.
    m_session->startNew();
    showEditor();
}

void TfrmAllegaExcel::btnModificaClick()
{
    if (lstRecords->count() == 0) {
        Messages::information(this, kNothingToModify);
        return;
    }
    const qsizetype row = lstRecords->selectedRow();
    if (row < 0) {
        Messages::warning(this, kSelectFirst);
        return;
    }
    // findLast looks up the last stored service matching the selected line's text; a read error
    // closes the whole screen.
    const Treatments::Match match = Treatments::findLast(m_session->archive().fileName(), lstRecords->line(row));
    if (!match.error.isEmpty()) {
        close();
        return;
    }
    // A position of 0 means no match: the editor opens with whatever it held and the session is
    // not moved to a stored service.
    if (match.position > 0) {
        txtData->setText(match.scheda.Data);
        txtOra->setText(match.scheda.Ora);
        txtTrattamenti->setText(match.scheda.Trattamenti);
        txtEstetista->setText(match.scheda.Estetista);
        txtImporto->setText(match.scheda.Importo);
        m_session->shown(match.scheda, match.position);
    }
    showEditor();
}

void TfrmAllegaExcel::btnSalvaClick()
{
    // The fields are checked in this order, and only the first blank one is warned about and
    // focused. With Ora and Estetista both empty, only Ora is reported.
    const struct
    {
        QLineEdit* field;
        const QString& warning;
    } required[] = {
        {txtData, kNeedData},           {txtOra, kNeedOra},         {txtTrattamenti, kNeedTrattamenti},
        {txtEstetista, kNeedEstetista}, {txtImporto, kNeedImporto},
    };
    for (const auto& check : required) {
        if (Text::isBlank(check.field->text())) {
            Messages::warning(this, check.warning);
            check.field->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    TSchedaTrattamento scheda;
    scheda.Data = Text::trim(txtData->text());
    scheda.Ora = Text::trim(txtOra->text());
    scheda.Trattamenti = Text::trim(txtTrattamenti->text());
    scheda.Estetista = Text::trim(txtEstetista->text());
    scheda.Importo = Text::trim(txtImporto->text());
    // The session appends or rewrites according to how the editor was opened; an empty result
    // shows the archive failure message.
    const auto saved = m_session->save(scheda);
    if (!saved) {
        Messages::warning(this, CardMessages::archiveFailureText());
        return;
    }
    // The confirmation differs for an appended service and a rewritten one.
    CardMessages(this).saved(*saved == CardSession<TSchedaTrattamento>::Saved::Appended);
}

void TfrmAllegaExcel::impDataClick()
{
    txtData->setText(Text::formatDate(Clock::today()));
}

void TfrmAllegaExcel::impOraClick()
{
    // Only the time part of the current moment is used.
    txtOra->setText(Text::formatTime(Clock::now().time()));
}

bool TfrmAllegaExcel::txtImportoKeyDown(QKeyEvent* event)
{
    if (Conventions::isReturn(event)) {
        txtData->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Any other key goes through discardUnlessDigit, which also lets the comma through as the
    // decimal separator.
    return Conventions::discardUnlessDigit(event, QStringLiteral(","));
}

void TfrmAllegaExcel::txtImportoExit()
{
    // The amount is rewritten in normalised form each time its box loses focus.
    txtImporto->setText(Amount::normalise(txtImporto->text()));
}

void TfrmAllegaExcel::btnChiudiClick()
{
    close();
}

void TfrmAllegaExcel::cmdCloseClick()
{
    close();
}

// Swaps the list panel for the editor panel and puts the cursor on the date, the start of the
// Return chain.
void TfrmAllegaExcel::showEditor()
{
    panCosti->show();
    panContainer->hide();
    txtData->setFocus(Qt::OtherFocusReason);
}
