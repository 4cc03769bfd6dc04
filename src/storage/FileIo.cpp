#include "storage/FileIo.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#endif

namespace {
// The writers' lock covers one byte far beyond any real end of file, so it
// never covers data that readers read, and it never moves as the file grows.
constexpr qint64 kLockOffset = Q_INT64_C(0x7FFFFFFF00000000);
// A lock held by another workstation is tried again this often until the
// wait's bound: a wait in the kernel could not be bounded without a timer
// signal, a process-wide side effect.
constexpr int kLockPollMs = 2;

FileIo::WriteCalls& writeCalls()
{
    static FileIo::WriteCalls calls = FileIo::systemWriteCalls();
    return calls;
}

// The simulated workstation of setSimulatedShareForTests: the size of each
// open file as this process sees it.
struct Simulation
{
    bool on = false;
    QHash<FileIo::Handle, qint64> sizes;
};
Simulation& simulation()
{
    static Simulation state;
    return state;
}

// What the file system says, bypassing the simulation.
qint64 systemSize(FileIo::Handle handle);

FileIo::Handle opened(FileIo::Handle handle)
{
    if (simulation().on && handle != FileIo::InvalidHandle)
        simulation().sizes.insert(handle, systemSize(handle));
    return handle;
}

// Looked up by the screens and by the start-of-day backup's thread at once.
QMutex s_knownFoldersMutex;
QHash<QString, FileIo::Folder>& knownFolders()
{
    static QHash<QString, FileIo::Folder> folders;
    return folders;
}

// The folder's file system as the system describes it.
FileIo::Folder describe(const QString& folder);
} // namespace

bool FileIo::writeAt(Handle handle, qint64 offset, const char* data, qint64 size)
{
    // On the way to the server.
    if (simulation().on)
        QThread::usleep(500);
    qint64 done = 0;
    while (done < size) {
        const qint64 n = writeCalls().write(handle, offset + done, data + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    if (simulation().on && simulation().sizes.contains(handle))
        simulation().sizes[handle] = qMax(simulation().sizes.value(handle), offset + size);
    return true;
}

qint64 FileIo::size(Handle handle)
{
    if (simulation().on && simulation().sizes.contains(handle))
        return simulation().sizes.value(handle);
    return systemSize(handle);
}

FileIo::Folder FileIo::folderOf(const QString& path)
{
    if (simulation().on)
        return {QStringLiteral("simulated share"), false, false};
    const QString folder = QFileInfo(path).absolutePath();
    const QMutexLocker locker(&s_knownFoldersMutex);
    auto known = knownFolders().constFind(folder);
    if (known == knownFolders().constEnd())
        known = knownFolders().insert(folder, describe(folder));
    return *known;
}

void FileIo::setSimulatedShareForTests(bool on)
{
    simulation() = {};
    simulation().on = on;
}

bool FileIo::flush(Handle handle)
{
    return writeCalls().flush(handle);
}

void FileIo::setWriteCallsForTests(const WriteCalls& calls)
{
    writeCalls() = calls;
}

void FileIo::resetForTests()
{
    writeCalls() = systemWriteCalls();
    simulation() = {};
    const QMutexLocker locker(&s_knownFoldersMutex);
    knownFolders().clear();
}

#ifndef Q_OS_WIN

namespace {
QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : path.left(qMax<qsizetype>(slash, 1));
}

int openNative(const QString& path, int flags)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0666);
}

void setError(QString* error)
{
    if (error)
        *error = FileIo::lastError();
}

