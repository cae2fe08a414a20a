#include "gui/appearance/HelpFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace vorteka::gui {

QStringList helpFolders(const QString &programFolder)
{
    const QDir dir(programFolder);
    QStringList folders{dir.absoluteFilePath(QStringLiteral("../share/doc/vorteka/help")),
                        QStringLiteral("/usr/share/doc/vorteka/help"),
                        QStringLiteral("/usr/local/share/doc/vorteka/help")};
    // A build tree sits a few levels below the sources.
    QString up = QStringLiteral("..");
    for (int level = 0; level < 4; ++level) {
        folders << dir.absoluteFilePath(up + QStringLiteral("/docs/help"));
        up += QStringLiteral("/..");
    }
    for (QString &f : folders)
        f = QDir::cleanPath(f);
    return folders;
}

QString helpIndex(const QString &programFolder)
{
    // The program sets the default locale to the interface's language at start.
    const bool english = QLocale().language() == QLocale::English;
    for (const QString &folder : helpFolders(programFolder)) {
        const QString translated = folder + QStringLiteral("/en/index.html");
        if (english && QFileInfo(translated).isFile())
            return translated;
        // A help without the English page still helps in Italian.
        const QString index = folder + QStringLiteral("/index.html");
        if (QFileInfo(index).isFile())
            return index;
    }
    return QString();
}

} // namespace vorteka::gui
