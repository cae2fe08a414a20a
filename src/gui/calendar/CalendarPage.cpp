#include "gui/calendar/CalendarPage.h"

#include "calendar/calendar_math.h"
#include "gui/ToolbarIcons.h"
#include "gui/calendar/HolidaySample.h"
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
constexpr int MemoRole = Qt::UserRole + 1;

QString longDate(const QDate &date)
{
    return formatDateTime(currentFormats().longDateFormat, makeMoment(date));
}

QPixmap kindPicture(int kind)
{
    static const QColor colours[] = {QColor(0x2E, 0x7D, 0x32), QColor(0x15, 0x65, 0xC0),
                                     QColor(0x75, 0x75, 0x75), QColor(0x6A, 0x1B, 0x9A),
                                     QColor(0xAD, 0x14, 0x57), QColor(0xEF, 0x6C, 0x00)};
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colours[static_cast<std::size_t>(qBound(0, kind, 23)) % 6]);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::number(kind));
    return pm;
}

// The planner's command buttons: text beside the picture where the row has room for all of it,
// the picture alone (the text is the tooltip) where it has not, so no caption is ever cut.
class CommandRow : public QWidget
{
public:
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
        auto *b = new QToolButton(this);
        b->setDefaultAction(action);
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_buttons << b;
        m_layout->addWidget(b);
        // A caption that changes (the list view's toggle) may no longer fit.
        connect(action, &QAction::changed, this, [this] { fit(); });
    }
    void finish() { m_layout->addStretch(); }
    QSize sizeHint() const override { return QSize(m_full, QWidget::sizeHint().height()); }
    QSize minimumSizeHint() const override { return QSize(0, QWidget::minimumSizeHint().height()); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        fit();
    }

