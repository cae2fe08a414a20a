// Start-up reading the data file on a worker thread: the list is taken over once, on the main
// thread, from the file as it is then; what arrives meanwhile is neither lost nor saved early.
#include "controller/memo_channel.h"
#include "controller_fixture.h"
#include "memo/memo_add_request.h"
#include "util/file_lock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <chrono>
#include <ctime>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace vorteka;
using namespace vorteka::test;

namespace {

class controller_startup_read : public ControllerTest
{
protected:
    controller_startup_read()
    {
        controllerOptions.backgroundLoad = true;
        clock.set(at(2026, 3, 2, 10, 4, 17, 613));
    }

    QString dataFile() const { return base() + QStringLiteral("Memo.dat"); }

    // A data file of one single Memo per message, a day apart from 3 March.
    void writeList(const QStringList &messages)
    {
        MemoList list;
        int day = 3;
        for (const QString &message : messages) {
            MemoRecord memo = newMemoRecord(at(2026, 3, day++, 9, 30), italian());
            memo.kind = MemoKind::Singolo;
            memo.enabled = true;
            memo.field(MemoField::Messaggio) = message;
            list.append(std::move(memo));
        }
        writeFile(dataFile(), encodeDataFile(list));
    }

    void startReading()
    {
        start({}, false, [this](AppController &c) {
            QObject::connect(&c, &AppController::startupFinished, [this] { ++finished; });
            QObject::connect(&c, &AppController::calendarRefreshRequested, [this] { ++calendarAsked; });
            QObject::connect(&c, &AppController::calendarRefreshInStepsRequested,
                             [this] { ++calendarAsked; });
        });
    }

