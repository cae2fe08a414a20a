/*
 * Turns a start at log-in on or off by writing, deleting and reading small .desktop files, one in
 * the user's autostart folder and one in a machine-wide folder. A value name is checked and turned
 * into the two paths, and an empty path then stands for a refused name. Switching on writes the
 * user entry, while switching off deletes both files where it can and then looks at what is left
 * on disk. No state is kept between calls, so each answer reflects the environment and files of
 * that moment.
 */
#include "platform/autostart.h"

#include "util/atomic_file.h"
#include "util/product.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorteka::platform {

namespace {

// The name becomes a single path component: a slash could lead out of the autostart folder, and a
// NUL character cannot be part of a file name. "my.app" passes, "a/b" does not.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString configHome()
{
    // Relative values are invalid by the base-directory rules and are ignored.
    const QString value = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString machineConfigDir()
{
    const QStringList dirs =
        qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The first absolute entry wins: "rel::/opt/xdg" gives "/opt/xdg", since the empty part is
    // skipped and "rel" is relative.
    for (const QString &dir : dirs) {
        if (QDir::isAbsolutePath(dir))
            return QDir::cleanPath(dir);
    }
    return QStringLiteral("/etc/xdg");
}

QString entryFile(const QString &base, const QString &valueName)
{
    if (!isPlainName(valueName))
        return QString();
    return base + QStringLiteral("/autostart/") + valueName + QStringLiteral(".desktop");
}

// The escapes of a Desktop Entry string value.
QString escapeStringValue(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool writeEntry(const QString &file, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    // Written beside and renamed over, so a crash never leaves half an entry.
    return vorteka::writeFileAtomically(file, content);
}

// True means that the file is absent afterwards, so switching off twice succeeds both times.
bool removeIfPresent(const QString &file)
{
    return !QFileInfo::exists(file) || QFile::remove(file);
}

// Whether an entry file starts its program: present, and not hidden or switched off.
bool entryStarts(const QString &file)
{
    QFile in(file);
    if (file.isEmpty() || !in.open(QIODevice::ReadOnly))
        return false;
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QByteArray line = in.readLine().trimmed();
        if (line.startsWith('[')) {
            // Other groups may carry keys of the same names; leaving the main group clears the
            // flag, so their lines are skipped.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        // Split at the first '=', so a value may contain more of them. A line such as "#
        // Hidden=true" gives the key "# Hidden", which matches nothing.
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        if (key == "Hidden" && value == "true")
            return false;
        if (key == "X-GNOME-Autostart-enabled" && value == "false")
            return false;
    }
    // Neither key is required: an entry without them counts as starting its program.
    return true;
}

} // namespace

// Two layers of escaping apply, so a$b first becomes "a\$b" in quotes and then "a\\$b" in the
// file. A percent sign is only doubled, because the second layer leaves it alone.
QString desktopExecArgument(const QString &argument)
{
    // Inside double quotes, ", `, $ and \ take a backslash; % is doubled (field codes).
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // Then the value as a whole is escaped like any string value.
    return escapeStringValue(quoted);
}

QString XdgAutostartService::userEntryPath(const QString &valueName)
{
    return entryFile(configHome(), valueName);
}

QString XdgAutostartService::machineEntryPath(const QString &valueName)
{
    return entryFile(machineConfigDir(), valueName);
}

bool XdgAutostartService::ImpostaAvvioAutomatico(const QString &valueName, const QString &path, bool on)
{
    const QString userFile = userEntryPath(valueName);
    if (userFile.isEmpty())
        return false;
    if (on) {
        // Log-in starts it from another folder: a relative path would name nothing there.
        const QString program =
            path.isEmpty() ? QCoreApplication::applicationFilePath() : QFileInfo(path).absoluteFilePath();
        if (program.isEmpty())
            return false;
        // The switch follows the closing quote, so it reaches the program as an argument of its
        // own: "/opt/a b" --autostart.
        const QString content = QStringLiteral("[Desktop Entry]\nType=Application\nName=") +
                                escapeStringValue(vorteka::product::name()) + QStringLiteral("\nComment=") +
                                escapeStringValue(vorteka::product::description()) +
                                QStringLiteral("\nExec=") + desktopExecArgument(program) + QLatin1Char(' ') +
                                QLatin1String(kLoginStartSwitch) + QStringLiteral("\nTerminal=false\n");
        return writeEntry(userFile, content.toUtf8());
    }
    const bool userGone = removeIfPresent(userFile);
    removeMachineAutostart(valueName);
    // The file itself is examined instead of the removal's result, so an entry that stayed but is
    // already hidden needs no mask.
    if (entryStarts(machineEntryPath(valueName))) {
        // The machine-wide entry stays (not ours to remove): hide it for this user.
        const QString mask = QStringLiteral("[Desktop Entry]\nType=Application\nName=") +
                             escapeStringValue(vorteka::product::name()) + QStringLiteral("\nHidden=true\n");
        // This creates again the user file deleted just above, so success now depends on the write
        // and not on userGone.
        return writeEntry(userFile, mask.toUtf8());
    }
    return userGone;
}

bool XdgAutostartService::isAutostartEnabled(const QString &valueName) const
{
    const QString userFile = userEntryPath(valueName);
    if (userFile.isEmpty())
        return false;
    // An existing user entry decides alone, even when hidden; that is how the mask written on
    // switching off gives false here while the machine-wide entry remains.
    if (QFileInfo::exists(userFile))
        return entryStarts(userFile);
    return entryStarts(machineEntryPath(valueName));
}

bool XdgAutostartService::removeMachineAutostart(const QString &valueName)
{
    const QString file = machineEntryPath(valueName);
    return !file.isEmpty() && removeIfPresent(file);
}

} // namespace vorteka::platform
