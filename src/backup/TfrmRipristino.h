#pragma once

#include "app/Screen.h"
#include "backup/Backup.h"
#include "ui_TfrmRipristino.h"

// The backups of the data, opened from the launcher: the list of backups
// (date, time, clients, appointments, size, what the check found), a backup
// made now, the check of one on demand, and putting one back in place of the
// data, after a backup of the data as they are.
class TfrmRipristino final : public ModalScreen, public Ui::TfrmRipristino
{
    Q_OBJECT
public:
    explicit TfrmRipristino(QWidget* parent = nullptr);

protected:
    void FormShow() override;

private:
    void btnCopiaClick();
    void btnControllaClick();
    void btnRipristinaClick();
    void btnChiudiClick();

    void loadList();
    // The backup of the selected line; nullptr (with a warning shown) when none is.
    const Backup::Entry* selected();

    QList<Backup::Entry> m_entries;
};
