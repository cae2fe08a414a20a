/*
 * Checks which commands the main window offers in its menus, toolbars and tray, in which order,
 * and that the entries lead to the right command. The assemble method starts controller and window
 * through the base fixture, puts stubs in place of dialogs and editor, adds the calendar page and
 * the report commands, and starts the window last. Menus are then compared as text, one entry per
 * line, so a missing, added or misplaced entry shows in a single comparison. The counter and the
 * list in the fixture record what the commands led to.
 */
#include "main_window_fixture.h"

#include "gui/TFormAssistenza.h"
#include "gui/calendar/CalendarPage.h"
#include "gui/desktop/DesktopAccessories.h"
#include "gui/reports/ReportCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace vorteka::test {
namespace {

// The window as the program puts it together: editor, calendar page and report commands.
class CommandsTest : public MainWindowTest
{
protected:
    // Raised by the calendar page's callback, so a test can count requests for a new PostIT
    // without one being created.
    int postIts = 0;
    // Paths the report commands asked to open; they are noted here and nothing is launched.
    QStringList opened;
    std::unique_ptr<gui::ReportCommands> reports;

    void assemble(const QStringList &args = {})
    {
        start(args);
        // Each dialog is answered as cancelled without being run, so no modal window can hold up a
        // test.
        window->setDialogRunner([](QDialog &) { return int(QDialog::Rejected); });
        // Stands in for the Memo editor: it opens nothing and always answers false.
        window->setEditor([](MemoRecord *) { return false; });
        auto *page = new gui::CalendarPage(ctrl->list(), ctrl->settings(), prompter);
        gui::CalendarPageCallbacks callbacks;
        callbacks.newPostIT = [this] { ++postIts; };
        page->setCallbacks(std::move(callbacks));
        window->setCalendarPage(page);
        gui::ReportCommandsHost host;
        host.window = window.get();
        host.prompter = &prompter;
        host.openFile = [this](const QString &path) { opened << path; };
        // The host holds plain pointers to the window and the prompter, so this object must not be
        // used after they are gone.
        reports = std::make_unique<gui::ReportCommands>(host);
        reports->install();
        // Comes last, when the calendar page and the report commands are already in place, so the
        // tests see the window fully equipped.
        window->start();
    }

    void TearDown() override
    {
        // Released before the base fixture cleans up, because it was given a plain pointer to the
        // window.
        reports.reset();
        MainWindowTest::TearDown();
    }

    // The entries as a menu shows them, "|" for a separator.
    static QStringList entries(const QWidget *w)
    {
        // The texts keep their & marks, so a moved access key fails a comparison just as a changed
        // word does.
        QStringList out;
        for (QAction *a : w->actions())
            out << (a->isSeparator() ? QStringLiteral("|") : a->text());
        return out;
    }

