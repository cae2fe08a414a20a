#pragma once

#include "TestEnv.h"
#include "controller/alert_session.h"
#include "controller/app_controller.h"
#include "controller/controller_texts.h"
#include "controller/services.h"
#include "controller/shutdown_countdown.h"
#include "fake_clock.h"
#include "fake_timers.h"
#include "memo/data_file.h"
#include "memo/memo_record.h"
#include "util/clock.h"
#include "util/date_number.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QTime>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>

namespace vorteka::test {

inline const LocaleFormats &italian()
{
    static const LocaleFormats formats = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return formats;
}

inline Moment at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return makeMoment(QDate(y, mo, d), QTime(h, mi, s, ms));
}

inline Moment momentOf(const MemoRecord &memo)
{
    return momentFromDateNumber(LeggiDataMemo(memo.field(MemoField::Data), Moment()));
}

struct FakeSound : SoundService
{
    QStringList events;     // "file:<path>", "res:<n>", "stop"
    QList<SoundMode> modes; // of each sound played
    void playFile(const QString &path, SoundMode mode) override
    {
        events << QStringLiteral("file:") + path;
        modes << mode;
    }
    void playResource(int number, SoundMode mode) override
    {
        events << QStringLiteral("res:%1").arg(number);
        modes << mode;
    }
    void stop() override { events << QStringLiteral("stop"); }
};

struct FakePrograms : ProgramService
{
    QStringList commands;
    bool succeed = true;
    bool run(const QString &command, const QString &) override
    {
        commands << command;
        return succeed;
    }
    QString errorText() const override
    {
        return succeed ? QString() : QStringLiteral("No such file or directory");
    }
};

// Never powers anything off: records the requests.
struct FakePower : PowerService
{
    int requests = 0;
    bool accept = true;
    bool powerOff(QString *reason) override
    {
        ++requests;
        if (!accept && reason)
            *reason = QStringLiteral("refused");
        return accept;
    }
};

struct FakeScreenSaver : ScreenSaverService
{
    int stops = 0;
    void FermaScreenSaver() override { ++stops; }
};

struct FakeAutostart : AutostartService
{
    struct Call
    {
        QString name;
        QString path;
        bool on;
    };
    QList<Call> calls;
    bool ImpostaAvvioAutomatico(const QString &name, const QString &path, bool on) override
    {
        calls.append({name, path, on});
        return true;
    }
};

// Windows as the GUI would keep them, without drawing.
struct FakePresenter : AlertPresenter
{
    QList<AlertSession *> open;
    int opened = 0;
    int raised = 0;
    int closed = 0;
    QStringList messageBoxes;
    QList<MemoRecord *> postIts; // notes opened, nullptr for the sample
    int countdowns = 0;
    // How the user answers the countdown; default: lets it run to 0.
    std::function<void(ShutdownCountdown &)> countdown = [](ShutdownCountdown &c) {
        while (!c.finished())
            c.tick();
    };
    int postItMarker = 0;
    // Every window ever opened: its Memo (none for samples), live or not, its kind.
    struct Opened
    {
        MemoRecord *memo;
        bool live;
        int kind;
    };
    QList<Opened> history;

    // Runs once a window is open (the time its opening takes, say).
    std::function<void()> afterOpen;
    void openAlert(AlertSession &session) override
    {
        ++opened;
        open.append(&session);
        history.append({session.memo(), session.allarme(), session.tipoMemo()});
        session.shown();
        if (afterOpen)
            afterOpen();
    }
    void closeAlert(AlertSession &session, bool) override
    {
        ++closed;
        open.removeAll(&session);
    }
    void raiseAlert(AlertSession &) override { ++raised; }
    // Every summary of Memo that could not have a window.
    QList<QStringList> unshown;
    void showUnshownMemos(UnshownMemos memos) override { unshown.append(memos.lines()); }
    // Runs while a (modal) message box is up: the event loop keeps going then.
    std::function<void()> duringMessageBox;
    void showMessageBox(const QString &text, const QString &) override
    {
        messageBoxes << text;
        if (duringMessageBox)
            duringMessageBox();
    }
    void showPostIt(MemoRecord *memo, const QString &) override
    {
        postIts.append(memo);
        if (memo)
            memo->window = &postItMarker;
    }
    void raisePostIt(MemoRecord &) override { ++raised; }
    void closePostIt(MemoRecord &memo, bool) override { memo.window = nullptr; }
    void runShutdownCountdown(ShutdownCountdown &c) override
    {
        ++countdowns;
        countdown(c);
    }
};

// Answers as ScriptedPrompter does. `during` runs once, at the next request, while it is up: the
// event loop of a modal message box keeps going then (timers, another station's save).
struct LivePrompter : ScriptedPrompter
{
    std::function<void(const PromptRequest &)> during;
    PromptAnswer ask(const PromptRequest &request) override
    {
        if (auto hook = std::exchange(during, {}))
            hook(request);
        return ScriptedPrompter::ask(request);
    }
};

