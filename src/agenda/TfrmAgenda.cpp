/*
 * The constructor wires the screen's commands, and the screen refreshes at each showing: FormShow
 * clears the hidden labels, reloads the imminent lines from AgendaList, and sets the pictures and
 * the sound by whether any line came back. Selecting a line rereads that line's record by its
 * position and copies its date, time, contact and mobile into the hidden labels, which the
 * WhatsApp command then passes to the message dialog. The grid, reminder and calendar commands
 * each open a modal screen built on the stack and destroyed once it closes; both archive commands
 * open the same shared screen.
 */
#include "agenda/TfrmAgenda.h"

#include "agenda/AgendaList.h"
#include "agenda/TfrmEsportaCalendario.h"
#include "agenda/TfrmExpGiornaliere.h"
#include "agenda/TfrmExpImminenti.h"
#include "agenda/TfrmExpMensili.h"
#include "agenda/TfrmPromemoria.h"
#include "app/Clock.h"
#include "app/Conventions.h"
#include "app/DataFolder.h"
#include "app/Help.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/RecordArchive.h"
#include "app/SoundPlayer.h"
#include "app/Text.h"
#include "appointments/TfrmArchivio_Scadenze.h"
#include "appointments/TfrmWhatsApp_Message.h"
#include "storage/TSchedaAppuntamento.h"

#include <QIcon>
#include <QToolButton>

// Starts null; nothing in this file sets it.
TfrmAgenda* frmAgenda = nullptr;

namespace {
// Looked up in the program's folder, not the data folder.
const QString kSound = QStringLiteral("Avviso.mp3");
const QString kReportTitle = QStringLiteral("Riepilogo appuntamenti imminenti");
const QString kWhatsAppEmptyList =
    QStringLiteral("Invio messaggio di WhatsApp non applicabile: la lista non contiene nessun appuntamento.");
const QString kWhatsAppNoSelection =
    QStringLiteral("Attenzione: selezionare dall'elenco il cliente a cui si desidera inviare il promemoria "
                   "dell'appuntamento prima di fare clic sull'icona di WhatsApp.");

// The grids and the other modal screens are fresh instances owned by the
// agenda, gone when they close.
template <class Screen> void showOwned(QWidget* owner)
{
    Screen screen(owner);
    screen.exec();
}
} // namespace

