#include "gui/main/MainWindow.h"
#include "gui/UserPicture.h"

#include "controller/app_controller.h"
#include "gui/FavouritesPage.h"
#include "gui/KindPictures.h"
#include "gui/MemoListPage.h"
#include "gui/OptionBinder.h"
#include "gui/OptionPages.h"
#include "gui/TFormAssistenza.h"
#include "gui/TaskbarHint.h"
#include "gui/ToolbarIcons.h"
#include "gui/ToolbarRows.h"
#include "gui/TrayPictures.h"
#include "memo/exchange.h"
#include "settings/settings_file.h"
#include "shared/network_tools.h"
#include "util/ini_file.h"
#include "util/product.h"
#include "util/prompt.h"
#include "util/text_file.h"
#include "views/list_editor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QSessionManager>
#include <QStatusBar>
#include <QStyleOptionMenuItem>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorteka::gui {

namespace {

const QString kDataFilter = QStringLiteral("File Memo (*.dat);;Tutti i file (*)");
const QString kBackupFilter = QStringLiteral("File di BackUp (*.bck);;File Memo (*.dat);;Tutti i file (*)");
const QString kExchangeFilter = QStringLiteral("File di Scambio Memo (*.mex)");

// The data and backup file choosers' work on the list and the settings files.
class WindowChooserHost : public ChooserHost
{
public:
    WindowChooserHost(AppController &c, Prompter &prompter, std::function<DataFileEnv()> env)
        : m_c(c)
        , m_prompter(prompter)
        , m_env(std::move(env))
    {}
    bool loadListFrom(const QString &path) override
    {
        m_c.ActCloseAllMemosExecute();
        DataFileEnv env = m_env();
        const bool loaded = NewCaricaListaAllarmi19(path, m_c.list(), true, false, env);
        m_c.CercaProssimoMemo(true);
        m_c.commands().AggiornaElencoFiltrato();
        return loaded;
    }
    bool saveListTo(const QString &path) override
    {
        DataFileEnv env = m_env();
        return NewSaveFile(path, m_c.list(), env);
    }
    void saveSettingsFiles() override
    {
        salvaImpostazioni(m_c.settings(), SettingsPaths{m_c.cartellaBase(), m_c.cartellaUtente()}, m_prompter,
                          product::version());
        salvaImpostazioniRete(m_c.settings(), m_c.paths().network, m_prompter);
    }

private:
    AppController &m_c;
    Prompter &m_prompter;
    std::function<DataFileEnv()> m_env;
};

bool optionOn(AppController &c, const char *name)
{
    return c.settings().valueForControl(QLatin1String(name)).toBool();
}

// A tray entry shows its command as it is now; it runs only while the tray answers the mouse.
void mirrorCommand(QAction *entry, const QAction *command, bool responsive)
{
    entry->setText(command->text());
    entry->setStatusTip(command->statusTip());
    entry->setCheckable(command->isCheckable());
    entry->setChecked(command->isChecked());
    entry->setVisible(command->isVisible());
    entry->setEnabled(responsive && command->isEnabled());
}

// The menu bar draws an entry with a picture as the picture alone; with this style it shows the
// picture before the text.
class MenuBarPictures : public QProxyStyle
{
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (type != CT_MenuBarItem || !item || item->icon.isNull())
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        const int extent = pixelMetric(PM_SmallIconSize, option, widget);
        const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
        const QSize contents(extent + Gap + text.width(), qMax(extent, text.height()));
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element != CE_MenuBarItem || !item || item->icon.isNull()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem bare = *item; // the background and the highlight
        bare.icon = QIcon();
        bare.text.clear();
        QProxyStyle::drawControl(element, &bare, painter, widget);
        const bool enabled = item->state & State_Enabled;
        const bool active = (item->state & State_Selected) && (item->state & State_Sunken);
        const int extent = pixelMetric(PM_SmallIconSize, option, widget);
        const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
        const QRect r = item->rect;
        const int x = r.x() + (r.width() - (extent + Gap + text.width())) / 2;
        const QPixmap picture =
            item->icon.pixmap(QSize(extent, extent), painter->device()->devicePixelRatio(),
                              enabled ? QIcon::Normal : QIcon::Disabled);
        drawItemPixmap(painter, QRect(x, r.y(), extent, r.height()), Qt::AlignCenter, picture);
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (!styleHint(SH_UnderlineShortcut, item, widget))
            alignment |= Qt::TextHideMnemonic;
        drawItemText(painter, QRect(x + extent + Gap, r.y(), text.width(), r.height()), alignment,
                     item->palette, enabled, item->text,
                     active ? QPalette::HighlightedText : QPalette::ButtonText);
    }

private:
    static constexpr int Gap = 4;
};

} // namespace

MainWindow::MainWindow(AppController &controller, Prompter &prompter, const Clock &clock, QWidget *parent)
    : QMainWindow(parent)
    , m_c(controller)
    , m_prompter(prompter)
    , m_clock(clock)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(product::windowCaption());
    setMinimumSize(SettingsModel::MinimumMainWidth, SettingsModel::MinimumMainHeight);
    resize(900, 600);
    setWindowIcon(TrayPictures::idleIcon(0));

    m_refreshTimer = new QTimer(this);
    m_popupTimer = new QTimer(this);
    m_popupTimer->setInterval(1000);
    m_blinkTimer = new QTimer(this);
    m_starterTimer = new QTimer(this);
    m_starterTimer->setSingleShot(true);
    m_starterTimer->setInterval(1000);
    m_syncTimer = new QTimer(this);
    m_syncTimer->setInterval(500);
    m_monitorTimer = new QTimer(this);
    m_autoSaveTimer = new QTimer(this);
    m_autoSaveTimer->setInterval(60000);
    m_balloonTimer = new QTimer(this);
    m_balloonTimer->setSingleShot(true);
    m_balloonTimer->setInterval(10000);

    m_binder = new OptionBinder(m_c.settings(), this);
    createActions();
    createViewActions();
    createMenus();
    createToolbars();
    createPages();
    createStatusBar();
    createTray();
    addPostItOptionButtons();
    connectController();
    createAccessories();
    layoutCommands();
    connectSession();
    m_designedState = saveState();

    // Settings changed by core (reset, start-up, commands) show at once in the controls.
    m_c.settings().setChangedCallback([this](const SettingDef &def) {
        if (def.control && *def.control)
            m_binder->loadControl(QLatin1String(def.control));
    });
    applyListLook();
    applyPreviews();
    applyGraphicCaptions();
    refreshActionStates();
    updateStatus();
    updateTray();
}

MainWindow::~MainWindow()
{
    m_c.settings().setChangedCallback({});
}

QAction *MainWindow::makeAction(const char *name, const QString &text, const QString &hint,
                                const QKeySequence &shortcut)
{
    auto *a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    a->setStatusTip(hint);
    a->setToolTip(hint);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    m_actions.insert(a->objectName(), a);
    return a;
}

QAction *MainWindow::action(const QString &objectName) const
{
    return m_actions.value(objectName);
}

