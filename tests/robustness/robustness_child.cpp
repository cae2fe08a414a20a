// Second process of the robustness tests. Modes:
//   save-memos <data file>       saves the old and the new list over each other until killed
//   save-ini <settings file>     the same with two settings files
//   save-holidays <holiday file> the same with two holiday files
//   send <folder> <count>        sends "show" <count> times; prints "answered <n>" (answers of 1)
//   garbage <socket> <count>     connects <count> times, each time with a malformed request
//   silent <socket>              connects, never writes, waits to be killed
// The save and silent modes print "ready" once they are about to do their part.
#include "robustness_lists.h"

#include "controller/services.h"
#include "fake_clock.h"
#include "memo/data_file.h"
#include "platform/command_channel.h"
#include "util/atomic_file.h"
#include "util/prompt.h"

#include <QCoreApplication>
#include <QLocalSocket>

#include <cstdio>

using namespace vorteka;

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int saveMemos(const QString &path)
{
    MemoList lists[2];
    test::fillList(lists[0], QStringLiteral("vecchio"), test::kOldListSize);
    test::fillList(lists[1], QStringLiteral("nuovo"), test::kNewListSize);
    FakeClock clock(test::fixedNow());
    ScriptedPrompter prompter;
    DataFileState state;
    state.dataFilePath = path;
    DataFileEnv env{prompter, clock, test::italianFormats(), state};
    say("ready");
    for (int i = 1;; ++i) {
        if (!NewSaveFile(path, lists[i % 2], env))
            return 4;
    }
}

int saveIni(const QString &path)
{
    IniFile files[2];
    test::fillIni(files[0], QStringLiteral("vecchio"));
    test::fillIni(files[1], QStringLiteral("nuovo"));
    say("ready");
    for (int i = 1;; ++i) {
        if (!files[i % 2].save(path))
            return 4;
    }
}

int saveHolidays(const QString &path)
{
    HolidayTable tables[2];
    test::fillHolidays(tables[0], QStringLiteral("vecchio"));
    test::fillHolidays(tables[1], QStringLiteral("nuovo"));
    say("ready");
    for (int i = 1;; ++i) {
        if (!tables[i % 2].save(path))
            return 4;
    }
}

int send(const QString &folder, int count)
{
    int answered = 0;
    for (int i = 0; i < count; ++i)
        answered += platform::broadcastCommand(ControlCommand::Mostra, folder, 5000) == 1 ? 1 : 0;
    say("answered " + QByteArray::number(answered));
    return 0;
}

// Requests no server may act on: wrong magic, a reply frame, a request cut short, a flood.
int garbage(const QString &socketPath, int count)
{
    const QByteArray frames[] = {
        QByteArrayLiteral("XXXX\x95\x81\x00\x00"),
        platform::encodeAnswerFrame(1),
        platform::encodeCommandFrame(ControlCommand::Mostra).left(6),
        QByteArray(4096, 'V'),
        QByteArrayLiteral("\0\0\0\0\0\0\0\0"),
    };
    for (int i = 0; i < count; ++i) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (!socket.waitForConnected(2000))
            return 3;
        socket.write(frames[i % std::size(frames)]);
        socket.waitForBytesWritten(2000);
        socket.waitForReadyRead(50); // no answer is expected; give the server a moment to read
        socket.abort();
    }
    say("done");
    return 0;
}

int silent(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(2000))
        return 3;
    say("ready");
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QString &mode = args.at(0);
    if (mode == QLatin1String("save-memos") && args.size() == 2)
        return saveMemos(args.at(1));
    if (mode == QLatin1String("save-ini") && args.size() == 2)
        return saveIni(args.at(1));
    if (mode == QLatin1String("save-holidays") && args.size() == 2)
        return saveHolidays(args.at(1));
    if (mode == QLatin1String("send") && args.size() == 3)
        return send(args.at(1), args.at(2).toInt());
    if (mode == QLatin1String("garbage") && args.size() == 3)
        return garbage(args.at(1), args.at(2).toInt());
    if (mode == QLatin1String("silent") && args.size() == 2)
        return silent(args.at(1));
    return 2;
}
