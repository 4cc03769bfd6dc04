#include "backup/BackupSchedule.h"

#include "app/Clock.h"
#include "app/Messages.h"
#include "backup/Backup.h"
#include "backup/Workstations.h"

void BackupSchedule::atStart(QWidget* parent)
{
    Workstations::announce();
    if (Backup::isDue(Clock::now()))
        Backup::make();
    const QString note = Backup::takeNote();
    if (!note.isEmpty())
        Messages::plain(parent, QStringLiteral("Attenzione: la copia di sicurezza automatica degli archivi ha "
                                               "incontrato un problema.\n\n") +
                                    note +
                                    QStringLiteral("\n\nLe copie precedenti sono intatte. Le copie si consultano "
                                                   "con il pulsante \"Copie di sicurezza\" della schermata iniziale."));
}

void BackupSchedule::atEnd()
{
    Backup::make();
}
