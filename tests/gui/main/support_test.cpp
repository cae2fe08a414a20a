/*
 * Checks the support command at both ends: the mailto link built from a caption, and the window
 * action that passes such a link to the URL opener. The window tests replace the dialog runner and
 * the URL opener, so the test itself decides how the dialog ends and collects the links that would
 * be opened. Both replacements have to be in place before the action is triggered.
 */
#include "main_window_fixture.h"

#include "gui/TFormAssistenza.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

namespace vorteka::test {
namespace {

TEST(SupportMail, TheCaptionIsTheSubjectAndCannotAddFields)
{
    const QUrl link = gui::TFormAssistenza::mailLink(QStringLiteral("supporto@vorteka.it"),
                                                     QStringLiteral("Vorteka V1 - a&cc=x@y.z?body=è"));
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(link.path(), QStringLiteral("supporto@vorteka.it"));
    const QUrlQuery query(link);
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 1);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Supporto Vorteka V1 - a&cc=x@y.z?body=è"));
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("cc")));
}

TEST_F(MainWindowTest, SupportWindowWritesAnEmailOnlyWhenAsked)
{
    start();
    QList<QUrl> opened;
    window->setUrlOpener([&opened](const QUrl &url) { opened << url; });
    int answer = QDialog::Rejected;
    // `answer` is captured by reference: changing the variable later changes what the next run
    // returns, with no new runner.
    window->setDialogRunner([&answer](QDialog &dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("FormAssistenza"));
        return answer;
    });
    QAction *support = window->action(QStringLiteral("ActContattareAutore"));
    ASSERT_TRUE(support);
    EXPECT_EQ(support->text(), QStringLiteral("Contatta il supporto via &Email"));

    support->trigger();
    EXPECT_TRUE(opened.isEmpty());

    answer = QDialog::Accepted;
    support->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QUrlQuery(opened.first()).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Supporto ") + window->windowTitle());
}

} // namespace
} // namespace vorteka::test

namespace vorteka::test {
namespace {

// "&Consulta la Guida in linea" closes the window and opens the guide as the help command does.
TEST_F(MainWindowTest, SupportWindowOpensTheGuideWhenAsked)
{
    start();
    auto *help = new QAction(window.get()); // as the help command joins the window
    help->setObjectName(QStringLiteral("ActHelp"));
    int guides = 0;
    QObject::connect(help, &QAction::triggered, [&guides] { ++guides; });
    QList<QUrl> mails;
    window->setUrlOpener([&mails](const QUrl &url) { mails << url; });
    window->setDialogRunner([](QDialog &dialog) {
        auto *guide = dialog.findChild<QPushButton *>(QStringLiteral("btnConsultaGuida"));
        EXPECT_EQ(guide->text(), QStringLiteral("&Consulta la Guida in linea"));
        // The runner never calls exec(), so dialog.result() is whatever the button's own handler
        // has set by the time click() returns.
        guide->click();
        return dialog.result();
    });
    window->action(QStringLiteral("ActContattareAutore"))->trigger();
    // The guide button's result must not be taken for the acceptance that writes an email.
    EXPECT_EQ(guides, 1);
    EXPECT_TRUE(mails.isEmpty());
}

} // namespace
} // namespace vorteka::test
