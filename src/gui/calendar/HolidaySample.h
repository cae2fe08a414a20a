#pragma once

#include <QByteArray>
#include <QString>

namespace vorteka::gui {

// The Italian holidays shipped with the program, in the holiday file format.
QByteArray holidaySample();
// Gives a user who has no holiday file the shipped list, so the calendar knows the national
// holidays from the first start. An existing file, even an empty one, is the user's and is left
// alone. True when the sample was written.
bool installHolidaySample(const QString &path);

} // namespace vorteka::gui
