#include "storage/LockFile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QSysInfo>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

namespace {
// Each try asks the server on a network folder: not too often.
constexpr int kPollMs = 10;
constexpr qint64 kLongest = 1024;

qint64 processId()
{
#ifdef Q_OS_WIN
    return qint64(GetCurrentProcessId());
#else
    return qint64(::getpid());
#endif
}

bool running(qint64 pid)
{
#ifdef Q_OS_WIN
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool alive = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return alive;
#else
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
#endif
}

QString userName()
{
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

// The bytes of the file at path: a null array when there is none, an empty
// one when it cannot be read.
QByteArray contentOf(const QString& path, FileIo::Stamp* stamp = nullptr)
{
    QString error;
    const FileIo::Handle handle = FileIo::openExisting(path, &error);
    if (handle == FileIo::InvalidHandle)
        return error.isEmpty() ? QByteArray() : QByteArray("");
    QByteArray bytes(kLongest, Qt::Uninitialized);
    const qint64 read = FileIo::readAt(handle, 0, bytes.data(), bytes.size());
    if (stamp)
        FileIo::stamp(handle, stamp);
    FileIo::close(handle);
    bytes.truncate(qMax<qint64>(read, 0));
    return bytes;
}

} // namespace

LockFile::LockFile(const QString& archivePath) : m_path(pathFor(archivePath)), m_mine(ownerLines()) {}

LockFile::~LockFile()
{
    // Only while it is still this write's: one taken over as stale belongs
    // to its new holder.
    if (m_held && contentOf(m_path) == m_mine)
        FileIo::remove(m_path);
}

QString LockFile::pathFor(const QString& archivePath)
{
    return archivePath + QStringLiteral("-lock");
}

// The four lines: host, process, user, milliseconds since 1970.
QByteArray LockFile::ownerLines()
{
    return QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(processId()) + '\n' + userName().toUtf8() +
           '\n' + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '\n';
}

bool LockFile::parseOwner(const QByteArray& lines, Owner* owner)
{
    const QList<QByteArray> split = lines.split('\n');
    bool pidOk = false;
    bool timeOk = false;
    if (split.size() < 4)
        return false;
    owner->host = QString::fromUtf8(split.at(0));
    owner->pid = split.at(1).toLongLong(&pidOk);
    owner->takenMs = split.at(3).toLongLong(&timeOk);
    return pidOk && timeOk;
}

bool LockFile::mayRun(const Owner& owner)
{
    return owner.host != QSysInfo::machineHostName() || running(owner.pid);
}

FileIo::Lock LockFile::take(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        bool existed = false;
        const FileIo::Handle handle = FileIo::createNew(m_path, &existed);
        if (handle != FileIo::InvalidHandle) {
            const bool written = FileIo::writeAt(handle, 0, m_mine.constData(), m_mine.size()) && FileIo::flush(handle);
            FileIo::close(handle);
            if (!written) {
                FileIo::remove(m_path);
                return FileIo::Lock::Failed;
            }
            m_held = true;
            return FileIo::Lock::Taken;
        }
        if (!existed)
            return FileIo::Lock::Failed;
        QByteArray content;
        const Holder holder = judge(&content);
        // A lock file that is gone was still believed there by this machine:
        // looking at it has put that right, so the next try is at once.
        if (holder == Holder::Gone || (holder == Holder::Stale && takeOver(content)))
            continue;
        if (deadline.hasExpired())
            return FileIo::Lock::TimedOut;
        QThread::msleep(kPollMs);
    }
}

LockFile::Holder LockFile::judge(QByteArray* content)
{
    // Unknown times count as now.
    FileIo::Stamp stamp;
    stamp.modifiedNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
    *content = contentOf(m_path, &stamp);
    if (content->isNull())
        return Holder::Gone;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    Owner owner;
    if (!parseOwner(*content, &owner)) {
        // Cut short while it was written: only its age tells.
        return now - stamp.modifiedNs / 1000000 > OtherHostStaleMs ? Holder::Stale : Holder::Alive;
    }
    const qint64 age = now - owner.takenMs;
    if (owner.host == QSysInfo::machineHostName())
        return age > SameHostStaleMs && !mayRun(owner) ? Holder::Stale : Holder::Alive;
    if (age <= OtherHostStaleMs)
        return Holder::Alive;
    m_warning = QStringLiteral("%1 (%2)").arg(
        owner.host, QDateTime::fromMSecsSinceEpoch(owner.takenMs).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    return Holder::Stale;
}

bool LockFile::takeOver(const QByteArray& content)
{
    // Moved aside under a name of this process's own first, so that of two
    // workstations taking over the same lock file only one removes it; the
    // other finds nothing to move, or a newer lock file, which goes back.
    const QString aside = m_path + QStringLiteral(".%1.%2").arg(processId()).arg(QDateTime::currentMSecsSinceEpoch());
    if (!QFile::rename(m_path, aside))
        return false;
    if (contentOf(aside) != content) {
        if (!QFile::rename(aside, m_path))
            FileIo::remove(aside);
        m_warning.clear();
        return false;
    }
    FileIo::remove(aside);
    return true;
}
