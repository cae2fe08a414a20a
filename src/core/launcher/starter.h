#pragma once

#include "shared/users.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vorteka {

class Prompter;

// Texts of the starter, in Italian; shown through QCoreApplication::translate("Starter", ...).
inline constexpr const char *kStarterGiaInEsecuzione = QT_TRANSLATE_NOOP(
    "Starter",
    "Vorteka è già in esecuzione!\n\nVicino all'orologio di sistema (normalmente in basso a destra) c'è "
    "un'icona\n\na forma di orologio. Cliccare 2 volte con il pulsante sinistro del mouse\n\nper "
    "visualizzare l'interfaccia del programma.");
inline constexpr const char *kStarterNomeVuoto =
    QT_TRANSLATE_NOOP("Starter", "Non è stato specificato un nome utente.");
inline constexpr const char *kStarterPasswordErrata =
    QT_TRANSLATE_NOOP("Starter", "La password specificata non è esatta.");
inline constexpr const char *kStarterUtenteSconosciuto =
    QT_TRANSLATE_NOOP("Starter", "L'utente specificato non è presente nell'elenco degli utenti.");
inline constexpr const char *kStarterNomeNonValido =
    QT_TRANSLATE_NOOP("Starter", "Il nome utente non può essere usato come nome di cartella.");
inline constexpr const char *kStarterAvvioFallito =
    QT_TRANSLATE_NOOP("Starter", "Impossibile avviare Vorteka:\n\n");

// What the starter needs from the system, so that its rules run in tests with a fake.
class StarterServices
{
public:
    virtual ~StarterServices() = default;
    // The instance lock "Vorteka", taken without waiting and held until released.
    virtual bool tryAcquireInstance() = 0;
    virtual void releaseInstance() = 0;
    // Sends ControlCommand::Mostra to every running main program; 0 when nobody answered.
    virtual int sendShow() = 0;
    virtual void waitSeconds(int seconds) = 0;
    // Starts the program detached with its arguments as a list (never through a shell).
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
};

// Where the starter looks: everything in CartellaBase; the main program beside the starter.
struct StarterPaths
{
    QString baseFolder;   // CartellaBase, with its final "/"
    QString usersFile;    // CartellaBase + "MemoUsers.ini"
    QString settingsFile; // CartellaBase + "VortEKA.ini" (only "StartDelay" is read)
    QString mainProgram;
};
StarterPaths starterPaths(const QString &baseFolder, const QString &mainProgram);

// The command-line arguments passed on to the main program: all of them when there are at least
// two, none otherwise.
QStringList forwardedArguments(const QStringList &arguments);

enum class StarterOutcome {
    AlreadyRunning, // the running main program was asked to show itself
    Started,        // the main program was started (or its start failed and was reported)
    ShowLogin,      // the users file lists users: the login window is needed
};

// The start of the starter, up to the login window. `arguments` without the program name; with
// kAutostartSwitch among them (the login autostart entry) the start waits StartDelay.
// With ShowLogin the instance lock is still held and *users holds the listed users.
StarterOutcome avviaStarter(StarterServices &services, Prompter &prompter, const StarterPaths &paths,
                            const QStringList &arguments, QList<UserAccount> *users);

// The login window's rules, without the window.
class StarterLogin
{
public:
    StarterLogin(QList<UserAccount> users, StarterServices &services, Prompter &prompter, StarterPaths paths,
                 QStringList arguments);

    const QList<UserAccount> &users() const { return m_users; }
    QStringList names() const;
    // Index of the entry with exactly this name; -1 when none.
    int indexOf(const QString &name) const;
    bool isProtected(int index) const;

    struct Choice
    {
        bool accepted = false;
        QStringList arguments; // for the main program
    };
    // btnConfermaClick: checks the typed name and password; when accepted the user's folder
    // exists and `arguments` are the main program's.
    Choice conferma(const QString &typedName, const QString &password);
    // btnSingoloUtenteClick: no folder, no name; /p when the selected entry is protected.
    Choice avviaNormalmente(int selectedIndex) const;
    // Waits StartDelay (only when started at login), releases the instance lock, starts the main
    // program. False (reported) when it could not be started.
    bool launch(const QStringList &arguments);

private:
    QList<UserAccount> m_users;
    StarterServices &m_services;
    Prompter &m_prompter;
    StarterPaths m_paths;
    QStringList m_arguments;
    bool m_atLogin = false;
};

} // namespace vorteka
