/*
 * Checks what happens when a page is handed to an external opener program that works, fails at
 * once, is missing or fails late. Ordinary commands such as true, false and sh stand in for the
 * browser, and the user's answers come from a scripted prompter. After open() the test must run
 * the event loop, since the outcome is reported through the openFailed signal. Where the offer is
 * accepted, the page appears in the program's own help window.
 */
#include "gui/views/DocumentOpener.h"
#include "gui/views/HelpWindow.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTextBrowser>
#include <QThread>

#include <gtest/gtest.h>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

// Runs the event loop until a failure is seen or the time is up.
void settle(DocumentOpener &opener, bool *failed, int ms)
{
    // Connected after open() was called, so the failure has to arrive through the event loop, not
    // from within open() itself.
    QObject::connect(&opener, &DocumentOpener::openFailed, &opener, [failed] { *failed = true; });
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // processEvents() called outside a running loop leaves deleteLater() requests pending, so
        // they are delivered here explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (*failed)
            return;
        QThread::msleep(10);
    }
}

class DocumentOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test gets its own folder with two pages, the first linking to the second by a
        // relative name.
        const QString dir = test::freshDir();
        page = test::writeFile(
            dir + "/index.html",
            "<html><body><h1>Guida di Vorteka</h1><a href=\"due.html\">avanti</a></body></html>");
        test::writeFile(dir + "/due.html", "<html><body><p>Seconda pagina</p></body></html>");
    }

    QString page;
    ScriptedPrompter prompter;
};

// No browser (the opener missing, or failing as xdg-open does without a handler): the user is
// told and may read the page in the program's own window; an opener that works says nothing.
TEST_F(DocumentOpenerTest, WithoutABrowserTheUserIsToldAndOfferedTheOwnWindow)
{
    const struct
    {
        const char *program;
        bool offered;
    } cases[] = {
        {"/nonexistent/xdg-open", true},
        {"false", true},
        {"true", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program);
        // The prompter is shared by all cases; without this, requests from the previous one would
        // break the count of exactly one.
        prompter.clear();
        prompter.queue(PromptAnswer::Yes);
        DocumentOpener opener(prompter, nullptr);
        opener.setOpenerProgram(QString::fromLatin1(c.program));
        bool failed = false;
        opener.open(page);
        // A failure ends the wait early, so 5000 is just an upper limit. Success gives no signal
        // to wait for, so the full 1000 ms pass before silence is accepted.
        settle(opener, &failed, c.offered ? 5000 : 1000);
        EXPECT_EQ(failed, c.offered);
        if (!c.offered) {
            EXPECT_TRUE(prompter.requests().isEmpty());
            EXPECT_FALSE(opener.helpWindow());
            continue;
        }
        ASSERT_EQ(prompter.requests().size(), 1);
        EXPECT_EQ(prompter.requests().at(0).buttons, PromptButtons::YesNo);
        EXPECT_TRUE(prompter.requests().at(0).text.contains(QStringLiteral("browser")));
        EXPECT_TRUE(prompter.requests().at(0).text.contains(QStringLiteral("index.html")));
        HelpWindow *help = opener.helpWindow();
        // Records the failure and goes on, so the remaining programs are still tried.
        if (help == nullptr) {
            ADD_FAILURE() << "no help window";
            continue;
        }
        EXPECT_TRUE(help->isVisible());
        EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Guida di Vorteka")));
    }
}

TEST_F(DocumentOpenerTest, DeclinedOfferOpensNothingAndLocalLinksAreFollowedInTheWindow)
{
    prompter.queue(PromptAnswer::No);
    DocumentOpener opener(prompter, nullptr);
    opener.setOpenerProgram(QStringLiteral("false"));
    bool failed = false;
    opener.open(page);
    settle(opener, &failed, 5000);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(opener.helpWindow());

    opener.showInHelpWindow(page);
    HelpWindow *help = opener.helpWindow();
    if (help == nullptr)
        FAIL() << "no help window";
    QTextBrowser *browser = help->browser();
    // The relative name is resolved against the page now shown, so this works only if index.html
    // was loaded with its real location; it is also the page to go back to.
    browser->setSource(QUrl(QStringLiteral("due.html")));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Seconda pagina")));
    EXPECT_TRUE(browser->isBackwardAvailable());
}

// A viewer that ends with an error long after it opened is a closed browser, not a missing one.
TEST_F(DocumentOpenerTest, LateFailureIsNotTakenForAMissingBrowser)
{
    DocumentOpener opener(prompter, nullptr);
    opener.setOpenerProgram(QStringLiteral("sh"),
                            {QStringLiteral("-c"), QStringLiteral("sleep 0.3; exit 4")});
    // The shell fails after about 300 ms, well past this limit of 100, so its exit code must be
    // ignored. Settling for 1200 ms makes sure the exit happens while the test is still watching.
    opener.setFailureWindowMs(100);
    bool failed = false;
    opener.open(page);
    settle(opener, &failed, 1200);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(prompter.requests().isEmpty());
}

} // namespace
