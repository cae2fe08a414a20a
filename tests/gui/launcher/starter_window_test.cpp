/*
 * Exercises the login window with the real services object and a shell script as the program to
 * start, so a confirmed login ends in a real process whose arguments can be read back. Each test
 * joins users, services, prompter and paths in a StarterLogin, gives that to the window, selects a
 * user by position and clicks. The script leaves its arguments in a file, and recordedArguments
 * waits for that file because the process runs on its own. SetUp makes new folders and accounts
 * for each test.
 */
#include "gui/starter/StarterLoginWindow.h"
#include "gui/starter/SystemStarterServices.h"
#include "launcher/starter.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

using namespace vorteka;

namespace {

class StarterWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the first hashPassword call, so both accounts below get hashes of the lowest
        // cost and the tests stay quick.
        setPasswordHashCost(minimumPasswordHashCost());
        const QString dir = test::freshDir();
        // The script writes to a .tmp file and then renames it to this path. The file therefore
        // appears only when complete, and a reader that finds it never gets half of the arguments.
        record = dir + QStringLiteral("/arguments.txt");
        // Stands in for the main program: writes each argument on a line.
        const QString script = test::writeFile(
            dir + QStringLiteral("/fake-vorteka"),
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                .arg(record)
                .toUtf8());
        // The file is started as a program, which needs the execute right, and the shell must also
        // be able to read it.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        paths = starterPaths(test::freshDir(), script);
        // The second argument of hashPassword agrees with the account's last field: false for
        // Anna, true for Bruno. The tests rely on this order, with Anna at index 0 and Bruno at
        // index 1.
        users = {{QStringLiteral("Anna"), hashPassword(QStringLiteral("uno"), false).value(), false},
                 {QStringLiteral("Bruno"), hashPassword(QStringLiteral("due"), true).value(), true}};
    }

    // Looks for the file every 20 ms for at most 5 seconds. When the time runs out the loop just
    // ends, and it is the caller's comparison that fails. The script ends each argument with a
    // newline, so "/p" is stored as "/p\n" and splitting leaves an empty last piece, which
    // SkipEmptyParts removes.
    QStringList recordedArguments()
    {
        const QDeadlineTimer deadline(5000);
        while (!QFileInfo::exists(record) && !deadline.hasExpired())
            QThread::msleep(20);
        return QString::fromUtf8(test::readFile(record)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString record;
    StarterPaths paths;
    QList<UserAccount> users;
    ScriptedPrompter prompter;
};

} // namespace

TEST_F(StarterWindowTest, ControlsTextsAndTheLockPictureOfProtectedEntries)
{
    gui::SystemStarterServices services;
    StarterLogin login(users, services, prompter, paths, {});
    gui::StarterLoginWindow window(login);
    EXPECT_EQ(window.objectName(), QStringLiteral("TMainForm"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vorteka - Selezione Utente"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    for (const char *name : {"Label1", "Label4", "Image1", "ImageUser", "ImageLock"})
        EXPECT_TRUE(window.findChild<QLabel *>(QLatin1String(name))) << name;
    auto *conferma = window.findChild<QPushButton *>(QStringLiteral("btnConferma"));
    ASSERT_TRUE(conferma);
    EXPECT_EQ(conferma->text(), QStringLiteral("&Conferma"));
    EXPECT_TRUE(conferma->isDefault());
    EXPECT_EQ(window.findChild<QPushButton *>(QStringLiteral("btnSingoloUtente"))->text(),
              QStringLiteral("&Avvia Normalmente"));
    EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("edPassword"))->echoMode(), QLineEdit::Password);

    auto *nome = window.findChild<QComboBox *>(QStringLiteral("cbNomeUtente"));
    ASSERT_TRUE(nome);
    EXPECT_TRUE(nome->isEditable());
    EXPECT_EQ(nome->currentText(), QStringLiteral("Anna"));
    window.show();
    auto *lock = window.findChild<QLabel *>(QStringLiteral("ImageLock"));
    auto *user = window.findChild<QLabel *>(QStringLiteral("ImageUser"));
    EXPECT_FALSE(lock->isVisible());
    // Index 1 is the protected account. The lock takes the place of the user picture, and going
    // back to index 0 shows that the change works in both directions.
    nome->setCurrentIndex(1);
    EXPECT_TRUE(lock->isVisible());
    EXPECT_FALSE(user->isVisible());
    nome->setCurrentIndex(0);
    EXPECT_FALSE(lock->isVisible());
}

TEST_F(StarterWindowTest, WrongPasswordStaysAndTheRightOneStartsTheMainProgramForTheProtectedUser)
{
    gui::SystemStarterServices services;
    // The instance lock is taken first, so that the last check of this test can show it was let
    // go.
    ASSERT_TRUE(services.tryAcquireInstance());
    StarterLogin login(users, services, prompter, paths, {});
    gui::StarterLoginWindow window(login);
    window.show();
    window.findChild<QComboBox *>(QStringLiteral("cbNomeUtente"))->setCurrentIndex(1);
    auto *password = window.findChild<QLineEdit *>(QStringLiteral("edPassword"));
    auto *conferma = window.findChild<QPushButton *>(QStringLiteral("btnConferma"));

    password->setText(QStringLiteral("uno")); // Anna's, not Bruno's
    conferma->click();
    EXPECT_EQ(prompter.texts(), QStringList{QString::fromUtf8(kStarterPasswordErrata)});
    // The window has to survive the refusal, since the second attempt is made in the same one.
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(QFileInfo::exists(record));

    password->setText(QStringLiteral("due"));
    conferma->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The name follows /d and /u directly, without a space. The list is compared in order, so /p
    // has to come last.
    EXPECT_EQ(recordedArguments(),
              (QStringList{QStringLiteral("/dBruno"), QStringLiteral("/uBruno"), QStringLiteral("/p")}));
    EXPECT_TRUE(QFileInfo(paths.baseFolder + QStringLiteral("Bruno")).isDir());
    // The lock was handed over before the start.
    gui::SystemStarterServices other;
    // A second services object asks for the lock, because the first one took it itself and would
    // prove nothing.
    EXPECT_TRUE(other.tryAcquireInstance());
}

TEST_F(StarterWindowTest, AvviaNormalmenteWithAProtectedUserSelectedPassesOnlyProtection)
{
    gui::SystemStarterServices services;
    StarterLogin login(users, services, prompter, paths, {});
    gui::StarterLoginWindow window(login);
    window.show();
    window.findChild<QComboBox *>(QStringLiteral("cbNomeUtente"))->setCurrentIndex(1);
    // No password is typed before this click, although the selected account has one: this button
    // starts the program without naming a user, so neither /d nor /u appears.
    window.findChild<QPushButton *>(QStringLiteral("btnSingoloUtente"))->click();
    EXPECT_EQ(recordedArguments(), QStringList{QStringLiteral("/p")});
}