    // Matches the whole text, & included, and gives nullptr when nothing fits. It searches the
    // tray menu only, whose entries can be disabled while the window's own action for the same
    // command stays enabled.
    QAction *trayEntry(const QString &text) const
    {
        for (QAction *a : window->trayMenu()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
};

TEST_F(CommandsTest, TrayMenuOffersTheWindowsCommandsInOrder)
{
    assemble();
    // Command names in the expected order, with nullptr where a separator belongs.
    const char *const names[] = {"ActInformazioni",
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
                                 "ActUscita"};
    QStringList expected;
    for (const char *name : names) {
        QAction *command = name ? window->sharedAction(QLatin1String(name)) : nullptr;
        // A separator passes through the first half of the condition. A name the window does not
        // know stops the test here, before its missing action could be used below.
        ASSERT_TRUE(!name || command) << name;
        expected << (command ? command->text() : QStringLiteral("|"));
    }
    EXPECT_EQ(entries(window->trayMenu()).join(u'\n'), expected.join(u'\n'));
    // The loop takes its texts from the window's own commands, so it proves the order but not the
    // wording; these literals fix the wording of some. Positions include separators: those at 3
    // and 6 put ActClock at 8, and ActNuovoPostIT comes out at 20.
    EXPECT_EQ(expected.first(), QStringLiteral("&Informazioni sul Programma"));
    EXPECT_EQ(expected.at(1), QStringLiteral("Mo&stra la Guida all'Uso"));
    EXPECT_EQ(expected.at(8), QStringLiteral("Visualizza / Nasconde l'Orologio analogico"));
    EXPECT_EQ(expected.at(10), QStringLiteral("&Gestione Festività"));
    EXPECT_EQ(expected.at(20), QStringLiteral("Crea Nuovo &PostIT"));
    for (const char *name : {"Visualizza il &Datario", "Visualizza / Nasconde l'Orologio analogico"})
        EXPECT_TRUE(trayEntry(QString::fromUtf8(name))->isCheckable()) << name;

    // An entry runs its command, and shows the command's state afterwards.
    QAction *monitor = trayEntry(QStringLiteral("&Monitoraggio MEMO"));
    // The state is noted first and only its change is checked, so the test holds whether
    // monitoring starts on or off.
    const bool wasMonitoring = ctrl->monitoring();
    monitor->trigger();
    EXPECT_NE(ctrl->monitoring(), wasMonitoring);
    EXPECT_EQ(monitor->isChecked(), ctrl->monitoring());
    trayEntry(QStringLiteral("Crea Nuovo &PostIT"))->trigger();
    EXPECT_EQ(postIts, 1);
    // Empties the record of earlier requests, so that the sum below counts only what the guide
    // command causes.
    prompter.clear();
    trayEntry(QStringLiteral("Mo&stra la Guida all'Uso"))->trigger();
    EXPECT_EQ(opened.size() + prompter.requests().size(), 1); // the guide, or why it cannot open
}

TEST_F(CommandsTest, TrayMenuIsInertWhileTheTrayIsNot)
{
    assemble();
    QAction *postIt = trayEntry(QStringLiteral("Crea Nuovo &PostIT"));
    ASSERT_TRUE(postIt && postIt->isEnabled());
    ctrl->setTrayResponsive(false);
    // Separators are let through, as they run nothing and their enabled state does not matter.
    for (QAction *a : window->trayMenu()->actions())
        EXPECT_FALSE(a->isEnabled() && !a->isSeparator()) << a->text().toStdString();
    // Triggering a disabled action does not emit its signal, so the counter must stay at 0.
    postIt->trigger();
    EXPECT_EQ(postIts, 0);
    // The window's own menus stay as they were.
    EXPECT_TRUE(window->action(QStringLiteral("ActNuovoPostIT"))->isEnabled());

    ctrl->setTrayResponsive(true);
    // This is still the pointer fetched before the tray was switched off, so the entries have to
    // be disabled and enabled in place; a rebuilt menu would leave it pointing at a deleted
    // action.
    EXPECT_TRUE(postIt->isEnabled());
    postIt->trigger();
    EXPECT_EQ(postIts, 1);
}

TEST_F(CommandsTest, NewPostItRunsTheCalendarsCommandFromEveryPlace)
{
    assemble();
    QAction *postIt = window->action(QStringLiteral("ActNuovoPostIT"));
    ASSERT_TRUE(postIt && postIt->isVisible());
    EXPECT_TRUE(
        window->findChild<QToolBar *>(QStringLiteral("BarraStrumentiMemo"))->actions().contains(postIt));
    // The search compares pointers, not texts: the toolbar and the second menu must hold this very
    // action, so its enabled and visible state is the same in both.
    EXPECT_TRUE(window->menuBar()->actions().at(1)->menu()->actions().contains(postIt));
    postIt->trigger();
    // The desktop clock's menu entry.
    emit window->findChild<gui::DesktopAccessories *>()->newPostItRequested();
    // One request from the action and one from the signal. A route that was not connected would
    // give 1, and one connected twice would give more than 2.
    EXPECT_EQ(postIts, 2);
}

TEST_F(CommandsTest, NewPostItNeedsThePageAndTheEditorAndIsRefusedInProtectedMode)
{
    // Starts without assemble, so the window has neither the calendar page nor the editor stub,
    // and the command has to be hidden.
    start();
    EXPECT_FALSE(window->action(QStringLiteral("ActNuovoPostIT"))->isVisible());
    // The window is destroyed before the controller it works on; assemble then starts a new pair
    // with other arguments.
    window.reset();
    ctrl.reset();

    assemble({QStringLiteral("/P")});
    EXPECT_FALSE(window->action(QStringLiteral("ActNuovoPostIT"))->isEnabled());
    EXPECT_FALSE(trayEntry(QStringLiteral("Crea Nuovo &PostIT"))->isEnabled());
    // The signal can be emitted whatever state the menu entries are in, so disabling them is not
    // enough: the path behind the signal has to refuse too.
    emit window->findChild<gui::DesktopAccessories *>()->newPostItRequested();
    EXPECT_EQ(postIts, 0);
}

TEST_F(CommandsTest, MenusAndToolbarsHoldTheirCommandsInOrder)
{
    assemble();
    // The menus are addressed by position in the bar, so a menu inserted before another one shifts
    // the indexes used below.
    const QList<QAction *> menus = window->menuBar()->actions();
    EXPECT_EQ(entries(menus.at(1)->menu()).join(u'\n'), QStringList({"&Monitoraggio MEMO",
                                                                     "|",
                                                                     "&Abilita tutti i Memo",
                                                                     "&Disabilita Tutti i Memo Scaduti",
                                                                     "|",
                                                                     "&Riordino Cronologico Memo",
                                                                     "&Elimina i Memo Scaduti",
                                                                     "|",
                                                                     "Crea &Nuovo Memo",
                                                                     "Crea Nuovo &PostIT",
                                                                     "&Crea una Copia del Memo Selezionato",
                                                                     "|",
                                                                     "&Gestisci Elenco Categorie",
                                                                     "|",
                                                                     "&Visualizza un Esempio",
                                                                     "|",
                                                                     "M&ostra il Memo più Imminente",
                                                                     "Visualizza il Memo Se&lezionato",
                                                                     "|",
                                                                     "Rin&fresca i Memo sul Desktop",
                                                                     "Chiudi &Tutte le Finestre dei Memo"})
                                                            .join(u'\n'));
    // Taken from the command itself, so the comparison below checks where this entry stands but
    // not how it is worded.
    const QString azzera = window->action(QStringLiteral("ActAzzeraMemo"))->text();
    EXPECT_EQ(entries(menus.at(2)->menu()).join(u'\n'),
              QStringList({"Trova un &Memo",
                           "|",
                           "&Visualizza gli Impegni di un Periodo",
                           "|",
                           "Visualizza il &Datario",
                           "Visualizza / Nasconde l'Orologio analogico",
                           "|",
                           "&Gestione Festività",
                           "|",
                           "&Impostazioni Visive Planner",
                           "Reimposta le Impostazioni Predefinite del Planner",
                           "|",
                           "&Sincronizza l'elenco Memo con il Database",
                           "|",
                           "Crea &BackUp Elenco Memo",
                           "&Ripristina Elenco Memo dal BackUP",
                           "|",
                           azzera,
                           "|",
                           "Rimuovi il Blocco sul &File Memo",
                           "|",
                           "Reimposta le Barre S&trumenti",
                           "Reimposta le Opzioni &Predefinite",
                           "|",
                           "Dis&connetti",
                           "Vorteka C&ontrol Center"})
                  .join(u'\n'));
    EXPECT_EQ(entries(menus.at(3)->menu()).join(u'\n'),
              QStringList({"Mostra &Legenda", "Mo&stra la Guida all'Uso", "|",
                           "&Verifica Disponibilità Aggiornamenti",
                           "Verifica Nuovi Messaggi dal Server Internet di Vorteka", "|",
                           "Contatta il supporto via &Email", "&Informazioni sul Programma"})
                  .join(u'\n'));
    // Only the end of the first menu is compared: three report commands, a separator and the exit.
    // With 12 entries, for example, mid would start at 12 - 5 = 7 and return those at 7 to 11.
    const QStringList file = entries(menus.at(0)->menu());
    EXPECT_EQ(
        file.mid(file.size() - 5).join(u'\n'),
        QStringList({"&Genera Tabulato Elenco MEMO", "S&tampa Tabulato con i Memo del Giorno Selezionato",
                     "Genera Tabulato &HTML con i Memo del Giorno Selezionato", "|", "&Uscita dal Programma"})
            .join(u'\n'));

    // The main toolbar's buttons by their hint titles, the clock among them.
    QStringList hints;
    for (QAction *a : window->findChild<QToolBar *>(QStringLiteral("BarraStrumentiPrincipale"))->actions()) {
        QWidget *button =
            window->findChild<QToolBar *>(QStringLiteral("BarraStrumentiPrincipale"))->widgetForAction(a);
        // An action without a widget adds an empty hint instead of being skipped, so the hints
        // keep the positions of the actions and the gap shows in the comparison.
        hints << (button ? button->toolTip() : QString());
    }
    EXPECT_EQ(hints.join(u'\n'), QStringList({"Salvataggio impostazioni e memo",
                                              "Sincronizza con il Database",
                                              "Memo più Imminente",
                                              "Visualizza Memo Selezionato",
                                              "Impegni di un Periodo",
                                              "Ora attuale",
                                              "Datario sul Desktop",
                                              "Ricerca di un Memo",
                                              "Elimina Memo scaduti",
                                              "Chiudi Tutti i Memo",
                                              "Abilita Memo",
                                              "Attiva / Disattiva Monitoraggio",
                                              "Genera Tabulato formato HTML",
                                              "Elimina i Memo in Elenco",
                                              "Informazioni sul Programma",
                                              "Guida in Linea",
                                              "Disattiva Memo Scaduti",
                                              "Orologio Analogico",
                                              "Uscita",
                                              "Tabulato HTML del Giorno",
                                              "Stampa i Memo del Giorno",
                                              "Ripristino Barre Strumenti"})
                                     .join(u'\n'));
}

TEST_F(CommandsTest, MenuIconsSitBesideTheTopEntriesText)
{
    start();
    // The width gives the menu bar room for its entries in one row. Showing the window and letting
    // it settle comes before measuring, because the widths are those of the bar as it is laid out.
    window->resize(1400, 700);
    window->show();
    settle();
    auto *option = window->findChild<QCheckBox *>(QStringLiteral("cbIconeMenu"));
    ASSERT_TRUE(option);
    const QList<QAction *> menus = window->menuBar()->actions();
    // Measures anew at each call, one width per top entry in menu order, so two results can be
    // compared index by index.
    const auto widths = [&] {
        QList<int> out;
        for (QAction *m : menus)
            out << window->menuBar()->actionGeometry(m).width();
        return out;
    };
    // Switched off explicitly, so the first measurement is taken without pictures whatever the
    // option was at the start.
    option->setChecked(false);
    const QList<int> plain = widths();
    option->setChecked(true);
    const QList<int> pictured = widths();
    // Each entry is compared with its own earlier width plus 8 pixels: one that was 60 wide must
    // now be at least 69, which a picture replacing the text would hardly reach.
    for (int i = 0; i < menus.size(); ++i) {
        SCOPED_TRACE(menus.at(i)->text().toStdString());
        EXPECT_FALSE(menus.at(i)->icon().isNull());
        // The picture comes in addition to the text, not in its place.
        EXPECT_GT(pictured.at(i), plain.at(i) + 8);
        // Entries keep text only, also those whose toolbar button has a picture.
        for (QAction *entry : menus.at(i)->menu()->actions())
            EXPECT_TRUE(entry->icon().isNull() || !entry->isIconVisibleInMenu())
                << entry->text().toStdString();
    }
    // Switching the option off again must remove the icons and bring back exactly the first
    // widths, so the change leaves nothing behind in the bar.
    option->setChecked(false);
    for (QAction *m : menus)
        EXPECT_TRUE(m->icon().isNull());
    EXPECT_EQ(widths(), plain);
}

} // namespace
} // namespace vorteka::test
