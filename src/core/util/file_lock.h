#pragma once

#include <QString>

namespace vorteka {

// The companion file whose OS lock (flock) serialises the writers of a file on this machine:
// ".<name>.lock" beside the file (beside the target of a symbolic link).
QString writerLockPathFor(const QString &path);

// One writer at a time on a file, held from the read to the rename. The hold is counted per file
// within a process, so a save nested in a command that already holds the lock goes on at once,
// and the lock goes back to the system only when the outermost holder releases it. A process that
// dies (even by SIGKILL) loses its lock with it. The lock file lasts only as long as a hold: the
// last holder removes it while it still holds it, and a writer that was waiting on the removed
// file sees that the name no longer leads there and takes the lock again on the new one, so no
// hidden file is left beside each file ever saved (one a day beside daily backups).
class FileWriteLock
{
public:
    enum class Result {
        Locked,      // held now
        Busy,        // another process held it for the whole wait
        Unavailable, // no lock can be had here (folder not writable, file system without locks):
                     // the caller goes on without it, as before
    };

    explicit FileWriteLock(const QString &path);
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock &) = delete;
    FileWriteLock &operator=(const FileWriteLock &) = delete;

    // Waits up to `waitMs` for the lock. Taking it twice through one object counts once.
    Result lock(int waitMs);
    // Gives back this object's hold (nothing when it holds none).
    void unlock();
    bool held() const { return m_held; }
    // The system's reason when the lock was Unavailable.
    QString errorString() const { return m_error; }
    QString lockPath() const { return m_lockPath; }

private:
    QString m_lockPath;
    QString m_error;
    bool m_held = false;
};

} // namespace vorteka
