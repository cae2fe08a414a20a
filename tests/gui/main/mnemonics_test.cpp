// Every Alt+letter of a window reaches one control: no two entries of one menu, nor two controls
// of one window (its menu bar included), share a mnemonic.
#include "main_window_fixture.h"

#include "gui/editor/TFormModifica.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

#include <map>

namespace vorteka::test {
namespace {

// The letter after a single '&' ("&&" is a literal ampersand), lower-cased; none when absent.
QChar mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

TEST(Mnemonic, LetterAfterASingleAmpersand)
{
    EXPECT_EQ(mnemonic(QStringLiteral("Crea &Nuovo")), u'n');
    EXPECT_EQ(mnemonic(QStringLiteral("A && B &c")), u'c');
    EXPECT_TRUE(mnemonic(QStringLiteral("Senza")).isNull());
}

// Texts by mnemonic: the failures name every text that shares one.
class Mnemonics
{
public:
    void add(const QString &text)
    {
        const QChar m = mnemonic(text);
        if (!m.isNull())
            m_byLetter[m].append(text);
    }
    // The texts that share a letter, then every letter in use (to choose a free one).
    QStringList clashes() const
    {
        QStringList out;
        QString used;
        for (const auto &[letter, texts] : m_byLetter) {
            used += letter;
            if (texts.size() > 1)
                out << texts.join(QStringLiteral(" / "));
        }
        if (!out.isEmpty())
            out << QStringLiteral("in use: ") + used;
        return out;
    }

private:
    std::map<QChar, QStringList> m_byLetter;
};

// Each menu level on its own, every entry counted whether or not it is shown at the moment (the
// commands of the calendar and the editor appear with them).
void expectMenuUnique(QMenu *menu, const std::string &where)
{
    Mnemonics level;
    for (QAction *a : menu->actions()) {
        level.add(a->text());
        if (a->menu())
            expectMenuUnique(a->menu(), where + " > " + a->text().toStdString());
    }
    EXPECT_TRUE(level.clashes().isEmpty()) << where << ": " << level.clashes().join(u'\n').toStdString();
}

// The window's own Alt+letters: its menu bar and the controls the user can reach now.
void expectWindowUnique(QWidget *window, const std::string &where)
{
    Mnemonics level;
    if (auto *bar = window->findChild<QMenuBar *>())
        for (QAction *a : bar->actions())
            level.add(a->text());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            level.add(button->text());
        else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            level.add(label->text());
        else if (auto *group = qobject_cast<QGroupBox *>(w); group && group->isCheckable())
            level.add(group->title());
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                level.add(tabs->tabText(i));
    }
    EXPECT_TRUE(level.clashes().isEmpty()) << where << ": " << level.clashes().join(u'\n').toStdString();
}

TEST_F(MainWindowTest, MainWindowMenusTrayAndPagesHaveUniqueMnemonics)
{
    start();
    window->show();
    for (QAction *a : window->menuBar()->actions())
        if (a->menu())
            expectMenuUnique(a->menu(), a->text().toStdString());
    expectMenuUnique(window->trayMenu(), "tray");
    // Every page of the window with the menu bar above it, and the tabs of pages with tabs.
    QTabWidget *pager = window->pager();
    for (int i = 0; i < pager->count(); ++i) {
        pager->setCurrentIndex(i);
        const std::string page = pager->tabText(i).toStdString();
        expectWindowUnique(window.get(), page);
        for (QTabWidget *inner : pager->widget(i)->findChildren<QTabWidget *>()) {
            for (int j = 0; j < inner->count(); ++j) {
                inner->setCurrentIndex(j);
                expectWindowUnique(window.get(), page + " > " + inner->tabText(j).toStdString());
            }
        }
    }
}

TEST(EditorMnemonics, EditorDialogHasUniqueMnemonics)
{
    gui::EditorContext ctx;
    gui::TFormModifica d(ctx);
    d.show();
    expectWindowUnique(&d, "editor");
    d.ImpostaRicorrenza(MemoKind::Personalizzato); // the custom group unfolds
    expectWindowUnique(&d, "editor, custom");
}

} // namespace
} // namespace vorteka::test