private:
    void fit()
    {
        if (m_fitting)
            return;
        m_fitting = true;
        int full = m_layout->spacing() * qMax(0, static_cast<int>(m_buttons.size()) - 1);
        for (QToolButton *b : std::as_const(m_buttons)) {
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            full += b->sizeHint().width();
        }
        m_full = full;
        const Qt::ToolButtonStyle style =
            full <= width() ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
        for (QToolButton *b : std::as_const(m_buttons))
            b->setToolButtonStyle(style);
        m_fitting = false;
    }

    QHBoxLayout *m_layout;
    QList<QToolButton *> m_buttons;
    int m_full = 0;
    bool m_fitting = false;
};

} // namespace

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
    QFont big = font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 2);
    m_labMese->setFont(big);
    m_labAnno->setFont(big);
    m_labMese->setAlignment(Qt::AlignCenter);
    m_labAnno->setAlignment(Qt::AlignCenter);
    m_labData->setFont(big);
    m_labData->setWordWrap(true);
    m_imageZodiaco->setFixedSize(64, 64);

    m_calendar->setObjectName(QStringLiteral("QVCalendar"));
    m_calendar->setPrompter(&m_prompter);
    m_calendar->LabelMonth = m_labMese;
    m_calendar->LabelYear = m_labAnno;
    m_calendar->LabelFreeDay = m_labFestivi;
    m_calendar->FormatDate = QStringLiteral("dd/MM/yyyy");
    // The calendar filled its labels before it had any: fill the ones just attached.
    m_calendar->UpdateCalendar();
    m_calendar->SetUseCurrentDate(false);
    m_calendar->setContextMenuPolicy(Qt::CustomContextMenu);
    m_calendar->setMinimumSize(250, 180);

    auto action = [this](const char *name, const QString &text, const QString &hint = QString()) {
        auto *a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint.isEmpty() ? QString(text).remove(QLatin1Char('&')) : hint);
        a->setStatusTip(hint);
        addAction(a);
        return a;
    };
    m_actElenco = action("ActVisualizzaElenco", QStringLiteral("Visualizza Elenco Standard"));
    m_actElenco->setCheckable(true);
    m_actElenco->setChecked(true);
    m_actElenco->setShortcut(Qt::Key_F7);
    m_actElenco->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_actSettimanale = action("ActSettimanale", QStringLiteral("Attiva &Vista Settimanale"),
                              QStringLiteral("Attiva la vista Settimanale"));
    m_actSettimanale->setCheckable(true);
    m_actFestivi = action("ActFestivi", QStringLiteral("&Gestione Festività"));
    m_actPersonalizza = action("ActPersonalizzaPlanner", QStringLiteral("&Impostazioni Visive Planner"),
                               QStringLiteral("Imposta le Opzioni di Visualizzazione Planner"));
    m_actDefault = action("ActPersonalizzaPlannerDefault",
                          QStringLiteral("Reimposta le Impostazioni Predefinite del Planner"),
                          QStringLiteral("Reimposta le Opzioni di Visualizzazione del Planner"));
    m_actOggi = action("ActOggi", QStringLiteral("&Oggi"));
    m_actNuovoMemo = action("ActAggiungiOrario", QStringLiteral("Crea &Nuovo Memo"));
    m_actNuovoPostIT = action("ActNuovoPostIT", QStringLiteral("&Crea Nuovo PostIT"));
    m_eliminaFestivi = action("EliminaFestivi", QStringLiteral("&Elimina Festività"),
                              QStringLiteral("Elimina la Festività del giorno selezionato"));

    m_calendarMenu = new QMenu(this);
    m_calendarMenu->setObjectName(QStringLiteral("AdvPopupMenuCalendar"));
    m_calendarMenu->addAction(m_actNuovoMemo);
    m_calendarMenu->addAction(m_actNuovoPostIT);
    m_calendarMenu->addSeparator();
    m_calendarMenu->addAction(m_actFestivi);
    m_calendarMenu->addAction(m_eliminaFestivi);
    m_dayMenu = new QMenu(this);
    m_dayMenu->setObjectName(QStringLiteral("AdvPopupMenuGriglia"));
    QAction *cancella = m_dayMenu->addAction(QStringLiteral("&Cancella"));
    cancella->setObjectName(QStringLiteral("Cancella2"));
    QAction *modifica = m_dayMenu->addAction(QStringLiteral("&Modifica"));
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
    QToolButton *meseDown =
        navButton("AdvGlowButtonMeseDOWN", QStringLiteral("◀"), QStringLiteral("Mese Precedente"));
    QToolButton *meseUp =
        navButton("AdvGlowButtonMeseUP", QStringLiteral("▶"), QStringLiteral("Prossimo Mese"));
    QToolButton *annoDown =
        navButton("AdvGlowButtonAnnoDOWN", QStringLiteral("◀"), QStringLiteral("Anno Precedente"));
    QToolButton *annoUp =
        navButton("AdvGlowButtonAnnoUP", QStringLiteral("▶"), QStringLiteral("Prossimo Anno"));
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
    m_panFestivo->setAutoFillBackground(true);
    auto *festivoLayout = new QHBoxLayout(m_panFestivo);
    festivoLayout->setContentsMargins(4, 2, 4, 2);
    m_labFestivi->setAlignment(Qt::AlignCenter);
    festivoLayout->addWidget(m_labFestivi);

    auto *info = new QGridLayout;
    info->addWidget(m_labData, 0, 0, 1, 3);
    info->addWidget(new QLabel(QStringLiteral("Settimana :"), this), 1, 0);
    info->addWidget(m_labSettimana, 1, 1);
    info->addWidget(new QLabel(QStringLiteral("Giorno :"), this), 2, 0);
    info->addWidget(m_labGiorno, 2, 1);
    info->addWidget(new QLabel(QStringLiteral("Zodiaco :"), this), 3, 0);
    info->addWidget(m_labZodiaco, 3, 1);
    info->addWidget(m_imageZodiaco, 1, 2, 3, 1);
    info->setColumnStretch(1, 1);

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
    left->addWidget(m_calendar, 3);
    left->addWidget(m_panFestivo);
    left->addLayout(info);
    left->addLayout(buttons);
    left->addStretch(1);

    // Day list.
    m_list->setObjectName(QStringLiteral("lvGriglia"));
    m_list->setColumnCount(4);
    m_list->setHeaderLabels(
        {QStringLiteral("Ora"), QStringLiteral("Categoria"), QStringLiteral("Memo"), QString()});
    m_list->setColumnHidden(3, true);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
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
    m_planner->setToolTip(QStringLiteral(
        "Fare un doppio Click su questa zona per creare un Memo il giorno ed ora selezionati"));
    m_views->addWidget(m_planner);
    m_views->addWidget(m_listPanel);

    auto *tools = new CommandRow(this);
    for (QAction *a : {m_actElenco, m_actSettimanale, m_actPersonalizza, m_actDefault}) {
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
        if (m_cb.newMemo)
            m_cb.newMemo(m_calendar->selectedDate());
    });
    connect(m_calendar, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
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
        if (MemoRecord *memo = memoOfLine(item); memo && m_cb.editMemo)
            m_cb.editMemo(memo);
    });
    connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        if (column == 0 && !m_filling)
            lineCheckChanged(item);
    });
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { showDayPopup(m_list->viewport()->mapToGlobal(pos)); });

    connect(m_planner, &PlannerWidget::slotDoubleClicked, this, [this](int column, int slot) {
        m_plannerMoment = makeMoment(columnDate(m_first, column), slotTime(slot, m_planner->display().unit));
        if (m_cb.newMemoAt)
            m_cb.newMemoAt(m_plannerMoment);
    });
    connect(m_planner, &PlannerWidget::itemDoubleClicked, this, [this](int index) {
        if (MemoRecord *memo = memoOfPlannerItem(index); memo && m_cb.editMemo)
            m_cb.editMemo(memo);
    });
    connect(m_planner, &PlannerWidget::itemActivated, this, [this, cancella, modifica](bool selected) {
        if (m_views->currentWidget() == m_planner) {
            cancella->setEnabled(selected);
            modifica->setEnabled(selected);
        }
        emit plannerItemSelected(selected);
    });
    connect(m_planner, &PlannerWidget::itemRightClicked, this,
            [this](int, const QPoint &globalPos) { showDayPopup(globalPos); });
    connect(m_planner, &PlannerWidget::itemDeleteRequested, this, [this](int index) {
        m_planner->selectItem(index);
        Cancella2Click();
    });
    connect(m_planner, &PlannerWidget::cellSelected, this, [this](int column, int slot) {
        m_planner->setToolTip(QStringLiteral("Fare un doppio click per creare un memo per il ") +
                              formatShortDate(columnDate(m_first, column)) + QStringLiteral(" alle ore ") +
                              formatShortTime(slotTime(slot, m_planner->display().unit)));
    });
    connect(m_planner, &PlannerWidget::mouseOverColumn, this, [this](int column) {
        m_planner->setToolTip(QStringLiteral("Fare un doppio click per creare un memo per il ") +
                              formatShortDate(columnDate(m_first, column)));
    });

    applySettings();
    updateElencoAction();
    m_views->setCurrentWidget(m_planner);
}

