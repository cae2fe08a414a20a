// The main window, the editor, the alert window and the calendar under each language: in English no
// Italian word is left, and in both languages each window fits a 1366x768 screen. With
// VORTEKA_SCREENSHOT_DIR set, each window is also saved there as <language>/<name>.png.
#include "main_window_fixture.h"

#include "calendar/calendar_memos.h"
#include "controller/alert_session.h"
#include "gui/alert/AlertWindowPresenter.h"
#include "gui/alert/TFormMemo.h"
#include "gui/calendar/CalendarPage.h"
#include "gui/editor/TFormModifica.h"
#include "settings/ui_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

namespace vorteka::test {
namespace {

using gui::AlertWindowPresenter;
using gui::CalendarPage;
using gui::EditorContext;
using gui::TFormMemo;
using gui::TFormModifica;

const QSize SmallScreen(1366, 768);

// Words only Italian uses, as whole words of a visible text. A text the code never passes through
// the catalogue shows up here in the English windows.
const QSet<QString> &italianWords()
{
    // Built once, at the first call, and shared afterwards. Entries must be in lower case, because
    // italianLeftIn() lowers each word before looking it up, and they go through fromUtf8 so that
    // accented ones such as "lunedì" compare correctly.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char *w :
             {"il",          "lo",          "gli",       "della",     "delle",          "degli",
              "dei",         "nel",         "nella",     "alla",      "alle",           "con",
              "una",         "uno",         "oppure",    "tutti",     "tutto",          "nuovo",
              "nuova",       "elenco",      "giorno",    "giorni",    "settimana",      "mese",
              "anno",        "oggi",        "ora",       "opzioni",   "visualizza",     "chiudi",
              "annulla",     "salva",       "stampa",    "cerca",     "modifica",       "elimina",
              "aggiungi",    "calendario",  "festività", "lunedì",    "martedì",        "mercoledì",
              "giovedì",     "venerdì",     "sabato",    "domenica",  "gennaio",        "febbraio",
              "marzo",       "aprile",      "maggio",    "giugno",    "luglio",         "agosto",
              "settembre",   "ottobre",     "novembre",  "dicembre",  "prossimo",       "impostazioni",
              "attiva",      "disattiva",   "uscita",    "aiuto",     "strumenti",      "ricorrenza",
              "suono",       "programma",   "messaggio", "categoria", "priorità",       "singolo",
              "giornaliero", "settimanale", "mensile",   "annuale",   "personalizzato", "rimanda",
              "avviso",      "orario"})
            set.insert(QString::fromUtf8(w));
        return set;
    }();
    return words;
}

// Every text a user can read in a window: titles, labels, buttons, tabs, list entries, menus,
// actions and tooltips.
QStringList visibleTexts(QWidget *top)
{
    QStringList texts{top->windowTitle(), top->toolTip()};
    // findChildren() goes through all levels but leaves out the window itself, hence the prepend.
    // It also returns hidden widgets, so pages that are not current are read without opening them.
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *w : widgets) {
        texts << w->toolTip();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title();
        else if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable()) {
            // Every entry counts, not only the current one. An editable box fails the condition
            // above and adds no entries.
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            // A QTabWidget needs no branch of its own: its inner QTabBar is among the children and
            // gives the titles.
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        } else if (auto *menu = qobject_cast<QMenu *>(w)) {
            texts << menu->title();
        }
        for (QAction *action : w->actions())
            texts << action->text() << action->toolTip() << action->statusTip();
    }
    // Catches actions that are owned by something in the window but attached to no widget. Those
    // already met above are listed twice, which italianLeftIn() evens out.
    for (QAction *action : top->findChildren<QAction *>())
        texts << action->text() << action->toolTip() << action->statusTip();
    return texts;
}

// Gives one line per offending text, with the window's object name, however many Italian words the
// text holds.
QStringList italianLeftIn(QWidget *top)
{
    // Without the Unicode option \w covers only ASCII, so the accented range is added by hand.
    // Otherwise "lunedì" would be split into "luned" and never match.
    static const QRegularExpression nonWord(QStringLiteral("[^\\w\\x{00C0}-\\x{00FF}]+"));
    QStringList found;
    for (QString text : visibleTexts(top)) {
        // The mnemonic mark goes before the split: "Sal&va" would otherwise become "Sal" and "va",
        // and "salva" would be missed.
        text.remove(QLatin1Char('&'));
        // Rich text: the words, not the tags.
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        for (const QString &word : text.split(nonWord, Qt::SkipEmptyParts)) {
            if (italianWords().contains(word.toLower())) {
                // Both values go in with one arg() call, so a "%2" inside the text itself is not
                // taken for a placeholder.
                found << QStringLiteral("%1 (%2)").arg(text, top->objectName());
                break;
            }
        }
    }
    // An action without a tooltip of its own returns its text as the tooltip, so one wording is
    // often found twice.
    found.removeDuplicates();
    return found;
}

