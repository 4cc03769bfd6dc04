#include "storage/ArchiveFile.h"

#include "storage/LockFile.h"
#include "storage/RecordFile.h"

#include <atomic>

namespace {
int s_lockWaitMs = RecordFile::LockWaitMs;
// The start-of-day backup writes (a rollback) on a thread of its own.
std::atomic<quint64> s_writes{0};

const QString kLockTakenOver =
    QStringLiteral("L'archivio \"%1\" era bloccato da un salvataggio mai concluso della postazione %2: il "
                   "blocco è stato tolto. Controllare l'ultima scheda salvata da quella postazione.");
const QString kJournalKeptAside =
    QStringLiteral("Accanto all'archivio \"%1\" c'era la copia di una modifica interrotta che non corrisponde "
                   "più all'archivio (per esempio dopo il ripristino di una copia di sicurezza): l'archivio non è "
                   "stato toccato e la copia è stata conservata come \"%2\".");

void logNotice(const QString& text)
{
    qWarning("%s", qPrintable(text));
}

RecordFile::NoticeHandler& noticeHandler()
{
    static RecordFile::NoticeHandler handler = logNotice;
    return handler;
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString lockError(FileIo::Lock lock)
{
    switch (lock) {
    case FileIo::Lock::Taken:
        return {};
    case FileIo::Lock::Unsupported:
        return QStringLiteral("no locks on this file system");
    case FileIo::Lock::TimedOut:
        return QStringLiteral("locked by another workstation");
    case FileIo::Lock::Failed:
        break;
    }
    return ArchiveFile::failure("lock");
}
} // namespace

ArchiveFile::ArchiveFile(const QString& path, int recordSize, Use use)
    : m_path(path), m_recordSize(recordSize), m_folder(FileIo::folderOf(m_path))
{
    if (use == Use::Read) {
        m_handle = FileIo::openForReading(m_path, &m_error);
        if (m_handle != FileIo::InvalidHandle)
            m_pending = RollbackJournal::pending(m_handle, m_path, m_recordSize);
        return;
    }
    m_written = true;
    if (!m_folder.locksShared) {
        takeLockFile();
        if (!m_error.isEmpty())
            return;
    }
    m_handle = FileIo::openOrCreate(m_path, &m_error);
    if (m_handle == FileIo::InvalidHandle)
        return;
    const FileIo::Lock lock = FileIo::lockExclusive(m_handle, s_lockWaitMs);
    if (lock == FileIo::Lock::Unsupported && !m_lockFile)
        takeLockFile(); // a file system without byte-range locks
    else
        m_error = lockError(lock);
    if (!m_error.isEmpty())
        return;
    QString keptAside;
    m_error = RollbackJournal::recover(m_handle, m_path, m_recordSize, &keptAside);
    if (!keptAside.isEmpty())
        noticeHandler()(kJournalKeptAside.arg(fileNameOf(m_path), fileNameOf(keptAside)));
}

ArchiveFile::~ArchiveFile()
{
    FileIo::close(m_handle);
    m_lockFile.reset();
    if (m_written)
        ++s_writes;
}

void ArchiveFile::takeLockFile()
{
    m_lockFile = std::make_unique<LockFile>(m_path);
    m_error = lockError(m_lockFile->take(s_lockWaitMs));
    if (m_error.isEmpty() && !m_lockFile->warning().isEmpty())
        noticeHandler()(kLockTakenOver.arg(fileNameOf(m_path), m_lockFile->warning()));
}

qint64 ArchiveFile::count() const
{
    if (m_handle == FileIo::InvalidHandle)
        return 0;
    const qint64 size = FileIo::size(m_handle);
    return size < 0 ? -1 : size / m_recordSize;
}

bool ArchiveFile::readRecord(qint64 index, char* record) const
{
    if (m_pending && index == m_pending->index) {
        std::copy(m_pending->before.cbegin(), m_pending->before.cend(), record);
        return true;
    }
    return FileIo::readAt(m_handle, index * m_recordSize, record, m_recordSize) == m_recordSize;
}

ArchiveFile::Written ArchiveFile::writeRecord(qint64 index, const QByteArray& record) const
{
    const qint64 offset = index * m_recordSize;
    if (!FileIo::writeAt(m_handle, offset, record.constData(), m_recordSize) || !FileIo::flush(m_handle))
        return {failure("write")};
    if (!m_folder.local)
        FileIo::dropCached(m_handle, offset, m_recordSize);
    QByteArray back(m_recordSize, Qt::Uninitialized);
    if (FileIo::readAt(m_handle, offset, back.data(), m_recordSize) != m_recordSize)
        return {failure("read back")};
    if (back != record)
        return {QStringLiteral("the record read back differs from the one written"), true};
    return {};
}

std::optional<qint64> ArchiveFile::append(const QByteArray& record, QString* error) const
{
    // Counted under the lock, so two workstations never append at one place.
    const qint64 index = count();
    if (index < 0) {
        *error = failure("size");
        return std::nullopt;
    }
    const Written written = writeRecord(index, record);
    if (written.ok())
        return index;
    *error = written.error;
    const qint64 end = written.differs ? count() : index;
    if (end <= index + 1) {
        // Cut back to the last whole record: no fragment of this one stays,
        // and no record that did not arrive as it was written.
        if (FileIo::truncate(m_handle, index * m_recordSize))
            FileIo::flush(m_handle);
        return std::nullopt;
    }
    // Another program appended past the locks: what it wrote stays, and this
    // record is tried once more at the new end.
    if (writeRecord(end, record).ok()) {
        error->clear();
        return end;
    }
    const qint64 size = FileIo::size(m_handle);
    if (size % m_recordSize != 0 && FileIo::truncate(m_handle, size / m_recordSize * m_recordSize))
        FileIo::flush(m_handle);
    return std::nullopt;
}

QString ArchiveFile::rewrite(qint64 index, const QByteArray& record) const
{
    const qint64 size = FileIo::size(m_handle);
    if (size < 0)
        return failure("size");
    if (index < 0 || index >= size / m_recordSize)
        return QStringLiteral("write past the end");
    QByteArray old(m_recordSize, Qt::Uninitialized);
    if (!readRecord(index, old.data()))
        return failure("read");
    if (old == record)
        return FileIo::flush(m_handle) ? QString() : failure("flush");
    // The old record goes to the journal first, so that a rewrite cut short
    // anywhere leaves the old record or the new one, never a mixture.
    if (const QString error = RollbackJournal::write(m_path, {index, size, old, record}); !error.isEmpty())
        return error;
    QString error = writeRecord(index, record).error;
    if (error.isEmpty())
        error = RollbackJournal::discard(m_path);
    // A failed rewrite puts the old record back at once when the disk lets
    // it, while the journal still guards it; otherwise the journal stays, and
    // the next writer puts the old record back. Once the journal is gone the
    // new record is whole on the disk and stays.
    if (!error.isEmpty() && FileIo::exists(RollbackJournal::pathFor(m_path)) && writeRecord(index, old).ok())
        RollbackJournal::discard(m_path);
    return error;
}

quint64 ArchiveFile::writes()
{
    return s_writes;
}

QString ArchiveFile::failure(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), FileIo::lastError());
}

void ArchiveFile::setLockWait(int milliseconds)
{
    s_lockWaitMs = milliseconds;
}

void ArchiveFile::setNoticeHandler(const RecordFile::NoticeHandler& handler)
{
    noticeHandler() = handler;
}

void ArchiveFile::resetForTests()
{
    noticeHandler() = logNotice;
    // What was kept before goes.
    ++s_writes;
}
