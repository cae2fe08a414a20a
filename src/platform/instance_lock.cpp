/*
 * Turns an instance name into a lock file path and holds a kernel write lock on that file through
 * an open descriptor, m_fd, which doubles as the "held" state. Taking the lock opens or creates
 * the file and sets the lock without waiting; looking only queries it. The guard wraps one such
 * lock at a time and keeps the text of its last failure.
 */
#include "platform/instance_lock.h"

#include "platform/runtime_folder.h"
#include "platform/system_info.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vorteka::platform {

namespace {

QString folderOrRuntime(const QString &folder, QString *error)
{
    if (folder.isEmpty())
        return runtimeFolder(error);
    return folder;
}

struct flock wholeFileLock(short type)
{
    struct flock fl
    {
    };
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    // Length 0 reaches to the end of the file however long it is, so an empty file can be locked.
    fl.l_len = 0;
    fl.l_pid = 0; // required to be 0 for open-file-description locks
    return fl;
}

} // namespace

QString InstanceLock::lockFileName(const QString &instanceName)
{
    // The dot is left plain by default in percent-encoding and so has to be listed, as does "~":
    // "a.b" becomes "a%2Eb".
    QString stem = QString::fromLatin1(instanceName.toUtf8().toPercentEncoding(QByteArray(), "~."));
    constexpr int maxStem = 180; // well below NAME_MAX once prefix and hash are added
    if (stem.size() > maxStem) {
        const QByteArray hash =
            QCryptographicHash::hash(instanceName.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
        // 147 characters, a dash and 32 hash digits make exactly 180 again.
        stem = stem.left(maxStem - 33) + QLatin1Char('-') + QString::fromLatin1(hash);
    }
    return QStringLiteral("instance-") + stem + QStringLiteral(".lock");
}

InstanceLock::InstanceLock(const QString &instanceName, const QString &folder)
{
    const QString dir = folderOrRuntime(folder, &m_error);
    if (!dir.isEmpty())
        m_path = dir + QLatin1Char('/') + lockFileName(instanceName);
}

InstanceLock::~InstanceLock()
{
    release();
}

bool InstanceLock::tryAcquire()
{
    // Opening again would give a second open file that conflicts with the lock already held here.
    if (m_fd >= 0)
        return true;
    if (m_path.isEmpty())
        return false; // m_error tells why the folder is missing
    m_error.clear();
    const int fd =
        ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_error = m_path + QStringLiteral(": ") + lastSystemErrorText();
        return false;
    }
    struct flock fl = wholeFileLock(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
        // Saved first, because close() may change errno.
        const int err = errno;
        ::close(fd);
        if (err != EAGAIN && err != EACCES)
            m_error = m_path + QStringLiteral(": ") + systemErrorText(err);
        return false;
    }
    m_fd = fd;
    return true;
}

void InstanceLock::release()
{
    if (m_fd < 0)
        return;
    // The file stays: removing it could let two copies lock two different files of one name.
    ::close(m_fd);
    m_fd = -1;
}

bool InstanceLock::isHeldElsewhere(const QString &instanceName, const QString &folder)
{
    const QString dir = folderOrRuntime(folder, nullptr);
    if (dir.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(dir + QLatin1Char('/') + lockFileName(instanceName));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false; // never created: nobody ever held it
    struct flock fl = wholeFileLock(F_WRLCK);
    // The kernel overwrites fl with the lock in the way, or sets F_UNLCK when there is none. A
    // lock held by this same process counts as well.
    const bool held = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

bool LockFileInstanceGuard::tryAcquire(const QString &instanceName)
{
    auto lock = std::make_unique<InstanceLock>(instanceName, m_folder);
    // A failure leaves m_lock alone, so a lock taken earlier stays held.
    if (!lock->tryAcquire()) {
        m_error = lock->errorString();
        return false;
    }
    m_error.clear();
    m_lock = std::move(lock); // a lock held before under another name is let go
    return true;
}

} // namespace vorteka::platform
