#pragma once

#include "app/CardSession.h"
#include "app/Screen.h"
#include "reports/ListReport.h"
#include "storage/TSchedaTrattamento.h"
#include "ui_TfrmAllegaExcel.h"

#include <optional>

class QKeyEvent;

// The treatments history of the client on the client card: the list of the
// services with the total paid (panContainer) and the editor of one service
// (panCosti). The editor's session tells a new service (Save appends) from a
// stored one (Save rewrites it); lblPosizione shows its position.
class TfrmAllegaExcel final : public ModalScreen, public Ui::TfrmAllegaExcel
{
    Q_OBJECT
public:
    explicit TfrmAllegaExcel(QWidget* parent = nullptr);

    // The printed summary.
    ListReport frxReport;

protected:
    void FormShow() override;

private:
    void FormClose();
    bool txtTrovaKeyDown(QKeyEvent* event);
    void btnTrovaClick();
    void btnStampaClick();
    void btnAggiungiClick();
    void btnModificaClick();
    void btnSalvaClick();
    void impDataClick();
    void impOraClick();
    bool txtImportoKeyDown(QKeyEvent* event);
    void txtImportoExit();
    void btnChiudiClick();
    void cmdCloseClick();

    void showEditor();

    // The services of the client on the card, from the screen's showing on.
    std::optional<CardSession<TSchedaTrattamento>> m_session;
};

extern TfrmAllegaExcel* frmAllegaExcel;
