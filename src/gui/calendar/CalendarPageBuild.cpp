// The calendar page put together: the month, the day's list and planner, their command rows and
// the wiring between them. What the page does lives in CalendarPage.cpp.
#include "gui/calendar/CalendarPage.h"

#include "calendar/calendar_math.h"
#include "gui/ToolbarIcons.h"
#include "gui/calendar/PlannerSettings.h"
#include "gui/calendar/PlannerWidget.h"
#include "gui/calendar/TFormFestivi.h"
#include "gui/calendar/TFormOpzioniPlanner.h"
#include "gui/calendar/TQVCalendar.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "util/date_format.h"
#include "util/date_number.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorteka::gui {

namespace {

// The planner's command buttons: text beside the picture where the row has room for all of it,
// the picture alone (the text is the tooltip) where it has not, so no caption is ever cut.
class CommandRow : public QWidget
{
public:
    // The row fits its captions to the space it gets and never asks for more. The horizontal
    // policy Ignored lets the layout give it whatever width is there, and resizeEvent then picks
    // the button style for that width. The margins are zero, so fit can compare the button widths
    // and gaps directly with width().
    explicit CommandRow(QWidget *parent)
        : QWidget(parent)
        , m_layout(new QHBoxLayout(this))
    {
        setObjectName(QStringLiteral("PlannerCommands"));
        m_layout->setContentsMargins(0, 0, 0, 0);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    void add(QAction *action)
    {
        // The button takes its text, picture, tooltip and checked state from the action and
        // follows later changes to them. The tooltip is what still names the command when only the
        // picture is shown.
        auto *b = new QToolButton(this);
        b->setDefaultAction(action);
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_buttons << b;
        m_layout->addWidget(b);
        // A caption that changes (the list view's toggle) may no longer fit.
        connect(action, &QAction::changed, this, [this] { fit(); });
    }
    // Call it once, after the last add: the stretch keeps the buttons at the left, and a button
    // added later would land on its far side.
    void finish() { m_layout->addStretch(); }
    // Reports the width with every caption shown, as last measured by fit, even while the row
    // shows pictures only. It is 0 until the first fit.
    QSize sizeHint() const override { return QSize(m_full, QWidget::sizeHint().height()); }
    // A minimum width of 0 lets the window become narrower than the captions. With the default
    // minimum the buttons would hold the row open and the switch to pictures could not happen.
    QSize minimumSizeHint() const override { return QSize(0, QWidget::minimumSizeHint().height()); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        fit();
    }

private:
    // Runs on each resize and on each change of an action, and decides one style for the whole
    // row, so captions and bare pictures are not mixed.
    void fit()
    {
        // Changing the styles below may cause another resize or change notice; the flag turns such
        // a nested call into a no-op, so the measuring loop is not disturbed halfway.
        if (m_fitting)
            return;
        m_fitting = true;
        // Starts with the gaps between buttons, one fewer than there are buttons; qMax keeps an
        // empty row at 0 instead of minus one gap. Four buttons with a spacing of 6 start at 18.
        int full = m_layout->spacing() * qMax(0, static_cast<int>(m_buttons.size()) - 1);
        for (QToolButton *b : std::as_const(m_buttons)) {
            // Each button goes back to text beside picture before it is measured, because sizeHint
            // depends on the current style. Measured as bare pictures, the row would seem to fit
            // and its captions would return where there is no room for them.
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            full += b->sizeHint().width();
        }
        m_full = full;
        // An exact fit still shows the text. With gaps of 18 and buttons of 150, 140, 160 and 170
        // the full width is 638: a row 638 wide keeps its captions, one of 637 shows pictures
        // only.
        const Qt::ToolButtonStyle style =
            full <= width() ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
        for (QToolButton *b : std::as_const(m_buttons))
            b->setToolButtonStyle(style);
        m_fitting = false;
    }

    // Owned by the row through Qt's parent mechanism, like the buttons listed below, so no
    // destructor is needed.
    QHBoxLayout *m_layout;
    QList<QToolButton *> m_buttons;
    int m_full = 0;
    bool m_fitting = false;
};

} // namespace

// Builds in a fixed order: labels, calendar, actions and menus, layouts, then the signal
// connections, and the settings last. Only the widgets in the initializer list exist at the start;
// the other widget and action pointers hold no value until their line in the body has run, so
// nothing above may use them. The list, settings and prompter are kept by reference and must
// outlive the page.
CalendarPage::CalendarPage(MemoList &list, SettingsModel &settings, Prompter &prompter, QWidget *parent)
    : QWidget(parent)
    , m_memos(list)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_calendar(new TQVCalendar(this))
    , m_planner(new PlannerWidget(this))
    , m_list(new QTreeWidget(this))
    , m_listPanel(new QWidget(this))
    , m_views(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("AdvOfficePageCalendario"));
    // Labels start as children of the page; those put into a pane or a box later are reparented by
    // its layout. The object name is what findChild and style sheets can address.
    auto label = [this](const char *name, const QString &text = QString()) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    m_labMese = label("labMese");
    m_labAnno = label("labAnno");
    m_labFestivi = label("labFestivi");
    m_labData = label("labDataSelezionata");
    m_labSettimana = label("labSettimanaAnno");
    m_labGiorno = label("labGiornoAnno");
    m_labZodiaco = label("labZodiaco");
    m_imageZodiaco = label("ImageZodiaco");
    m_labImpegni = label("labImpegniGiorno");
    // One enlarged bold font, derived from the page's own, serves the month, year and date labels
    // and later the heading of the day list.
    QFont big = font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    m_labMese->setFont(big);
    m_labAnno->setFont(big);
    m_labMese->setAlignment(Qt::AlignCenter);
    m_labAnno->setAlignment(Qt::AlignCenter);
    m_labData->setFont(big);
    m_labData->setWordWrap(true);
    // Matches the default size of zodiacPicture, so the picture fills the label without scaling.
    m_imageZodiaco->setFixedSize(64, 64);

