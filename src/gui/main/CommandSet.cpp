// The main window's commands: how the table becomes actions, and where each action is placed in
// the menus, the toolbars and the tray menu.
#include "gui/main/CommandSet.h"

#include "gui/ToolbarIcons.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include <utility>

namespace vorteka::gui {

// Turns a table of command rows into QAction objects owned by the window, then places those same
// objects in menus, toolbars and a tray list by object name. The table must be loaded first,
// because that fills the two hashes of actions and flags that the later steps look up. Showing and
// enabling are separate: the calendar and editor state decide what is visible, while a caller's
// predicate decides what is usable. Layout may run again once more actions have joined the window,
// since menus are refilled and toolbars receive just what they lack.
CommandSet::CommandSet(QWidget &owner)
    : m_owner(owner)
{}

// Slots are copied into the connections, so the table itself may be a temporary. Object names act
// as keys and must be unique: a repeated name would replace the hash entries while the first
// action stayed alive as a child of the window.
void CommandSet::create(const std::vector<CommandDef> &table)
{
    for (const CommandDef &def : table) {
        auto *a = new QAction(def.text, &m_owner);
        a->setObjectName(QLatin1String(def.name));
        a->setStatusTip(def.hint);
        a->setToolTip(def.hint);
        if (!def.shortcut.isEmpty())
            a->setShortcut(def.shortcut);
        if (def.flags & CommandDef::Checkable)
            a->setCheckable(true);
        m_actions.insert(a->objectName(), a);
        m_flags.insert(a->objectName(), def.flags);

        // The calendar test comes first, so a row with both flags ignores OnToggle and its slot.
        // The target is looked up by name at the moment of the click, which lets the connection be
        // made before the page exists. A null QPointer, for a command not yet adopted or since
        // destroyed, makes the click do nothing.
        if (def.flags & CommandDef::Calendar) {
            QObject::connect(a, &QAction::triggered, &m_owner, [this, name = a->objectName()] {
                if (QAction *target = m_calendarCommands.value(name))
                    target->trigger();
            });
        } else if (def.flags & CommandDef::OnToggle) {
            // The toggled signal also fires when code calls setChecked, so such a slot runs on
            // programmatic changes too; triggered, used for plain commands, does not.
            QObject::connect(a, &QAction::toggled, &m_owner, [slot = def.slot](bool) { slot(); });
        } else {
            QObject::connect(a, &QAction::triggered, &m_owner, [slot = def.slot] { slot(); });
        }
        // The calendar's and the editor's commands appear with them.
        if (def.flags & (CommandDef::Calendar | CommandDef::NeedsEditor))
            a->setVisible(false);
    }
}

QAction *CommandSet::sharedAction(const QString &objectName) const
{
    // Own commands win over another child of the window with the same name. The fallback stops at
    // direct children, so actions nested inside the window's pages are not picked up by accident.
    if (QAction *own = m_actions.value(objectName))
        return own;
    // The report and help commands belong to the window without being made by it.
    return m_owner.findChild<QAction *>(objectName, Qt::FindDirectChildrenOnly);
}

void CommandSet::applyEnabled(const std::function<bool(const QString &name)> &allowed, bool protectedMode)
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        // With protectedMode true and flags 16 the test gives a nonzero value, so the command is
        // enabled without asking the predicate. Outside protected mode the flag has no effect and
        // the predicate alone decides.
        const bool kept = protectedMode && (m_flags.value(it.key()) & CommandDef::KeptInProtectedMode);
        it.value()->setEnabled(kept || allowed(it.key()));
    }
}

void CommandSet::adoptCalendarCommands(const QWidget &page)
{
    for (auto it = m_flags.cbegin(); it != m_flags.cend(); ++it) {
        if (!(it.value() & CommandDef::Calendar))
            continue;
        // The search goes through the whole page, not just its direct children. Adopting again
        // replaces the earlier pointer, while a command that is not found leaves its entry as it
        // was.
        if (auto *command = page.findChild<QAction *>(it.key()))
            m_calendarCommands.insert(it.key(), command);
    }
    updateVisibility();
}

void CommandSet::setEditorInstalled(bool installed)
{
    m_editorInstalled = installed;
    updateVisibility();
}

