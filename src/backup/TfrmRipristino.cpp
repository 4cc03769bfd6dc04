/*
 * The restore screen lists the backups of the configured location in a six-column table. Its
 * buttons make a backup at once, check the selected one in full, or restore it. m_entries holds
 * the listed backups in row order, and loadList rebuilds both the table and m_entries after each
 * backup or restore. Restoring takes several steps in order: no other workstation may be present,
 * the manifest must be whole, and the user must confirm. Then a safety backup of the current data
 * is made, and only after that is the data replaced.
 */
#include "backup/TfrmRipristino.h"

#include "app/Clock.h"
#include "app/Conventions.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/SalonSettings.h"
#include "app/Text.h"
#include "backup/IntegrityCheck.h"
#include "backup/Restore.h"
#include "backup/Workstations.h"

#include <QHeaderView>
#include <QLocale>

namespace {
QString when(const Backup::Entry& entry)
{
    return QStringLiteral("del %1 alle %2")
        .arg(Text::formatDate(entry.when.date()), Text::formatTime(entry.when.time()));
}

QString sizeText(qint64 bytes)
{
    // Below 1 MiB the size is shown in whole KB rounded up, so 1500 bytes give "2 KB". Above that
    // it is shown in MB with one decimal and a comma, so 1572864 bytes give "1,5 MB".
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
    return QStringLiteral("%1 MB").arg(
        QString::number(double(bytes) / (1024 * 1024), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
}
} // namespace

TfrmRipristino::TfrmRipristino(QWidget* parent) : ModalScreen(parent)
{
    setupUi(this);
    Look::setGradient(this, Look::rose);
    lblTitolo->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    grdCopie->setColumnCount(6);
    grdCopie->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Ora"), QStringLiteral("Clienti"),
                                         QStringLiteral("Appuntamenti"), QStringLiteral("Dimensione"),
                                         QStringLiteral("Controllo")});
    grdCopie->verticalHeader()->setVisible(false);
    grdCopie->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCopie->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCopie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCopie->setAlternatingRowColors(true);
    // Widths are set for the first five columns only; the last one, the check result, stretches to
    // fill the rest.
    const int widths[] = {100, 70, 90, 110, 100};
    for (int c = 0; c < 5; ++c)
        grdCopie->setColumnWidth(c, widths[c]);
    grdCopie->horizontalHeader()->setStretchLastSection(true);