CalendarPage::~CalendarPage() = default;

void CalendarPage::setClock(const Clock *clock)
{
    m_clock = clock;
    if (m_clock) {
        m_calendar->setTodayProvider([this] { return m_clock->now().date(); });
        m_planner->setNowProvider([this] { return m_clock->now(); });
    }
}

void CalendarPage::setHolidayFile(const QString &path)
{
    m_holidayFile = path;
    installHolidaySample(path);
    if (QFileInfo::exists(path))
        m_calendar->LoadFreeDays(path);
    QVCalendarChange();
}

CalendarFilter CalendarPage::filter() const
{
    return m_filter ? m_filter() : CalendarFilter{};
}

Moment CalendarPage::now() const
{
    return m_clock ? m_clock->now() : wallClockOf(QDateTime::currentDateTime());
}

void CalendarPage::applySettings()
{
    m_calendar->SetPasqua(m_settings.flag(QStringLiteral("AutoCalcEaster")));
    m_lookup.setEaster(m_calendar->Pasqua());
    m_lookup.setTable(&m_calendar->holidays());
    ApplicaColoriCalendario();
    m_planner->setDisplay(loadPlannerDisplay(m_settings));
    m_actElenco->setChecked(m_settings.flag(QStringLiteral("ShowTimeLine")));
    m_actSettimanale->setChecked(m_settings.flag(QStringLiteral("ShowWeekPlanner")));
    updateElencoAction();
    m_views->setCurrentWidget(m_actElenco->isChecked() ? static_cast<QWidget *>(m_planner) : m_listPanel);
    m_actSettimanale->setText(m_actSettimanale->isChecked() ? QStringLiteral("Attiva &Vista Giornaliera")
                                                            : QStringLiteral("Attiva &Vista Settimanale"));
    // The day list's font options.
    QFont f = m_list->font();
    const QString family = m_settings.valueForControl(ctl::cmbGrigliaFont).toString();
    if (!family.isEmpty())
        f.setFamily(family);
    bool ok = false;
    const int size = m_settings.valueForControl(ctl::cmbGrigliaSize).toString().toInt(&ok);
    f.setPointSize(ok && size > 0 ? size : 8);
    f.setBold(m_settings.valueForControl(ctl::sbGrigliaBold).toBool());
    f.setItalic(m_settings.valueForControl(ctl::sbGrigliaItalic).toBool());
    m_list->setFont(f);
    const QVariant fontColour = m_settings.valueForControl(ctl::panGrigliaColoreFont);
    if (fontColour.isValid()) {
        QPalette pal = m_list->palette();
        pal.setColor(QPalette::Text, colorFromWindows(fontColour.toInt()));
        m_list->setPalette(pal);
    }
}

