#include "gui/alert/AlertWindowPresenter.h"

#include "controller/alert_session.h"
#include "controller/shutdown_countdown.h"
#include "gui/alert/TFormShutdown.h"
#include "gui/desktop/DesktopWindows.h"

namespace vorteka::gui {

AlertWindowPresenter::AlertWindowPresenter(QObject *parent)
    : BasicAlertPresenter(parent)
{
    // Alerts and notes stay on top: the program's own dialogs must still open above them.
    desktop::keepDialogsAboveDesktopWindows();
}

AlertWindowPresenter::~AlertWindowPresenter()
{
    for (const auto &w : std::as_const(m_windows))
        delete w.data();
}

void AlertWindowPresenter::openAlert(AlertSession &session)
{
    auto *window = new TFormMemo(session, m_look ? m_look() : AlertLook{});
    m_windows.insert(&session, window);
    window->showAlert();
}

void AlertWindowPresenter::closeAlert(AlertSession &session, bool animated)
{
    const QPointer<TFormMemo> window = m_windows.take(&session);
    if (window)
        window->closeByProgram(animated);
}

void AlertWindowPresenter::raiseAlert(AlertSession &session)
{
    if (TFormMemo *w = m_windows.value(&session)) {
        w->show();
        w->raise();
    }
}

void AlertWindowPresenter::redrawAlert(AlertSession &session)
{
    if (TFormMemo *w = m_windows.value(&session)) {
        w->show();
        w->update();
    }
}

void AlertWindowPresenter::runShutdownCountdown(ShutdownCountdown &countdown)
{
    TFormShutdown dialog(countdown);
    dialog.exec();
    if (!countdown.finished())
        countdown.closedOtherwise();
}

} // namespace vorteka::gui