// Opens a file for reading only. A folder opens that way too, but is no file.
int openReadOnly(const QString& path)
{
    const int fd = openNative(path, O_RDONLY);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

struct flock sentinel(short type)
{
    struct flock lock
    {
    };
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = off_t(kLockOffset);
    lock.l_len = 1;
    return lock;
}

#ifdef F_OFD_SETLK
// Open-file-description locks belong to this open file, not to the process,
// so another close of the same file elsewhere in the process keeps them.
constexpr int kTryLock = F_OFD_SETLK;
#else
constexpr int kTryLock = F_SETLK;
#endif

bool busy(int error)
{
    return error == EAGAIN || error == EACCES;
}

FileIo::Lock failedLock(int error)
{
    return (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS) ? FileIo::Lock::Unsupported
                                                                       : FileIo::Lock::Failed;
}

FileIo::Lock pollLock(int fd, int tryCommand, struct flock lock, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (::fcntl(fd, tryCommand, &lock) != 0) {
        if (!busy(errno) && errno != EINTR)
            return failedLock(errno);
        if (deadline.hasExpired())
            return FileIo::Lock::TimedOut;
        QThread::msleep(kLockPollMs);
    }
    return FileIo::Lock::Taken;
}

} // namespace

FileIo::Handle FileIo::openOrCreate(const QString& path, QString* error)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = openNative(path, O_RDWR);
        if (fd >= 0)
            return opened(fd);
        if (errno != ENOENT)
            break;
        fd = openNative(path, O_RDWR | O_CREAT | O_EXCL);
        if (fd >= 0) {
            if (flushFolderOf(path))
                return opened(fd);
            setError(error);
            ::close(fd);
            return InvalidHandle;
        }
        if (errno != EEXIST)
            break;
        // Another workstation created it in between: open that one.
    }
    setError(error);
    return InvalidHandle;
}

FileIo::Handle FileIo::openForReading(const QString& path, QString* error)
{
    const int fd = openReadOnly(path);
    if (fd >= 0)
        return opened(fd);
    if (errno != ENOENT) {
        setError(error);
        return InvalidHandle;
    }
    QString createError;
    const Handle created = openOrCreate(path, &createError);
    const int reason = errno;
    // A folder this user may only read: there is nothing in it to read.
    if (created == InvalidHandle && (reason == EACCES || reason == EROFS || reason == EPERM) && !exists(path))
        return InvalidHandle;
    if (error)
        *error = createError;
    return created;
}

FileIo::Handle FileIo::openExisting(const QString& path, QString* error)
{
    const int fd = openReadOnly(path);
    if (fd < 0 && errno != ENOENT)
        setError(error);
    return fd < 0 ? InvalidHandle : opened(fd);
}

FileIo::Handle FileIo::createNew(const QString& path, bool* existed)
{
    *existed = false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = openNative(path, O_RDWR | O_CREAT | O_EXCL);
        if (fd >= 0)
            return opened(fd);
        const int reason = errno;
        if (reason == EEXIST) {
            *existed = true;
            return InvalidHandle;
        }
        // SFTP (sshfs) has no answer for a name that is already there: it
        // comes back as a refusal. Opening the name tells the two apart; a
        // name gone again meanwhile is tried once more.
        if (reason != EPERM && reason != EACCES && reason != EIO)
            break;
        const int there = openNative(path, O_RDONLY);
        if (there >= 0) {
            ::close(there);
            *existed = true;
            return InvalidHandle;
        }
        if (errno != ENOENT || attempt == 4) {
            errno = reason;
            break;
        }
    }
    return InvalidHandle;
}

FileIo::Handle FileIo::create(const QString& path, QString* error)
{
    const int fd = openNative(path, O_RDWR | O_CREAT | O_TRUNC);
    if (fd < 0)
        setError(error);
    return fd < 0 ? InvalidHandle : opened(fd);
}

void FileIo::close(Handle handle)
{
    if (handle == InvalidHandle)
        return;
    simulation().sizes.remove(handle);
    ::close(int(handle));
}

