/*
 * Replaces the controller's services with in-memory ones that record requests or keep simple state
 * for a test to inspect.
 */
#include "fake_services.h"

namespace vorteka::test {

void FakeSoundService::playFile(const QString &path, SoundMode mode)
{
    events.append({Event::File, path, 0, mode});
}

void FakeSoundService::playResource(int number, SoundMode mode)
{
    events.append({Event::Resource, QString(), number, mode});
}

void FakeSoundService::stop()
{
    // Path, number and mode are fillers, yet Event's operator== compares them too.
    events.append({Event::Stop, QString(), 0, SoundMode::Async});
}

bool FakeProgramService::run(const QString &command, const QString &separator)
{
    calls.append({command, separator});
    // A success clears the previous failure's text.
    m_error = succeed ? QString() : failureText;
    return succeed;
}

bool FakePowerService::powerOff(QString *reason)
{
    ++requests;
    if (!accept && reason)
        *reason = refusal;
    return accept;
}

void FakeScreenSaverService::FermaScreenSaver()
{
    ++stopRequests;
    active = false;
}

bool FakeAutostartService::ImpostaAvvioAutomatico(const QString &valueName, const QString &path, bool on)
{
    if (on) {
        userEntries.insert(valueName, path);
    } else {
        // Both maps are cleared because isAutostartEnabled() accepts an entry in either; switching
        // on writes the user's map alone.
        userEntries.remove(valueName);
        machineEntries.remove(valueName);
    }
    return true;
}

bool FakeAutostartService::isAutostartEnabled(const QString &valueName) const
{
    return userEntries.contains(valueName) || machineEntries.contains(valueName);
}

} // namespace vorteka::test
