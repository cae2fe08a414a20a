/*
 * Tests the main window's actions that open dialogs, with a replaceable runner standing in for the
 * modal loop. Triggering an action calls the runner with the dialog; the runner operates or
 * inspects it and returns the result code, and the effects are checked once trigger() returns. The
 * runner must therefore be set before the action is triggered.
 */
#include "../main/main_window_fixture.h"

#include "gui/views/TFormLista.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include "util/text_file.h"

using namespace vorteka;
using namespace vorteka::test;

TEST_F(MainWindowTest, CategoryEditorWritesTheListAndKeepsTheFileWhenEmptied)
{
    start();
    const QString file = ctrl->paths().categories;
    auto *combo = window->findChild<QComboBox *>(QStringLiteral("ComboCategoria"));
    ASSERT_NE(combo, nullptr);

    // Adds "Palestra" and confirms.
    window->setDialogRunner([](QDialog &dialog) {
        // The cast to a reference throws if the action opens some other dialog, so a wrong window
        // cannot go unnoticed.
        auto &editor = dynamic_cast<gui::TFormLista &>(dialog);
        editor.findChild<QLineEdit *>(QStringLiteral("edText"))->setText(QStringLiteral("Palestra"));
        editor.btnAggiungiClick();
        editor.accept();
        return static_cast<int>(QDialog::Accepted);
    });
    window->action(QStringLiteral("ActCategoriaEdit"))->trigger();
    QStringList lines;
    ASSERT_TRUE(readTextLines(file, &lines));
    EXPECT_EQ(lines.last(), QStringLiteral("Palestra"));
    EXPECT_EQ(combo->count(), lines.size());
    EXPECT_EQ(combo->currentIndex(), 0);

    // An emptied list leaves the file as it was.
    window->setDialogRunner([](QDialog &dialog) {
        auto &editor = dynamic_cast<gui::TFormLista &>(dialog);
        // Deletion works on the current row, so the first one is selected again before each click
        // until no items are left.
        while (!editor.items().isEmpty()) {
            editor.findChild<QListWidget *>(QStringLiteral("lbLista"))->setCurrentRow(0);
            editor.btnEliminaClick();
        }
        editor.accept();
        return static_cast<int>(QDialog::Accepted);
    });
    window->action(QStringLiteral("ActCategoriaEdit"))->trigger();
    QStringList after;
    ASSERT_TRUE(readTextLines(file, &after));
    EXPECT_EQ(after, lines);
    // The combo box does follow the emptied list, so after this it differs from the file, which
    // still holds the old categories.
    EXPECT_EQ(combo->count(), 0);
}

// The tray icon ignores the mouse while the search, the legend or the about window is open, and
// reacts again afterwards.
TEST_F(MainWindowTest, TrayIgnoresTheMouseWhileAModalWindowIsOpen)
{
    start();
    // Switched on first, so that a false seen inside the dialog can be put down to the open
    // window.
    ctrl->setTrayResponsive(true);
    for (const char *name : {"ActFind", "ActLegenda", "ActInformazioni"}) {
        SCOPED_TRACE(name);
        // Starts as true, so the check below fails if the runner never ran.
        bool responsiveInside = true;
        int shown = 0;
        window->setDialogRunner([&](QDialog &) {
            ++shown;
            responsiveInside = ctrl->tray().responsive;
            return static_cast<int>(QDialog::Rejected);
        });
        window->action(QString::fromLatin1(name))->trigger();
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(responsiveInside);
        EXPECT_TRUE(ctrl->tray().responsive);
    }
}
