#pragma once

#include "memo/backup.h"
#include "platform/sleep_delay.h"

#include <QByteArray>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QDialog;
class QUrl;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QSessionManager;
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

class FavouritesPage;
class MemoListPage;
class OptionBinder;
class DesktopAccessories;

// The main window (TMainForm). It observes the application controller and forwards its events,
// timers and commands to it; the rules live in core.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(AppController &controller, Prompter &prompter, const Clock &clock, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up: the controller's FormCreate, then the start-up timer (1000 ms). The window
    // stays hidden (in the tray) unless no tray exists.
    void start();
    // Whether the program has a tray icon (none without a window system).
    bool hasTray() const { return m_tray != nullptr; }
    QSystemTrayIcon *trayIcon() const { return m_tray; }
    QMenu *trayMenu() const { return m_trayMenu; }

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
    int trayPicture() const { return m_trayPicture; }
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
    QAction *makeAction(const char *name, const QString &text, const QString &hint,
                        const QKeySequence &shortcut = QKeySequence());
    void createActions();
    void createMenus();
    void createToolbars();
    void createPages();
    void createStatusBar();
    void createTray();
    // Puts every command in its menus, toolbars and the tray menu, in their order; run again
    // when the calendar page or the report commands have added theirs.
    void layoutCommands();
    // Adds the named commands through `add`, a null name standing for a separator between groups.
    void addGrouped(QMenu *menu, std::initializer_list<const char *> names,
                    const std::function<void(QAction *command)> &add);
    void fillTrayMenu();
    void syncTrayEntries();
    void updateCalendarCommands();
    void connectController();
    void connectSession();
    // Desktop accessories, update check and about box (MainWindowAccessories.cpp).
    void createAccessories();
    void startAccessories();
    void stopAccessories();
    void accessoryOptionChanged(const QString &name);
    void writeDesktopSettings();
    void openUpdateWindow();
    void checkServer(bool askedByUser);
    // The silent server-message check that each minimising runs when it is due.
    void checkServerOnMinimise();
    // Runs a modal window of the program while the tray icon ignores the mouse.
    int runModalWithTrayInert(QDialog &form);
    void showAbout();
    void afterStartup();

    void updateTray();
    void updateStatus();
    void blink();
    void showBalloon(const QString &title, const QString &text);
    void balloonEnded();
    void optionChanged(const QString &objectName);
    void applyListLook();
    void applyPreviews();
    void applyMenuIcons();
    void applyGraphicCaptions();
    void applyInterfaceStyle(const QString &style);
    void checkCloseMemo();
    void updateAzzeraMemo();
    void rebuildAfterLoad();
    void storeLayout();
    void saveAll();
    void resetAll();
    void resetToolbars();
    void syncTick();
    void updateSharingTimers();

    // File commands with their dialogs.
    BackupEnv backupEnv(DataFileEnv &file);
    DataFileEnv dataEnv();
    void fileSaveAs();
    void fileOpen(bool fromBackup);
    void fileMerge();
    void fileExport();
    void fileImport();
    void backup();
    void loadCategories();
    void applyCategoryFilter();
    // Agenda, search, category editor, icon legend and PostIT commands (MainWindowViews.cpp).
    void createViewActions();
    void addPostItOptionButtons();
    void startViews();
    void refreshPostIts();
    void showAgenda();
    void findMemo();
    void editCategories();
    void showLegend();
    void contactSupport();
    void updateFileControls();
    void chooseFile(bool backupFile);
    void restore();

    AppController &m_c;
    Prompter &m_prompter;
    const Clock &m_clock;

    QHash<QString, QAction *> m_actions;
    QActionGroup *m_styleGroup = nullptr;
    QMenu *m_menus[4] = {};
    QMenu *m_styleMenu = nullptr;
    QToolButton *m_styleButton = nullptr;
    QList<QToolBar *> m_toolbars;
    QToolBar *m_mainToolbar = nullptr;
    QToolBar *m_memoToolbar = nullptr;
    QAction *m_pOraAction = nullptr;
    // The calendar page's commands that the window's own commands of the same name run.
    QHash<QString, QPointer<QAction>> m_calendarCommands;
    // The tray menu's entries and the window's commands they stand for.
    QList<std::pair<QAction *, QPointer<QAction>>> m_trayEntries;
    QByteArray m_designedState;
    QTabWidget *m_pager = nullptr;
    MemoListPage *m_listPage = nullptr;
    FavouritesPage *m_favourites = nullptr;
    QWidget *m_calendarPlaceholder = nullptr;
    OptionBinder *m_binder = nullptr;
    QLabel *m_labUtente = nullptr;
    QLabel *m_userPicture = nullptr;
    QLabel *m_labDataOraFesta = nullptr;
    QLabel *m_panMemoTotalCount = nullptr;
    QComboBox *m_comboCategoria = nullptr;
    QToolButton *m_pOra = nullptr;
    QLabel *m_status[3] = {};
    QWidget *m_syncPanel = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    DesktopAccessories *m_accessories = nullptr;
    QMenu *m_trayMenu = nullptr;

    QTimer *m_refreshTimer = nullptr;
    QTimer *m_popupTimer = nullptr;
    QTimer *m_blinkTimer = nullptr;
    QTimer *m_starterTimer = nullptr;
    QTimer *m_syncTimer = nullptr;
    QTimer *m_monitorTimer = nullptr;
    QTimer *m_autoSaveTimer = nullptr;
    QTimer *m_balloonTimer = nullptr;
    int m_blinkFrame = 0;
    int m_trayPicture = -1;
    bool m_balloonUp = false;
    bool m_shownOnce = false;
    bool m_started = false;
    bool m_closing = false;
    bool m_editorInstalled = false;
    QString m_restartProgram;
    platform::SleepDelay m_sleepDelay; // the system waits for the save before it sleeps
    QString m_backupPath;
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
