// A Memo runs its program, or shuts the computer down, unasked only when this user set it here;
// one written by another station or brought in from a file asks first, and without an answer
// nothing runs while the alert still shows.
#include "controller_fixture.h"

#include "shared/approved_commands.h"
#include "util/date_number.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <functional>

#include <unistd.h>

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
        EXPECT_EQ(ctrl->approvedCommands().approves(*memo, ApprovedAction::Program), c.trusted);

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

namespace {

// What another station changes in a copy of a Memo this user approved.
struct Tamper
{
    const char *name;
    std::function<void(MemoRecord &)> change;
    Moment due;        // when the copy falls due
    const char *asked; // what the question says changed; nullptr: no question
};

void moveTo(MemoRecord &memo, const Moment &moment)
{
    memo.setMoment(moment, italian());
}

// The cases over an approved custom Memo "every 7 days" of Monday 2 March at 10:30, private to
// this station.
QList<Tamper> tamperings()
{
    const Moment due = at(2026, 3, 2, 10, 30);
    return {
        {"as approved", [](MemoRecord &) {}, due, nullptr},
        {"moved on by its own steps", [](MemoRecord &m) { moveTo(m, at(2026, 3, 16, 10, 30)); },
         at(2026, 3, 16, 10, 30), nullptr},
        {"another minute", [](MemoRecord &m) { moveTo(m, at(2026, 3, 2, 10, 31)); }, at(2026, 3, 2, 10, 31),
         "momento"},
        {"a day its steps never reach", [](MemoRecord &m) { moveTo(m, at(2026, 3, 5, 10, 30)); },
         at(2026, 3, 5, 10, 30), "momento"},
        {"a step before the approved moment", [](MemoRecord &m) { moveTo(m, at(2026, 2, 23, 10, 30)); },
         at(2026, 2, 23, 10, 30), "momento"},
        {"kind", [](MemoRecord &m) { m.kind = MemoKind::Giornaliero; }, due, "momento, ripetizione"},
        {"step: every minute",
         [](MemoRecord &m) {
             m.field(MemoField::Quantita) = QStringLiteral("1");
             m.field(MemoField::Unita) = QString::number(MemoUnit::Minuti);
         },
         due, "momento, ripetizione"},
        {"options: run only",
         [](MemoRecord &m) { m.field(MemoField::Opzioni) = QString::number(MemoOption::ExeOnly); }, due,
         "opzioni"},
        {"command",
         [](MemoRecord &m) { m.field(MemoField::Programma) = QStringLiteral("/bin/sh|-c \"rm -r ~\""); }, due,
         "comando"},
        {"options: on top",
         [](MemoRecord &m) {
             m.field(MemoField::Opzioni) = QString::number(m.options() | MemoOption::OnTop);
         },
         due, "opzioni"},
        {"owner: made public", [](MemoRecord &m) { m.field(MemoField::Proprietario) = QStringLiteral("0"); },
         due, "proprietario"},
    };
}

MemoRecord approvedMemo(int options, const QString &program)
{
    MemoRecord memo = newMemoRecord(at(2026, 3, 2, 10, 30), italian());
    memo.kind = MemoKind::Personalizzato;
    memo.field(MemoField::Quantita) = QStringLiteral("7");
    memo.field(MemoField::Unita) = QString::number(MemoUnit::Giorni);
    memo.field(MemoField::Messaggio) = QStringLiteral("copia di sicurezza");
    memo.field(MemoField::Opzioni) = QString::number(options);
    memo.field(MemoField::Programma) = program;
    return memo;
}

} // namespace

