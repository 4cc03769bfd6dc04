#pragma once

#include "app/RecordCard.h"
#include "app/Screen.h"
#include "storage/TSchedaAppuntamento.h"
#include "ui_TfrmArchivio_Scadenze.h"

class QKeyEvent;

// The appointment card: one appointment at a time, the only screen that writes
// the appointment archive. Which record is on display lives in the card's
// session, mirrored by lblPosizione (empty for a new card); saving rewrites
// that record or appends a new one.
class TfrmArchivio_Scadenze final : public TopLevelScreen, public Ui::TfrmArchivio_Scadenze
{
    Q_OBJECT
public:
    explicit TfrmArchivio_Scadenze(QWidget* parent = nullptr);

    // Test seam: shows scheda as the appointment stored at the 1-based
    // position, without reading the archive.
    void loadRecord(const TSchedaAppuntamento& scheda, qint64 position);
    // Reads the appointment at position and shows it; the status lists and the
    // appointment search call it for the chosen line. False, with the card left
    // as it was, when it cannot be read.
    bool showStored(qint64 position);
    const CardSession<TSchedaAppuntamento>& session() const;

protected:
    void FormShow() override;

private:
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdAssoltiClick();
    void cmdDaAssolvereClick();
    void cmdScadutiClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void impDataClick();
    void impContattoClick();
    void btnEmailClick();
    void btnWhatsAppClick();

    bool txtDataKeyDown(QKeyEvent* event);
    bool txtOreAppKeyDown(QKeyEvent* event);
    void txtOreAppCanFocus();
    void txtOreAppExit();
    bool txtMinutiAppKeyDown(QKeyEvent* event);
    void txtMinutiAppCanFocus();
    void txtMinutiAppExit();
    bool txtAvvisoKeyDown(QKeyEvent* event);
    void txtAvvisoExit();
    bool txtCelKeyDown(QKeyEvent* event);
    void txtEmailTyping();
    bool txtImportoKeyDown(QKeyEvent* event);
    void txtImportoExit();

    void showFields(const TSchedaAppuntamento& scheda);
    TSchedaAppuntamento cardRecord() const;

    RecordCard<TSchedaAppuntamento> m_card;
};

extern TfrmArchivio_Scadenze* frmArchivio_Scadenze;
