/*
 * Turns the command line into what the program starts with: an instance name, the startup options
 * and the set of file paths. No state is shared between the functions. Folders and file names are
 * joined by plain concatenation, so a folder passed to filePathsFor must already end with "/", as
 * the one cartellaBase returns does.
 */
#include "controller/startup_options.h"

#include "memo/data_file.h"
#include "util/atomic_file.h"

#include <QDir>

namespace vorteka {

namespace {

bool isSwitch(const QString &arg, QChar letter)
{
    return arg.size() >= 2 && (arg[0] == QLatin1Char('/') || arg[0] == QLatin1Char('-')) &&
           arg[1].toUpper() == letter;
}

QString unquoted(QString value)
{
    // A lone quote both starts and ends the text, so the size test keeps it from being stripped.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString nomeIstanza(const QStringList &arguments)
{
    QString name = QStringLiteral("Vorteka");
    for (const QString &arg : arguments) {
        if (arg.size() < 3 || !isSwitch(arg, QLatin1Char('N')))
            continue;
        const QString value = unquoted(arg.mid(2)).trimmed();
        // A blank value, such as /N" ", leaves the name found so far; otherwise the last /N wins.
        if (value.isEmpty())
            continue;
        name = value;
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
    }
    return name;
}

StartupOptions parseStartupOptions(const QStringList &arguments, const QString &baseFolder)
{
    StartupOptions options;
    options.session = parseUserSwitches(arguments, baseFolder);
    for (const QString &arg : arguments) {
        if (isSwitch(arg, QLatin1Char('A')) && arg.size() >= 3)
            options.extraMemoFile = unquoted(arg.mid(2));
        else if (isSwitch(arg, QLatin1Char('S')))
            options.replaceList = true;
    }
    return options;
}

FilePaths filePathsFor(const QString &baseFolder, const QString &userFolder, const QString &extraMemoFile)
{
    FilePaths p;
    p.settings = userFolder + QStringLiteral("VortEKA.ini");
    p.network = userFolder + QStringLiteral("VortekaNET.ini");
    p.dataFile = userFolder + QStringLiteral("Memo.dat");
    p.backup = replaceExtension(p.dataFile, QStringLiteral(".bck"));
    p.sounds = baseFolder + QStringLiteral("VortEKA.snd");
    p.programs = baseFolder + QStringLiteral("VortEKA.prg");
    p.categories = userFolder + QStringLiteral("Categorie.lst");
    p.holidays = baseFolder + QStringLiteral("Festivi.fst");
    p.users = baseFolder + QStringLiteral("MemoUsers.ini");
    p.extraMemo = extraMemoFile;
    return p;
}

QString cartellaBase(const QString &documentsFolder)
{
    QString folder = documentsFolder;
    // An empty folder gets no slash: "/" followed by "Vorteka/" would point at the root of the
    // file system instead of the current directory.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    folder += QStringLiteral("Vorteka/");
    createPrivateFolders(folder);
    return folder;
}

} // namespace vorteka