// Works from the stored state alone, so the page and the editor may arrive in either order. It has
// to run after either one changes, because nothing else here shows a hidden command again.
void CommandSet::updateVisibility()
{
    for (auto it = m_flags.cbegin(); it != m_flags.cend(); ++it) {
        const int flags = it.value();
        if (!(flags & (CommandDef::Calendar | CommandDef::NeedsEditor)))
            continue;
        // A condition counts only if its flag is set. Flags 8 give available as true at once and
        // leave the editor to decide; flags 12 need both the adopted command and the editor.
        const bool available =
            !(flags & CommandDef::Calendar) || !m_calendarCommands.value(it.key()).isNull();
        const bool editorOk = !(flags & CommandDef::NeedsEditor) || m_editorInstalled;
        m_actions.value(it.key())->setVisible(available && editorOk);
    }
}

QList<QAction *> CommandSet::grouped(std::initializer_list<const char *> names) const
{
    QList<QAction *> out;
    bool separator = false;
    for (const char *name : names) {
        if (!name) {
            // A separator is only remembered here and written once a later command really exists.
            // For A, null, a missing B, null, C the result is A, null, C: one separator, although
            // two were asked for. A leading null is dropped because the list is still empty, and a
            // trailing one is never written.
            separator = !out.isEmpty();
            continue;
        }
        QAction *command = sharedAction(QLatin1String(name));
        if (!command)
            continue;
        if (separator)
            out << nullptr;
        separator = false;
        out << command;
    }
    return out;
}

