/*
 * Checks that the user administration window writes each change to the users file at once and that
 * its table follows. A test builds a UserAdmin on a path, gives it to the window, fills the answer
 * queues and presses buttons by object name. Results are read back from the file, not from the
 * UserAdmin, so a change held only in memory would fail.
 */
#include "gui/admin/UsersWindow.h"
#include "launcher/user_admin.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

using namespace vorteka;

namespace {

// Answers the window's questions from queues; an empty queue cancels.
struct ScriptedAskers
{
    QStringList texts;
    QStringList passwords;

    // Both functions capture this, so answers can still be queued after setAskers, and the struct
    // must stay in place while the window may ask. The question's text is ignored; only the order
    // of the answers counts.
    gui::UsersWindow::Askers askers()
    {
        return {[this](const QString &, const QString &) -> std::optional<QString> {
                    if (texts.isEmpty())
                        return std::nullopt;
                    return texts.takeFirst();
                },
                [this](const QString &) -> std::optional<QString> {
                    if (passwords.isEmpty())
                        return std::nullopt;
                    return passwords.takeFirst();
                }};
    }
};

class UsersWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setPasswordHashCost(minimumPasswordHashCost());
        path = test::freshDir() + QStringLiteral("/MemoUsers.ini");
    }
    QList<UserAccount> onDisk()
    {
        QList<UserAccount> users;
        // An ASSERT macro cannot be used here, as it returns without a value; a failed read is
        // recorded and the list is returned anyway.
        EXPECT_TRUE(readUsers(path, &users));
        return users;
    }
    // A failed ASSERT leaves only this helper, not the calling test. It does keep a missing button
    // from being dereferenced and reports a disabled one, on which click() would silently do
    // nothing.
    void click(gui::UsersWindow &w, const char *name)
    {
        auto *b = w.findChild<QPushButton *>(QLatin1String(name));
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }

    QString path;
    ScriptedPrompter prompter;
    ScriptedAskers askers;
};

} // namespace

TEST_F(UsersWindowTest, EveryChangeIsSavedAtOnceAndShown)
{
    UserAdmin admin(path);
    gui::UsersWindow window(admin, prompter);
    window.setAskers(askers.askers());
    EXPECT_FALSE(window.findChild<QPushButton *>(QStringLiteral("btnElimina"))->isEnabled());

    askers.texts = {QStringLiteral("Anna")};
    // The password is asked for twice, so two equal answers are queued.
    askers.passwords = {QStringLiteral("uno"), QStringLiteral("uno")};
    click(window, "btnAggiungi");
    ASSERT_EQ(onDisk().size(), 1);
    EXPECT_TRUE(verifyPassword(onDisk()[0].storedPassword, QStringLiteral("uno"), false));
    EXPECT_EQ(window.table()->item(0, 0)->text(), QStringLiteral("Anna"));

    // Protecting a user with a password takes it again, for the protected width.
    askers.passwords = {QStringLiteral("due"), QStringLiteral("due")};
    click(window, "btnProtezione");
    EXPECT_TRUE(onDisk()[0].isProtected);
    EXPECT_TRUE(verifyPassword(onDisk()[0].storedPassword, QStringLiteral("due"), true));
    EXPECT_EQ(window.table()->item(0, 1)->text(), QStringLiteral("Protetto"));

    askers.texts = {QStringLiteral("Annalisa")};
    click(window, "btnRinomina");
    EXPECT_EQ(onDisk()[0].name, QStringLiteral("Annalisa"));

    // Deletion asks first and goes ahead only on a Yes, which has to be queued before the click.
    prompter.queue(PromptAnswer::Yes);
    click(window, "btnElimina");
    EXPECT_TRUE(onDisk().isEmpty());
    EXPECT_EQ(window.table()->rowCount(), 0);
}

TEST_F(UsersWindowTest, RefusalsAndMismatchedPasswordsLeaveTheFileAlone)
{
    UserAdmin admin(path);
    // An empty string from add means success.
    ASSERT_EQ(admin.add(QStringLiteral("Anna"), false, QStringLiteral("uno")), QString());
    ASSERT_TRUE(admin.save());
    const QByteArray before = test::readFile(path);
    gui::UsersWindow window(admin, prompter);
    window.setAskers(askers.askers());

    askers.texts = {QStringLiteral("a/b")};
    click(window, "btnAggiungi");
    askers.passwords = {QStringLiteral("x"), QStringLiteral("y")};
    // The test selects no row, so the window must already have Anna as its current user, or the
    // helper would report a disabled button.
    click(window, "btnPassword");
    click(window, "btnElimina"); // the question's default answer is No
    // Three clicks, three requests: the name with a slash, the unequal passwords x and y, and the
    // question before deleting.
    EXPECT_EQ(prompter.requests().size(), 3);
    EXPECT_EQ(test::readFile(path), before);
}
