/*
 * A dialog that fills its beautician choice from one read of the coming appointments. On export it
 * reads them again for the chosen beautician, builds the iCalendar text with the salon's archive
 * id and event length, and saves it in the data folder. Success offers to open the file; any
 * failure shows one message.
 */
#include "agenda/TfrmEsportaCalendario.h"

#include "agenda/CalendarExport.h"
#include "app/Clock.h"
#include "app/DataFolder.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/SalonSettings.h"
#include "app/TMisc.h"

namespace {
const QString kEveryone = QStringLiteral("Tutte le estetiste");

QString askOpen(const QString& fileName)
{
    return QStringLiteral("Gli appuntamenti sono stati esportati con successo nel calendario %1.\r\n\r\nSi vuole "
                          "aprire il file?")
        .arg(fileName);
}

QString exportFailed()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file del "
                          "calendario non sia gi\u00E0 aperto.");
}
} // namespace

TfrmEsportaCalendario::TfrmEsportaCalendario(QWidget* parent) : ModalScreen(parent)
{
    setupUi(this);
    Look::setGradient(this, Look::lightSection);
    // Index 0 is the whole calendar; the beauticians' names follow it.
    cboEstetista->addItem(kEveryone);
    // A failure to read leaves only the whole calendar to choose; the export reports it.
    const auto events = CalendarExport::coming(Clock::today());
    if (events)
        cboEstetista->addItems(CalendarExport::beauticians(*events));
    connect(btnEsporta, &QPushButton::clicked, this, &TfrmEsportaCalendario::btnEsportaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmEsportaCalendario::btnAnnullaClick);
}

void TfrmEsportaCalendario::btnEsportaClick()
{
    // Index 0 becomes the empty name, which both coming and fileName take as everyone.
    const QString beautician = cboEstetista->currentIndex() > 0 ? cboEstetista->currentText() : QString();
    const QString name = CalendarExport::fileName(beautician);
    const QString path = DataFolder::filePath(name);
    const auto events = CalendarExport::coming(Clock::today(), beautician);
    // A failed read and a failed save get the same message.
    if (!events ||
        !CalendarExport::save(path, CalendarExport::document(*events, SalonSettings::calendarArchiveId(),
                                                             SalonSettings::calendarEventMinutes(), Clock::now()))
             .isEmpty()) {
        Messages::plain(this, exportFailed());
        return;
    }
    if (Messages::confirm(this, askOpen(name)))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
    // The dialog closes as accepted whether or not the file was opened.
    accept();
}

void TfrmEsportaCalendario::btnAnnullaClick()
{
    reject();
}