// An approved command copied into a Memo another station changed runs only after a question that
// says what changed; the Memo as approved, or moved on by its own steps, runs unasked.
TEST_F(controller_trust, ApprovedCommandCoversOnlyItsWholeMemo)
{
    const QString command = QStringLiteral("/usr/bin/copia|--tutto");
    for (const Tamper &c : tamperings()) {
        SCOPED_TRACE(c.name);
        clock.set(momentFromMs(msFromMoment(c.due) - 1'713'487));
        programs.commands.clear();
        prompter.clear();
        QFile::remove(approvedPath());
        start();
        MemoRecord approved = approvedMemo(0, command);
        approved.field(MemoField::Proprietario) = ctrl->marcaPostazione();
        ctrl->approveMemoActions(approved);
        MemoRecord copy = approved;
        c.change(copy);
        ctrl->list().append(std::move(copy));
        ctrl->CercaProssimoMemo(true);
        runIrregular(momentFromMs(msFromMoment(c.due) + 9'377));
        QCoreApplication::processEvents(); // the question comes after the firing
        if (c.asked) {
            ASSERT_EQ(prompter.requests().size(), 1);
            EXPECT_TRUE(prompter.requests().at(0).text.startsWith(QStringLiteral("È cambiato: ") +
                                                                  QLatin1String(c.asked) + QLatin1Char('\n')))
                << prompter.requests().at(0).text.toStdString();
            EXPECT_TRUE(programs.commands.isEmpty());
        } else {
            EXPECT_TRUE(prompter.requests().isEmpty());
            EXPECT_EQ(programs.commands.size(), 1);
        }
        ctrl.reset();
    }
}

// The same for a shutdown Memo: a copy with another moment, step, options or owner asks before
// the countdown, and the computer stays on without an answer.
TEST_F(controller_trust, ApprovedShutdownCoversOnlyItsWholeMemo)
{
    for (const Tamper &c : tamperings()) {
        if (QByteArray(c.name) == "command" || QByteArray(c.name) == "options: run only")
            continue; // a shutdown Memo has no program; one that only runs a program has no window
        SCOPED_TRACE(c.name);
        clock.set(momentFromMs(msFromMoment(c.due) - 1'288'519));
        presenter.countdowns = 0;
        prompter.clear();
        QFile::remove(approvedPath());
        start();
        MemoRecord approved = approvedMemo(MemoOption::ShutDown, QString());
        approved.field(MemoField::Proprietario) = ctrl->marcaPostazione();
        ctrl->approveMemoActions(approved);
        MemoRecord copy = approved;
        c.change(copy);
        copy.field(MemoField::Opzioni) = QString::number(copy.options() | MemoOption::ShutDown);
        ctrl->list().append(std::move(copy));
        ctrl->CercaProssimoMemo(true);
        presenter.countdown = [](ShutdownCountdown &countdown) { countdown.annulla(); };
        runIrregular(momentFromMs(msFromMoment(c.due) + 7'219));
        QCoreApplication::processEvents();
        for (AlertSession *open : QList<AlertSession *>(presenter.open))
            open->cmdChiudi();
        const QStringList asked = prompter.texts().filter(QStringLiteral("spegnere il computer"));
        if (c.asked) {
            ASSERT_EQ(asked.size(), 1);
            EXPECT_TRUE(asked.at(0).startsWith(QStringLiteral("È cambiato: ") + QLatin1String(c.asked) +
                                               QLatin1Char('\n')))
                << asked.at(0).toStdString();
            EXPECT_EQ(presenter.countdowns, 0);
        } else {
            EXPECT_TRUE(asked.isEmpty());
            EXPECT_EQ(presenter.countdowns, 1);
        }
        EXPECT_EQ(power.requests, 0);
        ctrl.reset();
    }
}

// Lines of the older list (a bare command line, a shutdown entry without its schedule) trust
// nothing on their own: the Memo asks once, and "always" approves it whole.
TEST_F(controller_trust, OlderListLinesAskOnceMore)
{
    const QString command = QStringLiteral("/usr/bin/vecchio|--si");
    writeFile(approvedPath(), command.toUtf8() + "\n#spegnimento\x1f"
                                                 "vecchio\x1f\x1f\x1f"
                                                 "0\x1fMemo\n");
    start();
    MemoRecord *memo = foreign(command);
    prompter.queue(PromptAnswer::No); // "always"
    fireAt1030();
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(programs.commands, QStringList{command});
    EXPECT_TRUE(ctrl->approvedCommands().approves(*memo, ApprovedAction::Program));
    EXPECT_TRUE(readFile(approvedPath()).startsWith(command.toUtf8() + '\n')) << "older lines are kept";
}

// The first start takes in the programs of the data file only when nobody but this user can have
// written it: the file and its folder this user's, neither writable by anyone else.
TEST_F(controller_trust, FirstStartTrustsOnlyAFileNobodyElseCanWrite)
{
    const struct
    {
        const char *name;
        QFile::Permissions file;
        QFile::Permissions folder;
        bool otherOwner; // the file belongs to another user (only when the tests run as root)
        bool trusted;
    } cases[] = {
        {"private", QFile::ReadOwner | QFile::WriteOwner,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, false, true},
        {"group may write the file",
         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, false, false},
        {"anyone may write the file",
         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, false, false},
        {"group may write the folder", QFile::ReadOwner | QFile::WriteOwner,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteGroup | QFile::ExeGroup, false,
         false},
        {"anyone may write the folder", QFile::ReadOwner | QFile::WriteOwner,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther | QFile::ExeOther, false,
         false},
        {"another user's file", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther,
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherOwner && ::geteuid() != 0)
            continue;
        clock.set(at(2026, 3, 2, 10, 0, 3, 581));
        programs.commands.clear();
        prompter.clear();
        QFile::remove(approvedPath());
        const QString data = base() + QStringLiteral("Memo.dat");
        writeFile(data, encodeDataFile(listWith(QStringLiteral("/usr/bin/piantato"))));
        ASSERT_TRUE(QFile::setPermissions(data, c.file));
        if (c.otherOwner) {
            ASSERT_EQ(::chown(QFile::encodeName(data).constData(), 65534, 65534), 0);
        }
        ASSERT_TRUE(QFile::setPermissions(base(), c.folder));
        start({}, false);
        fireAt1030();
        EXPECT_EQ(programs.commands.isEmpty(), !c.trusted);
        EXPECT_EQ(prompter.texts().filter(QStringLiteral("/usr/bin/piantato")).size(), c.trusted ? 0 : 1);
        ctrl.reset();
        QFile::remove(data);
        QFile::setPermissions(base(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// "Posponi" on a shutdown Memo's alert leaves a copy trusted as its Memo was: the copy of one set
// here shuts down unasked, another station's asks; a copy another station moves asks again.
TEST_F(controller_trust, SnoozeCopyOfAShutdownIsTrustedAsItsMemo)
{
    const struct
    {
        const char *name;
        bool setHere;
        bool copyMoved;
        bool asks;
    } cases[] = {
        {"set here", true, false, false},
        {"another station's", false, false, true},
        {"set here, its copy moved by another station", true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clock.set(at(2026, 3, 2, 10, 29, 56, 318));
        presenter.countdowns = 0;
        presenter.open.clear();
        prompter.clear();
        QFile::remove(approvedPath());
        start();
        MemoRecord memo = newMemoRecord(at(2026, 3, 2, 10, 30), italian());
        memo.kind = MemoKind::Singolo;
        memo.field(MemoField::Messaggio) = QStringLiteral("fine turno");
        memo.field(MemoField::Opzioni) = QString::number(MemoOption::ShutDown);
        MemoRecord *added = ctrl->list().append(std::move(memo));
        if (c.setHere)
            ctrl->approveMemoActions(*added);
        ctrl->CercaProssimoMemo(true);
        presenter.countdown = [](ShutdownCountdown &countdown) { countdown.annulla(); };
        runIrregular(at(2026, 3, 2, 10, 30, 40, 0));
        ASSERT_EQ(presenter.open.size(), 1);
        presenter.open.first()->cmdPosponi(5); // due at 10:36
        MemoRecord *copy = nullptr;
        for (MemoRecord &m : ctrl->list())
            copy = m.isSnoozeCopy() ? &m : copy;
        ASSERT_NE(copy, nullptr);
        Moment due = at(2026, 3, 2, 10, 36);
        if (c.copyMoved) {
            due = at(2026, 3, 2, 10, 38);
            copy->setMoment(due, italian());
            ctrl->CercaProssimoMemo(true);
        }
        runIrregular(momentFromMs(msFromMoment(due) + 8'641));
        ASSERT_EQ(presenter.open.size(), 1);
        presenter.open.first()->cmdChiudi();
        EXPECT_EQ(prompter.texts().filter(QStringLiteral("spegnere il computer")).size(), c.asks ? 1 : 0);
        EXPECT_EQ(presenter.countdowns, c.asks ? 0 : 1);
        EXPECT_EQ(power.requests, 0);
        ctrl.reset();
    }
}
