#pragma once

#include <QString>

#include <memory>

namespace vorteka::platform {

// The single-instance lock of a program instance name ("Vorteka", or the /N name): a lock file
// in the per-user runtime folder, locked for as long as this object holds it. The kernel drops
// the lock when the process ends in any way, so a crash never leaves a copy locked out.
// The lock belongs to the open file, not to the process: a second object in the same process
// does not get it either, and started child programs never inherit it.
class InstanceLock
{
public:
    // `folder` empty: the per-user runtime folder.
    explicit InstanceLock(const QString &instanceName, const QString &folder = QString());
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Takes the lock without waiting. False when another holder has it, or on an error; then
    // errorString() tells which: empty means "held by another copy".
    bool tryAcquire();
    bool isAcquired() const { return m_fd >= 0; }
    void release();
    QString errorString() const { return m_error; }
    QString lockFilePath() const { return m_path; }

    // Whether some other holder has the lock, looked at without taking it (so a program starting
    // at the same moment never finds it taken by the one that only looks).
    static bool isHeldElsewhere(const QString &instanceName, const QString &folder = QString());

    // The lock file's name for an instance name. Every character but ASCII letters, digits, "_"
    // and "-" is percent-encoded, so no name can leave the folder ("/" and "." never survive)
    // and different names never share a file. Very long names end in a hash of the whole name.
    static QString lockFileName(const QString &instanceName);

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
};

// The single-instance check as the programs use it, so that their start-up can be tested with
// a fake: the main program and the starter take it, the control utility only looks.
class InstanceGuard
{
public:
    virtual ~InstanceGuard() = default;
    // Takes the instance lock of that name and holds it until release() or the end of the
    // guard. False when another copy holds it (or it cannot be taken at all).
    virtual bool tryAcquire(const QString &instanceName) = 0;
    // Why the last tryAcquire failed when it was not another copy (an unusable runtime folder,
    // say); empty when another copy holds the lock.
    virtual QString errorString() const { return QString(); }
    virtual void release() = 0;
    virtual bool isHeldElsewhere(const QString &instanceName) const = 0;
};

class LockFileInstanceGuard : public InstanceGuard
{
public:
    explicit LockFileInstanceGuard(const QString &folder = QString())
        : m_folder(folder)
    {}
    bool tryAcquire(const QString &instanceName) override;
    QString errorString() const override { return m_error; }
    void release() override { m_lock.reset(); }
    bool isHeldElsewhere(const QString &instanceName) const override
    {
        return InstanceLock::isHeldElsewhere(instanceName, m_folder);
    }

private:
    QString m_folder;
    QString m_error;
    std::unique_ptr<InstanceLock> m_lock;
};

} // namespace vorteka::platform