void MainWindow::createActions()
{
    auto on = [this](QAction *a, auto fn) { connect(a, &QAction::triggered, this, fn); };
    ListCommands &cmd = m_c.commands();

    on(makeAction("ActSalvaImpostazioni", QStringLiteral("&Salva Impostazioni"),
                  QStringLiteral("Salvataggio impostazioni e memo"), QKeySequence(Qt::CTRL | Qt::Key_S)),
       [this] { saveAll(); });
    on(makeAction("ActSaveMemoAs", QStringLiteral("Salva i Memo su File ..."),
                  QStringLiteral("Salva l'elenco dei Memo in un altro file")),
       [this] { fileSaveAs(); });
    on(makeAction("ActOpenFile", QStringLiteral("Carica un File Memo da &Disco ..."),
                  QStringLiteral("Sostituisce l'elenco con i Memo di un file"),
                  QKeySequence(Qt::CTRL | Qt::Key_O)),
       [this] { fileOpen(false); });
    on(makeAction("ActOpenBackup", QStringLiteral("Carica un File Memo da un &Backup ..."),
                  QStringLiteral("Sostituisce l'elenco con i Memo di un file di BackUp")),
       [this] { fileOpen(true); });
    on(makeAction("ActMergeMemo", QStringLiteral("&Aggiungi Memo da un File ..."),
                  QStringLiteral("Aggiunge all'elenco i Memo di un file")),
       [this] { fileMerge(); });
    on(makeAction("ActEsporta", QStringLiteral("Esporta i &Memo in un File"),
                  QStringLiteral("Esporta i Memo in un file di scambio (.mex)")),
       [this] { fileExport(); });
    on(makeAction("ActImporta", QStringLiteral("Importa i Memo da un &File"),
                  QStringLiteral("Importa i Memo da un file di scambio (.mex)")),
       [this] { fileImport(); });
    on(makeAction("ActUscita", QStringLiteral("&Uscita dal Programma"), QStringLiteral("Uscita"),
                  QKeySequence(Qt::ALT | Qt::Key_X)),
       [this] { m_c.ActUscitaExecute(); });

    QAction *monitor =
        makeAction("ActMonitoraggio", QStringLiteral("&Monitoraggio MEMO"),
                   QStringLiteral("Attiva / Disattiva Monitoraggio"), QKeySequence(Qt::Key_F9));
    monitor->setCheckable(true);
    on(monitor, [this] {
        m_c.ActMonitoraggioExecute();
        m_actions.value(QStringLiteral("ActMonitoraggio"))->setChecked(m_c.monitoring());
    });
    on(makeAction("ActEnableAll", QStringLiteral("&Abilita tutti i Memo"), QStringLiteral("Abilita Memo")),
       [&cmd] { cmd.ActEnableAllExecute(); });
    on(makeAction("ActDeselezionaScaduti", QStringLiteral("&Disabilita Tutti i Memo Scaduti"),
                  QStringLiteral("Disattiva Memo Scaduti")),
       [&cmd] { cmd.ActDeselezionaScadutiExecute(); });
    on(makeAction("ActSort", QStringLiteral("&Riordino Cronologico Memo"),
                  QStringLiteral("Riordina i Memo per data e ora")),
       [&cmd] { cmd.ActSortExecute(); });
    on(makeAction("ActDeleteOld", QStringLiteral("&Elimina i Memo Scaduti"),
                  QStringLiteral("Elimina Memo scaduti")),
       [&cmd] { cmd.ActDeleteOldExecute(); });
    on(makeAction("ActAggiungiOrario", QStringLiteral("Crea &Nuovo Memo"),
                  QStringLiteral("Crea un nuovo Memo"), QKeySequence(Qt::CTRL | Qt::Key_N)),
       [&cmd] { cmd.ActAggiungiOrarioExecute(); });
    on(makeAction("ActModificaSelezionato", QStringLiteral("&Modifica"),
                  QStringLiteral("Modifica il Memo selezionato")),
       [this, &cmd] {
           cmd.ActModificaSelezionatoExecute(m_listPage->selectedMemo());
           m_listPage->view()->setFocus();
       });
    on(makeAction("ActDeleteSelectedMemo", QStringLiteral("&Cancella"),
                  QStringLiteral("Cancella il Memo selezionato")),
       [this, &cmd] { cmd.ActDeleteSelectedMemoExecute(m_listPage->selectedMemo()); });
    on(makeAction("ActCopiaMemo", QStringLiteral("&Crea una Copia del Memo Selezionato"),
                  QStringLiteral("Crea una copia disattivata del Memo selezionato")),
       [this, &cmd] {
           if (MemoRecord *copy = cmd.ActCopiaMemoExecute(m_listPage->selectedMemo()))
               m_listPage->selectMemo(copy);
       });
    on(makeAction("ActTest", QStringLiteral("&Visualizza un Esempio"),
                  QStringLiteral("Mostra una finestra Memo di esempio")),
       [this] { m_c.ActTestExecute(); });
    on(makeAction("ActMostraMemo", QStringLiteral("M&ostra il Memo più Imminente"),
                  QStringLiteral("Memo più Imminente"), QKeySequence(Qt::Key_F5)),
       [this] { m_c.ActMostraMemoExecute(); });
    on(makeAction("ActShowSelectedMemo", QStringLiteral("Visualizza il Memo Se&lezionato"),
                  QStringLiteral("Visualizza Memo Selezionato")),
       [this, &cmd] { cmd.ActShowSelectedMemoExecute(m_listPage->selectedMemo()); });
    on(makeAction("ActRidisegnaMemo", QStringLiteral("Rin&fresca i Memo sul Desktop"),
                  QStringLiteral("Ridisegna le finestre dei Memo aperte")),
       [this] { m_c.ActRidisegnaMemoExecute(); });
    on(makeAction("ActCloseAllMemos", QStringLiteral("Chiudi &Tutte le Finestre dei Memo"),
                  QStringLiteral("Chiudi Tutti i Memo")),
       [this] {
           QAction *a = m_actions.value(QStringLiteral("ActCloseAllMemos"));
           a->setEnabled(false);
           m_c.ActCloseAllMemosExecute();
           a->setEnabled(m_c.closeAllMemosEnabled());
       });

    on(makeAction("ActCaricaLista", QStringLiteral("&Sincronizza l'elenco Memo con il Database"),
                  QStringLiteral("Sincronizza con il Database")),
       [this] { m_c.sharedDatabase().ActCaricaListaExecute(true, &m_c.protection()); });
    on(makeAction("ActBackup", QStringLiteral("Crea &BackUp Elenco Memo"),
                  QStringLiteral("Crea il BackUp dei Memo")),
       [this] { backup(); });
    on(makeAction("ActRestore", QStringLiteral("&Ripristina Elenco Memo dal BackUP"),
                  QStringLiteral("Ripristina i Memo dal BackUp")),
       [this] { restore(); });
    on(makeAction("ActAzzeraMemo",
                  QStringLiteral("&Elimina Selettivamente TUTTI i Memo Visualizzati in Elenco"),
                  QStringLiteral("Elimina i Memo in Elenco")),
       [this, &cmd] {
           cmd.ActAzzeraMemoExecute();
           updateAzzeraMemo();
       });
    on(makeAction("ActSbloccaProtezione", QStringLiteral("Rimuovi il Blocco sul &File Memo"),
                  QStringLiteral("Rimuove il file di blocco del database condiviso")),
       [this] { m_c.sharedDatabase().ActSbloccaProtezioneExecute(); });
    on(makeAction("ActReimpostaBarraStrumenti", QStringLiteral("Reimposta le Barre S&trumenti"),
                  QStringLiteral("Ripristino Barre Strumenti")),
       [this] { resetToolbars(); });
    on(makeAction("ActReimpostaTutto", QStringLiteral("Reimposta le Opzioni &Predefinite"),
                  QStringLiteral("Ripristina tutte le impostazioni predefinite")),
       [this] { resetAll(); });
    on(makeAction("ActDisconnettiUtente", QStringLiteral("Dis&connetti"),
                  QStringLiteral("Disconnette l'utente attuale")),
       [this] { m_c.ActDisconnettiUtenteExecute(); });
    on(makeAction("ActControlCenter", QStringLiteral("Vorteka C&ontrol Center"),
                  QStringLiteral("Gestione degli utenti e degli accessi")),
       [this] {
           m_c.ActControlCenterExecute();
           refreshActionStates();
       });
    on(makeAction("ActMostraInterfaccia", QStringLiteral("Visualizza l'Interfa&ccia"),
                  QStringLiteral("Mostra la finestra principale")),
       [this] { restoreApplication(); });

    on(makeAction("ActContattareAutore", QStringLiteral("Contatta il supporto via &Email"),
                  QStringLiteral("Scrive un messaggio al supporto di Vorteka")),
       [this] { contactSupport(); });

    QAction *categoria = makeAction("ActCategoria", QStringLiteral("Attiva/Disattiva Filtro &Categoria"),
                                    QStringLiteral("Visualizza solo i Memo della categoria scelta"));
    categoria->setCheckable(true);
    connect(categoria, &QAction::toggled, this, [this](bool) { applyCategoryFilter(); });

    QAction *privato = makeAction("ActPrivato", QStringLiteral("Abilita/Disabilita Filtro Memo Privati"),
                                  QStringLiteral("Visualizza solo i Memo privati di questa postazione"));
    privato->setCheckable(true);
    connect(privato, &QAction::toggled, this, [this](bool checked) {
        m_c.settings().setValueForControl(QStringLiteral("ActPrivato"), checked);
        m_c.commands().ActPrivatoExecute(checked);
        updateAzzeraMemo();
    });

    // The calendar page's commands, offered by the window's menus, toolbar and tray too: they
    // appear with the page (and a new PostIT with the editor as well).
    const struct
    {
        const char *name;
        QString text;
        QString hint;
    } calendarCommands[] = {
        {"ActNuovoPostIT", QStringLiteral("Crea Nuovo &PostIT"), QStringLiteral("Crea un nuovo PostIT")},
        {"ActFestivi", QStringLiteral("&Gestione Festività"), QStringLiteral("Gestione delle Festività")},
        {"ActPersonalizzaPlanner", QStringLiteral("&Impostazioni Visive Planner"),
         QStringLiteral("Imposta le Opzioni di Visualizzazione Planner")},
        {"ActPersonalizzaPlannerDefault", QStringLiteral("Reimposta le Impostazioni Predefinite del Planner"),
         QStringLiteral("Reimposta le Opzioni di Visualizzazione del Planner")},
    };
    for (const auto &command : calendarCommands) {
        const QString name = QLatin1String(command.name);
        on(makeAction(command.name, command.text, command.hint), [this, name] {
            if (QAction *target = m_calendarCommands.value(name))
                target->trigger();
        });
        m_actions.value(name)->setVisible(false);
    }

    // The editor's commands appear with the editor.
    for (const char *name : {"ActAggiungiOrario", "ActModificaSelezionato"})
        m_actions.value(QLatin1String(name))->setVisible(false);
}

