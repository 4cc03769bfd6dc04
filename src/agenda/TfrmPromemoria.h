#pragma once

#include "agenda/Reminders.h"
#include "app/Screen.h"
#include "ui_TfrmPromemoria.h"

#include <QSet>

// The reminders of the next working day's appointments, one line each with
// its WhatsApp command, and whether it was sent. A line is marked sent when
// its link is opened; the marks are kept in their own file (Reminders).
class TfrmPromemoria final : public ModalScreen, public Ui::TfrmPromemoria
{
    Q_OBJECT
public:
    explicit TfrmPromemoria(QWidget* parent = nullptr);

    // The columns of grdPromemoria.
    enum Column {
        ColData,
        ColOra,
        ColCliente,
        ColEstetista,
        ColTrattamenti,
        ColCellulare,
        ColInviato,
        ColWhatsApp,
        ColumnCount
    };

private:
    void btnWhatsAppClick(int row);
    void btnInviaTuttiClick();
    void btnChiudiClick();

    // Opens the reminder of row and marks it; false when the mark could not be kept.
    bool send(int row);
    void showSent(int row);
    bool isSent(int row) const;

    QList<Reminders::Reminder> m_reminders;
    QSet<QString> m_marks;
};
