#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <QtGlobal>
#include <optional>

namespace vorteka {

class Prompter;

inline constexpr const char *kUtilCaption = "Vorteka Util";
inline constexpr const char *kUtilInvioFallito =
    QT_TRANSLATE_NOOP("ControlUtility", "Problemi nell'Invio del Messaggio!");

// The four commands of the control utility.
enum class UtilCommand { Mostra, Nascondi, Termina, TerminaNoRestart };

// The switches in their order: an argument starting with "/" or "-" whose second character is
// v, c or x (either case); anything else is ignored. `arguments` without the program name.
QList<UtilCommand> parseUtilSwitches(const QStringList &arguments);

// What the utility needs from the system.
class UtilServices
{
public:
    virtual ~UtilServices() = default;
    // VortekaAttivo: the instance lock "Vorteka" is held by a running main program.
    virtual bool isRunning() = 0;
    // Sends the command to every running main program; 0 when nobody answered.
    virtual int send(UtilCommand command) = 0;
    // Removes the machine-wide autostart entry, when it can.
    virtual void removeMachineAutostart() = 0;
    virtual bool starterExists() = 0;
    virtual bool startStarter() = 0;
};

class ControlUtility
{
public:
    ControlUtility(UtilServices &services, Prompter &prompter);

    void mostra();
    void nascondi();
    void termina();
    void terminaNoRestart();
    void run(UtilCommand command);
    void run(const QList<UtilCommand> &commands);
    // btnEseguiVorteka.
    bool eseguiVorteka();

private:
    void sendChecked(UtilCommand command);

    UtilServices &m_services;
    Prompter &m_prompter;
};

// The position file: named like the utility, in the user's configuration folder.
QString utilPositionFile(const QString &configFolder);
// "Opzioni"/"Top" and "Left" when the file exists and "Status" is 0 (or missing); nothing when
// the window is to stay where the window system puts it. A file that cannot be read is an error.
struct UtilPosition
{
    std::optional<QPoint> topLeft;
    bool readError = false;
};
UtilPosition readUtilPosition(const QString &path);
bool writeUtilPosition(const QString &path, const QPoint &topLeft);

} // namespace vorteka
