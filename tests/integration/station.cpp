// One station of the two-station test: a small program that shares a data file with another
// copy of itself, through the lock file and the change detection, and reports what it did.
//
//   vorteka_test_station <folder> <name> <mark> <holder|waiter> <peer> <actions>
//   vorteka_test_station <folder> <name> <mark> soak <seconds> <seed> [channel]
//
// Phase one is scripted: the holder takes the lock and keeps it until the waiter has been refused;
// then the holder saves and the waiter must see the new file time and reload. Phase two runs
// both stations at once, each adding and editing memos under the lock. The report file
// <folder>/<name>.report lists every add and edit that reached the disk.
//
// The soak runs for a given time, adding, editing and deleting memos at random under the lock; its
// report lists every change that reached the disk ("add <memo>", "edit <memo> <mark>",
// "delete <memo>"), and every list it loads is checked whole. With "channel" it also takes the Memo
// that "vorteka-cli add" hands over, as the running program does, and reports them as its adds.
#include "fake_timers.h"
#include "memo/data_file.h"
#include "memo/memo_add_request.h"
#include "memo/memo_list.h"
#include "memo/memo_list_model.h"
#include "memo/memo_record.h"
#include "platform/command_channel.h"
#include "settings/settings_model.h"
#include "shared/shared_database.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <cstdio>
#include <functional>

using namespace vorteka;

namespace {

class WallClock : public Clock
{
public:
    Moment now() const override { return wallClockOf(QDateTime::currentDateTime()); }
};

struct Station : SharedDatabaseHost
{
    QString folder;
    QString name;
    QString mark;
    QString dataFile;
    SettingsModel settings;
    DataFileState state;
    ScriptedPrompter prompter; // default answers; remembers the texts
    WallClock clock;
    LocaleFormats formats = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    MemoList list;
    // The soak runs the shared database's handlers itself, when it chooses.
    test::FakeTimers timers;
    SharedDatabase db;
    DataFileEnv env;
    QStringList report;
    QStringList failures;
    int reloads = 0;

    Station(const QString &f, const QString &n, const QString &m)
        : folder(f)
        , name(n)
        , mark(m)
        , dataFile(f + QStringLiteral("/Memo.dat"))
        , db(settings, state, *this, prompter, clock, {n, n.toUpper()}, timers)
        , env{prompter, clock, formats, state, &db}
    {
        settings.setFlag(QStringLiteral("FileNotify"), true);
        state.dataFilePath = dataFile;
    }

    bool reloadDataFile() override
    {
        ++reloads;
        const bool loaded = NewCaricaListaAllarmi19(dataFile, list, true, false, env);
        if (checkLoads)
            checkWhole(loaded);
        return loaded;
    }

    // Soak memos are "<station>-<n>" followed by "|<station>.<n>" for each edit: a list that holds
    // anything else, or a memo twice, came from a torn or mixed file.
    bool checkLoads = false;
    void checkWhole(bool loaded)
    {
        static const QRegularExpression shape(QStringLiteral("^[a-z]+-\\d+(\\|[a-z]+\\.\\d+)*$"));
        if (!loaded)
            failures << QStringLiteral("a load of the shared file failed");
        QSet<QString> seen;
        for (const MemoRecord &m : list) {
            const QString &message = m.field(MemoField::Messaggio);
            const QString base = message.section(QLatin1Char('|'), 0, 0);
            if (!shape.match(message).hasMatch())
                failures << QStringLiteral("torn memo in a loaded list: ") + message;
            else if (seen.contains(base))
                failures << QStringLiteral("memo loaded twice: ") + base;
            seen.insert(base);
        }
    }

    // The memos this station would show: never one private to the other station.
    void checkVisible()
    {
        MemoListModel model(list);
        model.setMarcaPostazione(mark);
        model.rebuild(clock.now(), false);
        for (int row = 0; row < model.rowCount(); ++row) {
            const MemoRecord *memo = model.memoAt(row);
            if (PrivatoAltrui(*memo, mark))
                failures << QStringLiteral("shown a private memo of another station: ") +
                                memo->field(MemoField::Messaggio);
        }
    }

    bool contains(const QString &message) const
    {
        for (const MemoRecord &m : list)
            if (m.field(MemoField::Messaggio) == message)
                return true;
        return false;
    }

    void waitFor(const QString &marker)
    {
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(folder + QLatin1Char('/') + marker) && t.elapsed() < 10000)
            QThread::msleep(5);
        if (!QFileInfo::exists(folder + QLatin1Char('/') + marker))
            failures << QStringLiteral("timed out waiting for ") + marker;
    }

