#pragma once

// The main window (TMainForm). It observes the application controller and forwards its events
// and commands to it; the rules, and the timers that run them, live in core. Its parts, one file each:
//   MainWindow.cpp            construction, start-up, showing, closing, the status bar, saving
//   MainWindowPages.cpp       the menus, toolbars and pages the window is made of
//   MainWindowCommands.cpp    the table of the window's commands (laid out by CommandSet)
//   MainWindowOptions.cpp     what a changed option does at once (its looks: OptionEffects)
//   MainWindowAccessories.cpp desktop date and clock, update and server checks, about, support
//   MainWindowViews.cpp       agenda, search, categories, legend, PostIT option buttons
//   MainWindowTray.cpp        the tray's blinking and balloon, the synchronisation panel
// and its collaborators: CommandSet, TrayIcon, FileCommands, OptionEffects.

#include "platform/sleep_delay.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QDialog;
class QUrl;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;

namespace vorteka {
class AppController;
class Clock;
class Prompter;
namespace internet {
class Fetcher;
}
struct MemoRecord;
} // namespace vorteka

namespace vorteka::gui {

class CommandSet;
struct CommandDef;
class DesktopAccessories;
class FavouritesPage;
class FileCommands;
class MemoListPage;
class OptionBinder;
class OptionEffects;
class TrayIcon;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(AppController &controller, Prompter &prompter, const Clock &clock, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up: the controller's FormCreate, whose start-up timer (1000 ms) ends in afterStartup. The window
    // stays hidden (in the tray) unless no tray exists.
    void start();
    // Whether the program has a tray icon (none without a window system).
    bool hasTray() const { return trayIcon() != nullptr; }
    QSystemTrayIcon *trayIcon() const;
    QMenu *trayMenu() const;

    // Restore and minimise of the application, as the tray and the commands ask.
    void restoreApplication();
    void minimiseApplication();

    // Installs the Memo editor: the commands that need it appear.
    void setEditor(std::function<bool(MemoRecord *)> editor);
    // Where the calendar page goes (the page "Calendario", second in the pager). The page's
    // commands for new PostIT notes, holidays and the planner's look are offered by the window's
    // menus, toolbars and tray too.
    void setCalendarPage(QWidget *page);

    QAction *action(const QString &objectName) const;
    // A command of the window: its own, or one another part of the program added to it (the
    // report and help commands); null when there is none.
    QAction *sharedAction(const QString &objectName) const;
    // The tray picture shown now (its index in the idle list, -1 while alert frames blink).
    int trayPicture() const;
    MemoListPage *listPage() const { return m_listPage; }
    OptionBinder *binder() const { return m_binder; }
    QTabWidget *pager() const { return m_pager; }
    // The program to start once this one has ended ("Reimposta le Opzioni Predefinite").
    QString restartProgram() const { return m_restartProgram; }
    // The support address of "Contatta il supporto via &Email".
    void setSupportAddress(const QString &address) { m_supportAddress = address; }
    // Hooks for tests: how modal windows run and how links open.
    void setDialogRunner(std::function<int(QDialog &)> runner) { m_dialogRunner = std::move(runner); }
    void setUrlOpener(std::function<void(const QUrl &)> opener) { m_urlOpener = std::move(opener); }
    // The server check's network access (tests); null: the real one.
    void setFetcher(internet::Fetcher *fetcher) { m_fetcher = fetcher; }
    // Applies the enabled state of every action (protected mode, missing programs).
    void refreshActionStates();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onPrepareForSleep(bool start);

private:
    // MainWindowCommands.cpp
    std::vector<CommandDef> commandTable();
    void monitorCommand();
    void closeAllMemosCommand();
    void privateFilterCommand();

    // MainWindowPages.cpp
    void createMenus();
    void createToolbars();
    void createPages();
    void createOptionEffects();
    void connectPageButtons();
    void createStatusBar();

    // MainWindow.cpp
    void layoutCommands();
    void connectController();
    void connectSession();
    void afterStartup();
    // While start-up reads the data file the window paints and moves, but takes no command: the
    // list it would change is not there yet.
    void followListLoading();
    void updateTray();
    void updateStatus();
    void updateAzzeraMemo();
    void rebuildAfterLoad();
    void storeLayout();
    void saveAll();
    void resetAll();
    void resetToolbars();
    // Runs a modal window of the program while the tray icon ignores the mouse.
    int runModalWithTrayInert(QDialog &form);
    bool hidesInTray() const;

    // MainWindowOptions.cpp
    void optionChanged(const QString &objectName);

    // MainWindowAccessories.cpp
    void createAccessories();
    void startAccessories();
    void stopAccessories();
    void accessoryOptionChanged(const QString &name);
    void accessoryShown(const QString &option, bool on);
    void writeDesktopSettings();
    void openUpdateWindow();
    void askServerCheck();
    void checkServer(bool askedByUser);
    // The silent server-message check that each minimising runs when it is due.
    void checkServerOnMinimise();
    void showAbout();
    void contactSupport();

    // MainWindowViews.cpp
    void addPostItOptionButtons();
    void startViews();
    void refreshPostIts();
    void showAgenda();
    void findMemo();
    void editCategories();
    void showLegend();
    void loadCategories();
    void applyCategoryFilter();

    // MainWindowTray.cpp
    void createBlinkTimer();
    // The controller's start-up, balloon and shared-state signals.
    void connectTray();
    // Starts or stops the blink timer as the tray state asks; says whether it blinks.
    bool followBlinking();
    void syncTick();
    void showBalloon(const QString &title, const QString &text);
    void balloonEnded();

    AppController &m_c;
    Prompter &m_prompter;
    const Clock &m_clock;

    std::unique_ptr<CommandSet> m_commands;
    TrayIcon *m_trayIcon = nullptr;
    FileCommands *m_files = nullptr;
    std::unique_ptr<OptionEffects> m_effects;
    QActionGroup *m_styleGroup = nullptr;
    QMenu *m_menus[4] = {};
    QMenu *m_styleMenu = nullptr;
    QToolButton *m_styleButton = nullptr;
    QList<QToolBar *> m_toolbars;
    QToolBar *m_mainToolbar = nullptr;
    QToolBar *m_memoToolbar = nullptr;
    QAction *m_pOraAction = nullptr;
    QByteArray m_designedState;
    QTabWidget *m_pager = nullptr;
    QPointer<QWidget> m_calendarPage; // found by itself, as its title follows the language
    MemoListPage *m_listPage = nullptr;
    FavouritesPage *m_favourites = nullptr;
    OptionBinder *m_binder = nullptr;
    QLabel *m_labUtente = nullptr;
    QLabel *m_userPicture = nullptr;
    QLabel *m_labDataOraFesta = nullptr;
    QLabel *m_panMemoTotalCount = nullptr;
    QComboBox *m_comboCategoria = nullptr;
    QToolButton *m_pOra = nullptr;
    QLabel *m_status[3] = {};
    QWidget *m_syncPanel = nullptr;
    DesktopAccessories *m_accessories = nullptr;

    QTimer *m_blinkTimer = nullptr;
    bool m_shownOnce = false;
    bool m_started = false;
    QPointer<QWidget> m_splash; // the start-up greeting while it is up
    bool m_closing = false;
    QString m_restartProgram;
    platform::SleepDelay m_sleepDelay; // the system waits for the save before it sleeps
    QString m_supportAddress = QStringLiteral("supporto@vorteka.it");
    std::function<int(QDialog &)> m_dialogRunner;
    internet::Fetcher *m_fetcher = nullptr;
    bool m_serverCheckRunning = false;
    std::function<void(const QUrl &)> m_urlOpener;
    QDialog *m_agenda = nullptr;
    QString m_findText;
    int m_findField = 0;
};

} // namespace vorteka::gui
