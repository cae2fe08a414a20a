/*
 * Reads a holiday list compiled into the program as a Qt resource and can copy it to a path where
 * nothing exists yet.
 */
#include "gui/calendar/HolidaySample.h"

#include "util/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Outside any namespace, as the resource's initialiser is.
static void initHolidayResources()
{
    Q_INIT_RESOURCE(gui_samples);
}

namespace vorteka::gui {

QByteArray holidaySample()
{
    initHolidayResources();
    QFile file(QStringLiteral(":/samples/Festivi.fst"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool installHolidaySample(const QString &path)
{
    // The folder is not created here: a missing one gives false, just as an empty path does.
    if (path.isEmpty() || QFileInfo::exists(path) || !QFileInfo(path).dir().exists())
        return false;
    const QByteArray sample = holidaySample();
    return !sample.isEmpty() && writeFileAtomically(path, sample);
}

} // namespace vorteka::gui
