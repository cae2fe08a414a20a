#include "shared/network_tools.h"

#include "memo/data_file.h"
#include "settings/settings_model.h"
#include "shared/shared_database.h"
#include "util/prompt.h"

#include "TestEnv.h"
#include "fake_clock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace vorteka;

namespace {

// Supplies the host a SharedDatabase is built with; a reload is reported as done although nothing
// is loaded.
struct NoHost : SharedDatabaseHost
{
    bool reloadDataFile() override { return true; }
};

// Keeps the paths it is asked to load or save and touches no file. Both calls report success, so
// what follows a failed load or save is not exercised here.
struct RecordingChooser : ChooserHost
{
    bool loadListFrom(const QString &path) override
    {
        loaded << path;
        return true;
    }
    bool saveListTo(const QString &path) override
    {
        saved << path;
        return true;
    }
    void saveSettingsFiles() override { ++settingsSaves; }
    QStringList loaded;
    QStringList saved;
    int settingsSaves = 0;
};

} // namespace

TEST(SettleDataFile, MissingNetworkFileLoopsUntilTheUserDecides)
{
    const QString dir = test::freshDir();
    const QString local = dir + QStringLiteral("/Memo.dat");
    const QString shared = dir + QStringLiteral("/share/Memo.dat");
    // Declares any path to be on the network, so an ordinary temporary folder can stand for the
    // share.
    const auto network = [](const QString &) { return true; };

    // In the last case the file stays missing throughout. Retry looks again and asks again (2),
    // Ignore asks for confirmation (3), No goes back to the first question (4), Ignore asks for
    // confirmation once more (5), and Yes settles on the local file: five questions for five
    // answers.
    struct Case
    {
        const char *name;
        bool sharedExists;
        QList<PromptAnswer> answers;
        QString file;
        bool abort;
        bool sharing;
        int questions;
    } cases[] = {
        {"present on the network", true, {}, shared, false, true, 0},
        {"abort", false, {PromptAnswer::Abort}, QString(), true, false, 1},
        {"retry, then ignore after a no",
         false,
         {PromptAnswer::Retry, PromptAnswer::Ignore, PromptAnswer::No, PromptAnswer::Ignore,
          PromptAnswer::Yes},
         local,
         false,
         false,
         5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so the file written for the first must be removed again, or
        // the later ones would find it and ask nothing.
        if (c.sharedExists)
            test::writeFile(shared, "VORTEKA_LV_19\r\n0\r\n");
        else
            QFile::remove(shared);
        SettingsModel settings;
        settings.setText(QStringLiteral("DataFileNET"), shared);
        settings.setFlag(QStringLiteral("NotifyAllErrorMessages"), true);
        ScriptedPrompter prompter;
        for (PromptAnswer a : c.answers)
            prompter.queue(a);
        const DataFileSettlement s = settleDataFile(settings, local, prompter, network);
        EXPECT_EQ(s.abort, c.abort);
        // After an abort the caller has no file to go on with, so the path in the result is left
        // unchecked.
        if (!c.abort) {
            EXPECT_EQ(s.dataFile, c.file);
        }
        EXPECT_EQ(settings.flag(QStringLiteral("FileNotify")), c.sharing);
        // The flag was switched on above: it stays on when the network file is found and is
        // switched off when it is not, on abort as well as on ignore.
        EXPECT_EQ(settings.flag(QStringLiteral("NotifyAllErrorMessages")), c.sharedExists);
        EXPECT_EQ(prompter.requests().size(), c.questions);
        if (!c.answers.isEmpty()) {
            EXPECT_EQ(prompter.requests()[0].buttons, PromptButtons::AbortRetryIgnore);
            EXPECT_TRUE(
                prompter.requests()[0].text.startsWith(QStringLiteral("Il file Dati :\n\n") + shared));
        }
    }

    // A local file as network path: no question, and sharing is not switched on.
    SettingsModel plain;
    plain.setText(QStringLiteral("DataFileNET"), local);
    test::writeFile(local, "VORTEKA_LV_19\r\n0\r\n");
    ScriptedPrompter quiet;
    EXPECT_EQ(settleDataFile(plain, local, quiet, [](const QString &) { return false; }).dataFile, local);
    EXPECT_FALSE(plain.flag(QStringLiteral("FileNotify")));
    EXPECT_TRUE(quiet.requests().isEmpty());
}

TEST(NetworkTest, ReportsEveryFailedStepOrSuccess)
{
    const QString dir = test::freshDir() + QLatin1Char('/');
    ScriptedPrompter prompter;
    prompter.queue(PromptAnswer::Yes);
    // The user's own files are never touched: the test writes and removes a file of its own only.
    const QString own = test::writeFile(dir + QStringLiteral("test.txt"), "appunti dell'utente");
    // Memo.dat is not in the folder: the path only tells which folder to try. The single Yes
    // answers the opening question.
    EXPECT_TRUE(btnTestReteClick(dir + QStringLiteral("Memo.dat"), prompter));
    EXPECT_EQ(test::readFile(own), QByteArray("appunti dell'utente"));
    // Hidden files are listed too, so a leftover trial file with a dotted name would also be
    // noticed.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("test.txt")});
    EXPECT_TRUE(prompter.requests().last().text.startsWith(QStringLiteral("Complimenti!\n\n")));

    // This folder is never created, so writing, reading and deleting all fail and the message
    // lists the three together, followed by the folder rather than the data file.
    const QString missing = dir + QStringLiteral("nowhere/");
    prompter.queue(PromptAnswer::Yes);
    EXPECT_FALSE(btnTestReteClick(missing + QStringLiteral("Memo.dat"), prompter));
    EXPECT_EQ(prompter.requests().last().icon, PromptIcon::Error);
    EXPECT_TRUE(prompter.requests().last().text.startsWith(
        QStringLiteral(
            "Il test ha riscontrato i seguenti problemi :\n\nSCRITTURA ; LETTURA ; CANCELLAZIONE\n\n"
            "La cartella : \n\n") +
        missing));

    // Earlier requests would otherwise be counted below. Answering No ends the test after that one
    // question, and the result is false although no step has failed.
    prompter.clear();
    prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(btnTestReteClick(dir + QStringLiteral("Memo.dat"), prompter));
    EXPECT_EQ(prompter.requests().size(), 1);
}

TEST(DataFileChooser, LoadsOrOverwritesAsAnsweredAndFollowsTheNetworkPath)
{
    const QString dir = test::freshDir() + QLatin1Char('/');
    const QString current = dir + QStringLiteral("Memo.dat");
    const QString existing = test::writeFile(dir + QStringLiteral("Altro.dat"), "VORTEKA_LV_19\r\n0\r\n");
    const QString fresh = dir + QStringLiteral("Nuovo.dat");

    // An existing file brings two questions: load it (Yes) or overwrite it (No), then whether to
    // share it. A new file is saved without the first question. Choosing the current file neither
    // loads nor saves, even though Memo.dat is not on disk here, and leaves the sharing question
    // alone.
    const struct
    {
        QString chosen;
        QList<PromptAnswer> answers;
        QStringList loaded;
        QStringList saved;
        bool sharing;
    } cases[] = {
        {existing, {PromptAnswer::Yes, PromptAnswer::No}, {existing}, {}, false},
        {existing, {PromptAnswer::No, PromptAnswer::Yes}, {}, {existing}, true},
        {fresh, {PromptAnswer::No}, {}, {fresh}, false},
        {current, {PromptAnswer::No}, {}, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        SettingsModel settings;
        settings.setText(QStringLiteral("DataFile"), current);
        DataFileState state;
        state.dataFilePath = current;
        NoHost host;
        ScriptedPrompter prompter;
        FakeClock clock;
        SharedDatabase db(settings, state, host, prompter, clock, {QStringLiteral("a"), QStringLiteral("A")});
        RecordingChooser chooser;
        for (PromptAnswer a : c.answers)
            prompter.queue(a);
        dataFileChosen(c.chosen, current, settings, db, prompter, chooser);
        EXPECT_EQ(chooser.loaded, c.loaded);
        EXPECT_EQ(chooser.saved, c.saved);
        EXPECT_EQ(settings.text(QStringLiteral("DataFile")), c.chosen);
        EXPECT_EQ(settings.text(QStringLiteral("DataFileNET")), c.chosen);
        // The state is not handed to dataFileChosen, so the new path reaches it through db, which
        // was built on it.
        EXPECT_EQ(state.dataFilePath, c.chosen);
        // The lock name has to move with the data file, Altro.dat giving Altro.xpx; otherwise this
        // station would go on locking the file it has left.
        EXPECT_EQ(db.lockFile(), replaceExtension(c.chosen, QStringLiteral(".xpx")));
        EXPECT_EQ(settings.flag(QStringLiteral("FileNotify")), c.sharing);
        EXPECT_EQ(chooser.settingsSaves, 1);
    }

    SettingsModel settings;
    RecordingChooser chooser;
    // The extension is replaced, not added to: copia.txt becomes copia.bck, and that is the name
    // stored.
    EXPECT_TRUE(backupFileChosen(dir + QStringLiteral("copia.txt"), QString(), settings, chooser));
    EXPECT_EQ(settings.text(QStringLiteral("BackupFile")), dir + QStringLiteral("copia.bck"));
    // With no path to start from, the proposal is the program's own path with .bck added.
    EXPECT_EQ(chooserStartPath(QString(), true, QStringLiteral("/usr/bin/vorteka")),
              QStringLiteral("/usr/bin/vorteka.bck"));
}
