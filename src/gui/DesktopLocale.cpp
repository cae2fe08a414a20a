#include "gui/DesktopLocale.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace vorteka::gui {

void useDesktopFontFor(const QString &family)
{
    // Not hasFamily(): that one answers yes for any name fontconfig maps to some other face.
    if (family.isEmpty() || QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return;
    // The face the desktop's font really resolves to, not an alias such as "Sans Serif".
    const QString desktop = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    if (!desktop.isEmpty() && desktop.compare(family, Qt::CaseInsensitive) != 0)
        QFont::insertSubstitution(family, desktop);
}

void prepareDesktopApplication(UiLanguage language)
{
    applyUiLanguage(language);
    useDesktopFontFor(QStringLiteral("Arial"));
}

} // namespace vorteka::gui
