#pragma once

#include "controller/services.h"

#include <QHash>

#include <functional>

namespace vorteka {
class AlertSession;
class Prompter;
} // namespace vorteka

namespace vorteka::gui {

// The desktop's notifications beside the alert windows ("Mostra anche una notifica del desktop"):
// while the option is on, each alert window raises one notice with the Memo's kind, time and text,
// whose action brings that window to the front; the notice goes away with its window.
class AlertNotices
{
public:
    AlertNotices(DesktopNotificationService &service, std::function<bool()> enabled);

    // At start-up, with the option on: when no notification service answers, the user is told
    // once (the alert windows still appear).
    void checkService(Prompter &prompter);

    // An alert window opened; `bringToFront` raises it.
    void alertOpened(const AlertSession &session, std::function<void()> bringToFront);
    void alertClosed(const AlertSession &session);

    // What the notice of a session says.
    static DesktopNotice noticeFor(const AlertSession &session);

private:
    DesktopNotificationService &m_service;
    std::function<bool()> m_enabled;
    QHash<const AlertSession *, quint64> m_handles;
};

// Told once at start-up when the option is on and nothing answers.
QString noNotificationServiceText();

} // namespace vorteka::gui