void CalendarPage::ApplicaColoriCalendario()
{
    auto colour = [this](const char *control) {
        return colorFromWindows(m_settings.valueForControl(QLatin1String(control)).toInt());
    };
    m_calendar->setColours(colour("panColoreCalIntestazioni"), colour("panColoreCalFestivi"),
                           colour("panColoreCalMemo"), colour("panColoreCalGiorni"),
                           colour("panColoreCalSelezione"), colour("panColoreCalVuote"));
    m_calendar->setGridLineWidth(m_settings.valueForControl(ctl::cbCalendarioGriglia).toBool() ? 1 : 0);
    QPalette pal = m_panFestivo->palette();
    pal.setColor(QPalette::Window, m_calendar->ColorFreeDays);
    m_panFestivo->setPalette(pal);
    m_calendar->update();
}

void CalendarPage::CalendarioClick()
{
    const QDate date = m_calendar->selectedDate();
    QString hint = QStringLiteral("Selezionato ") + longDate(date);
    QString name;
    if (m_calendar->GetFreeDays(date.day(), date.month(), &name))
        hint += QStringLiteral(" - ") + name;
    m_calendar->setToolTip(hint);
    AggiornaVistaGiorno(false, date);
    if (isVisible() && !m_calendar->lastClickByKey())
        m_views->currentWidget()->setFocus();
}

void CalendarPage::memoListChanged()
{
    QVCalendarChange();
    CalendarioClick();
}

void CalendarPage::QVCalendarChange()
{
    const auto bold = boldDaysOfMonth(m_memos, m_calendar->Year(), m_calendar->Month(), filter(), now());
    m_calendar->ClearBoldDays(false);
    for (int d = 1; d <= 31; ++d)
        if (bold[static_cast<std::size_t>(d)])
            m_calendar->SetBoldDays(d, true, false);
    m_calendar->update();
    AggiornaInfoGiorno(m_calendar->selectedDate());
}

