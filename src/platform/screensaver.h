#pragma once

#include "controller/services.h"

#include <QString>

namespace vorteka::platform {

// The screen-saver service: the desktop's org.freedesktop.ScreenSaver service over the session bus
// (or over the bus at `busAddress`, when given).
class DBusScreenSaverService : public vorteka::ScreenSaverService
{
public:
    explicit DBusScreenSaverService(const QString &busAddress = QString());
    ~DBusScreenSaverService() override;

    void FermaScreenSaver() override;
    // ScreenSaverAttivo: whether the screen saver runs; false when there is no service.
    bool ScreenSaverAttivo();

private:
    QString m_connectionName;
};

} // namespace vorteka::platform
