#pragma once

// The main window's commands: made from one table, then laid out in the menus, the toolbars and
// the list the tray menu mirrors, each in its order.

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace vorteka::gui {

// One row of the command table.
struct CommandDef
{
    enum Flag {
        Plain = 0,
        Checkable = 1,
        // The slot follows the check state (`toggled`) rather than the user's click.
        OnToggle = 2,
        // Runs the calendar page's command of the same name; shown only once the page exists.
        Calendar = 4,
        // Shown only while the Memo editor is installed.
        NeedsEditor = 8,
        // Protected mode leaves it enabled whatever the controller says (restoring a backup is
        // the way out of a damaged list).
        KeptInProtectedMode = 16,
    };

    const char *name;
    QString text; // with its Alt letter
    QString hint;
    QKeySequence shortcut;
    int flags = Plain;
    std::function<void()> slot; // none for the calendar's commands
};

// The bars the commands go into; made by the window.
struct CommandBars
{
    QMenu *menus[4] = {}; // File, Controllo, Accessori, ?
    QToolBar *main = nullptr;
    QToolBar *memo = nullptr;
    QAction *clock = nullptr; // the main toolbar's clock, the one entry that is not a command
};

class CommandSet
{
public:
    // The commands are children of `owner`, which also holds the ones other parts of the program
    // add (the report and help commands).
    explicit CommandSet(QWidget &owner);

    void create(const std::vector<CommandDef> &table);

    QAction *action(const QString &objectName) const { return m_actions.value(objectName); }
    // An own command, or one another part of the program added to the owner; null when none.
    QAction *sharedAction(const QString &objectName) const;

    // Enables each command as `allowed` says, by its object name.
    void applyEnabled(const std::function<bool(const QString &name)> &allowed, bool protectedMode);

    // The calendar page's commands that the window's own commands of the same name run.
    void adoptCalendarCommands(const QWidget &page);
    void setEditorInstalled(bool installed);

    // Puts every command in its menus and toolbars, in their order; run again when the calendar
    // page or the report commands have added theirs.
    void layout(const CommandBars &bars) const;
    // The tray menu's commands in their order, a null entry for a separator between groups.
    QList<QAction *> trayCommands() const;

private:
    // The named commands that exist, a null name standing for a separator between groups: a
    // separator only between two commands, never for a group left empty.
    QList<QAction *> grouped(std::initializer_list<const char *> names) const;
    void updateVisibility();

    QWidget &m_owner;
    QHash<QString, QAction *> m_actions;
    QHash<QString, int> m_flags;
    QHash<QString, QPointer<QAction>> m_calendarCommands;
    bool m_editorInstalled = false;
};

} // namespace vorteka::gui