void CalendarPage::AggiornaInfoGiorno(const QDate &date)
{
    m_labSettimana->setText(QString::number(isoWeekNumber(date)));
    m_labGiorno->setText(QString::number(date.dayOfYear()));
    m_labData->setText(longDate(m_calendar->selectedDate()));
    const ZodiacSign sign = SegnoZodiacale(date);
    m_labZodiaco->setText(sign.name);
    m_imageZodiaco->clear();
    m_imageZodiaco->setPixmap(zodiacPicture(sign.number));
}

void CalendarPage::AggiornaVistaGiorno(bool forcePlanner, const QDate &date)
{
    if (forcePlanner || m_views->currentWidget() == m_planner)
        fillPlanner(date);
    else
        CaricaGrigliaGiorno(date);
}

void CalendarPage::CaricaGrigliaGiorno(const QDate &date)
{
    m_filling = true;
    m_list->clear();
    m_list->setColumnWidth(
        2, qMax(100, m_list->viewport()->width() - m_list->columnWidth(0) - m_list->columnWidth(1) - 4));
    QString label = longDate(m_calendar->selectedDate());
    const Moment moment = now();
    const QList<int> rows = memosOnDay(m_memos, date, filter(), moment);
    const QChar marker(static_cast<char16_t>(m_settings.returnCharByte()));
    for (int index : rows) {
        MemoRecord *memo = m_memos.at(index);
        auto *item = new QTreeWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setIcon(0, kindPicture(memo->kind));
        item->setCheckState(0, memo->enabled ? Qt::Checked : Qt::Unchecked);
        item->setText(0, memo->field(MemoField::Ora));
        item->setText(1, memo->field(MemoField::Categoria));
        item->setText(2, singleLineMessage(memo->field(MemoField::Messaggio), marker));
        item->setText(3, memo->field(MemoField::Data));
        item->setData(0, MemoRole, QVariant::fromValue(static_cast<void *>(memo)));
        updateLineTip(item);
        m_list->addTopLevelItem(item);
    }
    m_filling = false;
    QString hint = longDate(date);
    QString name;
    if (m_calendar->GetFreeDays(date.day(), date.month(), &name))
        hint += QStringLiteral(" - ") + name;
    m_calendar->setToolTip(hint);
    label += QStringLiteral("  (") + QString::number(m_list->topLevelItemCount()) + QStringLiteral(" memo)");
    m_labImpegni->setText(titleCase(label));
}