    void touch(const QString &marker)
    {
        QFile(folder + QLatin1Char('/') + marker).open(QIODevice::WriteOnly);
    }

    MemoRecord newMemo(const QString &token, bool privateMemo)
    {
        MemoRecord memo = newMemoRecord(clock.now(), formats);
        memo.field(MemoField::Messaggio) = token;
        memo.field(MemoField::Proprietario) = privateMemo ? mark : QStringLiteral("0");
        return memo;
    }

    // One change under the lock; false when the lock was refused (busy, or the list was old).
    bool change(const std::function<void()> &apply)
    {
        if (!db.acquire())
            return false;
        apply();
        const bool saved = NewSaveFile(dataFile, list, env);
        db.release();
        return saved;
    }

    void holder(const QString &peer)
    {
        if (!db.acquire()) {
            failures << QStringLiteral("holder could not take the lock");
            return;
        }
        touch(name + QStringLiteral(".holding"));
        waitFor(peer + QStringLiteral(".refused"));
        const QString token = name + QStringLiteral("-hold");
        list.append(newMemo(token, false));
        if (!NewSaveFile(dataFile, list, env))
            failures << QStringLiteral("holder could not save");
        db.release();
        report << QStringLiteral("add ") + token;
        touch(name + QStringLiteral(".saved"));
    }

    void waiter(const QString &peer)
    {
        waitFor(peer + QStringLiteral(".holding"));
        prompter.clear();
        if (db.acquire())
            failures << QStringLiteral("waiter took a lock held by the other station");
        const QStringList texts = prompter.texts();
        if (texts.isEmpty() ||
            !texts.first().contains(QStringLiteral(" ") + peer + QStringLiteral(" - ") + peer.toUpper()))
            failures << QStringLiteral("busy message does not name the holder: ") +
                            texts.join(QLatin1Char('|'));
        touch(name + QStringLiteral(".refused"));
        waitFor(peer + QStringLiteral(".saved"));
        const int before = reloads;
        db.TimerMonitorTriggerTimer();
        if (reloads != before + 1)
            failures << QStringLiteral("waiter did not reload after the holder saved");
        bool found = false;
        for (const MemoRecord &m : list)
            found = found || m.field(MemoField::Messaggio) == peer + QStringLiteral("-hold");
        if (!found)
            failures << QStringLiteral("waiter's list lacks the holder's memo");
    }

    void rounds(int actions)
    {
        QElapsedTimer t;
        t.start();
        QRandomGenerator rng(qHash(name));
        int done = 0;
        int refused = 0;
        for (int loop = 0; done < actions && t.elapsed() < 20000; ++loop) {
            // The change detection runs on its own timer, not before every change: between two
            // ticks the list may be old, and only the lock's own check keeps a save from
            // writing over the other station's work.
            if (loop % 5 == 0)
                db.TimerMonitorTriggerTimer();
            for (int i = 0; i < 100 && db.syncRunning(); ++i)
                db.TimerSyncTimer();
            checkVisible();
            bool ok = false;
            if (done % 4 == 2) {
                // A change saved later, as the monitor tick saves pending changes: the save's own
                // lock brings an old list up to date first, which drops the change; it counts
                // only when it is in the list that reached the disk.
                const QString token = name + QLatin1Char('-') + QString::number(done);
                if (!contains(token)) // still pending from a refused save: not a second copy
                    list.append(newMemo(token, false));
                DataFileEnv tickEnv{prompter, clock, formats, state, &db.saveLock()};
                ok = NewSaveFile(dataFile, list, tickEnv) && contains(token);
                if (ok)
                    report << QStringLiteral("add ") + token;
            } else if (done % 2 == 0) {
                const QString token = name + QLatin1Char('-') + QString::number(done);
                ok = change([&] { list.append(newMemo(token, done % 3 == 0)); });
                if (ok)
                    report << QStringLiteral("add ") + token;
            } else {
                // Edit one memo this station may change: public or its own private one.
                const QString token = QLatin1Char('|') + name + QLatin1Char('.') + QString::number(done);
                QString target;
                ok = change([&] {
                    QList<MemoRecord *> editable;
                    for (MemoRecord &m : list)
                        if (!PrivatoAltrui(m, mark))
                            editable << &m;
                    if (editable.isEmpty())
                        return;
                    MemoRecord *m = editable.at(rng.bounded(static_cast<int>(editable.size())));
                    m->field(MemoField::Messaggio) += token;
                    target = m->field(MemoField::Messaggio);
                });
                if (ok && !target.isEmpty())
                    report << QStringLiteral("edit ") + token;
            }
            if (ok)
                ++done;
            else
                ++refused;
            QThread::msleep(rng.bounded(1, 8));
        }
        if (done < actions)
            failures << QStringLiteral("only %1 of %2 changes done").arg(done).arg(actions);
        report << QStringLiteral("refused %1").arg(refused);
    }