// The four menus and both toolbars must be non-null, as they are used unchecked; the clock may be
// null and is then left out.
void CommandSet::layout(const CommandBars &bars) const
{
    using Names = std::initializer_list<const char *>;
    const auto fill = [this](QMenu *menu, Names names) {
        // Clearing is what makes a second run harmless. It deletes the separators, which the menu
        // owns, but only detaches the commands, which belong to the window.
        menu->clear();
        for (QAction *command : grouped(names)) {
            if (command)
                menu->addAction(command);
            else
                menu->addSeparator();
        }
    };
    fill(bars.menus[0],
         {"ActSalvaImpostazioni", nullptr, "ActSaveMemoAs", "ActOpenFile", "ActOpenBackup", nullptr,
          "ActMergeMemo", nullptr, "ActEsporta", "ActImporta", "ActEsportaICalendar", "ActImportaICalendar",
          nullptr, "actGeneraTabulato", "ActStampaGiorno", "ActStampaGiornoHTML", nullptr, "ActUscita"});
    fill(bars.menus[1], {"ActMonitoraggio",
                         nullptr,
                         "ActEnableAll",
                         "ActDeselezionaScaduti",
                         nullptr,
                         "ActSort",
                         "ActDeleteOld",
                         nullptr,
                         "ActAggiungiOrario",
                         "ActNuovoPostIT",
                         "ActCopiaMemo",
                         nullptr,
                         "ActCategoriaEdit",
                         nullptr,
                         "ActTest",
                         nullptr,
                         "ActMostraMemo",
                         "ActShowSelectedMemo",
                         nullptr,
                         "ActRidisegnaMemo",
                         "ActCloseAllMemos"});
    fill(bars.menus[2], {"ActFind",
                         nullptr,
                         "ActMostraImpegniOggi",
                         nullptr,
                         "ActDatario",
                         "ActClock",
                         nullptr,
                         "ActFestivi",
                         nullptr,
                         "ActPersonalizzaPlanner",
                         "ActPersonalizzaPlannerDefault",
                         nullptr,
                         "ActCaricaLista",
                         nullptr,
                         "ActBackup",
                         "ActRestore",
                         nullptr,
                         "ActAzzeraMemo",
                         nullptr,
                         "ActSbloccaProtezione",
                         nullptr,
                         "ActReimpostaBarraStrumenti",
                         "ActReimpostaTutto",
                         nullptr,
                         "ActDisconnettiUtente",
                         "ActControlCenter"});
    fill(bars.menus[3], {"ActLegenda", "ActHelp", nullptr, "ActVerificaAggiornamenti", "ActControllaInternet",
                         nullptr, "ActContattareAutore", "ActInformazioni"});

    // The toolbars: each command keeps its place, the ones added later go between their neighbours.
    // A button shows its short title, the menus the full caption.
    const auto place = [this, &bars](QToolBar *bar, const QList<std::pair<const char *, QString>> &entries) {
        // Absent commands stay in the list as null, so positions still match the table and the
        // loop below can step over them.
        QList<QAction *> order;
        for (const auto &[name, title] : entries) {
            QAction *a = qstrcmp(name, "pOra") == 0 ? bars.clock : sharedAction(QLatin1String(name));
            if (a && !title.isEmpty() && a != bars.clock) {
                // Replaces the tooltip set from the hint when the action was made; the status tip
                // keeps the hint. The icon text is what a toolbar button shows, so the menu
                // caption is untouched.
                a->setToolTip(title);
                a->setIconText(title);
            }
            order << a;
        }
        for (int i = 0; i < order.size(); ++i) {
            if (!order.at(i) || bar->actions().contains(order.at(i)))
                continue;
            // Looks for the nearest later entry already on the bar and inserts in front of it.
            // With A, B, C wanted and A and C present, B finds C and lands between them. If no
            // later entry is present, before stays null and insertAction appends, which is how an
            // empty bar fills up in table order.
            QAction *before = nullptr;
            for (int j = i + 1; j < order.size() && !before; ++j) {
                if (order.at(j) && bar->actions().contains(order.at(j)))
                    before = order.at(j);
            }
            bar->insertAction(before, order.at(i));
        }
    };
    place(bars.main,
          {{"ActSalvaImpostazioni",
            QCoreApplication::translate("CommandSet", "Salvataggio impostazioni e memo")},
           {"ActCaricaLista", QCoreApplication::translate("CommandSet", "Sincronizza con il Database")},
           {"ActMostraMemo", QCoreApplication::translate("CommandSet", "Memo più Imminente")},
           {"ActShowSelectedMemo", QCoreApplication::translate("CommandSet", "Visualizza Memo Selezionato")},
           {"ActMostraImpegniOggi", QCoreApplication::translate("CommandSet", "Impegni di un Periodo")},
           {"pOra", QString()},
           {"ActDatario", QCoreApplication::translate("CommandSet", "Datario sul Desktop")},
           {"ActFind", QCoreApplication::translate("CommandSet", "Ricerca di un Memo")},
           {"ActDeleteOld", QCoreApplication::translate("CommandSet", "Elimina Memo scaduti")},
           {"ActCloseAllMemos", QCoreApplication::translate("CommandSet", "Chiudi Tutti i Memo")},
           {"ActEnableAll", QCoreApplication::translate("CommandSet", "Abilita Memo")},
           {"ActMonitoraggio", QCoreApplication::translate("CommandSet", "Attiva / Disattiva Monitoraggio")},
           {"actGeneraTabulato", QCoreApplication::translate("CommandSet", "Genera Tabulato formato HTML")},
           {"ActAzzeraMemo", QCoreApplication::translate("CommandSet", "Elimina i Memo in Elenco")},
           {"ActInformazioni", QCoreApplication::translate("CommandSet", "Informazioni sul Programma")},
           {"ActHelp", QCoreApplication::translate("CommandSet", "Guida in Linea")},
           {"ActDeselezionaScaduti", QCoreApplication::translate("CommandSet", "Disattiva Memo Scaduti")},
           {"ActClock", QCoreApplication::translate("CommandSet", "Orologio Analogico")},
           {"ActUscita", QCoreApplication::translate("CommandSet", "Uscita")},
           {"ActStampaGiornoHTML", QCoreApplication::translate("CommandSet", "Tabulato HTML del Giorno")},
           {"ActStampaGiorno", QCoreApplication::translate("CommandSet", "Stampa i Memo del Giorno")},
           {"ActReimpostaBarraStrumenti",
            QCoreApplication::translate("CommandSet", "Ripristino Barre Strumenti")}});
    place(bars.memo, {{"ActAggiungiOrario", QString()}, {"ActNuovoPostIT", QString()}});
    // Every toolbar command has a picture; the menus keep showing text only.
    for (QToolBar *bar : {bars.main, bars.memo}) {
        for (QAction *a : bar->actions()) {
            const QIcon icon = toolbarIcon(a->objectName());
            if (icon.isNull())
                continue;
            a->setIcon(icon);
            // Menu and toolbar share one QAction, so an icon set for the button would otherwise
            // show in the menu as well.
            a->setIconVisibleInMenu(false);
        }
    }
}

QList<QAction *> CommandSet::trayCommands() const
{
    // These are the window's own actions, not copies, so their enabled and checked states carry
    // over. The list holds what exists at the time of the call and has to be fetched again after
    // commands are added.
    return grouped({"ActInformazioni",
                    "ActHelp",
                    "ActLegenda",
                    nullptr,
                    "ActMostraImpegniOggi",
                    "ActMostraMemo",
                    nullptr,
                    "ActDatario",
                    "ActClock",
                    nullptr,
                    "ActFestivi",
                    nullptr,
                    "ActMostraInterfaccia",
                    nullptr,
                    "ActMonitoraggio",
                    nullptr,
                    "ActRidisegnaMemo",
                    "ActCloseAllMemos",
                    nullptr,
                    "ActAggiungiOrario",
                    "ActNuovoPostIT",
                    nullptr,
                    "ActUscita"});
}

} // namespace vorteka::gui
