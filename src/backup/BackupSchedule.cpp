/*
 * Runs the automatic backups around a session. atStart marks this workstation as present, shows
 * the note left by an earlier failed backup and runs a due backup on a thread. atEnd waits for
 * that thread, makes the end backup and withdraws the presence. The thread lives in one
 * function-local static, so waitForStart can join it from either call.
 */
#include "backup/BackupSchedule.h"

#include "app/Clock.h"
#include "app/Messages.h"
#include "backup/Backup.h"
#include "backup/Workstations.h"

#include <thread>

namespace {
std::thread& startBackup()
{
    static std::thread thread;
    return thread;
}
} // namespace

void BackupSchedule::atStart(QWidget* parent)
{
    Workstations::announce();
    // Joins any earlier start backup first, because assigning a new std::thread over one that is
    // still joinable would end the program.
    waitForStart();
    // Taken before the backup starts: what this one may note is for the next start.
    const QString note = Backup::takeNote();
    startBackup() = std::thread([] {
        if (Backup::isDue(Clock::now()))
            Backup::make();
    });
    if (!note.isEmpty())
        Messages::plain(parent, QStringLiteral("Attenzione: la copia di sicurezza automatica degli archivi ha "
                                               "incontrato un problema.\n\n") +
                                    note +
                                    QStringLiteral("\n\nLe copie precedenti sono intatte. Le copie si consultano "
                                                   "con il pulsante \"Copie di sicurezza\" della schermata iniziale."));
}

void BackupSchedule::waitForStart()
{
    if (startBackup().joinable())
        startBackup().join();
}

void BackupSchedule::atEnd()
{
    waitForStart();
    Backup::make();
    Workstations::leave();
}