void CalendarPage::fillPlanner(const QDate &date)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool week = m_actSettimanale->isChecked();
    m_first = week ? mondayOf(date) : date;
    const int positions = week ? 7 : 1;
    m_last = m_first.addDays(positions - 1);
    QString title = week ? QStringLiteral("Settimana dal ") + formatShortDate(m_first) +
                               QStringLiteral("  al ") + formatShortDate(m_last)
                         : longDate(m_first);
    m_planner->setPositions(positions);
    m_planner->setHeaderVisible(week);
    m_planner->setPeriod(m_first, m_last);
    m_planner->clearItems();
    QStringList headers{QString()};
    QList<QStringList> shorter{{}};
    for (int i = 0; i < positions; ++i) {
        const Moment day = makeMoment(columnDate(m_first, i));
        headers << formatDateTime(QStringLiteral("DDDD DD MMMM"), day);
        // A narrow column shows the day in fewer words instead of a cut name.
        shorter << QStringList{formatDateTime(QStringLiteral("DDD DD MMM"), day),
                               formatDateTime(QStringLiteral("DDD DD"), day),
                               formatDateTime(QStringLiteral("DD"), day)};
    }
    m_planner->setHeaderCaptions(headers, shorter);

    const PlannerDisplay &display = m_planner->display();
    const int backColour = m_settings.valueForControl(ctl::PanBackColor).toInt();
    const QColor textColour = colorFromWindows(m_settings.valueForControl(ctl::PanTextColor).toInt());
    const int titleType = m_settings.valueForControl(ctl::cmbTitoloMemo).toInt();
    const Moment moment = now();
    const CalendarFilter f = filter();
    for (int pos = 0; pos < positions; ++pos) {
        const QDate day = columnDate(m_first, pos);
        for (int index : memosOnDay(m_memos, day, f, moment)) {
            const MemoRecord &memo = *m_memos.at(index);
            PlannerItem item;
            item.listIndex = index;
            item.memo = &memo;
            item.position = pos;
            item.text = plannerItemText(memo, moment);
            item.caption = plannerItemCaption(memo, titleType, moment);
            item.hint = NomiTipo(memo.kind);
            item.kind = memo.kind;
            const QTime time =
                momentFromDateNumber(LeggiDataMemo(memo.field(MemoField::Data), moment)).time();
            item.start = makeMoment(day, time);
            item.end = item.start.addSecs(60LL * display.unit);
            if (memo.kind == MemoKind::Scaduto) {
                item.shape = 1;
                item.colorFrom = QColor(0xC0, 0xC0, 0xC0);
                item.colorTo = colorFromWindows(backColour);
            } else {
                item.colorFrom = Qt::white;
                item.colorTo = colorFromWindows(memo.colour(backColour));
            }
            item.textColor = textColour;
            item.showCaption = display.captionText;
            m_planner->addItem(item);
        }
    }
    if (plannerGotoCurrentTime(m_settings))
        m_planner->scrollToCurrentTime();
    title += QStringLiteral("  (") + QString::number(m_planner->items().size()) + QStringLiteral(" memo)");
    m_planner->setCaptionTitle(week ? title : titleCase(title));
    QApplication::restoreOverrideCursor();
}

MemoRecord *CalendarPage::memoOfLine(QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    auto *memo = static_cast<MemoRecord *>(item->data(0, MemoRole).value<void *>());
    return m_memos.indexOf(memo) >= 0 ? memo : nullptr; // the list may have changed under the line
}

MemoRecord *CalendarPage::memoOfPlannerItem(int index) const
{
    if (index < 0 || index >= m_planner->items().size())
        return nullptr;
    // The remembered position, unless the list has changed since the fill: then the Memo itself
    // if it is still there, so an edit or a delete never lands on another Memo.
    const PlannerItem &item = m_planner->items().at(index);
    if (item.listIndex >= 0 && item.listIndex < m_memos.size() && m_memos.at(item.listIndex) == item.memo)
        return m_memos.at(item.listIndex);
    const int now = m_memos.indexOf(static_cast<const MemoRecord *>(item.memo));
    return now >= 0 ? m_memos.at(now) : nullptr;
}

void CalendarPage::updateLineTip(QTreeWidgetItem *item)
{
    const MemoRecord *memo = memoOfLine(item);
    if (!memo)
        return;
    const QString tip = (item->checkState(0) == Qt::Checked ? QStringLiteral("ABILITATO - ") : QString()) +
                        NomiTipo(memo->kind) + QStringLiteral(" - ") + item->text(0) + QStringLiteral(" - ") +
                        item->text(1);
    for (int c = 0; c < 3; ++c)
        item->setToolTip(c, tip);
}

void CalendarPage::lineCheckChanged(QTreeWidgetItem *item)
{
    MemoRecord *memo = memoOfLine(item);
    if (!memo)
        return;
    if (m_cb.mayChangeEnabled && !m_cb.mayChangeEnabled()) {
        m_filling = true;
        item->setCheckState(0, memo->enabled ? Qt::Checked : Qt::Unchecked);
        m_filling = false;
        return;
    }
    memo->enabled = item->checkState(0) == Qt::Checked;
    m_filling = true;
    updateLineTip(item);
    m_filling = false;
    // The owner's search re-sorts the list and refreshes this page, which rebuilds the day list:
    // not while the view is still inside the change of this line.
    QMetaObject::invokeMethod(
        this,
        [this, memo] {
            if (m_cb.enabledChanged && m_memos.indexOf(memo) >= 0)
                m_cb.enabledChanged(memo);
        },
        Qt::QueuedConnection);
}

