// The desktop's notifications beside alert windows, over a recording notification service: what a
// notice says, that it follows the option and its window, and the start-up word about a desktop
// without a notification service.
#include "gui/alert/AlertNotices.h"
#include "gui/alert/AlertWindowPresenter.h"
#include "gui/alert/TFormMemo.h"

#include "FakePlatformServices.h"
#include "TestEnv.h"
#include "controller/alert_session.h"
#include "controller/app_controller.h"
#include "fake_clock.h"
#include "memo/data_file.h"
#include "memo/memo_record.h"
#include "settings/setting_controls.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vorteka::test {
namespace {

class RecordingNotifications : public DesktopNotificationService
{
public:
    struct Sent
    {
        DesktopNotice notice;
        std::function<void()> activated;
        bool withdrawn = false;
    };
    QList<Sent> sent;
    int probes = 0;
    bool available = true;

    quint64 notify(const DesktopNotice &notice, std::function<void()> activated) override
    {
        sent.append(Sent{notice, std::move(activated), false});
        return static_cast<quint64>(sent.size());
    }
    void withdraw(quint64 handle) override { sent[static_cast<qsizetype>(handle) - 1].withdrawn = true; }
    void probe(std::function<void(bool)> answer) override
    {
        ++probes;
        answer(available);
    }
};

class NoHost : public AlertHost
{
public:
    void playAlertSound(const QString &) override {}
    bool deleteMemoFromAlert(MemoRecord &) override { return false; }
    void memoChangedFromAlert() override {}
    void editMemoFromAlert(MemoRecord &) override {}
    void alertClosed(AlertSession &, bool) override {}
};

gui::TFormMemo *visibleAlertWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *alert = qobject_cast<gui::TFormMemo *>(w); alert && alert->isVisible())
            return alert;
    }
    return nullptr;
}

// The notice names the kind (or the category the window shows) and the moment the Memo fell due,
// and carries its message as plain text.
TEST(AlertNotices, NoticeSaysKindTimeAndText)
{
    MemoRecord memo;
    memo.kind = MemoKind::Settimanale;
    memo.caption = QStringLiteral("24/12/2026");
    memo.field(MemoField::Ora) = QStringLiteral("18:00");
    memo.field(MemoField::Categoria) = QStringLiteral("Salute");
    NoHost host;
    AlertOptions byKind;
    AlertOptions byCategory;
    byCategory.titoloMemo = 1;

    const struct
    {
        const char *name;
        AlertSession session;
        QString summary;
        QString body;
    } cases[] = {
        {"kind", AlertSession(host, byKind, &memo, QStringLiteral("Dentista°°alle 18"), {}, true, false, 0),
         QStringLiteral("Settimanale - 24/12/2026 18:00"), QStringLiteral("Dentista\nalle 18")},
        {"category", AlertSession(host, byCategory, &memo, QStringLiteral("Dentista"), {}, true, false, 0),
         QStringLiteral("Salute - 24/12/2026 18:00"), QStringLiteral("Dentista")},
        {"holiday",
         AlertSession(host, byKind, nullptr, QStringLiteral("\n25/12/2026\n\nOggi è : Natale\n"), {}, false,
                      true, 0),
         QStringLiteral("Festività"), QStringLiteral("25/12/2026\n\nOggi è : Natale")},
    };
    for (const auto &c : cases) {
        const DesktopNotice notice = gui::AlertNotices::noticeFor(c.session);
        EXPECT_EQ(notice.summary, c.summary) << c.name;
        EXPECT_EQ(notice.body, c.body) << c.name;
        EXPECT_FALSE(notice.actionLabel.isEmpty()) << c.name;
    }
}

// Over the real controller and presenter: no notice while the option is off; with it on, one
// notice per alert window, whose action brings the window back to the front, withdrawn when the
// window closes.
TEST(AlertNotices, FollowTheOptionAndTheirWindow)
{
    setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    const QString documents = freshDir(QStringLiteral("documents"));
    writeFile(documents + QStringLiteral("/Vorteka/Memo.dat"), encodeDataFile(MemoList()));
    FakeClock clock(makeMoment(QDate(2026, 3, 2), QTime(10, 0)));
    ScriptedPrompter prompter;
    gui::AlertWindowPresenter presenter;
    FakePlatformServices fakes;
    ControllerSetup setup;
    setup.documentsFolder = documents;
    setup.programFolder = freshDir(QStringLiteral("program"));
    AppController ctrl(fakes.services(clock, prompter, presenter), setup);
    RecordingNotifications service;
    gui::AlertNotices notices(
        service, [&ctrl] { return ctrl.settings().valueForControl(ctl::cbNotificaDesktop).toBool(); });
    presenter.setNotices(&notices);
    ctrl.FormCreate();
    ctrl.TimerStarterTimer();
    ASSERT_FALSE(ctrl.settings().valueForControl(ctl::cbNotificaDesktop).toBool()) << "off by default";

    auto closeWindow = [] {
        gui::TFormMemo *window = visibleAlertWindow();
        ASSERT_TRUE(window);
        window->findChild<QToolButton *>(QStringLiteral("sbClose"))->click();
        ASSERT_TRUE(QTest::qWaitFor([] { return visibleAlertWindow() == nullptr; }, 5000));
    };
    ctrl.ActTestExecute();
    EXPECT_TRUE(service.sent.isEmpty());
    closeWindow();

    ctrl.settings().setValueForControl(ctl::cbNotificaDesktop, true);
    ctrl.ActTestExecute();
    ASSERT_EQ(service.sent.size(), 1);
    EXPECT_FALSE(service.sent[0].withdrawn);
    gui::TFormMemo *window = visibleAlertWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(service.sent[0].notice.summary, window->session()->title());
    EXPECT_EQ(service.sent[0].notice.body, window->session()->testoMemo().trimmed());
    window->hide();
    service.sent[0].activated();
    EXPECT_TRUE(window->isVisible());

    closeWindow();
    EXPECT_TRUE(service.sent[0].withdrawn);
    // The action of a notice whose window is gone does nothing.
    service.sent[0].activated();
    EXPECT_EQ(visibleAlertWindow(), nullptr);
    presenter.setNotices(nullptr);
}

// At start-up the user hears once about a desktop without a notification service, and only when
// the option asks for notifications.
TEST(AlertNotices, MissingServiceIsToldOnlyWhenTheOptionIsOn)
{
    const struct
    {
        bool option;
        bool available;
        int probes;
        int warnings;
    } cases[] = {{false, false, 0, 0}, {true, true, 1, 0}, {true, false, 1, 1}};
    for (const auto &c : cases) {
        RecordingNotifications service;
        service.available = c.available;
        ScriptedPrompter prompter;
        gui::AlertNotices notices(service, [&c] { return c.option; });
        notices.checkService(prompter);
        EXPECT_EQ(service.probes, c.probes) << c.option << c.available;
        ASSERT_EQ(prompter.texts().size(), c.warnings) << c.option << c.available;
        if (c.warnings > 0) {
            EXPECT_EQ(prompter.texts().first(), gui::noNotificationServiceText());
        }
    }
}

} // namespace
} // namespace vorteka::test
