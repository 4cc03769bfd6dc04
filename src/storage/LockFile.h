#pragma once

#include "storage/FileIo.h"

#include <QString>

// The writers' lock of an archive on a folder whose byte-range locks may not
// reach the other workstations (sshfs, NFS without the lock service, SMB
// mounted without them): a small file beside the archive (its name +
// "-lock"), created only when there is none, and removed when the write is
// over, as office suites guard a shared document. It holds who took it:
// the host, the process, the user and the time.
//
// A lock file left behind by a program that ended in the middle of a write
// is taken over once it is older than a bound: at once past a few seconds
// when its process is gone from this host, and after a minute, with a
// warning, when it comes from another host, whose processes cannot be seen
// from here.
class LockFile final
{
public:
    explicit LockFile(const QString& archivePath);
    ~LockFile();
    Q_DISABLE_COPY_MOVE(LockFile)

    static QString pathFor(const QString& archivePath);

    // Who holds a lock file, from its four lines.
    struct Owner
    {
        QString host;
        qint64 pid = 0;
        qint64 takenMs = 0;
    };
    // The lines naming this program, as of now.
    static QByteArray ownerLines();
    // False when the lines do not read (a file cut short while written).
    static bool parseOwner(const QByteArray& lines, Owner* owner);
    // Whether the owner's process may still run: one of another host, whose
    // processes cannot be seen from here, may.
    static bool mayRun(const Owner& owner);

    // Waits up to timeoutMs for the holder to let go.
    FileIo::Lock take(int timeoutMs);
    // What taking the lock said about another host's lock file taken over;
    // empty otherwise.
    const QString& warning() const { return m_warning; }

    // A lock file is stale this long after it was taken, when its process
    // is gone from this host, or when it comes from another host.
    static constexpr qint64 SameHostStaleMs = 3000;
    static constexpr qint64 OtherHostStaleMs = 60000;

private:
    enum class Holder { Alive, Stale, Gone };
    Holder judge(QByteArray* content);
    bool takeOver(const QByteArray& content);

    QString m_path;
    QByteArray m_mine;
    bool m_held = false;
    QString m_warning;
};