// A started controller over a private Documents folder, with fakes for every service.
class ControllerTest : public ::testing::Test
{
protected:
    ControllerTest() { setCurrentFormats(italian()); }

    QString documents = freshDir(QStringLiteral("documents"));
    QString programFolder = freshDir(QStringLiteral("program")) + QLatin1Char('/');
    QString base() const { return documents + QStringLiteral("/Vorteka/"); }

    FakeClock clock{at(2026, 3, 2, 10, 0)}; // a Monday
    LivePrompter prompter;
    FakePresenter presenter;
    FakeSound sound;
    FakePrograms programs;
    FakePower power;
    FakeScreenSaver screenSaver;
    FakeAutostart autostart;
    // The controller's own timers run only when a test moves them on (with the clock).
    test::FakeTimers timers{&clock};
    std::unique_ptr<AppController> ctrl;
    ControllerOptions controllerOptions;
    bool shippedHolidays = false; // start() leaves the holiday file to the controller
    QString stationTag;           // the machine's and user's tag in the station's mark; empty: this one's

    // Creates the controller. `emptyDataFile` writes an empty data file first (no first run);
    // `configure` runs between FormCreate and the start-up timer, to set options.
    void start(const QStringList &args = {}, bool emptyDataFile = true,
               const std::function<void(AppController &)> &configure = {})
    {
        if (emptyDataFile)
            writeFile(base() + QStringLiteral("Memo.dat"), encodeDataFile(MemoList()));
        // A holiday file of no holidays, unless a test wants the shipped ones: their notices
        // would open windows the test does not count.
        if (!shippedHolidays && !QFileInfo::exists(base() + QStringLiteral("Festivi.fst")))
            writeFile(base() + QStringLiteral("Festivi.fst"), QByteArray());
        ControllerSetup setup;
        setup.arguments = args;
        setup.documentsFolder = documents;
        setup.programFolder = programFolder;
        setup.programPath = programFolder + QStringLiteral("vorteka");
        setup.computerName = QStringLiteral("station1");
        setup.stationAddress = QStringLiteral("192.168.1.10");
        setup.stationTag = stationTag;
        ctrl = std::make_unique<AppController>(ControllerServices{clock, prompter, presenter, sound, programs,
                                                                  power, screenSaver, autostart, timers},
                                               setup, controllerOptions);
        ctrl->FormCreate();
        if (configure)
            configure(*ctrl);
        ctrl->TimerStarterTimer();
    }

    void option(const char *control, const QVariant &value)
    {
        ctrl->settings().setValueForControl(QLatin1String(control), value);
    }

    MemoRecord *add(int kind, const Moment &moment, const QString &message = QStringLiteral("msg"),
                    int options = 0)
    {
        MemoRecord memo = newMemoRecord(moment, italian());
        memo.kind = kind;
        memo.enabled = true;
        memo.field(MemoField::Messaggio) = message;
        memo.field(MemoField::Opzioni) = QString::number(options);
        MemoRecord *added = ctrl->list().append(std::move(memo));
        // As the editor does: what the user sets here is trusted (a shutdown order among them).
        ctrl->approveMemoActions(*added);
        ctrl->CercaProssimoMemo(true);
        return added;
    }

    // Gives a Memo a program as the editor does: set here, so trusted to run.
    void setProgram(MemoRecord *memo, const QString &commandLine)
    {
        memo->field(MemoField::Programma) = commandLine;
        ctrl->approveMemoActions(*memo);
    }

    // Ticks every `step` seconds until the clock reaches `until`.
    void runUntil(const Moment &until, int step = 3)
    {
        while (clock.now() < until) {
            clock.advanceSecs(step);
            ctrl->tick();
        }
    }

    // Ticks as a real timer does: a few seconds apart, never on a whole second, each gap a little
    // different, until the clock reaches `until`.
    void runIrregular(const Moment &until)
    {
        static constexpr qint64 steps[] = {2917, 3041, 1187, 2963, 3388, 2201};
        std::size_t i = 0;
        while (clock.now() < until) {
            clock.advanceMs(steps[i++ % std::size(steps)]);
            ctrl->tick();
        }
    }

    // How often a Memo's window was opened by a firing (live) and by a plain showing.
    int firings(const MemoRecord *memo) const
    {
        int n = 0;
        for (const auto &o : presenter.history)
            n += o.memo == memo && o.live;
        return n;
    }
    int showings(const MemoRecord *memo) const
    {
        int n = 0;
        for (const auto &o : presenter.history)
            n += o.memo == memo && !o.live;
        return n;
    }
};

} // namespace vorteka::test

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QDateTime &moment, std::ostream *os)
{
    *os << moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}
