#pragma once

#include "gui/alert/TFormMemo.h"
#include "gui/services/BasicAlertPresenter.h"

#include <QHash>
#include <QPointer>

#include <functional>

namespace vorteka::gui {

// The presenter of the main program: alert windows are TFormMemo, the shutdown countdown is
// TFormShutdown; notes and message boxes are those of the basic presenter.
class AlertWindowPresenter : public BasicAlertPresenter
{
    Q_OBJECT
public:
    explicit AlertWindowPresenter(QObject *parent = nullptr);
    ~AlertWindowPresenter() override;

    // Where the windows' font and colours come from (the settings, once they exist).
    void setLookSource(std::function<AlertLook()> source) { m_look = std::move(source); }

    void openAlert(AlertSession &session) override;
    void closeAlert(AlertSession &session, bool animated) override;
    void raiseAlert(AlertSession &session) override;
    void redrawAlert(AlertSession &session) override;
    void runShutdownCountdown(ShutdownCountdown &countdown) override;

    TFormMemo *windowOf(AlertSession &session) const { return m_windows.value(&session); }

private:
    QHash<AlertSession *, QPointer<TFormMemo>> m_windows;
    std::function<AlertLook()> m_look;
};

} // namespace vorteka::gui
