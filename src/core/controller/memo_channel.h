#pragma once

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>

namespace vorteka {

class AppController;
class Clock;
struct MemoRecord;

// The command channel's Memo requests ("vorteka-cli add") to the running program: the Memo is
// added as the editor adds a new one. A callable for the channel's Memo handler; it answers 1
// (added), 2 (refused), kMemoAddedNotSaved (added, but its save was refused: it waits in the
// list and is saved with the next save that works), or, for a request naming a data file,
// kMemoOtherFile when that is not ours (the tool writes it itself) and kMemoOwnFile when it only
// asked whether it is. A request handed over again while its Memo is still in the list (the tool
// run again after kMemoAddedNotSaved) is that Memo: it is saved if it can be, never added twice.
// Copies share what they remember.
class MemoChannel
{
public:
    MemoChannel(AppController &controller, const Clock &clock)
        : m_controller(&controller)
        , m_clock(&clock)
        , m_unsaved(std::make_shared<std::vector<Unsaved>>())
    {}

    int operator()(const QByteArray &payload) const;

private:
    // A Memo answered kMemoAddedNotSaved: its request, and what tells it from a record made
    // later at the same address (the texts the catch-up never changes).
    struct Unsaved
    {
        QByteArray payload;
        const MemoRecord *memo = nullptr;
        QStringList texts;
    };
    static QStringList textsOf(const MemoRecord &memo);
    // The Memo a request made before, still in the list; forgets those that left it.
    const MemoRecord *addedBefore(const QByteArray &payload) const;

    AppController *m_controller;
    const Clock *m_clock;
    std::shared_ptr<std::vector<Unsaved>> m_unsaved;
};

} // namespace vorteka