    // Lets the worker finish without taking its list over.
    void waitForTheRead()
    {
        const QDeadlineTimer deadline(20000);
        while (!ctrl->listReadDone() && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        ASSERT_TRUE(ctrl->listReadDone());
    }

    void runStartupToItsEnd()
    {
        const QDeadlineTimer deadline(20000);
        while (finished == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(finished, 1);
        QCoreApplication::processEvents();
    }

    static QStringList messages(const MemoList &list)
    {
        QStringList out;
        for (const MemoRecord &memo : list)
            out << memo.field(MemoField::Messaggio);
        return out;
    }

    QStringList savedMessages() const
    {
        std::optional<DataFileContents> contents = readDataFile(dataFile(), DataFileReadOptions(), nullptr);
        return contents ? messages(contents->memos) : QStringList{QStringLiteral("<unreadable>")};
    }

    MemoAddRequest request(const QString &message) const
    {
        MemoAddRequest r;
        r.date = QDate(2026, 3, 2);
        r.time = QTime(11, 20);
        r.message = message;
        return r;
    }

    int finished = 0;
    int calendarAsked = 0;
};

TEST_F(controller_startup_read, TheListIsTakenOverOnceAndNothingIsSavedBefore)
{
    writeList({QStringLiteral("primo"), QStringLiteral("secondo")});
    const QByteArray before = readFile(dataFile());
    startReading();
    EXPECT_TRUE(ctrl->listLoading());
    EXPECT_FALSE(ctrl->listLoaded());
    EXPECT_EQ(finished, 0);

    // A Memo the user adds while the file is read (the editor) stays, after the file's own.
    add(MemoKind::Singolo, at(2026, 3, 2, 18, 0), QStringLiteral("dal programma"));
    EXPECT_FALSE(ctrl->saveDataFile());
    EXPECT_EQ(readFile(dataFile()), before);

    calendarAsked = 0;
    runStartupToItsEnd();
    EXPECT_FALSE(ctrl->listLoading());
    EXPECT_TRUE(ctrl->listLoaded());
    EXPECT_EQ(messages(ctrl->list()), (QStringList{QStringLiteral("dal programma"), QStringLiteral("primo"),
                                                   QStringLiteral("secondo")}));
    // The calendar of the list read comes on a turn of its own, once.
    const QDeadlineTimer deadline(5000);
    while (calendarAsked == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    EXPECT_EQ(calendarAsked, 1);
    EXPECT_GT(ctrl->dataState().ModificheDB, 0);
    ASSERT_TRUE(ctrl->saveDataFile());
    EXPECT_EQ(savedMessages().size(), 3);
}

TEST_F(controller_startup_read, AMemoHandedOverDuringTheReadJoinsTheFileList)
{
    writeList({QStringLiteral("primo"), QStringLiteral("secondo")});
    startReading();
    ASSERT_TRUE(ctrl->listLoading());

    MemoChannel channel(*ctrl, clock);
    EXPECT_EQ(channel(encodeMemoAdd(request(QStringLiteral("dal terminale")))), 1);
    EXPECT_FALSE(ctrl->listLoading());
    const QStringList expected{QStringLiteral("dal terminale"), QStringLiteral("primo"),
                               QStringLiteral("secondo")};
    EXPECT_EQ(messages(ctrl->list()), expected);
    EXPECT_EQ(savedMessages(), expected);

    // The rest of start-up still runs, once, without reading the file into the list again.
    runStartupToItsEnd();
    EXPECT_EQ(messages(ctrl->list()), expected);
}

TEST_F(controller_startup_read, AFileWrittenAfterTheReadIsReadAgain)
{
    writeList({QStringLiteral("vecchio")});
    startReading();
    waitForTheRead();
    // Another program saves the file before the list read from it is taken over.
    writeList({QStringLiteral("nuovo"), QStringLiteral("altro")});
    runStartupToItsEnd();
    EXPECT_EQ(messages(ctrl->list()), (QStringList{QStringLiteral("nuovo"), QStringLiteral("altro")}));
}

// vorteka-cli add found no program to hand its Memo to and is writing the file as this program
// starts: the list is taken over only once that write is whole, and it holds the new Memo.
TEST_F(controller_startup_read, AWriteInProgressAtTheTakeOverIsWaitedFor)
{
    writeList({QStringLiteral("vecchio"), QStringLiteral("dal terminale")});
    const QString written = dataFile() + QStringLiteral(".nuovo");
    ASSERT_TRUE(QFile::rename(dataFile(), written));
    writeList({QStringLiteral("vecchio")});
    startReading();
    waitForTheRead();

    // Another process holds the writers' lock, then renames its new file over the old one, as
    // vorteka-cli does; it says when it holds the lock.
    int ready[2] = {-1, -1};
    ASSERT_EQ(::pipe(ready), 0);
    const QByteArray from = QFile::encodeName(written);
    const QByteArray to = QFile::encodeName(dataFile());
    const pid_t other = ::fork();
    if (other == 0) {
        FileWriteLock lock(dataFile());
        const char held = lock.lock(20000) == FileWriteLock::Result::Locked ? 'y' : 'n';
        (void)::write(ready[1], &held, 1);
        const timespec writing{0, 400'000'000};
        ::nanosleep(&writing, nullptr);
        const bool moved = ::rename(from.constData(), to.constData()) == 0;
        lock.unlock();
        ::_exit(moved ? 0 : 1);
    }
    ASSERT_GT(other, 0);
    char held = 'n';
    (void)::read(ready[0], &held, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(held, 'y');
    runStartupToItsEnd();
    int status = -1;
    ::waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(messages(ctrl->list()),
              (QStringList{QStringLiteral("vecchio"), QStringLiteral("dal terminale")}));
}

// A list long out of date: its steps (the past Memo shown, the catch-up, the search) run on turns
// of their own, and a Memo handed over on any turn between them neither moves a past Memo on
// unseen nor leaves the list out of order. The Memo of a coming minute still fires.
TEST_F(controller_startup_read, MemoHandedOverBetweenTheStepsMissNothing)
{
    MemoList list;
    const struct
    {
        int kind;
        Moment moment;
        QString message;
    } stale[] = {
        {MemoKind::Giornaliero, at(2026, 2, 20, 8, 15), QStringLiteral("ogni giorno")},
        {MemoKind::Settimanale, at(2026, 1, 5, 9, 0), QStringLiteral("ogni settimana")},
        {MemoKind::Singolo, at(2026, 3, 1, 7, 0), QStringLiteral("passato")},
        {MemoKind::Singolo, at(2026, 3, 2, 10, 5), QStringLiteral("tra poco")},
        {MemoKind::Mensile, at(2025, 11, 2, 10, 3), QStringLiteral("ogni mese")},
    };
    // Latest first: the file is not in time order either.
    for (auto it = std::rbegin(stale); it != std::rend(stale); ++it) {
        MemoRecord memo = newMemoRecord(it->moment, italian());
        memo.kind = it->kind;
        memo.field(MemoField::Messaggio) = it->message;
        list.append(std::move(memo));
    }
    writeFile(dataFile(), encodeDataFile(list));
    controllerOptions.catchUpSlice = 2; // the catch-up in three slices
    startReading();
    option("cbShowOldMemo", true);
    option("cbMonitorizzaSubito", true);
    waitForTheRead();

    MemoChannel channel(*ctrl, clock);
    int handed = 0;
    const QDeadlineTimer deadline(20000);
    while (finished == 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (ctrl->listLoaded() && handed < 6) {
            EXPECT_EQ(channel(encodeMemoAdd(request(QStringLiteral("consegnato %1").arg(++handed)))), 1);
        }
    }
    ASSERT_EQ(finished, 1);
    runIrregular(at(2026, 3, 2, 10, 6, 30));

    auto find = [this](const QString &message) -> const MemoRecord * {
        for (const MemoRecord &memo : ctrl->list())
            if (memo.field(MemoField::Messaggio) == message)
                return &memo;
        return nullptr;
    };
    const struct
    {
        QString message;
        int showings;
        int firings;
        Moment next;
    } expected[] = {
        {QStringLiteral("ogni giorno"), 1, 0, at(2026, 3, 3, 8, 15)},
        {QStringLiteral("ogni settimana"), 1, 0, at(2026, 3, 9, 9, 0)},
        {QStringLiteral("passato"), 1, 0, at(2026, 3, 1, 7, 0)},
        {QStringLiteral("tra poco"), 0, 1, at(2026, 3, 2, 10, 5)},
        {QStringLiteral("ogni mese"), 1, 0, at(2026, 4, 2, 10, 3)},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.message.toStdString());
        const MemoRecord *memo = find(e.message);
        ASSERT_TRUE(memo);
        EXPECT_EQ(showings(memo), e.showings);
        EXPECT_EQ(firings(memo), e.firings);
        EXPECT_EQ(momentFromDateNumber(*parseDateNumber(memo->field(MemoField::Data))), e.next);
    }
    EXPECT_EQ(find(QStringLiteral("passato"))->kind, MemoKind::Scaduto);
    EXPECT_GE(handed, 5); // one before each step after the read, each slice of the catch-up too
    for (int i = 1; i <= handed; ++i)
        EXPECT_TRUE(find(QStringLiteral("consegnato %1").arg(i)));
    // In time order, as every search leaves it.
    for (int i = 1; i < ctrl->list().size(); ++i)
        EXPECT_LE(sortKeyOf(*ctrl->list().at(i - 1)), sortKeyOf(*ctrl->list().at(i)));
}

TEST_F(controller_startup_read, LeavingDuringTheReadWritesNothing)
{
    writeList({QStringLiteral("primo")});
    const QByteArray before = readFile(dataFile());
    startReading();
    EXPECT_EQ(ctrl->handleCommand(ControlCommand::Chiudi), 1);
    EXPECT_TRUE(ctrl->FormCloseQuery());
    ctrl->FormClose();
    const QDeadlineTimer deadline(20000);
    while (ctrl->listLoading() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(ctrl->listLoading());
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(ctrl->listLoaded());
    ctrl.reset(); // waits for a read still running
    EXPECT_EQ(readFile(dataFile()), before);
}

} // namespace