void MainWindow::createMenus()
{
    // The menus are filled by layoutCommands, once every command exists.
    const char *const names[] = {"MenuFile", "MenuControllo", "MenuAccessori", "MenuHelp"};
    const QString titles[] = {QStringLiteral("&File"), QStringLiteral("&Controllo"),
                              QStringLiteral("&Accessori"), QStringLiteral("&?")};
    for (int i = 0; i < 4; ++i) {
        m_menus[i] = menuBar()->addMenu(titles[i]);
        m_menus[i]->setObjectName(QLatin1String(names[i]));
    }
    auto *style = new MenuBarPictures;
    style->setParent(menuBar());
    menuBar()->setStyle(style);
}

QAction *MainWindow::sharedAction(const QString &objectName) const
{
    if (QAction *own = m_actions.value(objectName))
        return own;
    // The report and help commands belong to the window without being made by it.
    return findChild<QAction *>(objectName, Qt::FindDirectChildrenOnly);
}

void MainWindow::addGrouped(QMenu *menu, std::initializer_list<const char *> names,
                            const std::function<void(QAction *command)> &add)
{
    // A null name is a separator; a missing command leaves out its place (and an empty group).
    bool separator = false;
    for (const char *name : names) {
        if (!name) {
            separator = !menu->actions().isEmpty();
            continue;
        }
        QAction *command = sharedAction(QLatin1String(name));
        if (!command)
            continue;
        if (separator)
            menu->addSeparator();
        separator = false;
        add(command);
    }
}

void MainWindow::layoutCommands()
{
    using Names = std::initializer_list<const char *>;
    const auto fill = [this](QMenu *menu, Names names) {
        menu->clear();
        addGrouped(menu, names, [menu](QAction *command) { menu->addAction(command); });
    };
    fill(m_menus[0], {"ActSalvaImpostazioni", nullptr, "ActSaveMemoAs", "ActOpenFile", "ActOpenBackup",
                      nullptr, "ActMergeMemo", nullptr, "ActEsporta", "ActImporta", nullptr,
                      "actGeneraTabulato", "ActStampaGiorno", "ActStampaGiornoHTML", nullptr, "ActUscita"});
    fill(m_menus[1], {"ActMonitoraggio",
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
    fill(m_menus[2], {"ActFind",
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
    fill(m_menus[3], {"ActLegenda", "ActHelp", nullptr, "ActVerificaAggiornamenti", "ActControllaInternet",
                      nullptr, "ActContattareAutore", "ActInformazioni"});

    // The toolbars: each command keeps its place, the ones added later go between their neighbours.
    // A button shows its short title, the menus the full caption.
    const auto place = [this](QToolBar *bar, const QList<std::pair<const char *, QString>> &entries) {
        QList<QAction *> order;
        for (const auto &[name, title] : entries) {
            QAction *a = qstrcmp(name, "pOra") == 0 ? m_pOraAction : sharedAction(QLatin1String(name));
            if (a && !title.isEmpty() && a != m_pOraAction) {
                a->setToolTip(title);
                a->setIconText(title);
            }
            order << a;
        }
        for (int i = 0; i < order.size(); ++i) {
            if (!order.at(i) || bar->actions().contains(order.at(i)))
                continue;
            QAction *before = nullptr;
            for (int j = i + 1; j < order.size() && !before; ++j) {
                if (order.at(j) && bar->actions().contains(order.at(j)))
                    before = order.at(j);
            }
            bar->insertAction(before, order.at(i));
        }
    };
    place(m_mainToolbar, {{"ActSalvaImpostazioni", QStringLiteral("Salvataggio impostazioni e memo")},
                          {"ActCaricaLista", QStringLiteral("Sincronizza con il Database")},
                          {"ActMostraMemo", QStringLiteral("Memo più Imminente")},
                          {"ActShowSelectedMemo", QStringLiteral("Visualizza Memo Selezionato")},
                          {"ActMostraImpegniOggi", QStringLiteral("Impegni di un Periodo")},
                          {"pOra", QString()},
                          {"ActDatario", QStringLiteral("Datario sul Desktop")},
                          {"ActFind", QStringLiteral("Ricerca di un Memo")},
                          {"ActDeleteOld", QStringLiteral("Elimina Memo scaduti")},
                          {"ActCloseAllMemos", QStringLiteral("Chiudi Tutti i Memo")},
                          {"ActEnableAll", QStringLiteral("Abilita Memo")},
                          {"ActMonitoraggio", QStringLiteral("Attiva / Disattiva Monitoraggio")},
                          {"actGeneraTabulato", QStringLiteral("Genera Tabulato formato HTML")},
                          {"ActAzzeraMemo", QStringLiteral("Elimina i Memo in Elenco")},
                          {"ActInformazioni", QStringLiteral("Informazioni sul Programma")},
                          {"ActHelp", QStringLiteral("Guida in Linea")},
                          {"ActDeselezionaScaduti", QStringLiteral("Disattiva Memo Scaduti")},
                          {"ActClock", QStringLiteral("Orologio Analogico")},
                          {"ActUscita", QStringLiteral("Uscita")},
                          {"ActStampaGiornoHTML", QStringLiteral("Tabulato HTML del Giorno")},
                          {"ActStampaGiorno", QStringLiteral("Stampa i Memo del Giorno")},
                          {"ActReimpostaBarraStrumenti", QStringLiteral("Ripristino Barre Strumenti")}});
    place(m_memoToolbar, {{"ActAggiungiOrario", QString()}, {"ActNuovoPostIT", QString()}});
    // Every toolbar command has a picture; the menus keep showing text only.
    for (QToolBar *bar : {m_mainToolbar, m_memoToolbar}) {
        for (QAction *a : bar->actions()) {
            const QIcon icon = toolbarIcon(a->objectName());
            if (icon.isNull())
                continue;
            a->setIcon(icon);
            a->setIconVisibleInMenu(false);
        }
    }
    fillTrayMenu();
}

void MainWindow::createToolbars()
{
    // The buttons are placed by layoutCommands; the clock is the one that is not a command.
    auto *main = addToolBar(QStringLiteral("Barra Strumenti Principale"));
    main->setObjectName(QStringLiteral("BarraStrumentiPrincipale"));
    m_mainToolbar = main;
    m_pOra = new QToolButton(main);
    m_pOra->setObjectName(QStringLiteral("pOra"));
    m_pOra->setText(QStringLiteral("00:00"));
    m_pOra->setToolTip(QStringLiteral("Ora attuale"));
    m_pOraAction = main->addWidget(m_pOra);
    m_toolbars << main;

    auto *filters = addToolBar(QStringLiteral("Filtri"));
    filters->setObjectName(QStringLiteral("BarraFiltri"));
    filters->addWidget(new QLabel(QStringLiteral("Categoria  "), filters));
    filters->addAction(m_actions.value(QStringLiteral("ActCategoria")));
    filters->addAction(m_actions.value(QStringLiteral("ActPrivato")));
    filters->addWidget(new QLabel(QStringLiteral("Memo Visualizzati / Totali : "), filters));
    m_panMemoTotalCount = new QLabel(filters);
    m_panMemoTotalCount->setObjectName(QStringLiteral("panMemoTotalCount"));
    filters->addWidget(m_panMemoTotalCount);
    m_comboCategoria = new QComboBox(filters);
    m_comboCategoria->setObjectName(QStringLiteral("ComboCategoria"));
    m_comboCategoria->setMinimumContentsLength(12);
    m_comboCategoria->addItem(QStringLiteral("Memo"));
    connect(m_comboCategoria, &QComboBox::currentTextChanged, this, [this] { applyCategoryFilter(); });
    filters->addWidget(m_comboCategoria);
    m_toolbars << filters;

    auto *memo = addToolBar(QStringLiteral("Barra Strumenti Memo"));
    memo->setObjectName(QStringLiteral("BarraStrumentiMemo"));
    m_memoToolbar = memo;
    m_toolbars << memo;

    auto *looks = addToolBar(QStringLiteral("Barra Strumenti Interfaccia"));
    looks->setObjectName(QStringLiteral("BarraStrumentiInterfaccia"));
    m_styleButton = new QToolButton(looks);
    m_styleButton->setObjectName(QStringLiteral("AdvGlowMenuButtonInterfaccia"));
    m_styleButton->setToolTip(QStringLiteral("Selezione stile Interfaccia"));
    m_styleButton->setPopupMode(QToolButton::InstantPopup);
    m_styleMenu = new QMenu(m_styleButton);
    m_styleMenu->setObjectName(QStringLiteral("AdvPopupMenuInterfaccia"));
    m_styleGroup = new QActionGroup(this);
    for (const QString &style : OptionPages::interfaceStyles()) {
        QAction *a = m_styleMenu->addAction(OptionPages::interfaceStyleCaption(style));
        a->setData(style);
        a->setCheckable(true);
        m_styleGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, style] {
            if (auto *combo = findChild<QComboBox *>(QStringLiteral("cmbInterfaccia")))
                combo->setCurrentIndex(combo->findData(style));
            applyInterfaceStyle(style);
        });
    }
    m_styleButton->setMenu(m_styleMenu);
    looks->addWidget(m_styleButton);
    m_toolbars << looks;

    // The main toolbar shows pictures, its short titles as tooltips, so that it fits any window
    // width; the others have room for their text beside the picture. Toolbars that do not fit
    // side by side take rows of their own instead of hiding buttons in an overflow menu.
    for (QToolBar *bar : std::as_const(m_toolbars)) {
        bar->setIconSize(QSize(16, 16));
        bar->setToolButtonStyle(bar == main ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    }
    new ToolbarRows(this, m_toolbars);
}

void MainWindow::createPages()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);

    // User panel: picture, user, date and holidays.
    auto *user = new QWidget(central);
    user->setObjectName(QStringLiteral("panUtente"));
    auto *u = new QHBoxLayout(user);
    u->setContentsMargins(4, 2, 4, 2);
    const bool locked = m_c.modalitaProtetta();
    m_userPicture = new QLabel(user);
    m_userPicture->setObjectName(locked ? QStringLiteral("ImageBloccato") : QStringLiteral("ImageUtente"));
    m_userPicture->setPixmap(userPicture(locked));
    u->addWidget(m_userPicture);
    m_labUtente = new QLabel(m_c.session().userLabel, user);
    m_labUtente->setObjectName(QStringLiteral("labUtente"));
    QFont bold = m_labUtente->font();
    bold.setBold(true);
    m_labUtente->setFont(bold);
    u->addWidget(m_labUtente);
    u->addStretch();
    m_labDataOraFesta = new QLabel(user);
    m_labDataOraFesta->setObjectName(QStringLiteral("labDataOraFesta"));
    u->addWidget(m_labDataOraFesta);
    layout->addWidget(user);

    // Waiting panel of the shared database's synchronisation.
    m_syncPanel = new QWidget(central);
    m_syncPanel->setObjectName(QStringLiteral("panSincronizzazione"));
    auto *s = new QHBoxLayout(m_syncPanel);
    s->addWidget(new QLabel(QStringLiteral("Sincronizzazione in corso ..."), m_syncPanel));
    auto *busy = new QProgressBar(m_syncPanel);
    busy->setRange(0, 0); // a busy indicator
    busy->setMaximumWidth(160);
    s->addWidget(busy);
    s->addStretch();
    m_syncPanel->hide();
    layout->addWidget(m_syncPanel);

    m_pager = new QTabWidget(central);
    m_pager->setObjectName(QStringLiteral("AdvOfficePager1"));
    ListPageActions la;
    la.show = m_actions.value(QStringLiteral("ActShowSelectedMemo"));
    la.newMemo = m_actions.value(QStringLiteral("ActAggiungiOrario"));
    la.edit = m_actions.value(QStringLiteral("ActModificaSelezionato"));
    la.copy = m_actions.value(QStringLiteral("ActCopiaMemo"));
    la.remove = m_actions.value(QStringLiteral("ActDeleteSelectedMemo"));
    m_listPage = new MemoListPage(m_c.view(), m_c.commands(), la, m_pager);
    m_listPage->setProtected(locked);
    connect(m_listPage, &MemoListPage::kindFilterChosen, this, [this](int kind) {
        m_c.settings().setValueForControl(QStringLiteral("ComboTipo"), kind);
        updateAzzeraMemo();
    });
    m_pager->addTab(m_listPage, QStringLiteral("Elenco Memo"));
    m_favourites = new FavouritesPage(m_c, m_pager);
    m_pager->addTab(m_favourites, QStringLiteral("Suoni e Files"));
    m_binder->bind(m_favourites);

    QWidget *pages[] = {OptionPages::mainOptions(), OptionPages::otherOptions(),
                        OptionPages::interfaceOptions(), OptionPages::memoOptions(),
                        OptionPages::networkOptions()};
    const QString titles[] = {QStringLiteral("Opzioni Principali"), QStringLiteral("Altre Opzioni"),
                              QStringLiteral("Interfaccia"), QStringLiteral("Opzioni Memo e PostIT"),
                              QStringLiteral("Opzioni Rete e Files")};
    for (int i = 0; i < 5; ++i) {
        m_pager->addTab(pages[i], titles[i]);
        m_binder->bind(pages[i]);
    }
    m_listPage->setLineBreakMarker(QChar(static_cast<char16_t>(m_c.settings().returnCharByte())));
    connect(m_binder, &OptionBinder::changed, this, &MainWindow::optionChanged);
    if (auto *choose = findChild<QToolButton *>(QStringLiteral("btnSelectDir")))
        connect(choose, &QToolButton::clicked, this, [this] { chooseFile(false); });
    if (auto *choose = findChild<QToolButton *>(QStringLiteral("btnSelectDirBK")))
        connect(choose, &QToolButton::clicked, this, [this] { chooseFile(true); });
    if (auto *test = findChild<QPushButton *>(QStringLiteral("btnTestRete"))) {
        connect(test, &QPushButton::clicked, this, [this, test] {
            // The folder tried is the one of the data file shown on the page.
            const auto *edit = findChild<QLineEdit *>(QStringLiteral("edDataFile"));
            test->setEnabled(false);
            btnTestReteClick(edit ? edit->text() : QString(), m_prompter);
            test->setEnabled(true);
        });
    }
    if (auto *address = findChild<QToolButton *>(QStringLiteral("stIPLocale"))) {
        // The mark is kept once taken (private Memo stay this station's when the address
        // changes): a click shows it as it is now.
        address->setText(m_c.marcaPostazione());
        connect(address, &QToolButton::clicked, this,
                [this, address] { address->setText(m_c.marcaPostazione()); });
    }
    connect(m_pager, &QTabWidget::currentChanged, this, [this](int index) {
        m_c.settings().setValueForControl(QStringLiteral("AdvOfficePager1"), index);
    });
    layout->addWidget(m_pager, 1);
    setCentralWidget(central);
    if (auto *combo = findChild<QComboBox *>(QStringLiteral("cmbInterfaccia"))) {
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, combo] { applyInterfaceStyle(combo->currentData().toString()); });
        applyInterfaceStyle(combo->currentData().toString());
    }
}

