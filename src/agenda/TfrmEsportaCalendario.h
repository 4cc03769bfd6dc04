#pragma once

#include "app/Screen.h"
#include "ui_TfrmEsportaCalendario.h"

// Exports the coming appointments to an iCalendar file in the data folder,
// all of them or one beautician's, then offers to open the file.
class TfrmEsportaCalendario final : public ModalScreen, public Ui::TfrmEsportaCalendario
{
    Q_OBJECT
public:
    explicit TfrmEsportaCalendario(QWidget* parent = nullptr);

private:
    void btnEsportaClick();
    void btnAnnullaClick();
};