void CalendarPage::showDayPopup(const QPoint &globalPos)
{
    m_dayMenu->popup(globalPos);
}

void CalendarPage::updateElencoAction()
{
    const QString text = m_actElenco->isChecked() ? QStringLiteral("Visualizza Elenco Standard")
                                                  : QStringLiteral("Visualizza Elenco stile Outlook");
    m_actElenco->setText(text);
    m_actElenco->setToolTip(text);
}

int CalendarPage::runDialog(QDialog &dialog)
{
    return m_runDialog ? m_runDialog(dialog) : dialog.exec();
}

void CalendarPage::ActOggiExecute()
{
    const QDate today = m_calendar->today();
    const bool other = m_calendar->selectedDate() != today;
    m_calendar->SetTQVCalendarDate(today);
    if (other)
        CalendarioClick();
}

void CalendarPage::ActFestiviExecute()
{
    if (m_cb.holidayManagerOpen)
        m_cb.holidayManagerOpen(true);
    m_actFestivi->setEnabled(false);
    int result = QDialog::Rejected;
    {
        TFormFestivi dialog(m_calendar, m_holidayFile, m_prompter, this);
        if (m_cb.help)
            dialog.setHelp(m_cb.help);
        result = runDialog(dialog);
    }
    if (result == QDialog::Accepted) {
        m_calendar->SaveFreeDays(m_holidayFile);
        // This dialog is the only place the Easter switch is changed: the setting follows it.
        m_settings.setFlag(QStringLiteral("AutoCalcEaster"), m_calendar->Pasqua());
    } else if (QFileInfo::exists(m_holidayFile)) {
        m_calendar->LoadFreeDays(m_holidayFile);
    } else {
        m_calendar->ClearFreeDays(); // no file: undoing means no holidays, as the file would say
    }
    m_lookup.setEaster(m_calendar->Pasqua());
    QVCalendarChange();
    CalendarioClick();
    m_actFestivi->setEnabled(true);
    if (m_cb.holidayManagerOpen)
        m_cb.holidayManagerOpen(false);
}

void CalendarPage::ActVisualizzaElencoExecute()
{
    const bool planner = m_actElenco->isChecked();
    m_views->setCurrentWidget(planner ? static_cast<QWidget *>(m_planner) : m_listPanel);
    for (QAction *a : m_dayMenu->actions())
        a->setEnabled(!planner || m_planner->selectedItem() >= 0);
    m_settings.setFlag(QStringLiteral("ShowTimeLine"), planner);
    updateElencoAction();
    AggiornaVistaGiorno(false, m_calendar->selectedDate());
}

void CalendarPage::ActSettimanaleExecute()
{
    const bool week = m_actSettimanale->isChecked();
    m_actSettimanale->setText(week ? QStringLiteral("Attiva &Vista Giornaliera")
                                   : QStringLiteral("Attiva &Vista Settimanale"));
    m_actSettimanale->setToolTip(week ? QStringLiteral("Attiva la vista Giornaliera")
                                      : QStringLiteral("Attiva la vista Settimanale"));
    m_settings.setFlag(QStringLiteral("ShowWeekPlanner"), week);
    CalendarioClick();
}

void CalendarPage::ActPersonalizzaPlannerExecute()
{
    if (!m_actElenco->isChecked()) {
        m_actElenco->setChecked(true);
        ActVisualizzaElencoExecute();
    }
    {
        TFormOpzioniPlanner dialog(m_planner, m_settings, m_prompter, this);
        dialog.setSettingsFile(settingsFile());
        if (m_cb.help)
            dialog.setHelp(m_cb.help);
        runDialog(dialog);
    }
    CalendarioClick();
}