void MainWindow::setCalendarPage(QWidget *page)
{
    if (!page)
        return;
    m_pager->insertTab(1, page, QStringLiteral("Calendario"));
    for (const char *name :
         {"ActNuovoPostIT", "ActFestivi", "ActPersonalizzaPlanner", "ActPersonalizzaPlannerDefault"}) {
        if (auto *command = page->findChild<QAction *>(QLatin1String(name)))
            m_calendarCommands.insert(QLatin1String(name), command);
    }
    updateCalendarCommands();
}

void MainWindow::updateCalendarCommands()
{
    for (const char *name :
         {"ActNuovoPostIT", "ActFestivi", "ActPersonalizzaPlanner", "ActPersonalizzaPlannerDefault"}) {
        const bool available = !m_calendarCommands.value(QLatin1String(name)).isNull();
        const bool needsEditor = qstrcmp(name, "ActNuovoPostIT") == 0;
        m_actions.value(QLatin1String(name))->setVisible(available && (!needsEditor || m_editorInstalled));
    }
}

void MainWindow::createStatusBar()
{
    auto *bar = statusBar();
    bar->setObjectName(QStringLiteral("AdvOfficeStatusBar1"));
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel(bar);
        m_status[i]->setObjectName(QStringLiteral("panStatus%1").arg(i));
        bar->addWidget(m_status[i], i == 0 ? 0 : 1);
    }
    m_status[0]->setFixedWidth(22);
}

void MainWindow::createTray()
{
    m_trayMenu = new QMenu(this);
    m_trayMenu->setObjectName(QStringLiteral("AdvPopupMenuIcon"));
    // Filled by layoutCommands; looked at again whenever the panel opens it.
    connect(m_trayMenu, &QMenu::aboutToShow, this, &MainWindow::syncTrayEntries);
    // A tray that comes up after the program (a desktop still starting) is joined when it appears;
    // only platforms without any window system have none.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    m_tray = new QSystemTrayIcon(TrayPictures::idleIcon(TrayPictures::MonitoraggioSpento), this);
    m_tray->setObjectName(QStringLiteral("CoolTrayIcon1"));
    m_tray->setContextMenu(m_trayMenu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (!m_c.tray().responsive)
            return;
        if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
            restoreApplication();
    });
    connect(m_tray, &QSystemTrayIcon::messageClicked, this, &MainWindow::balloonEnded);
}

