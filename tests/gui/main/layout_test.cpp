// Nothing cut on a 1366x768 screen: every caption of every page fits its control, every tab shows
// whole, and no toolbar hides buttons behind its overflow arrow.
#include "main_window_fixture.h"

#include "gui/calendar/CalendarPage.h"
#include "gui/calendar/PlannerWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace vorteka::test {
namespace {

QString plain(QString text)
{
    // "&&" is a literal ampersand; a single one marks the mnemonic and takes no room.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Order matters: the pairs were set aside first, or this would remove them too. "&Salva &&
    // esci" ends as "Salva & esci".
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x01), QLatin1Char('&'));
    return text;
}

// Asks whether the widget would be seen if its window were. Widgets on a tab page that is not
// current answer no, which is why walk() has to turn every page.
bool shown(const QWidget *w)
{
    return w->isVisibleTo(w->window()) && w->width() > 0;
}

// Where a caption does not fit: "object: needs N, has M".
QStringList cutCaptions(QWidget *root)
{
    QStringList cut;
    // An exact fit is fine; only a need larger than the room is reported. A widget without an
    // object name is listed by its class.
    const auto report = [&cut](const QWidget *w, const QString &text, int needs, int has) {
        if (needs > has)
            cut << QStringLiteral("%1 '%2': needs %3, has %4")
                       .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                      : w->objectName(),
                            text)
                       .arg(needs)
                       .arg(has);
    };
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        // Names starting with "qt_" belong to Qt's internal buttons, such as the toolbar arrow
        // checked separately below.
        if (!shown(b) || b->text().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString text = plain(b->text());
        const int advance = b->fontMetrics().horizontalAdvance(text);
        if (auto *tool = qobject_cast<QToolButton *>(b)) {
            // An icon-only button draws no caption, so its text cannot be cut.
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly || tool->text().isEmpty())
                continue;
            // The size hint already counts the icon, the margins and any menu arrow, so it is
            // compared as it is.
            report(b, text, tool->sizeHint().width(), b->width());
        } else if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) {
            report(b, text, b->sizeHint().width(), b->width());
        } else {
            // A push button's size hint can be wider than its caption needs, so the need is added
            // up by hand. A caption of 60, a 16-pixel icon, a margin of 6 and a frame of 2 need 60
            // + 20 + 16 = 96.
            const int margins = 2 * (b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                                     b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            report(b, text, advance + icon + margins, b->width());
        }
    }
    for (QLabel *l : root->findChildren<QLabel *>()) {
        // Rich text would be measured with its tags, and wrapped text has no single width to
        // compare.
        if (!shown(l) || l->text().isEmpty() || Qt::mightBeRichText(l->text()) || l->wordWrap())
            continue;
        const QString text = l->textFormat() == Qt::PlainText ? l->text() : plain(l->text());
        int widest = 0;
        // Lines are drawn one below the other, so only the widest one counts.
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, l->fontMetrics().horizontalAdvance(line));
        // An indent of -1 means that none was set and must not add room, hence the qMax: contents
        // 100 wide with a margin of 2 leave 96.
        const int room = l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
        report(l, text, widest, room);
    }
    for (QGroupBox *g : root->findChildren<QGroupBox *>()) {
        if (shown(g) && !g->title().isEmpty())
            report(g, g->title(), g->fontMetrics().horizontalAdvance(plain(g->title())) + 16, g->width());
    }
    for (QTabBar *bar : root->findChildren<QTabBar *>()) {
        if (!shown(bar))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            report(bar, bar->tabText(i),
                   bar->fontMetrics().horizontalAdvance(plain(bar->tabText(i))) + padding,
                   bar->tabRect(i).width());
            // A tab can be wide enough and still run past the end of the bar. right() is the last
            // pixel inside the tab, so in a bar 300 wide the limit is 299.
            report(bar, bar->tabText(i), bar->tabRect(i).right(), bar->width() - 1);
        }
    }
    for (QToolBar *bar : root->findChildren<QToolBar *>()) {
        // This is the name Qt gives the arrow. isVisible() is true only in a window that is really
        // shown, so SetUp() has to call show().
        auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        if (shown(bar) && more && more->isVisible())
            cut << bar->objectName() + QStringLiteral(": buttons hidden behind the overflow arrow");
    }
    return cut;
}

class LayoutTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // start() comes first because it makes the window and the controller that the calendar
        // page is built on. The page is put in place before window->start(), and the window is
        // shown last so that its layout is real.
        start();
        calendar = new gui::CalendarPage(ctrl->list(), ctrl->settings(), prompter);
        window->setCalendarPage(calendar);
        window->start();
        window->show();
    }

    // Every page of the window, and every page of the tab widgets inside it, is looked at.
    QStringList walk()
    {
        QStringList cut;
        auto *pager = window->findChild<QTabWidget *>(QStringLiteral("AdvOfficePager1"));
        for (int i = 0; i < pager->count(); ++i) {
            pager->setCurrentIndex(i);
            // Sizes are valid only once the layout has followed the page change, so each change is
            // settled before measuring.
            settle();
            for (QTabWidget *inner : pager->currentWidget()->findChildren<QTabWidget *>()) {
                for (int j = 0; j < inner->count(); ++j) {
                    inner->setCurrentIndex(j);
                    settle();
                    // The whole window is measured each time, so a cut caption outside the inner
                    // tabs is listed once for each of them, under different prefixes.
                    // removeDuplicates() drops only identical lines.
                    for (const QString &c : cutCaptions(window.get()))
                        cut << pager->tabText(i) + QStringLiteral(" / ") + inner->tabText(j) +
                                   QStringLiteral(": ") + c;
                }
            }
            // Covers pages that have no inner tabs, where the loop above measures nothing.
            for (const QString &c : cutCaptions(window.get()))
                cut << pager->tabText(i) + QStringLiteral(": ") + c;
        }
        cut.removeDuplicates();
        return cut;
    }

    // Not deleted by the fixture; it is handed to the window in SetUp().
    gui::CalendarPage *calendar = nullptr;
};

TEST_F(LayoutTest, NothingIsCutOnA1366x768Screen)
{
    // The work area of such a screen, a panel of 32 pixels and the window frame taken away.
    window->resize(1366 - 8, 768 - 32 - 30);
    // The window is now 1358 by 706, and the layout must follow before walk() begins.
    settle();
    const QStringList cut = walk();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// A week in a narrow planner names its days shorter instead of cutting the names.
TEST_F(LayoutTest, WeekViewDayNamesFitTheirColumns)
{
    auto *week = calendar->findChild<QAction *>(QStringLiteral("ActSettimanale"));
    ASSERT_TRUE(week);
    // Triggered only when needed, as triggering a checked action could switch it off again.
    if (!week->isChecked())
        week->trigger();
    gui::PlannerWidget *planner = calendar->planner();
    // The seven columns get 171, 100 and 60 pixels, so the same names are tried with less and less
    // room.
    for (const int width : {1200, 700, 420}) {
        SCOPED_TRACE(width);
        planner->resize(width, 400);
        for (int c = 0; c < 7; ++c) {
            const QString text = planner->shownHeaderCaption(c);
            // An empty caption would fit any column, so it has to be ruled out separately.
            EXPECT_FALSE(text.isEmpty());
            EXPECT_LE(planner->fontMetrics().horizontalAdvance(text), width / 7) << text.toStdString();
        }
    }
    planner->resize(1400, 400);
    // At 1400 each column has 200 pixels. The full names are shifted by one: column 0 has its name
    // at index 1.
    EXPECT_EQ(planner->shownHeaderCaption(0), planner->headerCaptions().value(1))
        << "the whole name where it fits";
}

} // namespace
} // namespace vorteka::test
