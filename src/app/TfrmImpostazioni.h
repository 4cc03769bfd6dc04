#pragma once

#include "app/Screen.h"
#include "ui_TfrmImpostazioni.h"

#include <QCheckBox>
#include <QList>

// The salon's settings (SalonSettings), opened from the launcher: where the
// backups go and how many are kept, the double-booking window, the days the
// salon is closed and the length of an appointment in the exported calendar.
class TfrmImpostazioni final : public ModalScreen, public Ui::TfrmImpostazioni
{
    Q_OBJECT
public:
    explicit TfrmImpostazioni(QWidget* parent = nullptr);

protected:
    void FormShow() override;

private:
    void impCartellaBackupClick();
    void impSecondaCartellaClick();
    void btnSalvaClick();
    void btnChiudiClick();

    // Monday first, as Qt::DayOfWeek counts.
    QList<QCheckBox*> dayBoxes() const;
};