void MainWindow::fillTrayMenu()
{
    // The entries are the tray's own copies of the window's commands: the panel draws this menu
    // outside the program's modal windows, so while the tray must not answer the mouse (start-up,
    // the exit question, the countdown, the editor, other modal windows) its entries are disabled
    // without touching the window's menus.
    m_trayMenu->clear();
    m_trayEntries.clear();
    const std::initializer_list<const char *> entries = {"ActInformazioni",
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
    addGrouped(m_trayMenu, entries, [this](QAction *command) {
        auto *entry = new QAction(m_trayMenu);
        m_trayMenu->addAction(entry);
        m_trayEntries.append(std::make_pair(entry, QPointer<QAction>(command)));
        connect(entry, &QAction::triggered, this, [this, target = QPointer<QAction>(command)] {
            if (target && m_c.tray().responsive && target->isEnabled())
                target->trigger();
            syncTrayEntries();
        });
        connect(command, &QAction::changed, entry,
                [entry, command, this] { mirrorCommand(entry, command, m_c.tray().responsive); });
        mirrorCommand(entry, command, m_c.tray().responsive);
    });
}

void MainWindow::syncTrayEntries()
{
    const bool responsive = m_c.tray().responsive;
    for (const auto &[entry, command] : std::as_const(m_trayEntries)) {
        if (command)
            mirrorCommand(entry, command, responsive);
        else
            entry->setVisible(false);
    }
}

void MainWindow::connectController()
{
    connect(&m_c, &AppController::trayChanged, this, &MainWindow::updateTray);
    connect(&m_c, &AppController::statusChanged, this, &MainWindow::updateStatus);
    connect(&m_c, &AppController::refreshTimerChanged, this, [this](bool active, int ms) {
        if (active && ms > 0)
            m_refreshTimer->start(ms);
        else
            m_refreshTimer->stop();
    });
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        m_c.tick();
        updateStatus();
    });
    // Closing is started after the command that asked for it has been answered.
    connect(
        &m_c, &AppController::closeMainWindowRequested, this, [this] { close(); }, Qt::QueuedConnection);
    connect(&m_c, &AppController::restoreRequested, this, &MainWindow::restoreApplication,
            Qt::QueuedConnection);
    connect(&m_c, &AppController::minimiseRequested, this, &MainWindow::minimiseApplication,
            Qt::QueuedConnection);
    connect(&m_c, &AppController::scrollToMemoRequested, this, [this](MemoRecord *memo) {
        m_pager->setCurrentWidget(m_listPage);
        m_listPage->selectMemo(memo);
    });
    connect(&m_c, &AppController::balloonRequested, this, &MainWindow::showBalloon);
    connect(m_popupTimer, &QTimer::timeout, this, [this] { m_c.TimerPopupTimer(); });
    connect(m_blinkTimer, &QTimer::timeout, this, &MainWindow::blink);
    connect(m_starterTimer, &QTimer::timeout, this, [this] {
        m_c.TimerStarterTimer();
        afterStartup();
    });
    connect(m_syncTimer, &QTimer::timeout, this, [this] { m_c.sharedDatabase().TimerSyncTimer(); });
    connect(m_monitorTimer, &QTimer::timeout, this,
            [this] { m_c.sharedDatabase().TimerMonitorTriggerTimer(); });
    connect(&m_c, &AppController::sharedStateChanged, this, &MainWindow::syncTick);
    connect(m_autoSaveTimer, &QTimer::timeout, this, [this] { m_c.TimerAutoSaveTimer(); });
    connect(m_balloonTimer, &QTimer::timeout, this, &MainWindow::balloonEnded);
    QAbstractItemModel *model = &m_c.view();
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        updateAzzeraMemo();
        updateStatus();
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { updateAzzeraMemo(); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { updateAzzeraMemo(); });
}

void MainWindow::connectSession()
{
    // End of the desktop session: refused while the shared database's lock file exists;
    // otherwise the program leaves without questions, saving as on a normal exit.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!m_c.queryEndSession()) {
            if (manager.allowsInteraction())
                manager.cancel();
            return;
        }
        // The window closes now, so the data is saved before the session ends.
        m_c.endSession();
        close();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_closing && m_started) {
            m_closing = true;
            m_c.FormClose();
        }
    });
    // Sleep and resume through logind.
    if (QDBusConnection::systemBus().connect(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
            SLOT(onPrepareForSleep(bool))))
        m_sleepDelay.take();
}

void MainWindow::onPrepareForSleep(bool start)
{
    if (start) {
        storeLayout();
        m_c.suspend();
        m_sleepDelay.release(); // saved: the system may sleep now
    } else {
        m_sleepDelay.take();
        m_c.resume();
    }
}

void MainWindow::start()
{
    // The report and help commands have joined the window by now.
    layoutCommands();
    m_c.FormCreate();
    m_binder->load();
    if (auto *address = findChild<QToolButton *>(QStringLiteral("stIPLocale")))
        address->setText(m_c.marcaPostazione());
    m_c.view().setDefaultColour(m_c.settings().valueForControl(QStringLiteral("PanBackColor")).toInt());
    const QList<int> &widths = m_c.settings().columnWidths();
    for (int i = 0; i < widths.size() && i < MemoListModel::ColumnCount; ++i) {
        if (widths.at(i) > 0)
            m_listPage->view()->setColumnWidth(i, widths.at(i));
    }
    // Stored bounds apply only to a window that was left in its normal state.
    {
        const SettingsModel &st = m_c.settings();
        const QString form = QLatin1String(section::MainForm);
        if (st.value(form, QStringLiteral("Status")).toInt() == 0) {
            resize(qMax(minimumWidth(), st.value(form, QStringLiteral("MainWidth")).toInt()),
                   qMax(minimumHeight(), st.value(form, QStringLiteral("MainHeight")).toInt()));
            move(st.value(form, QStringLiteral("MainLeft")).toInt(),
                 st.value(form, QStringLiteral("MainTop")).toInt());
        }
    }
    // The date column holds the check box and two pictures before the date: never too narrow for it.
    if (m_listPage->view()->columnWidth(MemoListModel::ColData) < 170)
        m_listPage->view()->setColumnWidth(MemoListModel::ColData, 170);
    if (!m_c.settings().toolbarState().isEmpty())
        restoreState(m_c.settings().toolbarState());
    m_pager->setCurrentIndex(m_c.settings().valueForControl(QStringLiteral("AdvOfficePager1")).toInt());
    {
        const QSignalBlocker blocker(m_actions.value(QStringLiteral("ActPrivato")));
        m_actions.value(QStringLiteral("ActPrivato"))
            ->setChecked(m_c.settings().valueForControl(QStringLiteral("ActPrivato")).toBool());
        m_c.view().setPrivateFilter(m_actions.value(QStringLiteral("ActPrivato"))->isChecked());
    }
    applyListLook();
    applyPreviews();
    applyGraphicCaptions();
    refreshActionStates();
    updateFileControls();
    m_started = true;
    m_popupTimer->start();
    m_starterTimer->start();
    if (m_tray)
        m_tray->show();
}

void MainWindow::afterStartup()
{
    // The designed toolbar layout is kept once, for "Reimposta le Barre S&trumenti".
    const QString settingsFile = m_c.cartellaUtente() + QStringLiteral("VortEKA.ini");
    IniFile ini;
    if (QFileInfo::exists(settingsFile) && ini.load(settingsFile) &&
        salvaBarreStrumentiPredefinite(ini, m_designedState, product::version()))
        ini.save(settingsFile, nullptr, FileAccess::Private);
    m_favourites->reload();
    loadCategories();
    updateFileControls();
    const int filter = m_c.settings().valueForControl(QStringLiteral("ComboTipo")).toInt();
    m_c.commands().ImpostaFiltroTipo(filter);
    m_listPage->showKindFilter(m_c.view().kindFilter());
    m_actions.value(QStringLiteral("ActMonitoraggio"))->setChecked(m_c.monitoring());
    syncTick();
    startAccessories();
    applyMenuIcons();
    refreshActionStates();
    updateAzzeraMemo();
    updateStatus();
    updateTray();
    startViews();
    if (!m_closing && !m_c.richiestaUscita()) {
        // Without a tray nothing could bring the window back: it is shown instead.
        if (!m_tray || !QSystemTrayIcon::isSystemTrayAvailable())
            restoreApplication();
    }
}

void MainWindow::setEditor(std::function<bool(MemoRecord *)> editor)
{
    m_editorInstalled = static_cast<bool>(editor);
    m_c.setEditor(std::move(editor));
    for (const char *name : {"ActAggiungiOrario", "ActModificaSelezionato"})
        m_actions.value(QLatin1String(name))->setVisible(m_editorInstalled);
    updateCalendarCommands();
    refreshActionStates();
}

