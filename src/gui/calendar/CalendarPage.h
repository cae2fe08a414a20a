#pragma once

#include "calendar/calendar_memos.h"
#include "util/clock.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vorteka {
class HolidayBook;
class MemoList;
struct MemoRecord;
class Prompter;
class SettingsModel;
} // namespace vorteka

namespace vorteka::gui {

class PlannerWidget;
class TQVCalendar;

// What the page asks of its owner. Every callback may be left empty.
struct CalendarPageCallbacks
{
    std::function<void(const QDate &)> newMemo;    // "Crea Nuovo Memo" preset to the selected date
    std::function<void(const Moment &)> newMemoAt; // double click on an empty planner slot
    std::function<void()> newPostIT;               // "Crea Nuovo PostIT"
    std::function<void(MemoRecord *)> editMemo;    // the editor on an existing Memo
    // Refusals of protected mode and of a busy shared database (with their messages); true: go on.
    std::function<bool()> mayDelete;
    // Closes the Memo's window, removes it, searches the next due Memo and saves; then unlocks.
    std::function<void(MemoRecord *)> deleteMemo;
    // A check box of the day list (mouse or space bar) changed the Memo's enabled state; called
    // once the day list is done with the change, so the owner may refresh the page.
    std::function<void(MemoRecord *)> enabledChanged;
    // Asked before a check box of the day list changes a Memo: false (protected mode, with its
    // message) puts the check box back and changes nothing.
    std::function<bool()> mayChangeEnabled;
    // Around the modal holiday manager (the tray stops responding while it is open).
    std::function<void(bool open)> holidayManagerOpen;
    std::function<void(const QString &topic)> help;
};

// The "Calendario" page: the month calendar with its navigation and information panel, the
// planner or the day list of the selected day, the holiday manager and the planner options.
class CalendarPage : public QWidget
{
    Q_OBJECT
public:
    CalendarPage(MemoList &list, SettingsModel &settings, Prompter &prompter, QWidget *parent = nullptr);
    ~CalendarPage() override;

    void setCallbacks(CalendarPageCallbacks callbacks) { m_cb = std::move(callbacks); }
    void setClock(const Clock *clock);
    // The list filters of the main window (ActPrivato, ActCategoria); read on every refresh.
    void setFilterProvider(std::function<CalendarFilter()> provider) { m_filter = std::move(provider); }
    // The user's holidays (owned by the controller): the calendar draws them, the holiday
    // manager changes and saves them.
    void setHolidayBook(HolidayBook *book);
    QString holidayFile() const;
    // The settings file: the planner options and defaults write its Planner section at once.
    void setSettingsFile(std::function<QString()> path) { m_settingsFile = std::move(path); }

    TQVCalendar *calendar() const { return m_calendar; }
    PlannerWidget *planner() const { return m_planner; }
    QTreeWidget *dayList() const { return m_list; }
    // The holiday and zodiac lookups for the controller, following this page's calendar.
    // The moment chosen by the last double click on an empty planner slot.
    Moment plannerMoment() const { return m_plannerMoment; }
    QDate periodFirst() const { return m_first; }
    QDate periodLast() const { return m_last; }

    QAction *actVisualizzaElenco() const { return m_actElenco; }
    QAction *actSettimanale() const { return m_actSettimanale; }
    QAction *actFestivi() const { return m_actFestivi; }
    QAction *actPersonalizzaPlanner() const { return m_actPersonalizza; }
    QAction *actPersonalizzaPlannerDefault() const { return m_actDefault; }
    QAction *actOggi() const { return m_actOggi; }

    // Reads the calendar colours, the grid, Easter and the planner display from the settings.
    void applySettings();
    void ApplicaColoriCalendario();

    // The handlers, public so that the main window and tests can drive them.
    void CalendarioClick();
    void QVCalendarChange();
    // After any change of the Memo list: the bold days again, then the day view.
    void memoListChanged();
    // The same with the day view on a later turn of the event loop, so that each half of a long
    // list's refresh leaves the window answering in between.
    void memoListChangedInSteps();
    void AggiornaVistaGiorno(bool forcePlanner, const QDate &date);
    void CaricaGrigliaGiorno(const QDate &date);
    void AggiornaInfoGiorno(const QDate &date);
    void ActOggiExecute();
    void ActFestiviExecute();
    void ActVisualizzaElencoExecute();
    void ActSettimanaleExecute();
    void ActPersonalizzaPlannerExecute();
    void ActPersonalizzaPlannerDefaultExecute();
    void EliminaFestivit1Click();
    void Cancella2Click();
    void Modifica2Click();
    // The calendar popup's delete entry, as the popup would show it now.
    void PopupMenuCalendarPopup();
    QAction *eliminaFestivi() const { return m_eliminaFestivi; }
    // The holiday manager, shown modally by ActFestiviExecute; tests drive it through this hook.
    void setDialogRunner(std::function<int(QDialog &)> runner) { m_runDialog = std::move(runner); }
    // The zodiac pictures, drawn here (64 x 64).
    static QPixmap zodiacPicture(int number, int size = 64);

signals:
    // An item of the planner is selected (true) or none is: enables edit, delete and show.
    void plannerItemSelected(bool selected);

private:
    CalendarFilter filter() const;
    Moment now() const;
    MemoRecord *memoOfLine(QTreeWidgetItem *item) const;
    MemoRecord *memoOfPlannerItem(int index) const;
    void fillPlanner(const QDate &date);
    void lineCheckChanged(QTreeWidgetItem *item);
    void updateLineTip(QTreeWidgetItem *item);
    void showDayPopup(const QPoint &globalPos);
    void updateElencoAction();
    int runDialog(QDialog &dialog);
    QString settingsFile() const { return m_settingsFile ? m_settingsFile() : QString(); }

    MemoList &m_memos;
    SettingsModel &m_settings;
    Prompter &m_prompter;
    CalendarPageCallbacks m_cb;
    const Clock *m_clock = nullptr;
    std::function<CalendarFilter()> m_filter;
    std::function<int(QDialog &)> m_runDialog;
    HolidayBook *m_book = nullptr;
    std::function<QString()> m_settingsFile;

    TQVCalendar *m_calendar;
    PlannerWidget *m_planner;
    QTreeWidget *m_list;
    QWidget *m_listPanel;
    QStackedWidget *m_views;
    QLabel *m_labMese, *m_labAnno, *m_labFestivi, *m_labData, *m_labSettimana, *m_labGiorno, *m_labZodiaco,
        *m_imageZodiaco, *m_labImpegni;
    QWidget *m_panFestivo;
    QMenu *m_calendarMenu;
    QMenu *m_dayMenu;
    QAction *m_actElenco, *m_actSettimanale, *m_actFestivi, *m_actPersonalizza, *m_actDefault, *m_actOggi,
        *m_actNuovoMemo, *m_actNuovoPostIT, *m_eliminaFestivi;
    QDate m_first, m_last;
    Moment m_plannerMoment;
    bool m_filling = false;
};

} // namespace vorteka::gui