// Lays the window out as on a small screen, checks it fits, and keeps a picture when asked.
void checkOnSmallScreen(QWidget *shown, const QString &language, const QString &name)
{
    // The window has not necessarily been shown yet, and its style and fonts must be applied
    // before size hints mean anything.
    shown->ensurePolished();
    // Takes the larger value in each direction: a hint of 900x500 with a set minimum of 800x600
    // needs 900x600.
    const QSize needed = shown->minimumSizeHint().expandedTo(shown->minimumSize());
    // EXPECT rather than ASSERT: a window that is too large is still saved as a picture below.
    EXPECT_LE(needed.width(), SmallScreen.width()) << name.toStdString() << " in " << language.toStdString();
    EXPECT_LE(needed.height(), SmallScreen.height())
        << name.toStdString() << " in " << language.toStdString();
    // The preferred size is raised to what is needed, then capped by the screen: a hint of
    // 1500x700 with 1000x600 needed becomes 1366x700.
    shown->resize(shown->sizeHint().expandedTo(needed).boundedTo(SmallScreen));
    const QString folder = qEnvironmentVariable("VORTEKA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder + QLatin1Char('/') + language);
    shown->grab().save(folder + QLatin1Char('/') + language + QLatin1Char('/') + name +
                       QStringLiteral(".png"));
}

// Answers the alert's requests without sound, deletion or editing. Only closing does something: it
// goes back to the presenter, so the window really closes.
class QuietAlertHost : public AlertHost
{
public:
    // Not owned. It must be set before an alert can close, because alertClosed() uses it without a
    // check.
    AlertWindowPresenter *presenter = nullptr;
    void playAlertSound(const QString &) override {}
    bool deleteMemoFromAlert(MemoRecord &) override { return false; }
    void memoChangedFromAlert() override {}
    void editMemoFromAlert(MemoRecord &) override {}
    void alertClosed(AlertSession &session, bool animated) override
    {
        presenter->closeAlert(session, animated);
    }
};

// Runs each test once per language, given as the parameter. The language and the date formats are
// process-wide, so SetUp() sets both before any window is built, and TearDown() returns both to
// Italian for the tests that follow.
class WindowsInEachLanguage
    : public MainWindowTest
    , public ::testing::WithParamInterface<UiLanguage>
{
protected:
    void SetUp() override
    {
        applyUiLanguage(GetParam());
        // As the program starts: its date forms from the language's locale.
        setCurrentFormats(LocaleFormats::system());
    }
    void TearDown() override
    {
        // The base class finishes first, still under the tested language; only then does Italian
        // come back, with the formats read after it.
        MainWindowTest::TearDown();
        applyUiLanguage(UiLanguage::Italian);
        setCurrentFormats(LocaleFormats::system());
    }
    QString language() const
    {
        // Serves both as the screenshot folder's name and as the label in failure messages.
        return GetParam() == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("it");
    }

    // The English windows hold no Italian word; the Italian ones are left as they are.
    void checkWords(QWidget *shown)
    {
        if (GetParam() == UiLanguage::English) {
            // Comparing the joined text with an empty one makes a failure print every leftover,
            // one per line.
            EXPECT_EQ(italianLeftIn(shown).join(u'\n').toStdString(), "");
        }
    }
};

TEST_P(WindowsInEachLanguage, MainWindowEditorAlertAndCalendarSpeakItAndFitASmallScreen)
{
    start();
    // "Riunione" is the user's own text and stays Italian in both languages. It passes the English
    // check because it is not in the word list.
    add(MemoKind::Settimanale, makeMoment(QDate(2026, 3, 3), QTime(9, 30)), QStringLiteral("Riunione"));
    rebuild();
    checkWords(window.get());
    checkOnSmallScreen(window.get(), language(), QStringLiteral("main-window"));

    MemoList list;
    // The context holds plain pointers, to the fixture's objects and to the list above, which is
    // declared before the editor and so outlives it.
    EditorContext ctx;
    ctx.clock = &clock;
    ctx.formats = &currentFormats();
    ctx.prompter = &prompter;
    ctx.list = &list;
    ctx.categories = {QStringLiteral("Memo")};
    TFormModifica editor(ctx);
    checkWords(&editor);
    checkOnSmallScreen(&editor, language(), QStringLiteral("memo-editor"));

    QuietAlertHost host;
    AlertWindowPresenter alerts;
    // Must come before the session is opened, since closing it goes through the host to this
    // presenter.
    host.presenter = &alerts;
    AlertOptions options;
    options.closeAnimate = false;
    MemoRecord memo = newMemoRecord(makeMoment(QDate(2026, 3, 2), QTime(10, 0)), currentFormats());
    memo.kind = MemoKind::Settimanale;
    memo.field(MemoField::Messaggio) = QStringLiteral("Riunione");
    // The session is given the memo's address, so the memo is declared first and is destroyed
    // after it.
    AlertSession session(host, options, &memo, QStringLiteral("02/03/2026  10:00\n\nRiunione\n"), QString(),
                         true, false, 0);
    alerts.openAlert(session);
    TFormMemo *alert = alerts.windowOf(session);
    // The window is used right below, so a missing one has to end the test here.
    ASSERT_NE(alert, nullptr);
    checkWords(alert);
    checkOnSmallScreen(alert, language(), QStringLiteral("alert-window"));
    // The session is declared after the presenter and would be destroyed before it. Closing here
    // ends the alert's window while its session still exists.
    alerts.closeAlert(session, false);

    // The page uses the controller's list, settings and holidays, so start() must have run before
    // this point.
    CalendarPage calendar(ctrl->list(), ctrl->settings(), prompter);
    calendar.setClock(&clock);
    calendar.setHolidayBook(&ctrl->holidays());
    calendar.applySettings();
    checkWords(&calendar);
    checkOnSmallScreen(&calendar, language(), QStringLiteral("calendar"));
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowsInEachLanguage,
                         ::testing::Values(UiLanguage::Italian, UiLanguage::English),
                         [](const ::testing::TestParamInfo<UiLanguage> &param) {
                             // Names the runs "English" and "Italian" instead of numbering them;
                             // googletest accepts only letters, digits and underscores here.
                             return param.param == UiLanguage::English ? std::string("English")
                                                                       : std::string("Italian");
                         });

} // namespace
} // namespace vorteka::test