void MainWindow::refreshActionStates()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(m_c.actionEnabled(it.key()));
    m_listPage->updateActions();
    updateAzzeraMemo();
    if (m_c.modalitaProtetta()) {
        // Protected mode keeps restore available and leaves no way to switch monitoring off.
        m_actions.value(QStringLiteral("ActRestore"))->setEnabled(true);
    }
}

void MainWindow::restoreApplication()
{
    if (optionOn(m_c, "cbMostraSempreCalendario")) {
        for (int i = 0; i < m_pager->count(); ++i) {
            if (m_pager->tabText(i) == QLatin1String("Calendario"))
                m_pager->setCurrentIndex(i);
        }
    }
    if (optionOn(m_c, "cbVisualizzaTuttoSchermo"))
        showMaximized();
    else if (isMinimized() || !isVisible())
        showNormal();
    raise();
    activateWindow();
}

void MainWindow::minimiseApplication()
{
    if (optionOn(m_c, "cbNascondiApplicazione") && m_tray && QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
        checkServerOnMinimise(); // hiding is not a change of the window's state
    } else {
        showMinimized();
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    // "Nascondi dalla Barra Applicazioni": no task-bar button while the tray gives the window
    // back. Given before the window is mapped, as the window manager forgets it on every hide.
    setSkipTaskbar(this, optionOn(m_c, "cbNascondiApplicazione") && m_tray &&
                             QSystemTrayIcon::isSystemTrayAvailable());
    QMainWindow::showEvent(event);
    const bool first = !m_shownOnce;
    m_shownOnce = true;
    if (m_started)
        m_c.FormShow(first);
    if (m_pager->currentWidget() == m_listPage)
        m_listPage->view()->setFocus();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        checkServerOnMinimise();
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        optionOn(m_c, "cbNascondiApplicazione") && m_tray && QSystemTrayIcon::isSystemTrayAvailable()) {
        // Minimised to the tray: no task-bar button is left.
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                hide();
        });
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    if (!m_c.FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_closing = true;
    storeLayout();
    m_refreshTimer->stop();
    m_starterTimer->stop();
    m_autoSaveTimer->stop();
    m_syncTimer->stop();
    m_monitorTimer->stop();
    m_blinkTimer->stop();
    stopAccessories();
    m_c.FormClose();
    if (m_tray)
        m_tray->hide();
    event->accept();
    QCoreApplication::exit(m_c.exitCode());
}

// ---- Tray and status ----

void MainWindow::updateTray()
{
    const TrayState &t = m_c.tray();
    if (t.alertIcons && t.blinking) {
        if (!m_blinkTimer->isActive())
            m_blinkTimer->start(t.blinkIntervalMs > 0 ? t.blinkIntervalMs : 400);
    } else {
        m_blinkTimer->stop();
    }
    m_trayPicture = t.alertIcons ? -1 : t.icon;
    if (m_tray) {
        if (!m_blinkTimer->isActive())
            m_tray->setIcon(t.alertIcons ? TrayPictures::alertIcon(0) : TrayPictures::idleIcon(t.icon));
        m_tray->setToolTip(t.tip.isEmpty() ? product::titoloProgramma() : t.tip);
    }
    if (QAction *monitor = m_actions.value(QStringLiteral("ActMonitoraggio")))
        monitor->setChecked(m_c.monitoring());
    if (QAction *close = m_actions.value(QStringLiteral("ActCloseAllMemos")))
        close->setEnabled(m_c.closeAllMemosEnabled());
    syncTrayEntries();
}

void MainWindow::blink()
{
    m_blinkFrame = (m_blinkFrame + 1) % TrayPictures::AlertFrameCount;
    if (m_tray)
        m_tray->setIcon(TrayPictures::alertIcon(m_blinkFrame));
}

void MainWindow::updateStatus()
{
    const StatusState &s = m_c.status();
    m_status[0]->setPixmap(KindPictures::picture(s.kindPicture));
    m_status[1]->setText(s.nextMemoText);
    m_status[1]->setToolTip(s.nextMemoText);
    m_status[2]->setText(s.nextMessage);
    if (!s.pOra.isEmpty())
        m_pOra->setText(s.pOra);
    m_labDataOraFesta->setText(s.labDataOraFesta);
    if (QAction *monitor = m_actions.value(QStringLiteral("ActMonitoraggio")))
        monitor->setStatusTip(s.monitorHint.isEmpty() ? monitor->statusTip() : s.monitorHint);
    if (QAction *show = m_actions.value(QStringLiteral("ActMostraMemo")))
        show->setEnabled(m_c.actionEnabled(QStringLiteral("ActMostraMemo")));
    m_panMemoTotalCount->setText(m_c.view().totalCountText(m_c.formats()));
}

void MainWindow::showBalloon(const QString &title, const QString &text)
{
    if (!m_tray) {
        // No tray to show it: the cycle goes on as if it had been seen.
        m_c.balloonGone();
        return;
    }
    m_balloonUp = true;
    m_tray->showMessage(title, text, QSystemTrayIcon::Information, 10000);
    m_c.balloonShown();
    m_balloonTimer->start();
}

void MainWindow::balloonEnded()
{
    if (!m_balloonUp)
        return;
    m_balloonUp = false;
    m_balloonTimer->stop();
    m_c.balloonGone();
}

void MainWindow::syncTick()
{
    // The shared database's timers and waiting panel follow the controller's state.
    m_syncPanel->setVisible(m_c.syncPanelVisible());
    if (m_c.syncTimerActive()) {
        if (!m_syncTimer->isActive())
            m_syncTimer->start();
    } else {
        m_syncTimer->stop();
    }
    updateSharingTimers();
    if (QAction *save = m_actions.value(QStringLiteral("ActSalvaImpostazioni")))
        save->setEnabled(m_c.saveSettingsEnabled());
}

void MainWindow::updateSharingTimers()
{
    if (m_c.monitorTriggerActive() && m_c.monitorTriggerIntervalMs() > 0) {
        if (!m_monitorTimer->isActive() || m_monitorTimer->interval() != m_c.monitorTriggerIntervalMs())
            m_monitorTimer->start(m_c.monitorTriggerIntervalMs());
    } else {
        m_monitorTimer->stop();
    }
    if (m_c.autoSaveTimerActive()) {
        if (!m_autoSaveTimer->isActive())
            m_autoSaveTimer->start();
    } else {
        m_autoSaveTimer->stop();
    }
}

// ---- Options ----

void MainWindow::optionChanged(const QString &name)
{
    const bool value = m_c.settings().valueForControl(name).toBool();
    if (name == QLatin1String("cbAvviaAuto")) {
        m_c.cbAvviaAutoClick(value);
    } else if (name == QLatin1String("cbNotificaPopup")) {
        m_c.cbNotificaPopupClick(value);
    } else if (name == QLatin1String("cbIconCalendar")) {
        m_c.cbIconCalendarClick();
    } else if (name == QLatin1String("cbNascondiApplicazione")) {
        if (isVisible())
            setSkipTaskbar(this, value && m_tray && QSystemTrayIcon::isSystemTrayAvailable());
    } else if (name == QLatin1String("cbNotifica")) {
        m_c.sharedDatabase().cbNotificaClick(value);
        updateFileControls();
    } else if (name == QLatin1String("cbNotificaErrori") || name == QLatin1String("seMonitorAttivoSec")) {
        m_c.sharedDatabase().cbNotificaMonitorAttivoClick();
    } else if (name == QLatin1String("cbNotificaSenzaVerificaData")) {
        m_c.sharedDatabase().cbNotificaSenzaVerificaDataClick();
    } else if (name == QLatin1String("cbCloseMemo") || name == QLatin1String("seRipetiSound")) {
        checkCloseMemo();
    } else if (name == QLatin1String("cbOmbraMemo")) {
        if (!m_closing) {
            m_c.commands().ChiudiFinestreMemo(MemoKind::TuttiIMemo, false);
            m_c.commands().AggiornaElencoFiltrato();
        }
    } else if (name == QLatin1String("cbIconeMenu")) {
        applyMenuIcons();
    } else if (name == QLatin1String("cbTestiGrafici")) {
        applyGraphicCaptions();
    } else if (name == QLatin1String("cbBackupAutomatico") ||
               name == QLatin1String("cbBackupAutomaticoGiornaliero")) {
        m_c.backupOptionsChanged();
        updateSharingTimers();
        salvaImpostazioniRete(m_c.settings(), m_c.paths().network, m_prompter);
    }
    if (name == QLatin1String("PanBackColor"))
        m_c.view().setDefaultColour(m_c.settings().valueForControl(name).toInt());
    if (name.startsWith(QLatin1String("cbShowGrid")) || name == QLatin1String("cbBarrePiatte") ||
        name.contains(QLatin1String("Griglia")) || name.startsWith(QLatin1String("Pan")))
        applyListLook();
    accessoryOptionChanged(name);
    applyPreviews();
}

