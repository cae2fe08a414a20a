/*
 * Drives the report and help commands through a host structure whose pointers and callbacks lead
 * back into a local fixture. Files that would be opened are just recorded in a list, time stands
 * still at 08:00 on 5 March 2026, and pages go to a fresh folder, so results can be compared
 * exactly. Each test builds the fixture, takes a host from it and then constructs the commands.
 * The last test also runs the real report window modally and steers it from a timer.
 */
#include "gui/appearance/HelpFiles.h"
#include "gui/reports/ReportCommands.h"

#include "TestEnv.h"
#include "fake_clock.h"
#include "gui/reports/TFormTabulato.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "settings/settings_model.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

// Declared first in each test so that it is destroyed after the ReportCommands, which is given
// pointers to these members and lambdas that capture this.
struct Host
{
    QMainWindow window;
    SettingsModel settings;
    MemoList list;
    ScriptedPrompter prompter;
    FakeClock clock{makeMoment(QDate(2026, 3, 5), QTime(8, 0))};
    QStringList opened;
    QString folder = test::freshDir();

    // Leaves settingsFile unset; a test that needs an ini file fills it in on the returned
    // structure before constructing the commands.
    ReportCommandsHost host(const QString &programFolder)
    {
        ReportCommandsHost h;
        h.window = &window;
        h.settings = &settings;
        h.list = &list;
        h.prompter = &prompter;
        h.clock = &clock;
        h.programFolder = programFolder;
        // Ends in a slash, so a file name can be appended directly; folder itself has none, which
        // is why the expected paths below add it.
        h.userFolder = [this] { return folder + QLatin1Char('/'); };
        h.marcaPostazione = [] { return QStringLiteral("1.2.3.4"); };
        h.openFile = [this](const QString &p) { opened << p; };
        return h;
    }
};

TEST(ReportCommands, InstalledInTheMenusWithF1ForHelp)
{
    Host h;
    auto *file = h.window.menuBar()->addMenu(QStringLiteral("&File"));
    // The host passes the window and no menu pointers, so the menus and the exit action are in
    // place and named before install() runs.
    file->setObjectName(QStringLiteral("MenuFile"));
    auto *exit = file->addAction(QStringLiteral("&Uscita dal Programma"));
    exit->setObjectName(QStringLiteral("ActUscita"));
    auto *help = h.window.menuBar()->addMenu(QStringLiteral("&?"));
    help->setObjectName(QStringLiteral("MenuHelp"));
    ReportCommands commands(h.host(QString()));
    commands.install();
    EXPECT_EQ(file->actions().indexOf(commands.actGeneraTabulato()), 0);
    EXPECT_LT(file->actions().indexOf(commands.actStampaGiornoHTML()), file->actions().indexOf(exit));
    // value(0) gives a null pointer for an empty menu, so a missing help entry fails the
    // comparison instead of stopping inside the list.
    EXPECT_EQ(help->actions().value(0), commands.actHelp());
    EXPECT_EQ(commands.actHelp()->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST(ReportCommands, HelpOpensTheIndexOrSaysItIsMissing)
{
    Host h;
    // From a build tree the sources' help is found.
    ReportCommands fromBuild(h.host(QStringLiteral(VORTEKA_BINARY_DIR) + QStringLiteral("/tests")));
    ASSERT_TRUE(fromBuild.ActHelpExecute());
    ASSERT_EQ(h.opened.size(), 1);
    // This ending also rules out the English page, whose path would end in
    // /docs/help/en/index.html; the test therefore expects a default locale other than English.
    EXPECT_TRUE(h.opened.at(0).endsWith(QLatin1String("/docs/help/index.html")));

    // Installed beside the program.
    const QString root = test::freshDir();
    test::writeFile(root + QStringLiteral("/share/doc/vorteka/help/index.html"), "<html></html>");
    QDir().mkpath(root + QStringLiteral("/bin"));
    EXPECT_EQ(helpIndex(root + QStringLiteral("/bin")),
              root + QStringLiteral("/share/doc/vorteka/help/index.html"));
}

TEST(ReportCommands, DayAsHtmlWritesThePageInTheUserFolderAndOpensIt)
{
    Host h;
    MemoRecord m = newMemoRecord(h.clock.now(), LocaleFormats::system());
    m.kind = MemoKind::Singolo;
    // Due at 11:00 on the day the clock shows, so the memo belongs on that day's page.
    m.setMoment(makeMoment(QDate(2026, 3, 5), QTime(11, 0)), LocaleFormats::system());
    m.field(MemoField::Messaggio) = QStringLiteral("Oggi <alle> undici");
    h.list.append(m);
    ReportCommands commands(h.host(QString()));
    const QString page = commands.ActStampaGiornoHTMLExecute();
    EXPECT_EQ(page, h.folder + QStringLiteral("/giornaliero.htm"));
    EXPECT_EQ(h.opened, QStringList{page});
    // The angle brackets must arrive as entities; written raw, a browser would take <alle> for a
    // tag and drop the word.
    EXPECT_TRUE(test::readFile(page).contains("Oggi &lt;alle&gt; undici"));
    EXPECT_TRUE(commands.actStampaGiornoHTML()->isEnabled());
}

TEST(ReportCommands, ReportWindowOptionsLiveInTheSettingsFile)
{
    Host h;
    const QString ini = h.folder + QStringLiteral("/VortEKA.ini");
    // SavePrefsOnExit=0 is there to prove that the report options are saved regardless of it, and
    // that its section survives the rewrite.
    test::writeFile(ini, "[Options]\nSavePrefsOnExit=0\n[HTMLPrefs]\nHTMLTitle=Dal file\n");
    ReportCommandsHost host = h.host(QString());
    host.settingsFile = [ini] { return ini; };
    ReportCommands commands(host);
    QString shownTitle;
    // The command blocks while its window is open, so this is queued beforehand and runs from the
    // window's own event loop. reject() ends that loop and lets the command return.
    QTimer::singleShot(0, [&shownTitle] {
        auto *form = qobject_cast<TFormTabulato *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        auto *title = form->findChild<QLineEdit *>(QStringLiteral("edTitolo"));
        ASSERT_NE(title, nullptr);
        shownTitle = title->text();
        title->setText(QStringLiteral("Scelto ora"));
        form->reject();
    });
    commands.actGeneraTabulatoExecute();
    EXPECT_EQ(shownTitle, QStringLiteral("Dal file"));
    // Written at once, whatever the exit does; the other sections are left alone.
    const QByteArray saved = test::readFile(ini);
    EXPECT_TRUE(saved.contains("HTMLTitle=Scelto ora")) << saved.constData();
    EXPECT_TRUE(saved.contains("SavePrefsOnExit=0")) << saved.constData();
}

} // namespace
