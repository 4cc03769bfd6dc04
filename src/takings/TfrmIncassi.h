#pragma once

#include "app/Screen.h"
#include "takings/Takings.h"
#include "ui_TfrmIncassi.h"

// The salon's takings over a period, opened from the launcher: totals, and
// breakdowns by month, beautician and payment method, of the fulfilled
// appointments and of the treatments histories side by side; printed,
// previewed, written to a PDF file or exported to the spreadsheet format.
class TfrmIncassi final : public ModalScreen, public Ui::TfrmIncassi
{
    Q_OBJECT
public:
    explicit TfrmIncassi(QWidget* parent = nullptr);

    const Takings::Summary& summary() const { return m_summary; }

protected:
    void FormShow() override;

private:
    void impDalClick();
    void impAlClick();
    void btnMeseClick();
    void btnMeseScorsoClick();
    void btnAnnoClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdEsportaClick();
    void cmdEsciClick();

    // The date chosen in the date picker, starting from shown; invalid when cancelled.
    QDate pickDate(const QDate& shown);
    void setPeriod(const QDate& from, const QDate& to);
    void showSummary();

    QDate m_from;
    QDate m_to;
    Takings::Summary m_summary;
};
