/*
 * The constructor works out the reminder days, reads the due appointments and the sent marks once,
 * and fills grdPromemoria with one row per reminder, giving a WhatsApp button only to rows whose
 * mobile is usable. send opens the WhatsApp link, writes the mark to the shared file, then adds it
 * to m_marks and repaints the row's sent cell. Sending all walks the unsent rows with a usable
 * mobile in order, asking before each one after the first.
 */
#include "agenda/TfrmPromemoria.h"

#include "app/Clock.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/SalonSettings.h"
#include "app/TMisc.h"
#include "app/Text.h"
#include "appointments/WhatsApp.h"

#include <QHeaderView>
#include <QToolButton>

namespace {
const QString kMarkFailed =
    QStringLiteral("Attenzione: il sistema non permette di registrare l'invio del promemoria.\n\r\n\rAccertarsi di "
                   "possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString kNothingToSend = QStringLiteral("Non ci sono promemoria da inviare.");

// Italian day names, whatever the machine's language.
QString dayText(const QDate& day)
{
    // Qt numbers Monday 1 through Sunday 7, hence the index dayOfWeek() - 1.
    static const char* const names[] = {"luned\u00EC",  "marted\u00EC", "mercoled\u00EC", "gioved\u00EC",
                                        "venerd\u00EC", "sabato",       "domenica"};
    return QString::fromUtf8(names[day.dayOfWeek() - 1]) + QLatin1Char(' ') + Text::formatDate(day);
}

QString daysText(const QList<QDate>& days)
{
    QStringList texts;
    for (const QDate& day : days)
        texts << dayText(day);
    // Example: Sunday and Monday give "domenica dd/mm/yyyy e lunedì dd/mm/yyyy".
    return texts.join(QStringLiteral(" e "));
}

QString askNext(const Reminders::Reminder& sent, const Reminders::Reminder& next)
{
    return QStringLiteral("Il promemoria per %1 \u00E8 stato aperto in WhatsApp.\r\n\r\nSi vuole aprire il "
                          "promemoria per %2 (ore %3)?")
        .arg(sent.client, next.client, next.time);
}
} // namespace

TfrmPromemoria::TfrmPromemoria(QWidget* parent) : ModalScreen(parent)
{
    setupUi(this);
    Look::setGradient(this, Look::lightSection);
    connect(btnInviaTutti, &QPushButton::clicked, this, &TfrmPromemoria::btnInviaTuttiClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmPromemoria::btnChiudiClick);

    const QList<QDate> days = Reminders::days(Clock::today(), SalonSettings::closedDays());
    // A failure while reading shows no line, as the agenda does.
    const auto due = Reminders::due(days);
    if (due)
        m_reminders = *due;
    // Read once: marks that another workstation writes later show only when the screen is opened
    // again.
    m_marks = Reminders::marks();
    if (m_reminders.isEmpty())
        lblGiorno->setText(QStringLiteral("Nessun appuntamento per ") + daysText(days) + QLatin1Char('.'));
    else
        lblGiorno->setText(QStringLiteral("Appuntamenti di ") + daysText(days));

    grdPromemoria->setColumnCount(ColumnCount);
    grdPromemoria->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Ora"), QStringLiteral("Cliente"),
                                              QStringLiteral("Estetista"), QStringLiteral("Trattamenti"),
                                              QStringLiteral("Cellulare"), QStringLiteral("Inviato"),
                                              QStringLiteral("WhatsApp")});
    grdPromemoria->verticalHeader()->hide();
    grdPromemoria->horizontalHeader()->setStretchLastSection(true);
    // Seven widths cover the columns up to Inviato; WhatsApp, the last column, stretches.
    const int widths[] = {90, 50, 170, 100, 210, 140, 60};
    for (int c = 0; c < int(std::size(widths)); ++c)
        grdPromemoria->setColumnWidth(c, widths[c]);
    grdPromemoria->setRowCount(int(m_reminders.size()));
    for (int row = 0; row < m_reminders.size(); ++row) {
        const Reminders::Reminder& r = m_reminders.at(row);
        const QString texts[] = {r.date, r.time, r.client, r.beautician, r.treatments, r.mobile};
        for (int c = 0; c < int(std::size(texts)); ++c)
            grdPromemoria->setItem(row, c, new QTableWidgetItem(texts[c]));
        // Only usable mobiles get a button, so btnWhatsAppClick is reached only for those rows.
        if (Reminders::usableMobile(r.mobile)) {
            auto* command = new QToolButton(grdPromemoria);
            command->setObjectName(QStringLiteral("btnWhatsApp"));
            Look::setCommandPicture(command, QStringLiteral("whatsapp"));
            command->setIconSize(QSize(22, 22));
            command->setToolTip(QStringLiteral("Invia il promemoria dell'appuntamento al cliente tramite WhatsApp."));
            // row is captured by value; the rows never change after construction.
            connect(command, &QToolButton::clicked, this, [this, row] { btnWhatsAppClick(row); });
            grdPromemoria->setCellWidget(row, ColWhatsApp, command);
        } else {
            grdPromemoria->setItem(row, ColWhatsApp,
                                   new QTableWidgetItem(Text::isBlank(r.mobile)
                                                            ? QStringLiteral("Manca il cellulare")
                                                            : QStringLiteral("Cellulare non valido")));
        }
        showSent(row);
    }
    btnInviaTutti->setEnabled(!m_reminders.isEmpty());
}

