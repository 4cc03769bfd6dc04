/*
 * Edits the salon settings in a modal dialog. FormShow loads every value from SalonSettings into
 * the widgets each time the dialog appears, so edits that were not saved are gone by the next
 * showing. Salva checks that the two backup folders differ and only then writes all values back
 * together. An empty first-folder box stands for the default Backup folder beside the archives,
 * both when it is shown and when it is compared.
 */
#include "app/TfrmImpostazioni.h"

#include "app/Conventions.h"
#include "app/DataFolder.h"
#include "app/FileDialog.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/SalonSettings.h"
#include "app/Text.h"

#include <QDir>

namespace {
// The backup folder when none is set: "Backup" beside the archives.
QString defaultBackupFolder()
{
    return DataFolder::filePath(QStringLiteral("Backup"));
}
} // namespace

TfrmImpostazioni::TfrmImpostazioni(QWidget* parent) : ModalScreen(parent)
{
    setupUi(this);
    Look::setGradient(this, Look::rose);
    lblTitolo->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    Look::setCommandPicture(impCartellaBackup, QStringLiteral("cartella"));
    Look::setCommandPicture(impSecondaCartella, QStringLiteral("cartella"));
    txtCartellaBackup->setPlaceholderText(QStringLiteral("la cartella \"Backup\" accanto agli archivi"));
    txtSecondaCartella->setPlaceholderText(QStringLiteral("nessuna (per esempio una chiavetta USB)"));

    connect(impCartellaBackup, &QToolButton::clicked, this, &TfrmImpostazioni::impCartellaBackupClick);
    connect(impSecondaCartella, &QToolButton::clicked, this, &TfrmImpostazioni::impSecondaCartellaClick);
    connect(btnSalva, &QPushButton::clicked, this, &TfrmImpostazioni::btnSalvaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmImpostazioni::btnChiudiClick);
    Conventions::setHint(impCartellaBackup, panInfo, QStringLiteral("Sceglie la cartella delle copie di sicurezza."));
    Conventions::setHint(impSecondaCartella, panInfo,
                         QStringLiteral("Sceglie una seconda cartella, su un altro disco, per le copie."));
    Conventions::setHint(btnSalva, panInfo, QStringLiteral("Salva le impostazioni per tutte le postazioni."));
    Conventions::setHint(btnChiudi, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    Conventions::clearsHint(this, panInfo);
}

QList<QCheckBox*> TfrmImpostazioni::dayBoxes() const
{
    // The index in this list is the day number minus one (Monday 1 to Sunday 7), and the loops in
    // FormShow and btnSalvaClick rely on that.
    return {chkLunedi, chkMartedi, chkMercoledi, chkGiovedi, chkVenerdi, chkSabato, chkDomenica};
}

void TfrmImpostazioni::FormShow()
{
    const QString backup = SalonSettings::backupFolder();
    // The default folder is shown as an empty box so that the placeholder appears; saving without
    // typing then stores an empty text.
    txtCartellaBackup->setText(backup == defaultBackupFolder() ? QString() : backup);
    txtSecondaCartella->setText(SalonSettings::secondBackupFolder());
    spnCopie->setValue(SalonSettings::backupsKept());
    spnFinestra->setValue(SalonSettings::doubleBookingWindowMinutes());
    const QList<int> closed = SalonSettings::closedDays();
    const QList<QCheckBox*> boxes = dayBoxes();
    // Each box is checked when its day number appears in closedDays; numbers outside 1 to 7 match
    // no box and are ignored.
    for (int day = 1; day <= 7; ++day)
        boxes.at(day - 1)->setChecked(closed.contains(day));
    spnDurata->setValue(SalonSettings::calendarEventMinutes());
}

void TfrmImpostazioni::impCartellaBackupClick()
{
    // The chooser opens at the stored folder rather than at the text in the box; a cancelled
    // choice returns empty and leaves the box as it was.
    const QString folder =
        FileDialog::getFolder(this, QStringLiteral("Cartella delle copie di sicurezza"), SalonSettings::backupFolder());
    if (!folder.isEmpty())
        txtCartellaBackup->setText(folder);
}

void TfrmImpostazioni::impSecondaCartellaClick()
{
    // This chooser opens at whatever is typed in the box, even when that text is unsaved.
    const QString folder = FileDialog::getFolder(this, QStringLiteral("Seconda cartella delle copie di sicurezza"),
                                                 txtSecondaCartella->text());
    if (!folder.isEmpty())
        txtSecondaCartella->setText(folder);
}

void TfrmImpostazioni::btnSalvaClick()
{
    const QString backup = Text::trim(txtCartellaBackup->text());
    const QString second = Text::trim(txtSecondaCartella->text());
    // The second folder is compared with the folder that will really be used, with an empty box
    // read as the default. For example, an empty first box and a second box naming the default
    // Backup folder is refused. QDir equality compares the resolved paths, so a trailing separator
    // does not make two texts differ.
    if (!second.isEmpty() && QDir(second) == QDir(backup.isEmpty() ? defaultBackupFolder() : backup)) {
        Messages::warning(this, QStringLiteral("Attenzione: la seconda cartella delle copie deve essere diversa "
                                               "dalla prima."));
        txtSecondaCartella->setFocus();
        return;
    }
    // Nothing is written until the check has passed, so a refused save leaves every stored value
    // as it was.
    SalonSettings::setBackupFolder(backup);
    SalonSettings::setSecondBackupFolder(second);
    SalonSettings::setBackupsKept(spnCopie->value());
    SalonSettings::setDoubleBookingWindowMinutes(spnFinestra->value());
    QList<int> closed;
    const QList<QCheckBox*> boxes = dayBoxes();
    // The list is rebuilt in day order from the checked boxes, so Sunday and Monday checked give
    // [1, 7].
    for (int day = 1; day <= 7; ++day)
        if (boxes.at(day - 1)->isChecked())
            closed.append(day);
    SalonSettings::setClosedDays(closed);
    SalonSettings::setCalendarEventMinutes(spnDurata->value());
    // The dialog stays open after saving; only Chiudi leaves it.
    Messages::information(this, QStringLiteral("Le impostazioni sono state salvate."));
}

void TfrmImpostazioni::btnChiudiClick()
{
    close();
}