void MainWindow::checkCloseMemo()
{
    SettingsModel &s = m_c.settings();
    if (!s.valueForControl(QStringLiteral("cbCloseMemo")).toBool() ||
        s.valueForControl(QStringLiteral("seRipetiSound")).toInt() >= 1)
        return;
    const QString text = QStringLiteral(
        "Per poter chiudere automaticamente la finestra del messaggio dopo un certo periodo\n\noccorre "
        "impostare anche un tempo maggiore di '0' prima della chiusura finestra.\n\nSi desidera impostare "
        "automaticamente un tempo di 10 secondi dopo il quale\n\nla finestra sarà chiusa automaticamente ?");
    if (m_prompter.question(text, PromptButtons::OkCancel) == PromptAnswer::Ok)
        s.setValueForControl(QStringLiteral("seRipetiSound"), 10);
    else
        s.setValueForControl(QStringLiteral("cbCloseMemo"), false);
}

void MainWindow::applyListLook()
{
    const SettingsModel &s = m_c.settings();
    QFont font(s.valueForControl(QStringLiteral("cmbGrigliaFont")).toString());
    font.setPointSize(
        OptionPages::previewSize(s.valueForControl(QStringLiteral("cmbGrigliaSize")).toString()));
    font.setBold(s.valueForControl(QStringLiteral("sbGrigliaBold")).toBool());
    font.setItalic(s.valueForControl(QStringLiteral("sbGrigliaItalic")).toBool());
    m_listPage->setLook(s.valueForControl(QStringLiteral("cbShowGrid")).toBool(),
                        s.valueForControl(QStringLiteral("cbBarrePiatte")).toBool(), font,
                        s.valueForControl(QStringLiteral("panGrigliaColoreFont")).toInt());
}

void MainWindow::applyPreviews()
{
    const SettingsModel &s = m_c.settings();
    auto v = [&s](const char *name) { return s.valueForControl(QLatin1String(name)); };
    if (auto *memo = findChild<QLabel *>(QStringLiteral("panAnteprima")))
        OptionPages::applyPreview(memo, v("cbFontName").toString(), v("cbFontSize").toString(),
                                  v("sbBold").toBool(), v("sbItalic").toBool(), v("PanTextColor").toInt(),
                                  v("PanBackColor").toInt());
    if (auto *note = findChild<QLabel *>(QStringLiteral("panAnteprimaIT")))
        OptionPages::applyPreview(note, v("cbFontNameIT").toString(), v("cbFontSizeIT").toString(),
                                  v("sbBoldIT").toBool(), v("sbItalicIT").toBool(),
                                  v("PanTextColorIT").toInt(), v("PanBkColorITnormale").toInt());
    // The look of the Memo windows is chosen only for the program's own windows.
    if (auto *group = findChild<QWidget *>(QStringLiteral("grpAspettoMemo")))
        group->setEnabled(v("rdTipoFinestre").toInt() == 1);
}

void MainWindow::applyMenuIcons()
{
    // The four top entries of the menu bar get a picture beside their text, or none.
    const bool on = optionOn(m_c, "cbIconeMenu");
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_DirOpenIcon, QStyle::SP_ComputerIcon,
                                               QStyle::SP_FileDialogDetailedView,
                                               QStyle::SP_DialogHelpButton};
    for (int i = 0; i < 4; ++i)
        m_menus[i]->menuAction()->setIcon(on ? style()->standardIcon(pictures[i]) : QIcon());
    menuBar()->update();
}

void MainWindow::applyGraphicCaptions()
{
    // Screen readers need a text on graphic buttons: with the option each shows its own hint.
    const bool on = optionOn(m_c, "cbTestiGrafici");
    for (const char *name : {"btnTutti",
                             "btnScegliSound",
                             "btnPlaySound",
                             "btnAddSound",
                             "btnDeleteSound",
                             "btnScegliExe",
                             "btnExe",
                             "btnAdd",
                             "btnDel",
                             "sbBold",
                             "sbItalic",
                             "PanTextColor",
                             "PanBackColor",
                             "PanBorderColor",
                             "PanBkColorITnormale",
                             "PanBkColorITimportante",
                             "PanBkColorITspeciale",
                             "sbBoldIT",
                             "sbItalicIT",
                             "PanTextColorIT",
                             "PanBorderColorIT",
                             "sbGrigliaBold",
                             "sbGrigliaItalic"}) {
        auto *button = findChild<QAbstractButton *>(QLatin1String(name));
        if (!button)
            continue;
        const bool toggle = qobject_cast<QToolButton *>(button) && button->isCheckable();
        if (on)
            button->setText(button->toolTip());
        else if (toggle)
            button->setText(QLatin1String(name).contains(QLatin1String("Bold")) ? QStringLiteral("G")
                                                                                : QStringLiteral("C"));
        else
            button->setText(QString());
    }
}

void MainWindow::applyInterfaceStyle(const QString &style)
{
    if (!m_styleButton)
        return;
    const QString shown = style.isEmpty() ? OptionPages::interfaceStyles().constFirst() : style;
    m_styleButton->setText(OptionPages::interfaceStyleCaption(shown));
    // Each style tints the window's bars and panels; an unknown name keeps the current look.
    static const QHash<QString, std::pair<QRgb, QRgb>> tints{
        {QStringLiteral("Office 2003 Blue"), {0xDDECFE, 0xC3DAF9}},
        {QStringLiteral("Office 2003 Classic"), {0xECE9D8, 0xD4D0C8}},
        {QStringLiteral("Office 2003 Olive"), {0xF3F2E7, 0xD9D9A7}},
        {QStringLiteral("Office 2003 Silver"), {0xEEEEF4, 0xDCDCE6}},
        {QStringLiteral("Office 2007 Luna"), {0xD5E4F2, 0xBFDBFF}},
        {QStringLiteral("Office 2007 Obsidian"), {0xC9CCD1, 0xB4B8BF}},
        {QStringLiteral("Office 2007 Silver"), {0xE9ECF0, 0xD6DBE2}},
        {QStringLiteral("Office XP"), {0xF5F4EA, 0xEBE9DB}},
        {QStringLiteral("Windows XP"), {0xECE9D8, 0xF4F3EE}},
    };
    if (const auto it = tints.constFind(shown); it != tints.cend()) {
        QPalette pal = QApplication::palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(it->first));
        pal.setColor(QPalette::Button, QColor::fromRgb(it->second));
        setPalette(pal);
    }
    for (QAction *a : m_styleGroup->actions())
        a->setChecked(a->data().toString() == shown);
    // With no style stored the first one is in use: the option page names it too (the stored
    // value stays empty until the user picks one).
    if (auto *combo = findChild<QComboBox *>(QStringLiteral("cmbInterfaccia"));
        combo && combo->currentIndex() < 0) {
        const QSignalBlocker blocker(combo);
        const int index = combo->findData(shown);
        combo->setCurrentIndex(index >= 0 ? index : combo->findText(shown));
    }
}

void MainWindow::updateAzzeraMemo()
{
    QAction *a = m_actions.value(QStringLiteral("ActAzzeraMemo"));
    if (!a)
        return;
    const QString text = MemoListModel::azzeraMemoCaption(m_c.view().kindFilter());
    a->setText(text);
    a->setStatusTip(text);
    a->setEnabled(m_c.commands().canAzzeraMemo() && m_c.actionEnabled(QStringLiteral("ActAzzeraMemo")));
    m_panMemoTotalCount->setText(m_c.view().totalCountText(m_c.formats()));
}

int MainWindow::runModalWithTrayInert(QDialog &form)
{
    const bool wasResponsive = m_c.tray().responsive;
    m_c.setTrayResponsive(false);
    const int result = m_dialogRunner ? m_dialogRunner(form) : form.exec();
    m_c.setTrayResponsive(wasResponsive);
    return result;
}

void MainWindow::contactSupport()
{
    TFormAssistenza form(this);
    const int result = runModalWithTrayInert(form);
    if (result == TFormAssistenza::ConsultaGuida) {
        if (QAction *help = sharedAction(QStringLiteral("ActHelp")))
            help->trigger();
        return;
    }
    if (result != TFormAssistenza::ScriviEmail)
        return;
    const QUrl link = TFormAssistenza::mailLink(m_supportAddress, windowTitle());
    if (m_urlOpener)
        m_urlOpener(link);
    else
        QDesktopServices::openUrl(link);
}

