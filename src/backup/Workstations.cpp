#include "backup/Workstations.h"

#include "app/DataFolder.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
int s_held = -1;

QString presenceFile()
{
    return DataFolder::filePath(QStringLiteral("Postazioni.lck"));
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
#endif
} // namespace

void Workstations::announce()
{
#ifndef Q_OS_WIN
    if (s_held >= 0)
        return;
    s_held = openPresence();
    if (s_held >= 0)
        setLock(s_held, F_RDLCK);
#endif
}

bool Workstations::othersPresent()
{
#ifndef Q_OS_WIN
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
#else
    return false;
#endif
}

void Workstations::resetForTests()
{
#ifndef Q_OS_WIN
    if (s_held >= 0)
        ::close(s_held);
#endif
    s_held = -1;
}
