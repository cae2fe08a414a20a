/*
 * Decides how the main program gets started: at once, after a login window, or not at all because
 * an instance is already up. avviaStarter takes the instance lock first and then lets the users
 * file choose the path. With users listed it returns ShowLogin with the lock still held, and a
 * StarterLogin built from that list turns the user's choice into arguments for launch. Both paths
 * end in startMain, which gives the lock up just before the start. The autostart switch is read
 * from the original arguments and removed before they are forwarded.
 */
#include "launcher/starter.h"

#include "launcher/usage.h"
#include "settings/settings_file.h"
#include "shared/user_session.h"
#include "util/atomic_file.h"
#include "util/ini_file.h"
#include "util/prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>
#include <utility>

namespace vorteka {

namespace {

const QString kCaption = QStringLiteral("Vorteka");

bool startMain(StarterServices &services, Prompter &prompter, const StarterPaths &paths,
               const QStringList &arguments, int delaySeconds)
{
    // The wait runs with the instance lock still held, so a second starter launched in the
    // meantime stops at tryAcquireInstance instead of starting another main program.
    if (delaySeconds > 0)
        services.waitSeconds(delaySeconds);
    // Released just before the start, so the new main program never finds it held by us.
    services.releaseInstance();
    if (services.startProgram(paths.mainProgram, arguments))
        return true;
    // A start that fails silently would leave the user with nothing and no reason.
    prompter.error(QCoreApplication::translate("Starter", kStarterAvvioFallito) + paths.mainProgram,
                   kCaption);
    // The lock stays released after a failed start; nothing here takes it again.
    return false;
}

bool startedAtLogin(const QStringList &arguments)
{
    return arguments.contains(QLatin1String(kAutostartSwitch));
}

QStringList withoutAutostartSwitch(QStringList arguments)
{
    arguments.removeAll(QLatin1String(kAutostartSwitch));
    return arguments;
}

// The start delay lets the desktop settle at login; a user who starts the program by hand
// does not wait.
int startDelay(const QStringList &arguments, const QString &settingsFile)
{
    // Needs the arguments as they came: once withoutAutostartSwitch has run, a login start looks
    // like one by hand and the delay is 0.
    return startedAtLogin(arguments) ? leggiRitardoAvvio(settingsFile) : 0;
}

} // namespace

StarterPaths starterPaths(const QString &baseFolder, const QString &mainProgram)
{
    QString base = baseFolder;
    // Later code appends names straight to the base folder, so the slash is added once here:
    // "data" gives "data/VortEKA.ini", and so does "data/".
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return {base, base + QString::fromLatin1(UsersFileName), base + QStringLiteral("VortEKA.ini"),
            mainProgram};
}

QStringList forwardedArguments(const QStringList &arguments)
{
    // Count after removing the autostart switch: "--autostart /p" would pass as two arguments, but
    // without the switch one is left and nothing is forwarded.
    return arguments.size() >= 2 ? arguments : QStringList();
}

StarterOutcome avviaStarter(StarterServices &services, Prompter &prompter, const StarterPaths &paths,
                            const QStringList &arguments, QList<UserAccount> *users)
{
    // The lock comes before any look at the files, so a starter that finds it taken neither
    // deletes the users file nor starts a program. The notice appears only when no main program
    // answered sendShow; otherwise its window is the answer.
    if (!services.tryAcquireInstance()) {
        if (services.sendShow() == 0)
            prompter.inform(QCoreApplication::translate("Starter", kStarterGiaInEsecuzione), kCaption);
        return StarterOutcome::AlreadyRunning;
    }
    if (!QFileInfo::exists(paths.usersFile)) {
        startMain(services, prompter, paths, forwardedArguments(withoutAutostartSwitch(arguments)),
                  startDelay(arguments, paths.settingsFile));
        // Started is returned whatever startMain gives, because a failure has already been shown
        // to the user there.
        return StarterOutcome::Started;
    }
    QList<UserAccount> listed;
    const bool readable = readUsers(paths.usersFile, &listed);
    // An unreadable file that yielded no user comes here too: the main program starts all the
    // same, and only the removal depends on readable.
    if (listed.isEmpty()) {
        // A file that lists nobody is dropped; one we could not read is left for the
        // administrator to mend, not deleted.
        if (readable)
            QFile::remove(paths.usersFile);
        startMain(services, prompter, paths, {}, 0);
        return StarterOutcome::Started;
    }
    // The login window reads StartDelay now and tells when the settings file is unreadable.
    if (QFileInfo::exists(paths.settingsFile) && !IniFile().load(paths.settingsFile))
        prompter.error(QCoreApplication::translate("Starter", "Non è possibile leggere il file\n\n%1")
                           .arg(paths.settingsFile),
                       kCaption);
    // The list is moved out only on this path; with the other outcomes *users is left untouched.
    if (users)
        *users = std::move(listed);
    return StarterOutcome::ShowLogin;
}

// `arguments` is copied, not moved, into withoutAutostartSwitch, since m_atLogin still has to find
// the switch in it.
StarterLogin::StarterLogin(QList<UserAccount> users, StarterServices &services, Prompter &prompter,
                           StarterPaths paths, QStringList arguments)
    : m_users(std::move(users))
    , m_services(services)
    , m_prompter(prompter)
    , m_paths(std::move(paths))
    , m_arguments(withoutAutostartSwitch(arguments))
    , m_atLogin(startedAtLogin(arguments))
{}

QStringList StarterLogin::names() const
{
    QStringList out;
    for (const UserAccount &u : m_users)
        out << u.name;
    return out;
}

int StarterLogin::indexOf(const QString &name) const
{
    // The comparison is case-sensitive, and with duplicate names the first entry wins.
    for (qsizetype i = 0; i < m_users.size(); ++i)
        if (m_users[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool StarterLogin::isProtected(int index) const
{
    // Tolerates an index out of range, such as the -1 of a list with no selection, and treats it
    // as not protected.
    return index >= 0 && index < m_users.size() && m_users[index].isProtected;
}

// Checks run from the typed text to the disk: name given, name listed, password right, name usable
// as a folder, folders created. Each failure reports one message and returns a Choice with
// accepted false, so no folder is made before the password has matched.
StarterLogin::Choice StarterLogin::conferma(const QString &typedName, const QString &password)
{
    if (typedName.isEmpty()) {
        m_prompter.error(QCoreApplication::translate("Starter", kStarterNomeVuoto), kCaption);
        return {};
    }
    const int index = indexOf(typedName);
    if (index < 0) {
        m_prompter.error(QCoreApplication::translate("Starter", kStarterUtenteSconosciuto), kCaption);
        return {};
    }
    const UserAccount &user = m_users[index];
    if (!verifyPassword(user.storedPassword, password, user.isProtected)) {
        m_prompter.error(QCoreApplication::translate("Starter", kStarterPasswordErrata), kCaption);
        return {};
    }
    // The name becomes a folder: a name from a hand-edited file must not reach outside
    // CartellaBase.
    if (!isValidUserName(user.name)) {
        m_prompter.error(QCoreApplication::translate("Starter", kStarterNomeNonValido), kCaption);
        return {};
    }
    if (!createPrivateFolders(m_paths.baseFolder + user.name)) {
        m_prompter.error(QCoreApplication::translate("Starter", "Non è possibile creare la cartella\n\n%1")
                             .arg(m_paths.baseFolder + user.name),
                         kCaption);
        return {};
    }
    return {true, starterArguments(user.name, user.name, user.isProtected, forwardedArguments(m_arguments))};
}

StarterLogin::Choice StarterLogin::avviaNormalmente(int selectedIndex) const
{
    return {true, starterArguments({}, {}, isProtected(selectedIndex), forwardedArguments(m_arguments))};
}

bool StarterLogin::launch(const QStringList &arguments)
{
    // Releases the lock held since avviaStarter. The delay is read from the settings file at this
    // point, so it counts from the user's choice and not from the opening of the login window.
    return startMain(m_services, m_prompter, m_paths, arguments,
                     m_atLogin ? leggiRitardoAvvio(m_paths.settingsFile) : 0);
}

} // namespace vorteka
