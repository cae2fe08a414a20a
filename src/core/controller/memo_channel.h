#pragma once

#include <QByteArray>

namespace vorteka {

class AppController;
class Clock;

// The command channel's Memo requests ("vorteka-cli add") to the running program: the Memo is
// added as the editor adds a new one. A callable for the channel's Memo handler; it answers 1
// (added), 2 (refused), or, for a request naming a data file, kMemoOtherFile when that is not
// ours (the tool writes it itself) and kMemoOwnFile when it only asked whether it is.
class MemoChannel
{
public:
    MemoChannel(AppController &controller, const Clock &clock)
        : m_controller(&controller)
        , m_clock(&clock)
    {}

    int operator()(const QByteArray &payload) const;

private:
    AppController *m_controller;
    const Clock *m_clock;
};

} // namespace vorteka
