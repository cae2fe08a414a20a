// A save killed at any moment leaves the file as it was before the save or as the save meant it,
// whole: the data file of 20,000 Memo and a settings file of thousands of keys, each saved over and
// over by a child process that is killed (SIGKILL) at random moments.
#include "robustness_lists.h"
#include "robustness_util.h"

#include "TestEnv.h"
#include "memo/data_file.h"
#include "util/prompt.h"
#include "util/text_file.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <csignal>
#include <functional>
#include <unistd.h>

namespace vorteka::test {
namespace {

constexpr int kKills = 30;

// What a killed save left: "old", "new", or a description of the damage.
using FileCheck = std::function<QString(const QString &path)>;

QString checkDataFile(const QString &path)
{
    const DataFileReadOptions options{italianFormats(), fixedNow(), DefaultPanBackColor};
    QString error;
    const std::optional<DataFileContents> contents = readDataFile(path, options, &error);
    if (!contents)
        return QStringLiteral("unreadable: ") + error;
    if (contents->layout != DataFileLayout::V19 || !contents->complete)
        return QStringLiteral("not a whole version-19 file");
    const int size = contents->memos.size();
    const QString tag = size == kOldListSize   ? QStringLiteral("vecchio")
                        : size == kNewListSize ? QStringLiteral("nuovo")
                                               : QString();
    if (tag.isEmpty() || contents->declaredCount != size)
        return QStringLiteral("%1 Memo, %2 declared").arg(size).arg(contents->declaredCount);
    for (int i = 0; i < size; ++i) {
        const MemoRecord &memo = contents->memos[i];
        if (memo.field(MemoField::Messaggio) != memoMessage(tag, i) ||
            memo.field(MemoField::Colore) != QString::number(i + 1) || memo.kind != i % 19)
            return QStringLiteral("Memo %1 of the %2 list differs").arg(i).arg(tag);
    }
    return size == kOldListSize ? QStringLiteral("old") : QStringLiteral("new");
}

QString checkSettingsFile(const QString &path)
{
    IniFile ini;
    QString error;
    if (!ini.load(path, &error))
        return QStringLiteral("unreadable: ") + error;
    const QString first = ini.readString(QStringLiteral("Sezione0"), QStringLiteral("Chiave0"));
    const QString tag = first.section(QLatin1Char(' '), 0, 0);
    if (tag != QLatin1String("vecchio") && tag != QLatin1String("nuovo"))
        return QStringLiteral("first key reads '%1'").arg(first);
    IniFile expected;
    fillIni(expected, tag);
    if (ini.toText() != expected.toText())
        return QStringLiteral("the %1 file is not whole").arg(tag);
    return tag == QLatin1String("vecchio") ? QStringLiteral("old") : QStringLiteral("new");
}

// Starts the child saving over `path` again and again, kills it at a random moment within the
// first few saves, and checks the file; `kKills` times. `saveMs` is how long one save takes here.
void killDuringSaves(const QString &mode, const QString &path, qint64 saveMs, const FileCheck &check)
{
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    QRandomGenerator random(seed);
    const int windowUs = static_cast<int>(qBound<qint64>(qint64(20), saveMs * 2, qint64(300))) * 1000;
    int outcomes[2] = {0, 0};
    for (int round = 0; round < kKills; ++round) {
        QProcess child;
        child.start(childProgram(), {mode, path});
        ASSERT_TRUE(child.waitForStarted(5000)) << child.errorString().toStdString();
        ASSERT_EQ(waitForLine(child, "ready", 20000), QByteArray("ready"));
        ::usleep(random.bounded(windowUs));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(5000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child stopped saving by itself";

        const QString outcome = check(path);
        ASSERT_TRUE(outcome == QLatin1String("old") || outcome == QLatin1String("new"))
            << "after kill " << round << ": " << outcome.toStdString();
        ++outcomes[outcome == QLatin1String("new") ? 1 : 0];
    }
    // Not asserted (timing decides), but shown: kills that left each version.
    std::printf("kills leaving the old file: %d, the new file: %d\n", outcomes[0], outcomes[1]);
}

TEST(KilledSave, DataFileHoldsTheOldOrTheNewListWhole)
{
    const QString path = freshDir(QStringLiteral("killed-memo")) + QStringLiteral("/Memo.dat");
    MemoList list;
    fillList(list, QStringLiteral("vecchio"), kOldListSize);
    FakeClock clock(fixedNow());
    ScriptedPrompter prompter;
    DataFileState state;
    DataFileEnv env{prompter, clock, italianFormats(), state};
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(NewSaveFile(path, list, env));
    const qint64 saveMs = timer.elapsed();
    ASSERT_EQ(checkDataFile(path), QStringLiteral("old"));

    killDuringSaves(QStringLiteral("save-memos"), path, saveMs, checkDataFile);
}

TEST(KilledSave, SettingsFileHoldsTheOldOrTheNewKeysWhole)
{
    const QString path = freshDir(QStringLiteral("killed-ini")) + QStringLiteral("/VortEKA.ini");
    IniFile ini;
    fillIni(ini, QStringLiteral("vecchio"));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(ini.save(path));
    const qint64 saveMs = timer.elapsed();
    ASSERT_EQ(checkSettingsFile(path), QStringLiteral("old"));

    killDuringSaves(QStringLiteral("save-ini"), path, saveMs, checkSettingsFile);
}

} // namespace
} // namespace vorteka::test
