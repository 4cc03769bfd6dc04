/*
 * Runs the modal date picker opened by the appointment card and the takings screen, starting on
 * today in Italian with weeks beginning on Monday. Confirming writes the chosen date, formatted by
 * Text::formatDate, into the card's date field only when that field is the caller, and closes
 * accepted for either caller. Cancelling closes rejected.
 */
#include "appointments/TfrmCalendario.h"

#include "app/Clock.h"
#include "app/Look.h"
#include "app/Text.h"
#include "appointments/TfrmArchivio_Scadenze.h"

TfrmCalendario* frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(QWidget* parent) : ModalScreen(parent, Placement::Owner)
{
    setupUi(this);
    Look::setGradient(this, Look::lightSection);
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    // Every opening is a new window, so the calendar always starts on today.
    calAppuntamenti->setSelectedDate(Clock::today());
    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
}

void TfrmCalendario::btnImportaDataClick()
{
    // The takings screen reads the chosen date itself.
    if (caller() == Caller::Takings) {
        accept();
        return;
    }
    // For any other caller the button does nothing and the picker stays open.
    if (caller() != Caller::Date)
        return;
    frmArchivio_Scadenze->txtData->setText(Text::formatDate(calAppuntamenti->selectedDate()));
    accept();
}

void TfrmCalendario::btnAnnullaClick()
{
    reject();
}
