#include "backup/Workstations.h"

#include "app/DataFolder.h"
#include "storage/LockFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>
#include <QTimer>

#include <memory>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
int s_held = -1;
// This program's presence file, while it announces itself.
QString s_presence;
std::unique_ptr<QTimer> s_refresh;

const QString kLockName = QStringLiteral("Postazioni.lck");

QString presenceFile()
{
    return DataFolder::filePath(kLockName);
}

// "Postazioni.lck-<host>-<process>": a name no other program on the folder has.
QString ownPresenceName()
{
    QString host = QSysInfo::machineHostName();
    for (QChar& c : host)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    return kLockName + QLatin1Char('-') + host + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid());
}

// Whether another program's presence file still counts; one that no longer
// does is removed.
bool presentIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray lines = file.readAll();
    const qint64 modifiedMs = file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
    file.close();
    LockFile::Owner owner;
    // One cut short while it was written goes by the file's time.
    const qint64 at = LockFile::parseOwner(lines, &owner) ? owner.takenMs : modifiedMs;
    if (LockFile::mayRun(owner) && QDateTime::currentMSecsSinceEpoch() - at <= Workstations::PresenceStaleMs)
        return true;
    QFile::remove(path);
    return false;
}

// Writes this program's presence file anew.
void refresh()
{
    if (s_presence.isEmpty())
        return;
    // Written beside and renamed over the old one, so that it never reads
    // empty, and so that a network folder's cached listing of the folder
    // (sshfs keeps one for a while) is dropped on this workstation.
    QSaveFile file(s_presence);
    if (file.open(QIODevice::WriteOnly))
        file.write(LockFile::ownerLines());
    file.commit();
}

#ifndef Q_OS_WIN
// An open-file lock on the first byte: shared by every program that uses the
// folder, exclusive only for one that is alone there.
bool setLock(int fd, short type)
{
    struct flock lock
    {
    };
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    int result;
    do
        result = ::fcntl(fd, F_OFD_SETLK, &lock);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

int openPresence()
{
    return ::open(QFile::encodeName(presenceFile()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

// Whether another program holds the shared lock. A file system without
// locks cannot tell, and counts as held by no one else.
bool othersLock()
{
    const bool own = s_held >= 0;
    const int fd = own ? s_held : openPresence();
    if (fd < 0)
        return false;
    const bool alone = setLock(fd, F_WRLCK);
    const bool unsupported = !alone && errno != EAGAIN && errno != EACCES;
    if (own)
        setLock(fd, F_RDLCK);
    else
        ::close(fd);
    return !alone && !unsupported;
}
#endif
} // namespace

void Workstations::announce()
{
#ifndef Q_OS_WIN
    if (s_held < 0) {
        s_held = openPresence();
        if (s_held >= 0)
            setLock(s_held, F_RDLCK);
    }
#endif
    if (!s_presence.isEmpty())
        return;
    s_presence = DataFolder::filePath(ownPresenceName());
    refresh();
    s_refresh = std::make_unique<QTimer>();
    QObject::connect(s_refresh.get(), &QTimer::timeout, [] { refresh(); });
    s_refresh->start(PresenceRefreshMs);
}

bool Workstations::othersPresent()
{
    refresh();
#ifndef Q_OS_WIN
    if (othersLock())
        return true;
#endif
    const QDir folder(DataFolder::path());
    const QString own = QFileInfo(s_presence).fileName();
    bool present = false;
    for (const QString& name : folder.entryList({kLockName + QStringLiteral("-*")}, QDir::Files | QDir::Hidden))
        if (name != own && presentIn(folder.filePath(name)))
            present = true;
    return present;
}

void Workstations::leave()
{
    s_refresh.reset();
    if (!s_presence.isEmpty())
        QFile::remove(s_presence);
    s_presence.clear();
}

void Workstations::resetForTests()
{
    leave();
#ifndef Q_OS_WIN
    if (s_held >= 0)
        ::close(s_held);
#endif
    s_held = -1;
}