TfrmAgenda::TfrmAgenda(QWidget* parent) : TopLevelScreen(parent)
{
    setupUi(this);
    // Lets the style sheet paint the background of this widget subclass, which Qt otherwise skips.
    setAttribute(Qt::WA_StyledBackground);
    setCentredPanel(panContainer);
    // Italian month and day names, whatever the machine's locale.
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    // Starts on today, taken from Clock like every date on this screen.
    calAppuntamenti->setSelectedDate(Clock::today());
    // The month arrows in the look of the other arrows of the program.
    if (auto* previous = calAppuntamenti->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setIcon(QIcon(Look::picturePath(QStringLiteral("precedente"))));
    if (auto* next = calAppuntamenti->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setIcon(QIcon(Look::picturePath(QStringLiteral("successivo"))));

    Look::setPicture(imgPresenti, QStringLiteral("agenda_si"));
    Look::setPicture(imgAssenti, QStringLiteral("agenda_no"));
    Look::setPicture(imgAppuntamentiSI, QStringLiteral("appuntamenti_si"));
    Look::setPicture(imgAppuntamentiNO, QStringLiteral("appuntamenti_no"));
    Look::setCommandPicture(btnGiorno, QStringLiteral("giorno"));
    Look::setCommandPicture(btnMese, QStringLiteral("mese"));
    Look::setCommandPicture(btnArchivio, QStringLiteral("archivio"));
    Look::setCommandPicture(appApriArchivio, QStringLiteral("aggiungi"));
    Look::setCommandPicture(btnWhatsApp, QStringLiteral("whatsapp"));
    Look::setCommandPicture(btnStampa, QStringLiteral("stampa_riepilogo"));
    Look::setCommandPicture(btnExcel, QStringLiteral("excel"));
    // The spreadsheet icon with its caption beside it.
    btnExcel->setIconSize(QSize(32, 32));
    Look::setCommandPicture(btnPromemoria, QStringLiteral("imminenti"));
    // The reminder and calendar commands share the spreadsheet command's larger icon size.
    btnPromemoria->setIconSize(QSize(32, 32));
    Look::setCommandPicture(btnCalendario, QStringLiteral("calendario"));
    btnCalendario->setIconSize(QSize(32, 32));
    Conventions::setHint(btnPromemoria, panInfo,
                         QStringLiteral("Visualizza i promemoria da inviare tramite WhatsApp per gli appuntamenti del "
                                        "prossimo giorno lavorativo."));
    Conventions::setHint(btnCalendario, panInfo,
                         QStringLiteral("Esporta gli appuntamenti in un calendario da importare nel telefono o nel "
                                        "computer."));
    // The casts give the list the single element type QWidget* that the loop needs.
    for (QWidget* surface : {static_cast<QWidget*>(shpSfondo), static_cast<QWidget*>(shpCalendario),
                             static_cast<QWidget*>(shpStato), static_cast<QWidget*>(shpElenco)})
        Conventions::clearsHint(surface, panInfo);
    Look::setCommandPicture(imgGuida, QStringLiteral("guida"));
    Look::setCommandPicture(imgEsci, QStringLiteral("esci"));
    // The pictures stay in the no state until FormShow knows whether anything is imminent.
    showImminent(false);

    connect(btnCaricaLista, &QPushButton::clicked, this, &TfrmAgenda::btnCaricaListaClick);
    // A list box's click is any change of its selected line, by the mouse or the keys.
    connect(lstRecords->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmAgenda::lstRecordsClick);
    connect(btnWhatsApp, &QToolButton::clicked, this, &TfrmAgenda::btnWhatsAppClick);
    connect(btnStampa, &QToolButton::clicked, this, &TfrmAgenda::btnStampaClick);
    connect(btnExcel, &QToolButton::clicked, this, &TfrmAgenda::btnExcelClick);
    connect(btnGiorno, &QToolButton::clicked, this, &TfrmAgenda::btnGiornoClick);
    connect(btnMese, &QToolButton::clicked, this, &TfrmAgenda::btnMeseClick);
    connect(btnPromemoria, &QToolButton::clicked, this, &TfrmAgenda::btnPromemoriaClick);
    connect(btnCalendario, &QToolButton::clicked, this, &TfrmAgenda::btnCalendarioClick);
    // The archive button and appApriArchivio open the same screen.
    connect(btnArchivio, &QToolButton::clicked, this, &TfrmAgenda::appApriArchivioClick);
    connect(appApriArchivio, &QToolButton::clicked, this, &TfrmAgenda::appApriArchivioClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmAgenda::imgGuidaClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmAgenda::imgEsciClick);
}

void TfrmAgenda::FormShow()
{
    // Cleared so that the labels never hold an appointment from an earlier showing while no line
    // is selected.
    titData->clear();
    titOra->clear();
    titContatto->clear();
    titCel->clear();
    btnCaricaListaClick();
    // The pictures and the sound follow the list just loaded, so they never
    // contradict what the user sees.
    const bool any = lstRecords->count() > 0;
    showImminent(any);
    if (any)
        SoundPlayer::play(DataFolder::programFilePath(kSound));
}

void TfrmAgenda::FormClose()
{
    SoundPlayer::stop();
    TopLevelScreen::FormClose();
}

void TfrmAgenda::showImminent(bool any)
{
    // Exactly one picture of each pair shows: the yes pair when there are any, the no pair
    // otherwise.
    imgPresenti->setVisible(any);
    imgAppuntamentiSI->setVisible(any);
    imgAssenti->setVisible(!any);
    imgAppuntamentiNO->setVisible(!any);
}

void TfrmAgenda::btnCaricaListaClick()
{
    // A failure while reading is not reported: the lines read before it are listed.
    lstRecords->setLines(AgendaList::imminentLines(Clock::today()));
}

void TfrmAgenda::lstRecordsClick()
{
    const qint64 position = lstRecords->selectedPosition();
    // Positions are 1-based, so 0 names no record; the labels keep their text.
    if (position == 0)
        return;
    // The line's own record, even when another record gives the same line.
    const auto record = RecordArchive<TSchedaAppuntamento>(TSchedaAppuntamento::fileName()).read(position);
    // A record that cannot be read leaves the labels as they were.
    if (!record)
        return;
    const TSchedaAppuntamento& appointment = *record;
    titData->setText(appointment.Data);
    titOra->setText(appointment.Ora);
    titContatto->setText(appointment.Contatto);
    titCel->setText(appointment.Cel);
}

void TfrmAgenda::btnWhatsAppClick()
{
    // The empty list is checked first, so it gets its own message rather than the no-selection
    // one.
    if (lstRecords->count() == 0) {
        Messages::warning(this, kWhatsAppEmptyList);
        return;
    }
    if (lstRecords->selectedRow() < 0) {
        Messages::warning(this, kWhatsAppNoSelection);
        return;
    }
    TfrmWhatsApp_Message message(this);
    // The texts come from the hidden labels, trimmed, not from the list line.
    message.txtData->setText(Text::trim(titData->text()));
    message.txtOra->setText(Text::trim(titOra->text()));
    message.txtContatto->setText(Text::trim(titContatto->text()));
    message.txtCel->setText(Text::trim(titCel->text()));
    message.exec();
}

void TfrmAgenda::btnStampaClick()
{
    // Prints the lines as listed, without reading the archive again.
    frxReport.print(kReportTitle, lstRecords->lines(), {}, this);
}

void TfrmAgenda::btnExcelClick()
{
    showOwned<TfrmExpImminenti>(this);
}

void TfrmAgenda::btnGiornoClick()
{
    showOwned<TfrmExpGiornaliere>(this);
}

void TfrmAgenda::btnMeseClick()
{
    showOwned<TfrmExpMensili>(this);
}

void TfrmAgenda::btnPromemoriaClick()
{
    showOwned<TfrmPromemoria>(this);
}

void TfrmAgenda::btnCalendarioClick()
{
    showOwned<TfrmEsportaCalendario>(this);
}

void TfrmAgenda::appApriArchivioClick()
{
    showScreen(frmArchivio_Scadenze, this);
}

void TfrmAgenda::imgGuidaClick()
{
    Help::open(this, Help::agenda());
}

void TfrmAgenda::imgEsciClick()
{
    close();
}
