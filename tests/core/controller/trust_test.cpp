// A Memo runs its program, or shuts the computer down, unasked only when this user set it here;
// one written by another station or brought in from a file asks first, and without an answer
// nothing runs while the alert still shows.
#include "controller_fixture.h"

#include "shared/approved_commands.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace vorteka;
using namespace vorteka::test;

namespace {

class controller_trust : public ControllerTest
{
protected:
    QString approvedPath() const { return base() + QLatin1String(kApprovedCommandsFile); }

    // A Memo as another station writes it into the shared file: straight into the list.
    MemoRecord *foreign(const QString &program, int options = 0)
    {
        MemoRecord record = newMemoRecord(at(2026, 3, 2, 10, 30), italian());
        record.kind = MemoKind::Settimanale;
        record.field(MemoField::Messaggio) = QStringLiteral("altrui");
        record.field(MemoField::Opzioni) = QString::number(options);
        record.field(MemoField::Programma) = program;
        MemoRecord *memo = ctrl->list().append(std::move(record));
        ctrl->CercaProssimoMemo(true);
        return memo;
    }

    void fireAt1030()
    {
        clock.set(at(2026, 3, 2, 10, 29, 57, 402));
        runIrregular(at(2026, 3, 2, 10, 30, 9, 0));
        QCoreApplication::processEvents(); // the question comes after the firing
    }

    MemoList listWith(const QString &program)
    {
        MemoList list;
        MemoRecord memo = newMemoRecord(at(2026, 3, 2, 10, 30), italian());
        memo.kind = MemoKind::Settimanale;
        memo.field(MemoField::Messaggio) = QStringLiteral("dal file");
        memo.field(MemoField::Programma) = program;
        list.append(std::move(memo));
        return list;
    }
};

} // namespace

// The answers to the question about a program nobody set here: not answered or refused, it does
// not run; "Esegui" runs it once; "Consenti sempre questo comando" runs it and trusts it from then
// on. The alert shows in every case.
TEST_F(controller_trust, ForeignProgramRunsOnlyWhenConfirmed)
{
    const struct
    {
        const char *name;
        std::optional<PromptAnswer> answer; // none: the question's default
        bool runs;
        bool trusted;
    } cases[] = {
        {"no answer", std::nullopt, false, false},
        {"refused", PromptAnswer::Cancel, false, false},
        {"once", PromptAnswer::Yes, true, false},
        {"always", PromptAnswer::No, true, true},
    };
    const QString command = QStringLiteral("/bin/sh|-c \"echo preso\"");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clock.set(at(2026, 3, 2, 10, 0));
        programs.commands.clear();
        presenter.history.clear();
        prompter.clear();
        QFile::remove(approvedPath());
        start();
        MemoRecord *memo = foreign(command);
        if (c.answer)
            prompter.queue(*c.answer);
        fireAt1030();
        EXPECT_EQ(firings(memo), 1);
        ASSERT_EQ(prompter.requests().size(), 1);
        EXPECT_TRUE(prompter.requests().at(0).text.contains(command));
        EXPECT_EQ(prompter.requests().at(0).buttonTexts.value(1),
                  QStringLiteral("Consenti &sempre questo comando"));
        EXPECT_EQ(programs.commands, c.runs ? QStringList{command} : QStringList{});
        EXPECT_EQ(ctrl->approvedCommands().contains(command), c.trusted);

        // A week later: a trusted command runs at once, any other asks again.
        programs.commands.clear();
        prompter.clear();
        clock.set(at(2026, 3, 9, 10, 29, 58, 77));
        runIrregular(at(2026, 3, 9, 10, 30, 8, 0));
        QCoreApplication::processEvents();
        EXPECT_EQ(prompter.requests().size(), c.trusted ? 0 : 1);
        EXPECT_EQ(programs.commands.isEmpty(), !c.trusted);
    }
}

// Memo merged in from another data file are not this user's: their programs ask.
TEST_F(controller_trust, MergedProgramAsks)
{
    start();
    const QString other = writeFile(freshDir(QStringLiteral("other")) + QStringLiteral("/Altro.dat"),
                                    encodeDataFile(listWith(QStringLiteral("/usr/bin/importato"))));
    prompter.queue(PromptAnswer::Yes); // the merge's own question
    ASSERT_TRUE(ctrl->ActMergeMemoExecute(other));
    prompter.clear();
    fireAt1030();
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_TRUE(prompter.requests().at(0).text.contains(QStringLiteral("/usr/bin/importato")));
    EXPECT_TRUE(programs.commands.isEmpty());
}

// The first start that keeps the list: the programs of the user's own data file were set by this
// user and run as before; a shared data file's do not. The list is private to the user.
TEST_F(controller_trust, FirstStartTrustsOnlyTheUsersOwnFile)
{
    for (const bool sharing : {false, true}) {
        SCOPED_TRACE(sharing ? "shared" : "own");
        clock.set(at(2026, 3, 2, 10, 0));
        programs.commands.clear();
        prompter.clear();
        QFile::remove(approvedPath());
        writeFile(base() + QStringLiteral("Memo.dat"),
                  encodeDataFile(listWith(QStringLiteral("/usr/bin/mio"))));
        start({}, false, [sharing](AppController &c) {
            c.settings().setValueForControl(QStringLiteral("cbNotifica"), sharing);
        });
        ASSERT_EQ(ctrl->sharedDatabase().sharingOn(), sharing);
        fireAt1030();
        EXPECT_EQ(programs.commands.isEmpty(), sharing);
        EXPECT_EQ(prompter.texts().filter(QStringLiteral("/usr/bin/mio")).size(), sharing ? 1 : 0);
        EXPECT_EQ(QFileInfo(approvedPath()).permissions() &
                      (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions());
        ctrl.reset();
    }
}

// A shutdown Memo nobody set here asks before the countdown; refused, the computer stays on.
TEST_F(controller_trust, ForeignShutdownAsksBeforeTheCountdown)
{
    for (const bool trusted : {false, true}) {
        SCOPED_TRACE(trusted ? "set here" : "foreign");
        clock.set(at(2026, 3, 2, 10, 0));
        presenter.countdowns = 0;
        prompter.clear();
        QFile::remove(approvedPath());
        start();
        MemoRecord *memo = foreign(QString(), MemoOption::ShutDown);
        if (trusted)
            ctrl->approveMemoActions(*memo);
        presenter.countdown = [](ShutdownCountdown &c) { c.annulla(); };
        fireAt1030();
        ASSERT_EQ(presenter.open.size(), 1);
        presenter.open.first()->cmdChiudi();
        EXPECT_EQ(prompter.texts().filter(QStringLiteral("spegnere il computer")).size(), trusted ? 0 : 1);
        EXPECT_EQ(presenter.countdowns, trusted ? 1 : 0);
        EXPECT_EQ(power.requests, 0);
    }
}