bool TfrmPromemoria::isSent(int row) const
{
    return m_marks.contains(Reminders::markOf(m_reminders.at(row)));
}

void TfrmPromemoria::showSent(int row)
{
    // setItem deletes the cell's previous item, so repainting a row does not pile up items.
    auto* mark = new QTableWidgetItem(isSent(row) ? Text::flagYes() : Text::flagNo());
    // A sent reminder stands out, so the unsent ones are easy to find.
    if (isSent(row)) {
        mark->setForeground(QColor(0x2E, 0x7D, 0x32));
        QFont bold = grdPromemoria->font();
        bold.setBold(true);
        mark->setFont(bold);
    }
    grdPromemoria->setItem(row, ColInviato, mark);
}

bool TfrmPromemoria::send(int row)
{
    const Reminders::Reminder& r = m_reminders.at(row);
    // The link opens before the mark is written, so a failure to mark leaves the link opened but
    // the row shown unsent.
    grdPromemoria->selectRow(row);
    TMisc::Open(WhatsApp::reminderAddress(r.mobile, r.time, r.date));
    if (!Reminders::mark(r, Clock::today()).isEmpty()) {
        Messages::warning(this, kMarkFailed);
        return false;
    }
    // The local set is updated instead of rereading the file, so isSent agrees with the row just
    // painted.
    m_marks.insert(Reminders::markOf(r));
    showSent(row);
    return true;
}

void TfrmPromemoria::btnWhatsAppClick(int row)
{
    send(row);
}

void TfrmPromemoria::btnInviaTuttiClick()
{
    QList<int> rows;
    // The list is fixed before sending. Example: with rows 0 and 2 unsent and usable, row 0 opens
    // at once, then a confirmation naming both clients comes before row 2.
    for (int row = 0; row < m_reminders.size(); ++row)
        if (!isSent(row) && Reminders::usableMobile(m_reminders.at(row).mobile))
            rows << row;
    if (rows.isEmpty()) {
        Messages::information(this, kNothingToSend);
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Refusing stops the walk and leaves the later rows unsent; the first row opens without
        // asking.
        if (i > 0 && !Messages::confirm(this, askNext(m_reminders.at(rows.at(i - 1)), m_reminders.at(rows.at(i)))))
            return;
        // A failed mark stops the walk too; send has already shown its warning.
        if (!send(rows.at(i)))
            return;
    }
}

void TfrmPromemoria::btnChiudiClick()
{
    reject();
}
