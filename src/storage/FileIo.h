#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>

// The few platform calls the record files need: opening with the
// open-or-create rule, positioned reads and writes, flushing to the disk, and
// the exclusive lock that serialises the writers of a shared folder.
namespace FileIo {
using Handle = qintptr;
constexpr Handle InvalidHandle = -1;

// Opens the existing file for reading and writing, shared with other
// processes; creates it empty only when it does not exist. An existing file
// that cannot be opened is an error: it is never emptied or recreated.
Handle openOrCreate(const QString& path, QString* error);
// Opens the existing file for reading only, so that a folder or a file this
// user may not write can still be read. A missing file is created empty, as
// by openOrCreate; where the folder does not let it be created, the result is
// InvalidHandle with the error left empty: there is nothing to read.
Handle openForReading(const QString& path, QString* error);
// Opens an existing file for reading; InvalidHandle, with the error left
// empty, when there is no such file.
Handle openExisting(const QString& path, QString* error);
// Creates the file only when there is none; InvalidHandle, with existed
// set, when there is one.
Handle createNew(const QString& path, bool* existed);
// Creates the file, or empties the one there.
Handle create(const QString& path, QString* error);
void close(Handle handle);
bool exists(const QString& path);
bool remove(const QString& path);
// Puts the file at from in the place of the one at to, in one step: a reader
// of to finds either the old file or the new one whole.
bool replace(const QString& from, const QString& to);

// The size as the file system holds it now: on a network folder it asks the
// server instead of trusting attributes this machine keeps for a while.
qint64 size(Handle handle);
// Reads up to size bytes at offset; the number read, or -1.
qint64 readAt(Handle handle, qint64 offset, char* data, qint64 size);
// Writes all bytes at offset; false on any failure.
bool writeAt(Handle handle, qint64 offset, const char* data, qint64 size);
// A failed flush is a failed write: the data may not be on the disk.
bool flush(Handle handle);
// Makes the creation or removal of the file at path durable, by flushing
// the folder that holds it.
bool flushFolderOf(const QString& path);
bool truncate(Handle handle, qint64 size);
// Forgets what this machine keeps of the bytes, so that the next read of them
// asks the disk or the server: how a write is checked on a network folder.
void dropCached(Handle handle, qint64 offset, qint64 size);

// What tells one state of a file from another without reading it: which file
// it is, its size, and when its content and its metadata last changed
// (nanoseconds since 1970). Every write moves the times on, so equal stamps
// mean equal content, unless the file changed again within the file system's
// timestamp granularity of the time it shows.
struct Stamp
{
    quint64 device = 0;
    quint64 file = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    friend bool operator==(const Stamp& a, const Stamp& b)
    {
        return a.device == b.device && a.file == b.file && a.size == b.size && a.modifiedNs == b.modifiedNs &&
               a.changedNs == b.changedNs;
    }
    friend bool operator!=(const Stamp& a, const Stamp& b) { return !(a == b); }
};
// False when the system cannot tell.
bool stamp(Handle handle, Stamp* stamp);

// Where a folder lives, as far as the archives in it are concerned.
struct Folder
{
    // The file system's name, for the notes: "ext4", "nfs", "fuse.sshfs"...
    QString type;
    // A disk of this machine, whose times show every change. On network and
    // FUSE file systems times are kept in whole seconds and cached by each
    // workstation, so they cannot tell that a file changed.
    bool local = true;
    // Whether a byte-range lock taken here is seen by every other machine
    // that uses the folder. True on local disks, and on NFS and SMB mounts
    // whose options send locks to the server; elsewhere it cannot be proven.
    bool locksShared = true;
};
// What the folder holding path is. Found once per folder and remembered.
Folder folderOf(const QString& path);

// The files of one folder, read whole by their names in it: for reading many
// small files one after the other, each costs an open by its name alone (not
// a walk along the whole path), a read and a close.
class FolderFiles
{
public:
    explicit FolderFiles(const QString& folder);
    ~FolderFiles();
    FolderFiles(const FolderFiles&) = delete;
    FolderFiles& operator=(const FolderFiles&) = delete;

    // Hands over the name of every entry of the folder but "." and "..", in
    // no particular order; false, with error set, when it cannot be listed.
    bool list(const std::function<void(const char* name)>& each, QString* error) const;

    enum class Read { Whole, Missing, TooLarge, Failed };
    // Reads the file name whole into data, which has room for limit + 1
    // bytes so that a longer file shows; *size is what it holds. Failed
    // sets error. Safe to call from several threads at once.
    Read readWhole(const char* name, char* data, qint64 limit, qint64* size, QString* error) const;

private:
    QString m_path;
    Handle m_folder = InvalidHandle;
    // A local disk reads a file to its end at once: a read that stops short
    // has reached it.
    bool m_local = false;
#ifndef Q_OS_WIN
    // Files are opened without touching their access time until one refuses it.
    mutable std::atomic<bool> m_noAccessTime{true};
#endif
};

enum class Lock { Taken, TimedOut, Unsupported, Failed };
// The writers' exclusive lock, held until unlock or close: an open-file
// lock on one byte far beyond any real end of file, so readers never meet it.
// Waits up to timeoutMs for another holder to let go. Unsupported when the
// file system has no locks at all.
Lock lockExclusive(Handle handle, int timeoutMs);
void unlock(Handle handle);
QString lastError();

// The calls through which the files change. Tests replace them to fail the
// way a full or failing disk does (setting errno, or the last error on Windows).
struct WriteCalls
{
    // Writes up to size bytes at offset: the number written, or -1.
    std::function<qint64(Handle handle, qint64 offset, const char* data, qint64 size)> write;
    // Flushes a file, or a folder opened for flushing, to the disk.
    std::function<bool(Handle handle)> flush;
};
WriteCalls systemWriteCalls();
void setWriteCallsForTests(const WriteCalls& calls);

// Test seam: this process becomes one workstation on a shared network folder
// as sshfs shows it: its byte-range locks reach no other workstation, a
// file's size is the one seen when this process opened it (moved on by its
// own writes), every write takes half a millisecond to reach the server, and
// times come in whole seconds, the change time equal to the modification
// time. Two processes with it on are two workstations.
void setSimulatedShareForTests(bool on);
void resetForTests();
} // namespace FileIo
