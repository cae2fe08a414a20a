#pragma once

#include "memo/store_interfaces.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace vorteka {

class Prompter;

// Who is working and where, from the switches /D, /U and /P of the main program.
struct UserSession
{
    QString baseFolder; // CartellaBase, with its final separator
    QString userFolder; // CartellaUtente: CartellaBase + the /D name + "/", or CartellaBase
    QString userLabel = QCoreApplication::translate("UserSession", "Utente Standard"); // labUtente
    bool modalitaProtetta = false;

    // Multi-user mode: the user's folder is not the base folder (the data-file choice is locked).
    bool multiUser() const { return userFolder != baseFolder; }
};

// Reads /D, /U and /P (also written with "-", letter in either case, value glued to the letter,
// surrounding double quotes dropped) in their order; every other argument is left alone.
// /D names a folder inside CartellaBase: a value that is not one plain folder name, or whose
// folder does not exist, leaves the data in CartellaBase.
UserSession parseUserSwitches(const QStringList &arguments, const QString &baseFolder);

// The arguments the starter passes for a chosen user: /d"folder" /u"name" [/p], then the
// forwarded ones when there are at least two of them.
QStringList starterArguments(const QString &folderName, const QString &userName, bool protectedAccount,
                             const QStringList &forwarded);

// Actions that protected mode disables when the main window is created (ActRestore stays enabled).
const QStringList &protectedModeDisabledActions();

// Protected mode: refuses, with the AccountProtetto message, every operation that changes the list
// or stops the reminders.
class ProtectedMode : public ProtectedModeGuard
{
public:
    ProtectedMode(const UserSession &session, Prompter &prompter);
    bool protetto() const override { return m_protected; }
    bool refuse(ProtectedOperation operation) override;
    // The refusal: "L'account '<labUtente>' è in modalità protetta, ..." (error icon).
    void accountProtetto();

private:
    bool m_protected;
    QString m_userLabel;
    Prompter &m_prompter;
};

// "&Disconnetti" is available exactly when the users file exists in CartellaBase.
bool disconnectAvailable(const QString &baseFolder);
// ActDisconnettiUtente: nothing when the starter is missing; otherwise asks and returns true on
// Yes (the caller then quits without the exit question and opens the starter afterwards).
bool askDisconnect(const QString &starterPath, const QString &userLabel, Prompter &prompter);

} // namespace vorteka
