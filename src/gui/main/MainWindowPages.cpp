// The window's frame: the menu bar, the toolbars, the pages of the pager and the status bar,
// with the wiring of the pages' own buttons.
#include "gui/main/CommandSet.h"
#include "gui/main/FileCommands.h"
#include "gui/main/MainWindow.h"
#include "gui/main/OptionEffects.h"

#include "controller/app_controller.h"
#include "gui/FavouritesPage.h"
#include "gui/MemoListPage.h"
#include "gui/OptionBinder.h"
#include "gui/OptionPages.h"
#include "gui/ToolbarRows.h"
#include "gui/UserPicture.h"
#include "shared/network_tools.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionMenuItem>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorteka::gui {

namespace {

// The menu bar draws an entry with a picture as the picture alone; with this style it shows the
// picture before the text.
class MenuBarPictures : public QProxyStyle
{
public:
    // Widens an entry with a picture to hold the picture, the gap and the text. With a 16 pixel
    // picture and a text of 30 by 14, the contents become 16 + 4 + 30 = 50 wide and 16 high, and
    // the base style then adds its own margins. Entries without a picture keep the base size.
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (type != CT_MenuBarItem || !item || item->icon.isNull())
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        const int extent = pixelMetric(PM_SmallIconSize, option, widget);
        // Measured with TextShowMnemonic, so that the & marking the Alt letter takes no width;
        // drawControl measures in the same way, and the two must agree or the text would not fit
        // its entry.
        const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
        const QSize contents(extent + Gap + text.width(), qMax(extent, text.height()));
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    // Draws in two passes: the base style paints the entry without picture and text, then both are
    // painted over it side by side. Entries without a picture go straight to the base style.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element != CE_MenuBarItem || !item || item->icon.isNull()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // Works on a copy, as the option received is const. With the icon left in, the base style
        // would paint the picture by itself and it would appear twice.
        QStyleOptionMenuItem bare = *item; // the background and the highlight
        bare.icon = QIcon();
        bare.text.clear();
        QProxyStyle::drawControl(element, &bare, painter, widget);
        const bool enabled = item->state & State_Enabled;
        // The highlighted text colour is used only when the entry is both selected and sunken,
        // that is, with its menu open or pressed; an entry merely under the pointer keeps the
        // normal colour.
        const bool active = (item->state & State_Selected) && (item->state & State_Sunken);
        const int extent = pixelMetric(PM_SmallIconSize, option, widget);
        const QSize text = item->fontMetrics.size(Qt::TextShowMnemonic, item->text);
        const QRect r = item->rect;
        // Centres picture, gap and text as one block. In an entry 70 wide with 50 of contents the
        // block starts 10 from the left, and the text starts 20 further on, after 16 of picture
        // and 4 of gap.
        const int x = r.x() + (r.width() - (extent + Gap + text.width())) / 2;
        // The device's pixel ratio is passed along, so that the picture stays sharp on a scaled
        // screen.
        const QPixmap picture =
            item->icon.pixmap(QSize(extent, extent), painter->device()->devicePixelRatio(),
                              enabled ? QIcon::Normal : QIcon::Disabled);
        drawItemPixmap(painter, QRect(x, r.y(), extent, r.height()), Qt::AlignCenter, picture);
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        // Where the style does not want the Alt letters underlined, the & is still removed from
        // the text but no line is drawn.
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

// Names and titles run in parallel, so an entry added to one array needs its partner at the same
// position, and the loop's limit and m_menus have to follow.
void MainWindow::createMenus()
{
    // The menus are filled by the command set, once every command exists.
    const char *const names[] = {"MenuFile", "MenuControllo", "MenuAccessori", "MenuHelp"};
    const QString titles[] = {tr("&File"), tr("&Controllo"), tr("&Accessori"), tr("&?")};
    for (int i = 0; i < 4; ++i) {
        m_menus[i] = menuBar()->addMenu(titles[i]);
        m_menus[i]->setObjectName(QLatin1String(names[i]));
    }
    auto *style = new MenuBarPictures;
    // setStyle does not take ownership of a style, so the menu bar is made its parent to have it
    // deleted together with the bar.
    style->setParent(menuBar());
    menuBar()->setStyle(style);
}

// Needs the commands to exist already, as the filters' bar takes two of them by name. Each bar
// gets an object name, which Qt requires to recognise it when a window's saved state is restored.
void MainWindow::createToolbars()
{
    // The buttons are placed by the command set; the clock is the one that is not a command.
    auto *main = addToolBar(tr("Barra Strumenti Principale"));
    main->setObjectName(QStringLiteral("BarraStrumentiPrincipale"));
    m_mainToolbar = main;
    m_pOra = new QToolButton(main);
    m_pOra->setObjectName(QStringLiteral("pOra"));
    m_pOra->setText(QStringLiteral("00:00"));
    m_pOra->setToolTip(tr("Ora attuale"));
    // A widget placed in a toolbar is shown or hidden through the action that addWidget returns,
    // so that action is kept beside the button.
    m_pOraAction = main->addWidget(m_pOra);
    m_toolbars << main;

    auto *filters = addToolBar(tr("Filtri"));
    filters->setObjectName(QStringLiteral("BarraFiltri"));
    filters->addWidget(new QLabel(tr("Categoria  "), filters));
    filters->addAction(action(QStringLiteral("ActCategoria")));
    filters->addAction(action(QStringLiteral("ActPrivato")));
    filters->addWidget(new QLabel(tr("Memo Visualizzati / Totali : "), filters));
    m_panMemoTotalCount = new QLabel(filters);
    m_panMemoTotalCount->setObjectName(QStringLiteral("panMemoTotalCount"));
    filters->addWidget(m_panMemoTotalCount);
    m_comboCategoria = new QComboBox(filters);
    m_comboCategoria->setObjectName(QStringLiteral("ComboCategoria"));
    m_comboCategoria->setMinimumContentsLength(12);
    // Added before the connection below: the first item of an empty combo becomes the current one
    // and emits currentTextChanged, which would otherwise run the category filter while the window
    // is still being built.
    m_comboCategoria->addItem(QStringLiteral("Memo"));
    connect(m_comboCategoria, &QComboBox::currentTextChanged, this, [this] { applyCategoryFilter(); });
    filters->addWidget(m_comboCategoria);
    m_toolbars << filters;

    auto *memo = addToolBar(tr("Barra Strumenti Memo"));
    memo->setObjectName(QStringLiteral("BarraStrumentiMemo"));
    m_memoToolbar = memo;
    m_toolbars << memo;

    auto *looks = addToolBar(tr("Barra Strumenti Interfaccia"));
    looks->setObjectName(QStringLiteral("BarraStrumentiInterfaccia"));
    m_styleButton = new QToolButton(looks);
    m_styleButton->setObjectName(QStringLiteral("AdvGlowMenuButtonInterfaccia"));
    m_styleButton->setToolTip(tr("Selezione stile Interfaccia"));
    m_styleButton->setPopupMode(QToolButton::InstantPopup);
    m_styleMenu = new QMenu(m_styleButton);
    m_styleMenu->setObjectName(QStringLiteral("AdvPopupMenuInterfaccia"));
    // An action group is exclusive by default, so choosing one style clears the check of the
    // previous one.
    m_styleGroup = new QActionGroup(this);
    for (const QString &style : OptionPages::interfaceStyles()) {
        QAction *a = m_styleMenu->addAction(OptionPages::interfaceStyleCaption(style));
        a->setData(style);
        a->setCheckable(true);
        m_styleGroup->addAction(a);
        // Moves the combo of the options page along with the menu. The direct call after it is
        // still needed when the combo is missing or already stands on this style, as its index
        // then does not change and no signal is sent. m_effects has to exist by the time of the
        // click, so createOptionEffects must have run.
        connect(a, &QAction::triggered, this, [this, style] {
            if (auto *combo = findChild<QComboBox *>(QStringLiteral("cmbInterfaccia")))
                combo->setCurrentIndex(combo->findData(style));
            m_effects->applyInterfaceStyle(style);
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
    // Comes once all four bars are in m_toolbars, since that list is what it receives.
    new ToolbarRows(this, m_toolbars);
}

// Needs the commands and the binder, and leaves behind the pager and the list page that
// createOptionEffects, createAccessories and setCalendarPage use.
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
    // Read once for the picture, its object name and the list page, so that the three agree; the
    // picture set here is not changed again in this method.
    const bool locked = m_c.modalitaProtetta();
    m_userPicture = new QLabel(user);
    m_userPicture->setObjectName(locked ? QStringLiteral("ImageBloccato") : QStringLiteral("ImageUtente"));
    m_userPicture->setPixmap(userPicture(locked));
    u->addWidget(m_userPicture);
    // The user's name (users file, command line) and the day's holidays (holiday file): as written.
    m_labUtente = new QLabel(user);
    // A QLabel guesses by default whether its text is rich text, so a name containing tags would
    // be rendered as markup without this.
    m_labUtente->setTextFormat(Qt::PlainText);
    m_labUtente->setText(m_c.session().userLabel);
    m_labUtente->setObjectName(QStringLiteral("labUtente"));
    QFont bold = m_labUtente->font();
    bold.setBold(true);
    m_labUtente->setFont(bold);
    u->addWidget(m_labUtente);
    u->addStretch();
    m_labDataOraFesta = new QLabel(user);
    m_labDataOraFesta->setTextFormat(Qt::PlainText);
    m_labDataOraFesta->setObjectName(QStringLiteral("labDataOraFesta"));
    u->addWidget(m_labDataOraFesta);
    layout->addWidget(user);

    // Waiting panel of the shared database's synchronisation.
    m_syncPanel = new QWidget(central);
    m_syncPanel->setObjectName(QStringLiteral("panSincronizzazione"));
    auto *s = new QHBoxLayout(m_syncPanel);
    s->addWidget(new QLabel(tr("Sincronizzazione in corso ..."), m_syncPanel));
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
    la.show = action(QStringLiteral("ActShowSelectedMemo"));
    la.newMemo = action(QStringLiteral("ActAggiungiOrario"));
    la.edit = action(QStringLiteral("ActModificaSelezionato"));
    la.copy = action(QStringLiteral("ActCopiaMemo"));
    la.remove = action(QStringLiteral("ActDeleteSelectedMemo"));
    m_listPage = new MemoListPage(m_c.view(), m_c.commands(), la, m_pager);
    m_listPage->setProtected(locked);
    // The chosen kind is saved first, then the state that depends on the filtered list is
    // refreshed, as for the private filter.
    connect(m_listPage, &MemoListPage::kindFilterChosen, this, [this](int kind) {
        m_c.settings().setValueForControl(ctl::ComboTipo, kind);
        updateAzzeraMemo();
    });
    m_pager->addTab(m_listPage, tr("Elenco Memo"));
    m_favourites = new FavouritesPage(m_c, m_pager);
    m_pager->addTab(m_favourites, tr("Suoni e Files"));
    m_binder->bind(m_favourites);

    // The pages come without a parent and belong to the pager once added. The two arrays run in
    // parallel, five entries each, and the loop's limit is written out, so a new page has to
    // change all three.
    QWidget *pages[] = {OptionPages::mainOptions(), OptionPages::otherOptions(),
                        OptionPages::interfaceOptions(), OptionPages::memoOptions(),
                        OptionPages::networkOptions()};
    const QString titles[] = {tr("Opzioni Principali"), tr("Altre Opzioni"), tr("Interfaccia"),
                              tr("Opzioni Memo e PostIT"), tr("Opzioni Rete e Files")};
    for (int i = 0; i < 5; ++i) {
        m_pager->addTab(pages[i], titles[i]);
        m_binder->bind(pages[i]);
    }
    // The stored number is taken as the character's code: 182 becomes U+00B6, the pilcrow.
    m_listPage->setLineBreakMarker(QChar(static_cast<char16_t>(m_c.settings().returnCharByte())));
    // Connected after the pages above are bound, so nothing the binder reports during those calls
    // reaches optionChanged, which needs m_effects, created later.
    connect(m_binder, &OptionBinder::changed, this, &MainWindow::optionChanged);
    // Has to follow the loop above: the buttons are searched among the window's descendants, and
    // the pages become such only when the pager takes them.
    connectPageButtons();
    // Connected after the tabs are added, because the first tab of an empty pager becomes the
    // current one and would overwrite the saved page with 0.
    connect(m_pager, &QTabWidget::currentChanged, this,
            [this](int index) { m_c.settings().setValueForControl(ctl::AdvOfficePager1, index); });
    layout->addWidget(m_pager, 1);
    setCentralWidget(central);
}

// Runs after the menus, toolbars and pages, whose pointers it copies; one created later would
// reach the effects as an unset pointer.
void MainWindow::createOptionEffects()
{
    OptionEffects::Widgets widgets;
    widgets.window = this;
    widgets.list = m_listPage;
    std::copy(std::begin(m_menus), std::end(m_menus), std::begin(widgets.menus));
    widgets.styleButton = m_styleButton;
    widgets.styleGroup = m_styleGroup;
    m_effects = std::make_unique<OptionEffects>(m_c.settings(), m_prompter, widgets);
    if (auto *combo = findChild<QComboBox *>(QStringLiteral("cmbInterfaccia"))) {
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, combo] { m_effects->applyInterfaceStyle(combo->currentData().toString()); });
        // The connection reports only later changes, so the style the combo already holds is
        // applied here once.
        m_effects->applyInterfaceStyle(combo->currentData().toString());
    }
}

// A button that is not found is skipped, so a page without one of them still works.
void MainWindow::connectPageButtons()
{
    if (auto *choose = findChild<QToolButton *>(QStringLiteral("btnSelectDir")))
        connect(choose, &QToolButton::clicked, this, [this] { m_files->chooseFile(false); });
    if (auto *choose = findChild<QToolButton *>(QStringLiteral("btnSelectDirBK")))
        connect(choose, &QToolButton::clicked, this, [this] { m_files->chooseFile(true); });
    if (auto *test = findChild<QPushButton *>(QStringLiteral("btnTestRete"))) {
        connect(test, &QPushButton::clicked, this, [this, test] {
            // The folder tried is the one of the data file shown on the page.
            const auto *edit = findChild<QLineEdit *>(QStringLiteral("edDataFile"));
            // The button stays disabled during the test, so that a second click cannot start
            // another one if events are handled meanwhile.
            test->setEnabled(false);
            btnTestReteClick(edit ? edit->text() : QString(), m_prompter);
            test->setEnabled(true);
        });
    }
    if (auto *address = findChild<QToolButton *>(QStringLiteral("stIPLocale"))) {
        // The mark is kept once taken (private Memo stay this station's when the address
        // changes): a click shows it as it is now.
        address->setText(keptMarkOf(m_c.marcaPostazione()));
        connect(address, &QToolButton::clicked, this,
                [this, address] { address->setText(keptMarkOf(m_c.marcaPostazione())); });
    }
}

// A null page leaves the window without a calendar tab and its commands unadopted. Otherwise the
// page goes in second place and later tabs move by one, so "Suoni e Files" passes from index 1 to
// 2. This matters because the current tab is saved by its index.
void MainWindow::setCalendarPage(QWidget *page)
{
    if (!page)
        return;
    m_calendarPage = page;
    m_pager->insertTab(1, page, tr("Calendario"));
    m_commands->adoptCalendarCommands(*page);
}

// The first panel has a fixed width and no stretch; the other two share the remaining width
// equally.
void MainWindow::createStatusBar()
{
    auto *bar = statusBar();
    bar->setObjectName(QStringLiteral("AdvOfficeStatusBar1"));
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel(bar);
        // The last one shows the next Memo's message as written.
        m_status[i]->setTextFormat(Qt::PlainText);
        m_status[i]->setObjectName(QStringLiteral("panStatus%1").arg(i));
        bar->addWidget(m_status[i], i == 0 ? 0 : 1);
    }
    m_status[0]->setFixedWidth(22);
}

} // namespace vorteka::gui
