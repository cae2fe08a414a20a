// A command whose save is refused (the data file write-protected, another writer holding it) keeps
// its change pending: the monitor tick and the exit write it once the file can be written again.
#include "controller/memo_channel.h"
#include "controller_fixture.h"
#include "memo/memo_add_request.h"

#include <QFile>

#include <functional>

using namespace vorteka;
using namespace vorteka::test;

namespace {

class controller_refused_save : public ControllerTest
{
protected:
    QString dataFile() const { return base() + QStringLiteral("Memo.dat"); }

    void protect() { QFile::setPermissions(dataFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup); }
    void unprotect() { QFile::setPermissions(dataFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner); }

    static MemoAddRequest request(const QString &message)
    {
        MemoAddRequest r;
        r.date = QDate(2026, 3, 2);
        r.time = QTime(11, 40);
        r.message = message;
        return r;
    }

    QStringList messagesOnDisk() const
    {
        QStringList out;
        if (const auto contents = readDataFile(dataFile(), DataFileReadOptions{italian(), clock.now()}))
            for (const MemoRecord &memo : contents->memos)
                out << memo.field(MemoField::Messaggio);
        out.sort();
        return out;
    }
};

struct CommandCase
{
    const char *name;
    std::function<void(MemoRecord *)> run; // the command, on the Memo "iniziale"
    // The messages of the list afterwards.
    QStringList after;
};

} // namespace

// Every command that saves at once: refused, the change stays in memory and is counted; a tick
// while the file is still protected writes nothing and asks nothing again; once the protection is
// lifted, the next tick writes it, and so does the exit (even with "Salva i Memo all'Uscita" off).
TEST_F(controller_refused_save, EveryCommandsChangeStaysPendingUntilWritten)
{
    const QString kept = QStringLiteral("da tenere");
    const CommandCase commands[] = {
        {"editor",
         [this](MemoRecord *memo) {
             // What the Memo editor does on OK.
             ctrl->setEditor([this](MemoRecord *m) {
                 m->field(MemoField::Messaggio) = QStringLiteral("modificato");
                 ctrl->CercaProssimoMemo(true);
                 ctrl->saveDataFile();
                 return true;
             });
             EXPECT_TRUE(ctrl->commands().ActModificaSelezionatoExecute(memo));
         },
         {kept, QStringLiteral("modificato")}},
        {"command channel",
         [this](MemoRecord *) {
             EXPECT_EQ(MemoChannel(*ctrl, clock)(encodeMemoAdd(request(QStringLiteral("dal terminale")))),
                       kMemoAddedNotSaved);
         },
         {kept, QStringLiteral("dal terminale"), QStringLiteral("iniziale")}},
        {"delete",
         [this](MemoRecord *memo) {
             prompter.queue(PromptAnswer::Yes);
             EXPECT_TRUE(ctrl->commands().ActDeleteSelectedMemoExecute(memo));
         },
         {kept}},
        {"snooze",
         [this](MemoRecord *memo) { EXPECT_TRUE(ctrl->snoozeFromAlert(*memo, 10)); },
         {kept, QStringLiteral("iniziale"), QStringLiteral("iniziale")}},
    };
    for (const CommandCase &command : commands) {
        for (const bool byExit : {false, true}) {
            SCOPED_TRACE(std::string(command.name) +
                         (byExit ? " / retried at the exit" : " / retried by the tick"));
            clock.set(at(2026, 3, 2, 10, 3, 11, 347));
            prompter.clear();
            start();
            option("cbSaveMemoOnExit", false);
            add(MemoKind::Singolo, at(2026, 3, 3, 9, 0), kept);
            MemoRecord *memo = add(MemoKind::Giornaliero, at(2026, 3, 2, 12, 15), QStringLiteral("iniziale"));
            ASSERT_TRUE(ctrl->saveDataFile());
            const QByteArray before = readFile(dataFile());

            protect();
            clock.advanceMs(2917);
            command.run(memo);
            EXPECT_EQ(readFile(dataFile()), before);
            EXPECT_GT(ctrl->dataState().ModificheDB, 0) << "the refused change is not counted";
            EXPECT_EQ(prompter.texts().filter(datafile_text::readOnlyFile(dataFile())).size(), 1);

            clock.advanceMs(3041);
            ctrl->tick();
            EXPECT_EQ(readFile(dataFile()), before);
            EXPECT_GT(ctrl->dataState().ModificheDB, 0);
            EXPECT_EQ(prompter.texts().filter(datafile_text::readOnlyFile(dataFile())).size(), 1)
                << "told again at every tick";

            unprotect();
            clock.advanceMs(1187);
            if (byExit) {
                option("cbExitNoConfirm", true);
                ctrl->ActUscitaExecute();
                ASSERT_TRUE(ctrl->FormCloseQuery());
                ctrl->FormClose();
            } else {
                ctrl->tick();
            }
            EXPECT_EQ(messagesOnDisk(), command.after);
            EXPECT_EQ(ctrl->dataState().ModificheDB, 0);
            ctrl.reset();
        }
    }
}