bool FileIo::exists(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

bool FileIo::remove(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

bool FileIo::replace(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

namespace {
qint64 systemSize(FileIo::Handle handle)
{
#ifdef AT_STATX_FORCE_SYNC
    // Network file systems keep a file's attributes for a while (sshfs and
    // NFS for seconds); forcing a fresh look asks the server. Local file
    // systems answer as for fstat.
    struct statx st;
    if (::statx(int(handle), "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &st) == 0)
        return qint64(st.stx_size);
#endif
    struct stat plain;
    return ::fstat(int(handle), &plain) == 0 ? qint64(plain.st_size) : -1;
}

// A mount point as /proc/self/mountinfo writes it, with its octal escapes.
QString unescaped(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            out += char(field.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            out += field.at(i);
        }
    }
    return QFile::decodeName(out);
}

// The type and the options of the mount that holds folder.
QPair<QString, QByteArray> mountOf(const QString& folder)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    const QString path = QDir(folder).canonicalPath();
    qsizetype longest = -1;
    QPair<QString, QByteArray> found;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 6 || dash < 6 || dash + 3 >= fields.size())
            continue;
        const QString point = unescaped(fields.at(4));
        const bool holds = path == point || point == QLatin1String("/") || path.startsWith(point + QLatin1Char('/'));
        if (holds && point.size() > longest) {
            longest = point.size();
            found = {QString::fromLatin1(fields.at(dash + 1)), fields.at(5) + ',' + fields.at(dash + 3)};
        }
    }
    return found;
}

bool hasOption(const QByteArray& options, const char* option)
{
    return options.split(',').contains(QByteArray(option));
}

FileIo::Folder describe(const QString& folder)
{
    struct statfs fs;
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return {QStringLiteral("unknown"), true, true};
    const auto [type, options] = mountOf(folder);
    switch (quint32(fs.f_type)) {
    case 0x6969: // NFS: locks go to the server unless the mount keeps them here.
        return {type, false,
                !hasOption(options, "nolock") && !hasOption(options, "local_lock=all") &&
                    !hasOption(options, "local_lock=posix")};
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2: byte-range locks go to the server unless "nobrl".
        return {type, false, !hasOption(options, "nobrl")};
    case 0x65735546: // FUSE (sshfs and the like): locks stay on this machine.
    case 0x73757245: // Coda
    case 0x5346414F: // AFS
    case 0x6B414653: // AFS
    case 0x00C36400: // Ceph
    case 0x01021997: // 9P
    case 0x0000564C: // NCP
    case 0x01161970: // GFS2
    case 0x7461636F: // OCFS2
        return {type, false, false};
    default:
        return {type, true, true};
    }
}
} // namespace

bool FileIo::stamp(Handle handle, Stamp* stamp)
{
    struct stat st;
    if (::fstat(int(handle), &st) != 0)
        return false;
    const auto ns = [](const struct timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    *stamp = {quint64(st.st_dev), quint64(st.st_ino), size(handle), ns(st.st_mtim), ns(st.st_ctim)};
    if (simulation().on) {
        // As sshfs shows a file: whole seconds, changed when modified.
        stamp->modifiedNs -= stamp->modifiedNs % 1000000000;
        stamp->changedNs = stamp->modifiedNs;
    }
    return true;
}

qint64 FileIo::readAt(Handle handle, qint64 offset, char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(int(handle), data + done, size_t(size - done), off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

bool FileIo::flushFolderOf(const QString& path)
{
    const int fd = openNative(parentOf(path), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool flushed = flush(fd);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return flushed;
}

bool FileIo::truncate(Handle handle, qint64 size)
{
    if (::ftruncate(int(handle), off_t(size)) != 0)
        return false;
    if (simulation().on && simulation().sizes.contains(handle))
        simulation().sizes[handle] = size;
    return true;
}

void FileIo::dropCached(Handle handle, qint64 offset, qint64 size)
{
    ::posix_fadvise(int(handle), off_t(offset), off_t(size), POSIX_FADV_DONTNEED);
}

FileIo::Lock FileIo::lockExclusive(Handle handle, int timeoutMs)
{
    if (simulation().on)
        return Lock::Taken; // seen by this workstation alone
    const int fd = int(handle);
    struct flock lock = sentinel(F_WRLCK);
    int tryCommand = kTryLock;
    if (::fcntl(fd, tryCommand, &lock) == 0)
        return Lock::Taken;
    if (errno == EINVAL && tryCommand != F_SETLK) {
        // A kernel without open-file-description locks: the process's own.
        tryCommand = F_SETLK;
        if (::fcntl(fd, tryCommand, &lock) == 0)
            return Lock::Taken;
    }
    if (!busy(errno))
        return failedLock(errno);
    return pollLock(fd, tryCommand, lock, timeoutMs);
}

void FileIo::unlock(Handle handle)
{
    struct flock lock = sentinel(F_UNLCK);
    if (::fcntl(int(handle), kTryLock, &lock) != 0 && errno == EINVAL)
        ::fcntl(int(handle), F_SETLK, &lock);
}

QString FileIo::lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

FileIo::WriteCalls FileIo::systemWriteCalls()
{
    return {
        [](Handle handle, qint64 offset, const char* data, qint64 size) -> qint64 {
            for (;;) {
                const ssize_t n = ::pwrite(int(handle), data, size_t(size), off_t(offset));
                if (n >= 0 || errno != EINTR)
                    return n;
            }
        },
        [](Handle handle) { return ::fsync(int(handle)) == 0; },
    };
}

FileIo::FolderFiles::FolderFiles(const QString& folder)
    : m_path(folder), m_local(folderOf(QDir(folder).filePath(QStringLiteral("."))).local)
{
    m_folder = openNative(folder, O_RDONLY | O_DIRECTORY);
}

FileIo::FolderFiles::~FolderFiles()
{
    if (m_folder != InvalidHandle)
        ::close(int(m_folder));
}

bool FileIo::FolderFiles::list(const std::function<void(const char* name)>& each, QString* error) const
{
    // An open description of its own, whose position the listing moves.
    const int fd = m_folder == InvalidHandle ? -1 : ::openat(int(m_folder), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        setError(error);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    int reason = 0;
    for (;;) {
        errno = 0;
        const dirent* const entry = ::readdir(dir);
        if (!entry) {
            reason = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            each(entry->d_name);
    }
    ::closedir(dir);
    errno = reason;
    if (reason != 0)
        setError(error);
    return reason == 0;
}

FileIo::FolderFiles::Read FileIo::FolderFiles::readWhole(const char* name, char* data, qint64 limit, qint64* size,
                                                         QString* error) const
{
    // Reading leaves the access time alone where the system lets it (the
    // user owns the file): for a read as short as these, keeping the access
    // time is a fifth of the cost (opening and reading the 100,000 files of
    // benchmark row takings/1M+100kx10 on one thread: 276 ms with it, 224
    // without). A file owned by someone else refuses the flag, and the files
    // of a shared folder are often so: the next ones are opened without it.
    const auto open = [&](int flags) {
        int fd;
        do
            fd = ::openat(int(m_folder), name, flags);
        while (fd < 0 && errno == EINTR);
        return fd;
    };
    int fd = -1;
    if (m_noAccessTime.load(std::memory_order_relaxed)) {
        fd = open(O_RDONLY | O_CLOEXEC | O_NOATIME);
        if (fd < 0 && errno == EPERM)
            m_noAccessTime.store(false, std::memory_order_relaxed);
    }
    if (fd < 0 && !m_noAccessTime.load(std::memory_order_relaxed))
        fd = open(O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Read::Missing;
        setError(error);
        return Read::Failed;
    }
    qint64 done = 0;
    int reason = 0;
    while (done <= limit) {
        const ssize_t n = ::read(fd, data + done, size_t(limit + 1 - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            reason = n < 0 ? errno : 0;
            break;
        }
        done += n;
        if (m_local)
            break;
    }
    ::close(fd);
    *size = done;
    if (reason != 0) {
        errno = reason;
        setError(error);
        return Read::Failed;
    }
    return done > limit ? Read::TooLarge : Read::Whole;
}

#else // Q_OS_WIN

namespace {
HANDLE native(FileIo::Handle handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

FileIo::Handle openNative(const QString& path, DWORD disposition, QString* error,
                          DWORD access = GENERIC_READ | GENERIC_WRITE)
{
    const HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), access,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (error && code != ERROR_FILE_NOT_FOUND)
            *error = FileIo::lastError();
        SetLastError(code);
        return FileIo::InvalidHandle;
    }
    return opened(reinterpret_cast<FileIo::Handle>(h));
}

qint64 systemSize(FileIo::Handle handle)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(native(handle), &size))
        return -1;
    return size.QuadPart;
}

FileIo::Folder describe(const QString& folder)
{
    const QString root = QDir::toNativeSeparators(QDir(folder).absolutePath().left(3));
    wchar_t name[MAX_PATH + 1] = {};
    GetVolumeInformationW(reinterpret_cast<const wchar_t*>(root.utf16()), nullptr, 0, nullptr, nullptr, nullptr, name,
                          MAX_PATH + 1);
    const QString type = QString::fromWCharArray(name);
    // A network drive's locks cannot be proven to reach the other machines
    // from here; its times are the server's, cached.
    if (GetDriveTypeW(reinterpret_cast<const wchar_t*>(root.utf16())) == DRIVE_REMOTE ||
        folder.startsWith(QLatin1String("//")))
        return {type, false, false};
    return {type, true, true};
}

OVERLAPPED at(qint64 offset)
{
    OVERLAPPED ov{};
    ov.Offset = DWORD(offset & 0xFFFFFFFF);
    ov.OffsetHigh = DWORD(quint64(offset) >> 32);
    return ov;
}
} // namespace

FileIo::Handle FileIo::openOrCreate(const QString& path, QString* error)
{
    Handle h = openNative(path, OPEN_EXISTING, error);
    if (h == InvalidHandle && GetLastError() == ERROR_FILE_NOT_FOUND)
        h = openNative(path, OPEN_ALWAYS, error);
    if (h == InvalidHandle && error && error->isEmpty())
        *error = lastError();
    return h;
}

FileIo::Handle FileIo::openForReading(const QString& path, QString* error)
{
    const Handle h = openNative(path, OPEN_EXISTING, error, GENERIC_READ);
    if (h != InvalidHandle || GetLastError() != ERROR_FILE_NOT_FOUND)
        return h;
    QString createError;
    const Handle created = openOrCreate(path, &createError);
    // A folder this user may only read: there is nothing in it to read.
    if (created == InvalidHandle && GetLastError() == ERROR_ACCESS_DENIED && !exists(path))
        return InvalidHandle;
    if (error)
        *error = createError;
    return created;
}

FileIo::Handle FileIo::openExisting(const QString& path, QString* error)
{
    return openNative(path, OPEN_EXISTING, error, GENERIC_READ);
}

FileIo::Handle FileIo::createNew(const QString& path, bool* existed)
{
    const Handle h = openNative(path, CREATE_NEW, nullptr);
    *existed = h == InvalidHandle && GetLastError() == ERROR_FILE_EXISTS;
    return h;
}

FileIo::Handle FileIo::create(const QString& path, QString* error)
{
    const Handle h = openNative(path, CREATE_ALWAYS, error);
    if (h == InvalidHandle && error && error->isEmpty())
        *error = lastError();
    return h;
}

void FileIo::close(Handle handle)
{
    if (handle == InvalidHandle)
        return;
    simulation().sizes.remove(handle);
    CloseHandle(native(handle));
}

bool FileIo::exists(const QString& path)
{
    return GetFileAttributesW(reinterpret_cast<const wchar_t*>(path.utf16())) != INVALID_FILE_ATTRIBUTES;
}

bool FileIo::remove(const QString& path)
{
    return DeleteFileW(reinterpret_cast<const wchar_t*>(path.utf16()));
}

bool FileIo::replace(const QString& from, const QString& to)
{
    return MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()), reinterpret_cast<const wchar_t*>(to.utf16()),
                       MOVEFILE_REPLACE_EXISTING);
}

bool FileIo::stamp(Handle handle, Stamp* stamp)
{
    BY_HANDLE_FILE_INFORMATION info;
    FILE_BASIC_INFO basic;
    if (!GetFileInformationByHandle(native(handle), &info) ||
        !GetFileInformationByHandleEx(native(handle), FileBasicInfo, &basic, sizeof basic))
        return false;
    // File times count 100 ns steps since 1601.
    const auto ns = [](qint64 ticks) { return (ticks - Q_INT64_C(116444736000000000)) * 100; };
    stamp->device = info.dwVolumeSerialNumber;
    stamp->file = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp->size = qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    stamp->modifiedNs = ns(basic.LastWriteTime.QuadPart);
    stamp->changedNs = ns(basic.ChangeTime.QuadPart);
    return true;
}

qint64 FileIo::readAt(Handle handle, qint64 offset, char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        OVERLAPPED ov = at(offset + done);
        DWORD n = 0;
        const DWORD chunk = DWORD(qMin<qint64>(size - done, 1 << 30));
        if (!ReadFile(native(handle), data + done, chunk, &n, &ov))
            return GetLastError() == ERROR_HANDLE_EOF ? done : -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

bool FileIo::flushFolderOf(const QString&)
{
    // NTFS makes the creation and removal of a file durable by itself.
    return true;
}

bool FileIo::truncate(Handle handle, qint64 size)
{
    LARGE_INTEGER pos;
    pos.QuadPart = size;
    if (!SetFilePointerEx(native(handle), pos, nullptr, FILE_BEGIN) || !SetEndOfFile(native(handle)))
        return false;
    if (simulation().on && simulation().sizes.contains(handle))
        simulation().sizes[handle] = size;
    return true;
}

void FileIo::dropCached(Handle, qint64, qint64)
{
    // Reads of a file opened on a network drive go to the server once its
    // writes are flushed.
}

FileIo::Lock FileIo::lockExclusive(Handle handle, int timeoutMs)
{
    if (simulation().on)
        return Lock::Taken; // seen by this workstation alone
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        OVERLAPPED ov = at(kLockOffset);
        if (LockFileEx(native(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov))
            return Lock::Taken;
        const DWORD code = GetLastError();
        if (code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION)
            return Lock::Unsupported;
        if (code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING)
            return Lock::Failed;
        if (deadline.hasExpired())
            return Lock::TimedOut;
        QThread::msleep(kLockPollMs);
    }
}

void FileIo::unlock(Handle handle)
{
    OVERLAPPED ov = at(kLockOffset);
    UnlockFileEx(native(handle), 0, 1, 0, &ov);
}

QString FileIo::lastError()
{
    return QString::number(GetLastError());
}

FileIo::WriteCalls FileIo::systemWriteCalls()
{
    return {
        [](Handle handle, qint64 offset, const char* data, qint64 size) -> qint64 {
            OVERLAPPED ov = at(offset);
            DWORD n = 0;
            const DWORD chunk = DWORD(qMin<qint64>(size, 1 << 30));
            return WriteFile(native(handle), data, chunk, &n, &ov) ? qint64(n) : -1;
        },
        [](Handle handle) { return bool(FlushFileBuffers(native(handle))); },
    };
}

FileIo::FolderFiles::FolderFiles(const QString& folder) : m_path(folder) {}

FileIo::FolderFiles::~FolderFiles() = default;

bool FileIo::FolderFiles::list(const std::function<void(const char* name)>& each, QString* error) const
{
    const QDir dir(m_path);
    if (!dir.exists()) {
        if (error)
            *error = QStringLiteral("the folder cannot be listed");
        return false;
    }
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        each(name.toUtf8().constData());
    return true;
}

FileIo::FolderFiles::Read FileIo::FolderFiles::readWhole(const char* name, char* data, qint64 limit, qint64* size,
                                                         QString* error) const
{
    QString openError;
    const Handle handle = openExisting(QDir(m_path).filePath(QString::fromUtf8(name)), &openError);
    if (handle == InvalidHandle) {
        if (openError.isEmpty())
            return Read::Missing;
        if (error)
            *error = openError;
        return Read::Failed;
    }
    *size = readAt(handle, 0, data, limit + 1);
    if (*size < 0 && error)
        *error = lastError();
    close(handle);
    return *size < 0 ? Read::Failed : *size > limit ? Read::TooLarge : Read::Whole;
}

#endif
