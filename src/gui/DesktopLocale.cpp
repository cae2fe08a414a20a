#include "gui/DesktopLocale.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vorteka::gui {

bool installQtTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // The interface is Italian whatever the session's language, so Qt's texts are too.
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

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

void prepareDesktopApplication()
{
    installQtTranslations();
    useDesktopFontFor(QStringLiteral("Arial"));
}

} // namespace vorteka::gui