void MainWindow::loadCategories()
{
    // The category list, then the category the settings remember (when it is one of them).
    const QStringList categories = vorteka::loadCategories(m_c.paths().categories);
    {
        const QSignalBlocker blocker(m_comboCategoria);
        m_comboCategoria->clear();
        m_comboCategoria->addItems(categories);
        m_comboCategoria->setMaxVisibleItems(qMax(10, static_cast<int>(categories.size())));
    }
    const QString remembered = m_c.settings().valueForControl(QStringLiteral("ComboCategoria")).toString();
    {
        const QSignalBlocker blocker(m_comboCategoria);
        const int index = m_comboCategoria->findText(remembered, Qt::MatchFixedString);
        m_comboCategoria->setCurrentIndex(index >= 0 ? index : 0);
    }
    QAction *categoria = m_actions.value(QStringLiteral("ActCategoria"));
    const QSignalBlocker blocker(categoria);
    categoria->setChecked(m_c.settings().valueForControl(QStringLiteral("ActCategoria")).toBool());
    applyCategoryFilter();
}

void MainWindow::applyCategoryFilter()
{
    const bool on = m_actions.value(QStringLiteral("ActCategoria"))->isChecked();
    const QString category = m_comboCategoria->currentText();
    m_c.settings().setValueForControl(QStringLiteral("ActCategoria"), on);
    m_c.settings().setValueForControl(QStringLiteral("ComboCategoria"), category);
    m_c.commands().ActCategoriaExecute(on, category);
    updateAzzeraMemo();
}

// ---- Saving and resets ----

void MainWindow::storeLayout()
{
    SettingsModel &s = m_c.settings();
    s.setToolbarState(saveState());
    QList<int> widths;
    for (int i = 0; i < MemoListModel::ColumnCount; ++i)
        widths << m_listPage->view()->columnWidth(i);
    s.setColumnWidths(widths);
    const QString form = QLatin1String(section::MainForm);
    const int status = isMaximized() ? 2 : (isMinimized() ? 1 : 0);
    s.setValue(form, QStringLiteral("Status"), status);
    if (status == 0 && isVisible()) {
        s.setValue(form, QStringLiteral("MainLeft"), x());
        s.setValue(form, QStringLiteral("MainTop"), y());
        s.setValue(form, QStringLiteral("MainWidth"), width());
        s.setValue(form, QStringLiteral("MainHeight"), height());
    }
}

void MainWindow::saveAll()
{
    QAction *a = m_actions.value(QStringLiteral("ActSalvaImpostazioni"));
    a->setEnabled(false);
    const bool wasRunning = m_refreshTimer->isActive();
    m_refreshTimer->stop();
    m_c.dataState().SalvataggioInCorso = true;
    storeLayout();
    if (m_c.list().size() > 0 || m_c.dataState().ModificheDB > 0 ||
        QFileInfo::exists(m_c.dataState().dataFilePath))
        m_c.saveDataFile();
    m_c.ActSalvaImpostazioniExecute();
    m_c.dataState().SalvataggioInCorso = false;
    if (wasRunning)
        m_refreshTimer->start();
    a->setEnabled(true);
}

void MainWindow::resetAll()
{
    if (!reimpostaTutto(m_c.settings(), SettingsPaths{m_c.cartellaBase(), m_c.cartellaUtente()}, m_prompter))
        return;
    // The program starts again once this copy has ended and released its lock.
    m_restartProgram = QCoreApplication::applicationFilePath();
    m_c.handleCommand(ControlCommand::Chiudi);
}

void MainWindow::resetToolbars()
{
    QAction *a = m_actions.value(QStringLiteral("ActReimpostaBarraStrumenti"));
    a->setEnabled(false);
    const QString settingsFile = m_c.cartellaUtente() + QStringLiteral("VortEKA.ini");
    if (!QFileInfo::exists(settingsFile)) {
        // Nothing saved yet: the designed layout is the one to go back to.
        if (m_prompter.question(
                QStringLiteral("Si desidera reimpostare le barre strumenti al loro stato iniziale ?"),
                PromptButtons::YesNo) == PromptAnswer::Yes)
            restoreState(m_designedState);
    } else if (reimpostaBarreStrumenti(m_c.settings(), settingsFile, m_prompter, product::version())) {
        restoreState(m_c.settings().toolbarState().isEmpty() ? m_designedState
                                                             : m_c.settings().toolbarState());
    }
    for (QToolBar *bar : std::as_const(m_toolbars))
        bar->show();
    a->setEnabled(true);
}

// ---- File commands ----

void MainWindow::updateFileControls()
{
    // The paths are chosen only while sharing is off; in multi-user mode the data file is fixed.
    const bool sharing = optionOn(m_c, "cbNotifica");
    const bool multi = m_c.multiUser();
    for (const char *name : {"edDataFile", "btnSelectDir"}) {
        if (auto *w = findChild<QWidget *>(QLatin1String(name)))
            w->setEnabled(!sharing && !multi);
    }
    for (const char *name : {"edBackupFile", "btnSelectDirBK"}) {
        if (auto *w = findChild<QWidget *>(QLatin1String(name)))
            w->setEnabled(!sharing);
    }
}

void MainWindow::chooseFile(bool backupFile)
{
    const QString edit =
        m_c.settings().text(backupFile ? QStringLiteral("BackupFile") : QStringLiteral("DataFile"));
    const QString start = chooserStartPath(edit, backupFile, QCoreApplication::applicationFilePath());
    const QString chosen =
        backupFile
            ? QFileDialog::getSaveFileName(this, QStringLiteral("Selezionare il File di BackUp"), start,
                                           kBackupFilter, nullptr, QFileDialog::DontConfirmOverwrite)
            : QFileDialog::getSaveFileName(this, QStringLiteral("Selezionare il File Dati Memo"), start,
                                           kDataFilter, nullptr, QFileDialog::DontConfirmOverwrite);
    WindowChooserHost host(m_c, m_prompter, [this] { return dataEnv(); });
    if (backupFile)
        backupFileChosen(chosen, edit, m_c.settings(), host);
    else if (dataFileChosen(chosen, edit, m_c.settings(), m_c.sharedDatabase(), m_prompter, host))
        rebuildAfterLoad();
    updateFileControls();
    syncTick();
}

DataFileEnv MainWindow::dataEnv()
{
    return m_c.dataEnv();
}

BackupEnv MainWindow::backupEnv(DataFileEnv &file)
{
    m_backupPath = m_c.settings().valueForControl(QStringLiteral("edBackupFile")).toString();
    BackupEnv env{file, m_c.list(), m_backupPath, m_c.cartellaBase(), &m_c.protection(), &m_c};
    return env;
}

void MainWindow::rebuildAfterLoad()
{
    m_c.CercaProssimoMemo(true);
    m_c.commands().AggiornaElencoFiltrato();
    updateAzzeraMemo();
    updateStatus();
}

void MainWindow::fileSaveAs()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salva i Memo su File"),
                                                      m_c.cartellaUtente(), kDataFilter);
    if (path.isEmpty())
        return;
    DataFileEnv file = dataEnv();
    BackupEnv env = backupEnv(file);
    ActSaveMemoAsExecute(env, path);
}

void MainWindow::fileOpen(bool fromBackup)
{
    if (m_c.protection().refuse(ProtectedOperation::OpenFile))
        return;
    const QString path =
        QFileDialog::getOpenFileName(this,
                                     fromBackup ? QStringLiteral("Carica un File Memo da un Backup")
                                                : QStringLiteral("Carica un File Memo"),
                                     m_c.cartellaUtente(), fromBackup ? kBackupFilter : kDataFilter);
    if (path.isEmpty())
        return;
    if (m_c.ActOpenFileExecute(path))
        rebuildAfterLoad();
}

void MainWindow::fileMerge()
{
    if (m_c.protection().refuse(ProtectedOperation::MergeMemo))
        return;
    if (!askMergeMemo(m_prompter))
        return;
    const QString path =
        QFileDialog::getOpenFileName(this, backup_text::mergeCaption(), m_c.cartellaUtente(), kDataFilter);
    if (path.isEmpty())
        return;
    if (m_c.ActMergeMemoExecute(path))
        rebuildAfterLoad();
}

void MainWindow::fileExport()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Esporta i Memo in un File"), m_c.cartellaUtente(),
                                     kExchangeFilter, nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    DataFileEnv file = dataEnv();
    BackupEnv env = backupEnv(file);
    ActEsportaExecute(env, path);
}

void MainWindow::fileImport()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Importa i Memo da un File"),
                                                      m_c.cartellaUtente(), kExchangeFilter);
    if (path.isEmpty())
        return;
    DataFileEnv file = dataEnv();
    BackupEnv env = backupEnv(file);
    if (ActImportaExecute(env, path))
        rebuildAfterLoad();
}

void MainWindow::backup()
{
    m_c.ActBackupExecute();
}

void MainWindow::restore()
{
    if (m_c.ActRestoreExecute())
        rebuildAfterLoad();
}

} // namespace vorteka::gui
