#pragma once

#include <QString>

namespace vorteka::platform {

class ScreenSaver
{
public:
    virtual ~ScreenSaver() = default;
    // FermaScreenSaver: ends a running screen saver (as user activity would). Nothing when the
    // desktop has no screen-saver service.
    virtual void FermaScreenSaver() = 0;
    // ScreenSaverAttivo: whether the screen saver runs; false when there is no service.
    virtual bool ScreenSaverAttivo() = 0;
};

// The desktop's org.freedesktop.ScreenSaver service over the session bus (or over the bus at
// `busAddress`, when given).
class DBusScreenSaver : public ScreenSaver
{
public:
    explicit DBusScreenSaver(const QString &busAddress = QString());
    ~DBusScreenSaver() override;
    void FermaScreenSaver() override;
    bool ScreenSaverAttivo() override;

private:
    QString m_connectionName;
};

class FakeScreenSaver : public ScreenSaver
{
public:
    bool active = false;
    int stopRequests = 0;
    void FermaScreenSaver() override
    {
        ++stopRequests;
        active = false;
    }
    bool ScreenSaverAttivo() override { return active; }
};

} // namespace vorteka::platform
