#pragma once

#include <QObject>

class QSocketNotifier;

namespace vorteka::platform {

// SIGTERM and SIGHUP as a Qt signal on the main thread. A desktop without a session manager ends
// the user's programs this way (a logout, a shutdown, systemd stopping the session): the program
// then leaves as at the end of a session, saving what is pending, instead of dying with it.
// One instance at a time; the previous handlers come back when it is destroyed.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isActive() const { return m_notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    void drain();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace vorteka::platform
