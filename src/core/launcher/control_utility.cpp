/*
 * Turns command-line switches into commands for a running main program and keeps the utility's
 * window position in an ini file. Commands pass through ControlUtility::run to one method each,
 * and those reach the system only through UtilServices. The position functions stand apart and
 * share just the section name.
 */
#include "launcher/control_utility.h"

#include "util/ini_file.h"
#include "util/prompt.h"

#include <QFileInfo>

#include <QCoreApplication>
#include <algorithm>

namespace vorteka {

namespace {
const QString kSection = QStringLiteral("Opzioni");
}

QList<UtilCommand> parseUtilSwitches(const QStringList &arguments)
{
    QList<UtilCommand> out;
    for (const QString &a : arguments) {
        // A lone "/" or "-" has no second character to look at.
        if (a.size() < 2 || (a[0] != QLatin1Char('/') && a[0] != QLatin1Char('-')))
            continue;
        // Only the second character counts: "/visible" acts like "/v", while "--x" is ignored. No
        // switch yields Nascondi.
        switch (a[1].toLower().unicode()) {
        case 'v':
            out << UtilCommand::Mostra;
            break;
        case 'c':
            out << UtilCommand::Termina;
            break;
        case 'x':
            out << UtilCommand::TerminaNoRestart;
            break;
        default:
            break;
        }
    }
    return out;
}

ControlUtility::ControlUtility(UtilServices &services, Prompter &prompter)
    : m_services(services)
    , m_prompter(prompter)
{}

void ControlUtility::sendChecked(UtilCommand command)
{
    if (m_services.send(command) == 0)
        m_prompter.error(QCoreApplication::translate("ControlUtility", kUtilInvioFallito),
                         QString::fromUtf8(kUtilCaption));
}

void ControlUtility::mostra()
{
    sendChecked(UtilCommand::Mostra);
}

void ControlUtility::nascondi()
{
    sendChecked(UtilCommand::Nascondi);
}

void ControlUtility::termina()
{
    // Tested first so that ending a program that is not running does nothing, instead of showing
    // the error sendChecked gives when nobody answers.
    if (m_services.isRunning())
        sendChecked(UtilCommand::Termina);
}

void ControlUtility::terminaNoRestart()
{
    if (m_services.isRunning())
        sendChecked(UtilCommand::TerminaNoRestart);
    // Also when nothing runs: the next log-in must not start it either.
    m_services.removeMachineAutostart();
}

void ControlUtility::run(UtilCommand command)
{
    switch (command) {
    case UtilCommand::Mostra:
        mostra();
        break;
    case UtilCommand::Nascondi:
        nascondi();
        break;
    case UtilCommand::Termina:
        termina();
        break;
    case UtilCommand::TerminaNoRestart:
        terminaNoRestart();
        break;
    }
}

// Runs in the given order, repeats included; a failed send does not stop the rest.
void ControlUtility::run(const QList<UtilCommand> &commands)
{
    for (UtilCommand c : commands)
        run(c);
}

bool ControlUtility::eseguiVorteka()
{
    return m_services.startStarter();
}

QString utilPositionFile(const QString &configFolder)
{
    QString folder = configFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("vorteka-opt.ini");
}

UtilPosition readUtilPosition(const QString &path)
{
    UtilPosition out;
    if (!QFileInfo::exists(path))
        return out;
    IniFile ini;
    // Only a file that exists but fails to load is an error; a missing one just means no stored
    // position.
    if (!ini.load(path)) {
        out.readError = true;
        return out;
    }
    if (ini.readInteger(kSection, QStringLiteral("Status"), 0) != 0)
        return out;
    out.topLeft = QPoint(ini.readInteger(kSection, QStringLiteral("Left"), 0),
                         ini.readInteger(kSection, QStringLiteral("Top"), 0));
    return out;
}

bool writeUtilPosition(const QString &path, const QPoint &topLeft)
{
    IniFile ini;
    // Loaded first so that other entries, such as Status, survive the save. An unreadable file is
    // started afresh.
    if (QFileInfo::exists(path) && !ini.load(path))
        ini.clear();
    ini.writeInteger(kSection, QStringLiteral("Top"), topLeft.y());
    ini.writeInteger(kSection, QStringLiteral("Left"), topLeft.x());
    return ini.save(path);
}

} // namespace vorteka
