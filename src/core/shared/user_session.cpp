/*
 * Turns command-line switches into a user session, builds the matching switches for starting the
 * program, and enforces protected mode. parseUserSwitches() reads what starterArguments() writes,
 * so the two must agree on letters and order. ProtectedMode copies the flag and label out of the
 * parsed session, and later changes to that session do not reach it.
 */
#include "shared/user_session.h"

#include "shared/users.h"
#include "util/prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vorteka {

namespace {

QString unquoted(QString value)
{
    // The size check keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

// Switches apply from left to right, and a later one overrides the label set before it. baseFolder
// must end with a separator, because names are appended to it directly: "/data/" with /dAnna gives
// "/data/Anna/" if that folder exists.
UserSession parseUserSwitches(const QStringList &arguments, const QString &baseFolder)
{
    UserSession session;
    session.baseFolder = baseFolder;
    session.userFolder = baseFolder;
    for (const QString &arg : arguments) {
        if (arg.size() < 2 || (arg[0] != QLatin1Char('/') && arg[0] != QLatin1Char('-')))
            continue;
        const QChar letter = arg[1].toUpper();
        if (letter == QLatin1Char('P')) {
            session.modalitaProtetta = true;
            // Appended to the label so far, so /p has to follow /d and /u, which replace the whole
            // label.
            session.userLabel += QCoreApplication::translate("UserSession", " - Modalità Protetta");
            continue;
        }
        if (arg.size() < 3)
            continue;
        const QString value = unquoted(arg.mid(2));
        if (letter == QLatin1Char('U')) {
            session.userLabel = value;
        } else if (letter == QLatin1Char('D')) {
            session.userLabel = value;
            // Only a folder directly inside the base folder: a path or ".." would put one user's
            // data anywhere on the disk.
            const QString folder = baseFolder + value;
            // On a refused name or a missing folder the session falls back to the base folder, but
            // keeps the label.
            session.userFolder =
                isValidUserName(value) && QFileInfo(folder).isDir() ? folder + QLatin1Char('/') : baseFolder;
        }
    }
    return session;
}

// /d comes before /u so that the user name, when given, replaces the folder name as label.
QStringList starterArguments(const QString &folderName, const QString &userName, bool protectedAccount,
                             const QStringList &forwarded)
{
    QStringList args;
    if (!folderName.isEmpty())
        args << QStringLiteral("/d") + folderName;
    if (!userName.isEmpty())
        args << QStringLiteral("/u") + userName;
    if (protectedAccount)
        args << QStringLiteral("/p");
    // A single forwarded argument is dropped.
    if (forwarded.size() >= 2)
        args << forwarded;
    return args;
}

const QStringList &protectedModeDisabledActions()
{
    static const QStringList actions{
        QStringLiteral("ActAggiungiOrario"),     QStringLiteral("ActUscita"),
        QStringLiteral("ActNuovoPostIT"),        QStringLiteral("ActAzzeraMemo"),
        QStringLiteral("ActCaricaLista"),        QStringLiteral("ActCopiaMemo"),
        QStringLiteral("ActDeleteSelectedMemo"), QStringLiteral("ActModificaSelezionato")};
    return actions;
}

ProtectedMode::ProtectedMode(const UserSession &session, Prompter &prompter)
    : m_protected(session.modalitaProtetta)
    , m_userLabel(session.userLabel)
    , m_prompter(prompter)
{}

// The operation is ignored: protected mode refuses each one alike, showing the message before
// returning true.
bool ProtectedMode::refuse(ProtectedOperation)
{
    if (!m_protected)
        return false;
    accountProtetto();
    return true;
}

void ProtectedMode::accountProtetto()
{
    m_prompter.error(FixedProtectedMode::refusalText(m_userLabel));
}

bool disconnectAvailable(const QString &baseFolder)
{
    return QFileInfo::exists(baseFolder + QLatin1String(UsersFileName));
}

// Without a starter at that path nothing is asked and the answer is no.
bool askDisconnect(const QString &starterPath, const QString &userLabel, Prompter &prompter)
{
    if (!QFileInfo::exists(starterPath))
        return false;
    return prompter.question(
               QCoreApplication::translate("UserSession", "Si desidera disconnettere l'utente : %1 ?")
                   .arg(userLabel),
               PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes;
}

} // namespace vorteka