void CalendarPage::ActPersonalizzaPlannerDefaultExecute()
{
    m_planner->clearItems();
    PlannerDisplay defaults;
    defaults.captionText = false;
    m_planner->setDisplay(defaults);
    savePlannerDisplay(m_settings, defaults);
    if (const QString path = settingsFile(); !path.isEmpty())
        salvaPlanner(m_settings, path, m_prompter);
    CalendarioClick();
}

void CalendarPage::PopupMenuCalendarPopup()
{
    QString name;
    const QDate date = m_calendar->selectedDate();
    if (m_calendar->GetFreeDays(date.day(), date.month(), &name)) {
        m_eliminaFestivi->setText(QStringLiteral("Elimina Festa : '") + name + QLatin1Char('\''));
        m_eliminaFestivi->setEnabled(true);
    } else {
        m_eliminaFestivi->setText(QStringLiteral("Elimina Festività"));
        m_eliminaFestivi->setEnabled(false);
    }
}

void CalendarPage::EliminaFestivit1Click()
{
    const QDate date = m_calendar->selectedDate();
    const QString dayText = formatDateTime(QStringLiteral("DD MMMM "), makeMoment(date));
    QString name;
    if (!m_calendar->GetFreeDays(date.day(), date.month(), &name)) {
        m_prompter.inform(QStringLiteral("Non ci sono festività impostate per il giorno : ") + dayText);
        return;
    }
    if (m_prompter.question(QStringLiteral("Si desidera veramente cancellare la festività :\n\n") + dayText +
                                name + QStringLiteral(" ?"),
                            PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    m_calendar->SetFreeDays(date.day(), date.month(), true, QString(), false);
    m_calendar->SaveFreeDays(m_holidayFile);
    CalendarioClick();
}

void CalendarPage::Cancella2Click()
{
    const bool plannerMode = m_views->currentWidget() == m_planner;
    MemoRecord *memo = nullptr;
    QString text = QStringLiteral("Si desidera Cancellare il Memo Selezionato?");
    if (plannerMode) {
        const int index = m_planner->selectedItem();
        memo = memoOfPlannerItem(index);
        if (memo) {
            const PlannerItem &item = m_planner->items().at(index);
            text += QStringLiteral("\n\n") + item.caption + QStringLiteral("\n\n") + item.text;
        }
    } else {
        memo = memoOfLine(m_list->currentItem());
    }
    if (!memo)
        return;
    if (m_cb.mayDelete && !m_cb.mayDelete())
        return;
    if (m_prompter.question(text, PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    if (m_cb.deleteMemo)
        m_cb.deleteMemo(memo);
    QVCalendarChange();
    AggiornaVistaGiorno(false, m_calendar->selectedDate());
}

void CalendarPage::Modifica2Click()
{
    MemoRecord *memo = nullptr;
    if (m_views->currentWidget() == m_planner) {
        const int index = m_planner->selectedItem();
        m_planner->ensureItemVisible(index);
        memo = memoOfPlannerItem(index);
    } else {
        memo = memoOfLine(m_list->currentItem());
    }
    if (memo && m_cb.editMemo)
        m_cb.editMemo(memo);
}

QPixmap CalendarPage::zodiacPicture(int number, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    if (number < 1 || number > 12)
        return pm;
    // Fire, earth, air and water signs take turns, as the signs do.
    static const QColor elements[] = {QColor(0xD8, 0x43, 0x15), QColor(0x55, 0x8B, 0x2F),
                                      QColor(0xF9, 0xA8, 0x25), QColor(0x15, 0x65, 0xC0)};
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(size * 0.35, size * 0.35), size * 0.7);
    const QColor base = elements[(number - 1) % 4];
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(1, base);
    p.setBrush(g);
    p.setPen(QPen(base.darker(140), 2));
    p.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(size * 11 / 20);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString(QChar(0x2648 + number - 1)));
    return pm;
}

} // namespace vorteka::gui