    // The calendar's signals are connected only at the end of the constructor, so whatever it
    // emits during this setup does not reach handlers that need widgets not yet created.
    m_calendar->setObjectName(QStringLiteral("QVCalendar"));
    m_calendar->setPrompter(&m_prompter);
    m_calendar->LabelMonth = m_labMese;
    m_calendar->LabelYear = m_labAnno;
    m_labFestivi->setTextFormat(Qt::PlainText); // names from the holiday file, as written
    m_calendar->LabelFreeDay = m_labFestivi;
    m_calendar->FormatDate = QStringLiteral("dd/MM/yyyy");
    // The calendar filled its labels before it had any: fill the ones just attached.
    m_calendar->UpdateCalendar();
    m_calendar->SetUseCurrentDate(false);
    m_calendar->setContextMenuPolicy(Qt::CustomContextMenu);
    m_calendar->setMinimumSize(250, 180);

    // Without a hint the tooltip is the text stripped of its mnemonic mark, so "&Oggi" gives
    // "Oggi", and the status tip stays empty. Adding the action to the page is what lets a
    // shortcut set on it work here.
    auto action = [this](const char *name, const QString &text, const QString &hint = QString()) {
        auto *a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint.isEmpty() ? QString(text).remove(QLatin1Char('&')) : hint);
        a->setStatusTip(hint);
        addAction(a);
        return a;
    };
    m_actElenco = action("ActVisualizzaElenco", tr("Visualizza Elenco Standard"));
    m_actElenco->setCheckable(true);
    // setChecked does not emit triggered, so setting the state from code does not run
    // ActVisualizzaElencoExecute; a click or the shortcut does.
    m_actElenco->setChecked(true);
    m_actElenco->setShortcut(Qt::Key_F7);
    // F7 answers only while the focus is on the page or one of its children, which leaves the key
    // free elsewhere in the window.
    m_actElenco->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_actSettimanale =
        action("ActSettimanale", tr("Attiva &Vista Settimanale"), tr("Attiva la vista Settimanale"));
    m_actSettimanale->setCheckable(true);
    m_actFestivi = action("ActFestivi", tr("&Gestione Festività"));
    m_actPersonalizza = action("ActPersonalizzaPlanner", tr("&Impostazioni Visive Planner"),
                               tr("Imposta le Opzioni di Visualizzazione Planner"));
    m_actDefault =
        action("ActPersonalizzaPlannerDefault", tr("Reimposta le Impostazioni Predefinite del Planner"),
               tr("Reimposta le Opzioni di Visualizzazione del Planner"));
    m_actOggi = action("ActOggi", tr("&Oggi"));
    m_actNuovoMemo = action("ActAggiungiOrario", tr("Crea &Nuovo Memo"));
    m_actNuovoPostIT = action("ActNuovoPostIT", tr("&Crea Nuovo PostIT"));
    m_eliminaFestivi =
        action("EliminaFestivi", tr("&Elimina Festività"), tr("Elimina la Festività del giorno selezionato"));

    // The menu shares its action objects with the rest of the page, so enabling or renaming an
    // action once shows in the menu too.
    m_calendarMenu = new QMenu(this);
    m_calendarMenu->setObjectName(QStringLiteral("AdvPopupMenuCalendar"));
    m_calendarMenu->addAction(m_actNuovoMemo);
    m_calendarMenu->addAction(m_actNuovoPostIT);
    m_calendarMenu->addSeparator();
    m_calendarMenu->addAction(m_actFestivi);
    m_calendarMenu->addAction(m_eliminaFestivi);
    m_dayMenu = new QMenu(this);
    m_dayMenu->setObjectName(QStringLiteral("AdvPopupMenuGriglia"));
    // These two entries belong to the menu and have no member; the planner wiring below captures
    // the pointers to enable and disable them.
    QAction *cancella = m_dayMenu->addAction(tr("&Cancella"));
    cancella->setObjectName(QStringLiteral("Cancella2"));
    QAction *modifica = m_dayMenu->addAction(tr("&Modifica"));
    modifica->setObjectName(QStringLiteral("Modifica2"));

    // Navigation.
    auto navButton = [this](const char *name, const QString &text, const QString &hint) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hint);
        b->setAutoRaise(true);
        return b;
    };
    QToolButton *meseDown = navButton("AdvGlowButtonMeseDOWN", QStringLiteral("◀"), tr("Mese Precedente"));
    QToolButton *meseUp = navButton("AdvGlowButtonMeseUP", QStringLiteral("▶"), tr("Prossimo Mese"));
    QToolButton *annoDown = navButton("AdvGlowButtonAnnoDOWN", QStringLiteral("◀"), tr("Anno Precedente"));
    QToolButton *annoUp = navButton("AdvGlowButtonAnnoUP", QStringLiteral("▶"), tr("Prossimo Anno"));
    auto *nav = new QHBoxLayout;
    nav->addWidget(meseDown);
    nav->addWidget(m_labMese, 1);
    nav->addWidget(meseUp);
    nav->addSpacing(8);
    nav->addWidget(annoDown);
    nav->addWidget(m_labAnno);
    nav->addWidget(annoUp);

    m_panFestivo = new QFrame(this);
    m_panFestivo->setObjectName(QStringLiteral("panFestivo"));
    // A plain child widget does not paint its own background; with this on, a background colour
    // set in the pane's palette becomes visible.
    m_panFestivo->setAutoFillBackground(true);
    auto *festivoLayout = new QHBoxLayout(m_panFestivo);
    festivoLayout->setContentsMargins(4, 2, 4, 2);
    m_labFestivi->setAlignment(Qt::AlignCenter);
    // Adding the label makes it a child of the pane, so hiding or showing the pane takes the
    // holiday names with it.
    festivoLayout->addWidget(m_labFestivi);

    auto *info = new QGridLayout;
    info->addWidget(m_labData, 0, 0, 1, 3);
    info->addWidget(new QLabel(tr("Settimana :"), this), 1, 0);
    info->addWidget(m_labSettimana, 1, 1);
    info->addWidget(new QLabel(tr("Giorno :"), this), 2, 0);
    info->addWidget(m_labGiorno, 2, 1);
    info->addWidget(new QLabel(tr("Zodiaco :"), this), 3, 0);
    info->addWidget(m_labZodiaco, 3, 1);
    // The picture stands in the third column beside the week, day and zodiac rows, spanning all
    // three; the stretch on column 1 gives spare width to the values.
    info->addWidget(m_imageZodiaco, 1, 2, 3, 1);
    info->setColumnStretch(1, 1);

    // The push button copies the action's text once, mnemonic included, and its click triggers the
    // action. Unlike a tool button with a default action, it does not follow later changes of the
    // action's text.
    auto pageButton = [this](const char *name, QAction *act) {
        auto *b = new QPushButton(act->text(), this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, act, &QAction::trigger);
        return b;
    };
    auto *buttons = new QGridLayout;
    buttons->addWidget(pageButton("btnOggi", m_actOggi), 0, 0, 1, 2);
    buttons->addWidget(pageButton("btnNuovoMemo", m_actNuovoMemo), 1, 0);
    buttons->addWidget(pageButton("btnNuovoPostIT", m_actNuovoPostIT), 1, 1);

    auto *left = new QVBoxLayout;
    left->addLayout(nav);
    // Spare height is shared 3 to 1 between the calendar and the empty stretch at the bottom; the
    // rows between them keep their natural height.
    left->addWidget(m_calendar, 3);
    left->addWidget(m_panFestivo);
    left->addLayout(info);
    left->addLayout(buttons);
    left->addStretch(1);

    // Day list.
    m_list->setObjectName(QStringLiteral("lvGriglia"));
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({tr("Ora"), tr("Categoria"), tr("Memo"), QString()});
    m_list->setColumnHidden(3, true);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Blocks text editing only. The check boxes still answer to the mouse and the space bar, since
    // item views toggle them apart from the edit triggers.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setColumnWidth(0, 90);
    m_list->setColumnWidth(1, 110);
    auto *panImpegni = new QFrame(m_listPanel);
    panImpegni->setObjectName(QStringLiteral("AdvPanImpegniGiorno"));
    auto *panLayout = new QHBoxLayout(panImpegni);
    panLayout->setContentsMargins(4, 2, 4, 2);
    m_labImpegni->setParent(panImpegni);
    m_labImpegni->setFont(big);
    panLayout->addWidget(m_labImpegni);
    auto *listLayout = new QVBoxLayout(m_listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(panImpegni);
    listLayout->addWidget(m_list, 1);

    m_planner->setObjectName(QStringLiteral("Planner1"));
    m_planner->setToolTip(
        tr("Fare un doppio Click su questa zona per creare un Memo il giorno ed ora selezionati"));
    // The planner and the list panel share one place, and m_views shows one at a time. Code that
    // must know which is active compares currentWidget, as the planner selection handler below
    // does.
    m_views->addWidget(m_planner);
    m_views->addWidget(m_listPanel);

    auto *tools = new CommandRow(this);
    for (QAction *a : {m_actElenco, m_actSettimanale, m_actPersonalizza, m_actDefault}) {
        // The object name is the key for the picture, so renaming one of these actions changes
        // which icon is looked up.
        a->setIcon(toolbarIcon(a->objectName()));
        a->setIconVisibleInMenu(false);
        tools->add(a);
    }
    tools->finish();
    auto *right = new QVBoxLayout;
    right->addWidget(tools);
    right->addWidget(m_views, 1);

    auto *layout = new QHBoxLayout(this);
    auto *leftBox = new QWidget(this);
    // Setting the layout moves the widgets it holds from the page into this box. The box has a
    // fixed width, so all extra window width goes to the planner or list on the right.
    leftBox->setLayout(left);
    leftBox->setFixedWidth(310);
    layout->addWidget(leftBox);
    layout->addLayout(right, 1);

    // Wiring.
    connect(meseDown, &QToolButton::clicked, this, [this] {
        m_calendar->PrevMonth();
        CalendarioClick();
    });
    connect(meseUp, &QToolButton::clicked, this, [this] {
        m_calendar->NextMonth();
        CalendarioClick();
    });
    connect(annoDown, &QToolButton::clicked, this, [this] {
        m_calendar->PrevYear();
        CalendarioClick();
    });
    connect(annoUp, &QToolButton::clicked, this, [this] {
        m_calendar->NextYear();
        CalendarioClick();
    });
    connect(m_calendar, &TQVCalendar::clicked, this, &CalendarPage::CalendarioClick);
    connect(m_calendar, &TQVCalendar::changed, this, &CalendarPage::QVCalendarChange);
    connect(m_calendar, &TQVCalendar::doubleClicked, this, [this] {
        // Calling an empty std::function throws, hence the test before each callback. The lambda
        // reads m_cb when the signal arrives, so callbacks set after construction take effect.
        if (m_cb.newMemo)
            m_cb.newMemo(m_calendar->selectedDate());
    });
    connect(m_calendar, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The delete entry is brought up to date before the menu opens. popup returns at once,
        // without waiting for a choice; the chosen action arrives through its own triggered
        // signal.
        PopupMenuCalendarPopup();
        m_calendarMenu->popup(m_calendar->mapToGlobal(pos));
    });
    connect(m_actOggi, &QAction::triggered, this, &CalendarPage::ActOggiExecute);
    connect(m_actNuovoMemo, &QAction::triggered, this, [this] {
        if (m_cb.newMemo)
            m_cb.newMemo(m_calendar->selectedDate());
    });
    connect(m_actNuovoPostIT, &QAction::triggered, this, [this] {
        if (m_cb.newPostIT)
            m_cb.newPostIT();
    });
    connect(m_actFestivi, &QAction::triggered, this, &CalendarPage::ActFestiviExecute);
    connect(m_eliminaFestivi, &QAction::triggered, this, &CalendarPage::EliminaFestivit1Click);
    connect(m_actElenco, &QAction::triggered, this, &CalendarPage::ActVisualizzaElencoExecute);
    connect(m_actSettimanale, &QAction::triggered, this, &CalendarPage::ActSettimanaleExecute);
    connect(m_actPersonalizza, &QAction::triggered, this, &CalendarPage::ActPersonalizzaPlannerExecute);
    connect(m_actDefault, &QAction::triggered, this, &CalendarPage::ActPersonalizzaPlannerDefaultExecute);
    connect(cancella, &QAction::triggered, this, &CalendarPage::Cancella2Click);
    connect(modifica, &QAction::triggered, this, &CalendarPage::Modifica2Click);

    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // A line that belongs to no Memo gives null here, and the double click then does nothing.
        if (MemoRecord *memo = memoOfLine(item); memo && m_cb.editMemo)
            m_cb.editMemo(memo);
    });
    connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        // itemChanged also fires when code changes an item. Column 0 holds the check box, and
        // m_filling is set while the page itself changes lines, so only a user's change goes on to
        // lineCheckChanged.
        if (column == 0 && !m_filling)
            lineCheckChanged(item);
    });
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { showDayPopup(m_list->viewport()->mapToGlobal(pos)); });

    connect(m_planner, &PlannerWidget::slotDoubleClicked, this, [this](int column, int slot) {
        // Column and slot become a date and a time, counted from the first day shown and by the
        // planner's current unit. The moment is stored before the callback runs, so plannerMoment
        // already returns it inside the callback, and it is kept even when no callback is set.
        m_plannerMoment = makeMoment(columnDate(m_first, column), slotTime(slot, m_planner->display().unit));
        if (m_cb.newMemoAt)
            m_cb.newMemoAt(m_plannerMoment);
    });
    connect(m_planner, &PlannerWidget::itemDoubleClicked, this, [this](int index) {
        if (MemoRecord *memo = memoOfPlannerItem(index); memo && m_cb.editMemo)
            m_cb.editMemo(memo);
    });
    connect(m_planner, &PlannerWidget::itemActivated, this, [this, cancella, modifica](bool selected) {
        // The planner's selection governs the two menu entries only while the planner is in view;
        // with the list shown they are left alone. The signal below goes out in both cases.
        if (m_views->currentWidget() == m_planner) {
            cancella->setEnabled(selected);
            modifica->setEnabled(selected);
        }
        emit plannerItemSelected(selected);
    });
    connect(m_planner, &PlannerWidget::itemRightClicked, this,
            [this](int, const QPoint &globalPos) { showDayPopup(globalPos); });
    connect(m_planner, &PlannerWidget::itemDeleteRequested, this, [this](int index) {
        // Cancella2Click takes no argument, so the item to delete has to be selected first.
        m_planner->selectItem(index);
        Cancella2Click();
    });
    connect(m_planner, &PlannerWidget::cellSelected, this, [this](int column, int slot) {
        // This tip names day and time, the one for a hovered column below only the day; whichever
        // event came last decides what is shown.
        m_planner->setToolTip(tr("Fare un doppio click per creare un memo per il %1 alle ore %2")
                                  .arg(formatShortDate(columnDate(m_first, column)),
                                       formatShortTime(slotTime(slot, m_planner->display().unit))));
    });
    connect(m_planner, &PlannerWidget::mouseOverColumn, this, [this](int column) {
        m_planner->setToolTip(tr("Fare un doppio click per creare un memo per il %1")
                                  .arg(formatShortDate(columnDate(m_first, column))));
    });

    // Comes last because it needs the finished widgets. The clock, filter provider, holiday book,
    // settings path and callbacks are still unset here, as their setters can run only after
    // construction; whatever these calls reach must cope with that.
    applySettings();
    updateElencoAction();
    m_views->setCurrentWidget(m_planner);
}

} // namespace vorteka::gui