    // A memo this station may change, or null.
    MemoRecord *pickEditable(QRandomGenerator &rng)
    {
        QList<MemoRecord *> editable;
        for (MemoRecord &m : list)
            if (!PrivatoAltrui(m, mark))
                editable << &m;
        return editable.isEmpty() ? nullptr : editable.at(rng.bounded(static_cast<int>(editable.size())));
    }

    // A Memo handed over by "vorteka-cli add", as the running program takes it: under the lock
    // (a list just reloaded is fine: the Memo joins it), saved at once.
    int takeMemo(const QByteArray &payload)
    {
        if (const std::optional<int> answer = answerForDataFile(payload, dataFile))
            return *answer;
        const std::optional<MemoAddRequest> request = decodeMemoAdd(payload);
        if (!request || db.lockForChange() == SharedDatabase::LockResult::Busy)
            return 2;
        MemoRecord *memo = list.append(newMemo(request->message, false));
        const bool saved = NewSaveFile(dataFile, list, env);
        if (saved)
            report << QStringLiteral("add ") + request->message;
        else
            list.remove(memo); // the tool reports the Memo as not added
        db.release();
        return saved ? 1 : 2;
    }

    void soak(int seconds, quint32 seed, bool channel)
    {
        // With the channel this station is also the running program of the command-line tool.
        platform::CommandServer server([](quint32) { return 0; });
        if (channel) {
            server.setMemoHandler([this](const QByteArray &payload) { return takeMemo(payload); });
            if (!server.listen())
                failures << QStringLiteral("cannot listen: ") + server.errorString();
        }
        checkLoads = true;
        report << QStringLiteral("seed %1").arg(seed);
        QRandomGenerator rng(seed);
        QElapsedTimer t;
        t.start();
        int serial = 0;
        for (int loop = 0; t.elapsed() < seconds * 1000; ++loop) {
            if (loop % 3 == 0)
                db.TimerMonitorTriggerTimer();
            for (int i = 0; i < 100 && db.syncRunning(); ++i)
                db.TimerSyncTimer();
            checkVisible();
            const int roll = rng.bounded(4);
            const QString token = name + QLatin1Char('-') + QString::number(++serial);
            QString line;
            const bool ok = change([&] {
                if (roll < 2 || list.isEmpty()) {
                    list.append(newMemo(token, rng.bounded(3) == 0));
                    line = QStringLiteral("add ") + token;
                    return;
                }
                MemoRecord *m = pickEditable(rng);
                if (!m)
                    return;
                const QString base = m->field(MemoField::Messaggio).section(QLatin1Char('|'), 0, 0);
                if (roll == 2) {
                    const QString edit = name + QLatin1Char('.') + QString::number(serial);
                    m->field(MemoField::Messaggio) += QLatin1Char('|') + edit;
                    line = QStringLiteral("edit ") + base + QLatin1Char(' ') + edit;
                } else {
                    list.remove(m);
                    line = QStringLiteral("delete ") + base;
                }
            });
            if (ok && !line.isEmpty())
                report << line;
            QThread::msleep(rng.bounded(0, 4));
            QCoreApplication::processEvents();
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7 && !(args.size() == 8 && args[7] == QLatin1String("channel"))) {
        std::fprintf(stderr,
                     "usage: vorteka_test_station <folder> <name> <mark> <holder|waiter> <peer> <actions>\n"
                     "       vorteka_test_station <folder> <name> <mark> soak <seconds> <seed> [channel]\n");
        return 2;
    }
    Station station(args[1], args[2], args[3]);
    if (args[4] == QLatin1String("soak")) {
        station.checkLoads = true;
        station.db.ActCaricaListaExecute(false);
        station.soak(args[5].toInt(), args[6].toUInt(), args.size() == 8);
    } else {
        station.db.ActCaricaListaExecute(false);
        if (station.db.syncRunning() || station.reloads != 1)
            station.failures << QStringLiteral("first load failed");
        if (args[4] == QLatin1String("holder"))
            station.holder(args[5]);
        else
            station.waiter(args[5]);
        station.rounds(args[6].toInt());
    }
    for (const QString &f : station.failures)
        station.report << QStringLiteral("fail ") + f;
    QFile out(args[1] + QLatin1Char('/') + args[2] + QStringLiteral(".report"));
    if (!out.open(QIODevice::WriteOnly))
        return 3;
    out.write(station.report.join(QLatin1Char('\n')).toUtf8());
    return station.failures.isEmpty() ? 0 : 1;
}
