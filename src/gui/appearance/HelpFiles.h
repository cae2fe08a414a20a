#pragma once

#include <QString>
#include <QStringList>

namespace vorteka::gui {

// Where the program's HTML help lives: installed beside the program under
// share/doc/vorteka/help, or (running from a build tree) the sources' docs/help.
// `programFolder` is the folder of the running program. With an English interface the English
// page in the help's en/ folder, when it is there. Empty when no index is found.
QString helpIndex(const QString &programFolder);
// The folders looked at, in order.
QStringList helpFolders(const QString &programFolder);

} // namespace vorteka::gui
