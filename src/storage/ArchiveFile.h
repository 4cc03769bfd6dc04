#pragma once

#include "storage/FileIo.h"
#include "storage/RecordFile.h"
#include "storage/RollbackJournal.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class LockFile;

// One archive open for one user action; closed, and so unlocked, when it goes.
// A reader opens it for reading only and never writes, not even to put back
// the record of a rewrite that was cut short: it reads around it, and leaves
// that to the next writer. A writer holds the writers' lock throughout: the
// byte-range lock, and beside it the lock file where the folder's byte-range
// locks may not reach the other workstations, taken before the archive is
// opened so that what the archive is opened to see is already settled.
class ArchiveFile final
{
public:
    enum class Use { Read, Write };

    ArchiveFile(const QString& path, int recordSize, Use use);
    ~ArchiveFile();
    Q_DISABLE_COPY_MOVE(ArchiveFile)

    // A reader of a folder it may not write finds no archive where there is
    // none: it reads as empty.
    bool isOpen() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    const QString& path() const { return m_path; }
    FileIo::Handle handle() const { return m_handle; }
    const FileIo::Folder& folder() const { return m_folder; }
    // The record a rewrite cut short replaced, which readers read instead.
    const std::optional<RollbackJournal::Entry>& pending() const { return m_pending; }

    // Whole records, or -1 when the size cannot be had.
    qint64 count() const;
    // The record at index as readers see it.
    bool readRecord(qint64 index, char* record) const;

    // For writers: appends after the last whole record, overwriting a
    // fragment, and returns the index, or the error.
    std::optional<qint64> append(const QByteArray& record, QString* error) const;
    // For writers: rewrites the record at index through the rollback journal.
    QString rewrite(qint64 index, const QByteArray& record) const;

    // How many writes this process has made: what was kept of an archive
    // before one of them may no longer hold, however coarse the times.
    static quint64 writes();
    // The text of a failed call, with the system's reason.
    static QString failure(const char* what);

    // How long a writer waits for the lock.
    static void setLockWait(int milliseconds);
    static void setNoticeHandler(const RecordFile::NoticeHandler& handler);
    static void resetForTests();

private:
    // Writes the record, flushes it and reads it back from the disk or the
    // server: a write that did not arrive whole is a failed write.
    struct Written
    {
        QString error;
        // The write went through, but what is there now is not this record.
        bool differs = false;
        bool ok() const { return error.isEmpty(); }
    };
    Written writeRecord(qint64 index, const QByteArray& record) const;
    void takeLockFile();

    QString m_path;
    int m_recordSize;
    FileIo::Folder m_folder;
    QString m_error;
    FileIo::Handle m_handle = FileIo::InvalidHandle;
    std::unique_ptr<LockFile> m_lockFile;
    std::optional<RollbackJournal::Entry> m_pending;
    bool m_written = false;
};