    connect(btnCopia, &QPushButton::clicked, this, &TfrmRipristino::btnCopiaClick);
    connect(btnControlla, &QPushButton::clicked, this, &TfrmRipristino::btnControllaClick);
    connect(btnRipristina, &QPushButton::clicked, this, &TfrmRipristino::btnRipristinaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmRipristino::btnChiudiClick);
    Conventions::setHint(btnCopia, panInfo, QStringLiteral("Fa subito una copia di sicurezza degli archivi."));
    Conventions::setHint(btnControlla, panInfo,
                         QStringLiteral("Controlla che la copia scelta sia integra, scheda per scheda."));
    Conventions::setHint(btnRipristina, panInfo, QStringLiteral("Rimette gli archivi com'erano nella copia scelta."));
    Conventions::setHint(btnChiudi, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    Conventions::clearsHint(this, panInfo);
}

void TfrmRipristino::FormShow()
{
    loadList();
}

void TfrmRipristino::loadList()
{
    const QString location = SalonSettings::backupFolder();
    lblCartella->setText(QStringLiteral("Cartella delle copie: ") + location);
    m_entries = Backup::list(location);
    // Rows are kept in step with m_entries, so a table row is also an index into m_entries.
    grdCopie->setRowCount(int(m_entries.size()));
    for (int r = 0; r < m_entries.size(); ++r) {
        const Backup::Entry& e = m_entries.at(r);
        const QStringList cells = {Text::formatDate(e.when.date()),
                                   Text::formatTime(e.when.time()),
                                   QString::number(e.clients),
                                   QString::number(e.appointments),
                                   sizeText(e.bytes),
                                   e.check};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            // Columns 2 to 4, clients, appointments and size, are numbers and are aligned right.
            if (c >= 2 && c <= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdCopie->setItem(r, c, item);
        }
    }
    // The newest backup comes first in the list and is preselected.
    if (!m_entries.isEmpty())
        grdCopie->selectRow(0);
}

const Backup::Entry* TfrmRipristino::selected()
{
    const int row = grdCopie->currentRow();
    // currentRow can stay set when nothing is selected, so both conditions are needed before a row
    // counts as chosen.
    if (row < 0 || row >= m_entries.size() || grdCopie->selectedItems().isEmpty()) {
        Messages::warning(this, QStringLiteral("Attenzione: selezionare una copia dall'elenco."));
        return nullptr;
    }
    // The pointer points into m_entries and stays valid only until loadList rebuilds the list.
    return &m_entries.at(row);
}

void TfrmRipristino::btnCopiaClick()
{
    // force makes a new backup even when the data have not changed, so the button always yields
    // one unless the backup fails.
    const Backup::Outcome outcome = Backup::make(true);
    // Told here and now, so not again at the next start.
    Backup::takeNote();
    // The list is reloaded before any message, so it shows the new backup, or the unchanged list,
    // whatever the outcome.
    loadList();
    if (outcome.kind == Backup::Outcome::Kind::Failed) {
        Messages::warning(this, QStringLiteral("Attenzione: la copia di sicurezza non \u00E8 stata completata.\n\n") +
                                    outcome.error);
        return;
    }
    if (!outcome.damages.isEmpty()) {
        Messages::warning(this, QStringLiteral("La copia di sicurezza \u00E8 stata fatta, ma il controllo ha trovato "
                                               "danni negli archivi:\n\n") +
                                    IntegrityCheck::describe(outcome.damages));
        return;
    }
    Messages::information(this, QStringLiteral("La copia di sicurezza degli archivi \u00E8 stata eseguita."));
}

void TfrmRipristino::btnControllaClick()
{
    const Backup::Entry* entry = selected();
    if (!entry)
        return;
    // This is the full check, records and password file as well as the manifest, which can take a
    // while on large archives.
    const QList<Damage> damages = IntegrityCheck::checkFolder(entry->folder, true);
    if (damages.isEmpty())
        Messages::information(this, QStringLiteral("La copia %1 \u00E8 integra.").arg(when(*entry)));
    else
        Messages::warning(this, QStringLiteral("La copia %1 \u00E8 danneggiata:\n\n").arg(when(*entry)) +
                                    IntegrityCheck::describe(damages));
}

void TfrmRipristino::btnRipristinaClick()
{
    const Backup::Entry* chosen = selected();
    if (!chosen)
        return;
    // The entry is copied because the loadList below replaces m_entries, which would leave the
    // chosen pointer dangling.
    const Backup::Entry entry = *chosen;
    if (Workstations::othersPresent()) {
        Messages::warning(this, QStringLiteral("Attenzione: gli archivi sono in uso su un'altra postazione.\n\n"
                                               "Chiudere il programma sulle altre postazioni e riprovare."));
        return;
    }
    // Only the manifest is checked before a restore: every file must match the size and hash it
    // had when backed up.
    if (const QList<Damage> damages = IntegrityCheck::checkManifest(entry.folder); !damages.isEmpty()) {
        Messages::error(
            this,
            QStringLiteral("La copia %1 \u00E8 danneggiata e non pu\u00F2 essere ripristinata:\n\n").arg(when(entry)) +
                IntegrityCheck::describe(damages));
        return;
    }
    if (!Messages::confirm(this, QStringLiteral("Gli archivi attuali saranno sostituiti da quelli della copia %1. "
                                                "Prima viene fatta una copia di sicurezza degli archivi attuali."
                                                "\r\n\r\nSi vuole ripristinare la copia adesso?")
                                     .arg(when(entry))))
        return;
    // One more than the backups kept, so that the safety backup never takes
    // the place of the one being restored.
    const Backup::Outcome safety =
        Backup::makeIn(SalonSettings::backupFolder(), Clock::now(), SalonSettings::backupsKept() + 1);
    if (safety.kind == Backup::Outcome::Kind::Failed) {
        Messages::error(this, QStringLiteral("Attenzione: non \u00E8 stato possibile fare la copia di sicurezza degli "
                                             "archivi attuali, quindi il ripristino non \u00E8 stato eseguito.\n\n") +
                                  safety.error);
        return;
    }
    const QString error = Restore::replaceData(entry.folder);
    // The list is reloaded whether the restore worked or not, because the safety backup may have
    // added a row.
    loadList();
    if (!error.isEmpty()) {
        Messages::error(this, QStringLiteral("Attenzione: il ripristino non \u00E8 stato completato (%1).\n\n"
                                             "Gli archivi di prima sono nella copia di sicurezza %2.")
                                  .arg(error, QFileInfo(safety.folder).fileName()));
        return;
    }
    Messages::information(this, QStringLiteral("Il ripristino \u00E8 stato eseguito: gli archivi sono quelli della "
                                               "copia %1.")
                                    .arg(when(entry)));
}

void TfrmRipristino::btnChiudiClick()
{
    close();
}
