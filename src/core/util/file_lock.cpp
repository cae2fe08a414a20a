#include "util/file_lock.h"

#include "util/atomic_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorteka {

namespace {

struct Hold
{
    int fd = -1;
    int count = 0;
};

// The lock file that `fd` has open is the one `name` leads to now. The writer before us removes
// the lock file on its way out: a lock taken on a removed file keeps nobody out.
bool stillNamed(int fd, const QByteArray &name)
{
    struct stat held
    {
    };
    struct stat there
    {
    };
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &there) == 0 && held.st_dev == there.st_dev &&
           held.st_ino == there.st_ino;
}

// Holds of this process, by lock file: flock belongs to an open file, so a second open of the same
// lock file here would wait for ourselves.
QMutex &holdsMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, Hold> &holds()
{
    static QHash<QString, Hold> table;
    return table;
}

QString resolveTarget(const QString &path)
{
    // Beside where the save lands: a link the atomic writer refuses is not followed here either.
    const QString target = saveTargetOf(path);
    return QDir::cleanPath(QFileInfo(target.isEmpty() ? path : target).absoluteFilePath());
}

} // namespace

QString writerLockPathFor(const QString &path)
{
    const QFileInfo target(resolveTarget(path));
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".lock");
}

FileWriteLock::FileWriteLock(const QString &path)
    : m_lockPath(path.isEmpty() ? QString() : writerLockPathFor(path))
{}

FileWriteLock::~FileWriteLock()
{
    unlock();
}

FileWriteLock::Result FileWriteLock::lock(int waitMs)
{
    if (m_held)
        return Result::Locked;
    if (m_lockPath.isEmpty()) {
        m_error = QString::fromLocal8Bit(std::strerror(ENOENT));
        return Result::Unavailable;
    }
    QMutexLocker locker(&holdsMutex());
    Hold &hold = holds()[m_lockPath];
    if (hold.count > 0) {
        ++hold.count;
        m_held = true;
        return Result::Locked;
    }
    const QByteArray name = QFile::encodeName(m_lockPath);
    QElapsedTimer waited;
    waited.start();
    int fd = -1;
    while (fd < 0) {
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            holds().remove(m_lockPath);
            return Result::Unavailable;
        }
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                break;
            const int code = errno;
            if (code == EINTR)
                continue;
            if (code != EWOULDBLOCK) {
                // A file system without locks (some network shares): nothing to serialise with here.
                m_error = QString::fromLocal8Bit(std::strerror(code));
                ::close(fd);
                holds().remove(m_lockPath);
                return Result::Unavailable;
            }
            if (waited.elapsed() >= waitMs) {
                ::close(fd);
                holds().remove(m_lockPath);
                return Result::Busy;
            }
            // Irregular short naps, so that waiting writers do not wake in step.
            QThread::usleep(5000 + QRandomGenerator::global()->bounded(15000));
        }
        // The writer we waited for removed the file as it ended: the lock that counts is on the
        // file that is there now (or that we make), so it is taken again on that one.
        if (!stillNamed(fd, name)) {
            ::close(fd);
            fd = -1;
        }
    }
    hold.fd = fd;
    hold.count = 1;
    m_held = true;
    return Result::Locked;
}

void FileWriteLock::unlock()
{
    if (!m_held)
        return;
    m_held = false;
    QMutexLocker locker(&holdsMutex());
    auto it = holds().find(m_lockPath);
    if (it == holds().end())
        return;
    if (--it->count > 0)
        return;
    // The lock file goes with the last hold, removed while it is still held: a writer waiting on
    // it meanwhile finds, once it has the lock, that the name leads elsewhere, and takes it again
    // there. Only our own file is removed (the name may lead to another's if someone removed
    // ours by hand). Closing the only descriptor gives the lock back.
    const QByteArray name = QFile::encodeName(m_lockPath);
    if (stillNamed(it->fd, name))
        ::unlink(name.constData());
    ::close(it->fd);
    holds().erase(it);
}

} // namespace vorteka
