// The calendar page's behaviour: the chosen day's list and planner, holidays, and the commands
// of its menus. It is put together in CalendarPageBuild.cpp.
#include "gui/calendar/CalendarPage.h"

#include "calendar/calendar_math.h"
#include "calendar/holiday_book.h"
#include "gui/ToolbarIcons.h"
#include "gui/calendar/DisplayDates.h"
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
#include "util/text_utils.h"
#include "util/timer.h"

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
// Under this role a line of the day list keeps the address of its MemoRecord; memoOfLine() reads
// it back and checks it against the list.
constexpr int MemoRole = Qt::UserRole + 1;

QString longDate(const QDate &date)
{
    return formatDateTime(displayFormats().longDateFormat, makeMoment(date), displayFormats());
}

// Draws the kind's number in white on a small rounded square. Six colours serve all kinds in turn,
// so kind 7 gets the colour at index 1. A kind outside 0 to 23 is clamped for the colour only: 30
// counts as 23 and takes index 5, while the number drawn is still 30.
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

} // namespace

CalendarPage::~CalendarPage() = default;

// The clock is borrowed, not owned, and the calendar and planner ask it anew at each call, so it
// must outlive their use of it.
void CalendarPage::setClock(const Clock *clock)
{
    m_clock = clock;
    if (m_clock) {
        m_calendar->setTodayProvider([this] { return m_clock->now().date(); });
        m_planner->setNowProvider([this] { return m_clock->now(); });
    }
}

// The calendar gets a pointer into the book's own table, so the book must stay alive while it is
// set; null takes the table away again. The month is then worked out anew.
void CalendarPage::setHolidayBook(HolidayBook *book)
{
    m_book = book;
    m_calendar->setHolidayTable(book ? &book->table() : nullptr);
    QVCalendarChange();
}

QString CalendarPage::holidayFile() const
{
    return m_book ? m_book->path() : QString();
}

CalendarFilter CalendarPage::filter() const
{
    return m_filter ? m_filter() : CalendarFilter{};
}

// Without a clock the computer's own time is used.
Moment CalendarPage::now() const
{
    return m_clock ? m_clock->now() : wallClockOf(QDateTime::currentDateTime());
}

// Brings the calendar, the planner, the two view actions and the day list's font in line with the
// settings. It calls no fill itself, so a caller that also needs the day's contents renewed must
// ask for that.
void CalendarPage::applySettings()
{
    m_calendar->SetPasqua(m_settings.flag(QStringLiteral("AutoCalcEaster")));
    ApplicaColoriCalendario();
    m_planner->setDisplay(loadPlannerDisplay(m_settings));
    m_actElenco->setChecked(m_settings.flag(QStringLiteral("ShowTimeLine")));
    m_actSettimanale->setChecked(m_settings.flag(QStringLiteral("ShowWeekPlanner")));
    updateElencoAction();
    m_views->setCurrentWidget(m_actElenco->isChecked() ? static_cast<QWidget *>(m_planner) : m_listPanel);
    m_actSettimanale->setText(m_actSettimanale->isChecked() ? tr("Attiva &Vista Giornaliera")
                                                            : tr("Attiva &Vista Settimanale"));
    // The day list's font options.
    QFont f = m_list->font();
    const QString family = m_settings.valueForControl(ctl::cmbGrigliaFont).toString();
    if (!family.isEmpty())
        f.setFamily(family);
    // Text that is no number, or a size of zero or less, falls back to 8 points: "11" gives 11, an
    // empty text gives 8.
    bool ok = false;
    const int size = m_settings.valueForControl(ctl::cmbGrigliaSize).toString().toInt(&ok);
    f.setPointSize(ok && size > 0 ? size : 8);
    f.setBold(m_settings.valueForControl(ctl::sbGrigliaBold).toBool());
    f.setItalic(m_settings.valueForControl(ctl::sbGrigliaItalic).toBool());
    m_list->setFont(f);
    const QVariant fontColour = m_settings.valueForControl(ctl::panGrigliaColoreFont);
    // With no stored colour the list keeps the palette it has.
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
    // The arguments go by position: headings, holidays, days with Memo, plain days, selection,
    // empty cells. All are colours, so a swapped pair would compile without a word.
    m_calendar->setColours(colour("panColoreCalIntestazioni"), colour("panColoreCalFestivi"),
                           colour("panColoreCalMemo"), colour("panColoreCalGiorni"),
                           colour("panColoreCalSelezione"), colour("panColoreCalVuote"));
    m_calendar->setGridLineWidth(m_settings.valueForControl(ctl::cbCalendarioGriglia).toBool() ? 1 : 0);
    // Takes the holiday colour from the calendar, so it has to come after setColours().
    QPalette pal = m_panFestivo->palette();
    pal.setColor(QPalette::Window, m_calendar->ColorFreeDays);
    m_panFestivo->setPalette(pal);
    m_calendar->update();
}

// Shows the selected day again: its tooltip, then its list or planner. Besides a click, many
// commands of this page end here as their common refresh.
void CalendarPage::CalendarioClick()
{
    const QDate date = m_calendar->selectedDate();
    QString hint = tr("Selezionato %1").arg(longDate(date));
    QString name;
    if (m_calendar->GetFreeDays(date.day(), date.month(), &name))
        hint += QStringLiteral(" - ") + name;
    m_calendar->setToolTip(plainToolTip(hint)); // a holiday's name, as written
    AggiornaVistaGiorno(false, date);
    // The focus moves to the day's view only after a mouse choice on a visible page. After a key
    // it stays in the calendar, so that the arrow keys can go on from day to day.
    if (isVisible() && !m_calendar->lastClickByKey())
        m_views->currentWidget()->setFocus();
}

void CalendarPage::memoListChanged()
{
    QVCalendarChange();
    CalendarioClick();
}

// Does the month now and leaves the day's view to a later turn. Until that runs, the lines and
// planner items may still point at Memos that have gone, which is why memoOfLine() and
// memoOfPlannerItem() check the list before they return one.
void CalendarPage::memoListChangedInSteps()
{
    QVCalendarChange();
    runOnLaterTurn(this, [this] { CalendarioClick(); });
}

// Works out anew which days of the shown month have Memos, then renews the facts about the
// selected day. It does not touch the day's list or planner.
void CalendarPage::QVCalendarChange()
{
    const auto bold = boldDaysOfMonth(m_memos, m_calendar->Year(), m_calendar->Month(), filter(), now());
    m_calendar->ClearBoldDays(false);
    // The result is indexed by the day number itself, so entry 0 is not used. The loop runs to 31
    // for shorter months too, so the result must hold 32 entries whatever the month.
    for (int d = 1; d <= 31; ++d)
        if (bold[static_cast<std::size_t>(d)])
            m_calendar->SetBoldDays(d, true, false);
    m_calendar->update();
    AggiornaInfoGiorno(m_calendar->selectedDate());
}

void CalendarPage::AggiornaInfoGiorno(const QDate &date)
{
    m_labSettimana->setText(QString::number(isoWeekNumber(date)));
    // Counts from 1, so 1 February shows 32.
    m_labGiorno->setText(QString::number(date.dayOfYear()));
    m_labData->setText(longDate(m_calendar->selectedDate()));
    const ZodiacSign sign = SegnoZodiacale(date);
    m_labZodiaco->setText(sign.name);
    m_imageZodiaco->clear();
    m_imageZodiaco->setPixmap(zodiacPicture(sign.number));
}

// Fills only the view on show, unless the planner is forced. The other one keeps its old contents,
// so a switch of view has to be followed by a fill.
void CalendarPage::AggiornaVistaGiorno(bool forcePlanner, const QDate &date)
{
    if (forcePlanner || m_views->currentWidget() == m_planner)
        fillPlanner(date);
    else
        CaricaGrigliaGiorno(date);
}

void CalendarPage::CaricaGrigliaGiorno(const QDate &date)
{
    // Marks the changes the page makes itself, to tell them from a tick set by the user;
    // lineCheckChanged() raises it for the same reason.
    m_filling = true;
    m_list->clear();
    // The message column takes what the first two leave, less 4 pixels, but at least 100: a 400
    // pixel view with columns of 60 and 90 gives 246.
    m_list->setColumnWidth(
        2, qMax(100, m_list->viewport()->width() - m_list->columnWidth(0) - m_list->columnWidth(1) - 4));
    QString label = longDate(m_calendar->selectedDate());
    // Taken once, so that all lines of this fill are judged against the same time.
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
        item->setText(2, markedMessage(*memo, singleLineMessage(memo->field(MemoField::Messaggio), marker)));
        item->setText(3, memo->field(MemoField::Data));
        // Must come before updateLineTip(), which finds the Memo through this address and would
        // otherwise leave the line without a tip. The tip also reads the check state and the texts
        // set above.
        item->setData(0, MemoRole, QVariant::fromValue(static_cast<void *>(memo)));
        updateLineTip(item);
        m_list->addTopLevelItem(item);
    }
    m_filling = false;
    QString hint = longDate(date);
    QString name;
    if (m_calendar->GetFreeDays(date.day(), date.month(), &name))
        hint += QStringLiteral(" - ") + name;
    m_calendar->setToolTip(plainToolTip(hint)); // a holiday's name, as written
    label += tr("  (%1 memo)").arg(m_list->topLevelItemCount());
    m_labImpegni->setText(titleCase(label));
}

// Rebuilds the planner for one day or for the week around it: period and headings first, then one
// item for each Memo on each day shown.
void CalendarPage::fillPlanner(const QDate &date)
{
    // Override cursors are stacked, so this needs its restore at the end; a return added in
    // between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool week = m_actSettimanale->isChecked();
    m_first = week ? mondayOf(date) : date;
    const int positions = week ? 7 : 1;
    // Seven positions put the last day six days after the first; a single position makes both the
    // same day.
    m_last = m_first.addDays(positions - 1);
    QString title = week
                        ? tr("Settimana dal %1  al %2").arg(formatShortDate(m_first), formatShortDate(m_last))
                        : longDate(m_first);
    m_planner->setPositions(positions);
    m_planner->setHeaderVisible(week);
    m_planner->setPeriod(m_first, m_last);
    m_planner->clearItems();
    // The first heading is blank and stands before the days. `shorter` starts with an empty entry
    // too, so both lists keep the same index for a day: eight entries each for a week.
    QStringList headers{QString()};
    QList<QStringList> shorter{{}};
    for (int i = 0; i < positions; ++i) {
        const Moment day = makeMoment(columnDate(m_first, i));
        headers << formatDateTime(QStringLiteral("DDDD DD MMMM"), day, displayFormats());
        // A narrow column shows the day in fewer words instead of a cut name.
        shorter << QStringList{formatDateTime(QStringLiteral("DDD DD MMM"), day, displayFormats()),
                               formatDateTime(QStringLiteral("DDD DD"), day, displayFormats()),
                               formatDateTime(QStringLiteral("DD"), day)};
    }
    m_planner->setHeaderCaptions(headers, shorter);

    const PlannerDisplay &display = m_planner->display();
    const int backColour = m_settings.valueForControl(ctl::PanBackColor).toInt();
    const QColor textColour = colorFromWindows(m_settings.valueForControl(ctl::PanTextColor).toInt());
    const int titleType = m_settings.valueForControl(ctl::cmbTitoloMemo).toInt();
    const Moment moment = now();
    const CalendarFilter f = filter();
    // Gathers all the columns in one call; each holds positions in m_memos, not the Memos
    // themselves.
    const QList<QList<int>> columns = memosOnDays(m_memos, m_first, positions, f, moment);
    for (int pos = 0; pos < positions; ++pos) {
        const QDate day = columnDate(m_first, pos);
        for (int index : columns.at(pos)) {
            const MemoRecord &memo = *m_memos.at(index);
            PlannerItem item;
            item.listIndex = index;
            item.memo = &memo;
            item.position = pos;
            item.text = plannerItemText(memo, moment);
            item.caption = plannerItemCaption(memo, titleType, moment);
            item.hint = kindNameOf(memo);
            item.kind = memo.kind;
            // Only the time of day is taken from the Memo's date field; the day comes from the
            // column. So a Memo that falls on several of the days shown stands at the same hour in
            // each of them.
            const QTime time =
                momentFromDateNumber(LeggiDataMemo(memo.field(MemoField::Data), moment)).time();
            item.start = makeMoment(day, time);
            // An item is one planner unit long, the unit being in minutes: with a unit of 30, a
            // Memo at 9:00 ends at 9:30.
            item.end = item.start.addSecs(60LL * display.unit);
            // This kind gets a shape and a grey of its own and ignores the Memo's colour; the
            // others run from white to the Memo's colour, with the general back colour handed over
            // as the default.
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
    // Counts items, not Memos: in the week view a Memo shown on three days adds three.
    title += tr("  (%1 memo)").arg(m_planner->items().size());
    m_planner->setCaptionTitle(week ? title : titleCase(title));
    QApplication::restoreOverrideCursor();
}

// Gives the Memo behind a line, or null when there is no line or the list no longer holds that
// address. The address may be stale, so it must not be followed before this look-up.
MemoRecord *CalendarPage::memoOfLine(QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    auto *memo = static_cast<MemoRecord *>(item->data(0, MemoRole).value<void *>());
    return m_memos.indexOf(memo) >= 0 ? memo : nullptr; // the list may have changed under the line
}

// `index` counts the planner's items, while the item's listIndex counts m_memos. No selection, or
// an index past the end, gives null.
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

// Builds the tip from what the line shows, so it has to run again after each change of the check
// mark.
void CalendarPage::updateLineTip(QTreeWidgetItem *item)
{
    const MemoRecord *memo = memoOfLine(item);
    if (!memo)
        return;
    const QString tip = (item->checkState(0) == Qt::Checked ? tr("ABILITATO - ") : QString()) +
                        kindNameOf(*memo) + QStringLiteral(" - ") + item->text(0) + QStringLiteral(" - ") +
                        item->text(1);
    for (int c = 0; c < 3; ++c)
        item->setToolTip(c, plainToolTip(tip)); // the Memo's category, as written
}

void CalendarPage::lineCheckChanged(QTreeWidgetItem *item)
{
    MemoRecord *memo = memoOfLine(item);
    if (!memo)
        return;
    // When the change is refused, the tick goes back to what the Memo still says, with m_filling
    // raised so that this is not taken for another click.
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
            // The call runs later, when the Memo may have left the list, so it is looked up again
            // first. With the page as context, the call is dropped if the page is destroyed before
            // then.
            if (m_cb.enabledChanged && m_memos.indexOf(memo) >= 0)
                m_cb.enabledChanged(memo);
        },
        Qt::QueuedConnection);
}

void CalendarPage::showDayPopup(const QPoint &globalPos)
{
    m_dayMenu->popup(globalPos);
}

// The text names what the next click will do, not the present state: with the planner on show it
// offers the standard list.
void CalendarPage::updateElencoAction()
{
    const QString text =
        m_actElenco->isChecked() ? tr("Visualizza Elenco Standard") : tr("Visualizza Elenco stile Outlook");
    m_actElenco->setText(text);
    m_actElenco->setToolTip(text);
}

// Runs a dialog through the replacement when one is set, otherwise by exec(); either way the
// result is a dialog code that ActFestiviExecute() compares with Accepted.
int CalendarPage::runDialog(QDialog &dialog)
{
    return m_runDialog ? m_runDialog(dialog) : dialog.exec();
}

void CalendarPage::ActOggiExecute()
{
    const QDate today = m_calendar->today();
    // Compared before the date is set, since afterwards both would be equal. If today was already
    // selected, the day's view is not filled again.
    const bool other = m_calendar->selectedDate() != today;
    m_calendar->SetTQVCalendarDate(today);
    if (other)
        CalendarioClick();
}

void CalendarPage::ActFestiviExecute()
{
    if (m_cb.holidayManagerOpen)
        m_cb.holidayManagerOpen(true);
    // The dialog runs its own event loop, so the action is switched off until the end to keep a
    // second one from being opened meanwhile.
    m_actFestivi->setEnabled(false);
    int result = QDialog::Rejected;
    {
        // The dialog is given the calendar itself and works on it directly. That is why a cancel
        // has to undo things below, and the inner block makes sure the dialog is gone before the
        // book is saved or reverted.
        TFormFestivi dialog(m_calendar, holidayFile(), m_prompter, this);
        if (m_cb.help)
            dialog.setHelp(m_cb.help);
        result = runDialog(dialog);
    }
    if (result == QDialog::Accepted) {
        if (m_book) {
            m_book->save(&m_prompter);
            // This dialog is the only place the Easter switch is changed.
            m_book->setEaster(m_calendar->Pasqua());
        }
    } else if (m_book) {
        // Brings the holidays back from the book, then has the calendar take them up again.
        m_book->revert(&m_prompter);
        m_calendar->UpdateCalendar();
    }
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
    // With the list on show all the day menu's actions are enabled; in the planner only while an
    // item is selected.
    for (QAction *a : m_dayMenu->actions())
        a->setEnabled(!planner || m_planner->selectedItem() >= 0);
    m_settings.setFlag(QStringLiteral("ShowTimeLine"), planner);
    updateElencoAction();
    // The view that has just come up may still hold another day, so it is filled after the switch.
    AggiornaVistaGiorno(false, m_calendar->selectedDate());
}

void CalendarPage::ActSettimanaleExecute()
{
    const bool week = m_actSettimanale->isChecked();
    m_actSettimanale->setText(week ? tr("Attiva &Vista Giornaliera") : tr("Attiva &Vista Settimanale"));
    m_actSettimanale->setToolTip(week ? tr("Attiva la vista Giornaliera")
                                      : tr("Attiva la vista Settimanale"));
    m_settings.setFlag(QStringLiteral("ShowWeekPlanner"), week);
    // fillPlanner() reads the week choice from the action itself, so a refresh is enough to change
    // between one and seven columns.
    CalendarioClick();
}

void CalendarPage::ActPersonalizzaPlannerExecute()
{
    // The options are for the planner, so it is brought up first. setChecked() does not trigger
    // the action, hence the direct call of its handler.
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
    // Filled again whatever the dialog's result, which is not looked at here.
    CalendarioClick();
}

// Puts the planner's look back to the defaults, with the caption text off, and stores that in the
// settings at once. The file is written only when there is a path for it; the last call fills the
// emptied planner again if it is on show.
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

// Fits the delete command to the selected day: it carries the holiday's name when there is one and
// is disabled otherwise.
void CalendarPage::PopupMenuCalendarPopup()
{
    QString name;
    const QDate date = m_calendar->selectedDate();
    if (m_calendar->GetFreeDays(date.day(), date.month(), &name)) {
        m_eliminaFestivi->setText(tr("Elimina Festa : '%1'").arg(name));
        m_eliminaFestivi->setEnabled(true);
    } else {
        m_eliminaFestivi->setText(tr("Elimina Festività"));
        m_eliminaFestivi->setEnabled(false);
    }
}

void CalendarPage::EliminaFestivit1Click()
{
    const QDate date = m_calendar->selectedDate();
    const QString dayText = formatDateTime(QStringLiteral("DD MMMM "), makeMoment(date), displayFormats());
    QString name;
    // Looked up again here and not left to the menu's state, so a call from elsewhere gets a
    // message instead of a question without a name.
    if (!m_calendar->GetFreeDays(date.day(), date.month(), &name)) {
        m_prompter.inform(tr("Non ci sono festività impostate per il giorno : %1").arg(dayText));
        return;
    }
    if (m_prompter.question(
            tr("Si desidera veramente cancellare la festività :\n\n%1%2 ?").arg(dayText, name),
            PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    m_calendar->SetFreeDays(date.day(), date.month(), true, QString(), false);
    if (m_book)
        m_book->save(&m_prompter);
    // Renews the tooltip too, which still named the deleted holiday.
    CalendarioClick();
}

void CalendarPage::Cancella2Click()
{
    const bool plannerMode = m_views->currentWidget() == m_planner;
    MemoRecord *memo = nullptr;
    QString text = tr("Si desidera Cancellare il Memo Selezionato?");
    if (plannerMode) {
        const int index = m_planner->selectedItem();
        memo = memoOfPlannerItem(index);
        // The planner's question shows the item's caption and text, so that the user sees which
        // Memo is meant; the list's question stays general.
        if (memo) {
            const PlannerItem &item = m_planner->items().at(index);
            text += QStringLiteral("\n\n") + item.caption + QStringLiteral("\n\n") + item.text;
        }
    } else {
        memo = memoOfLine(m_list->currentItem());
    }
    if (!memo)
        return;
    // The lock's look and the question run the event loop: a reload meanwhile may free the record
    // and give its address to another.
    const HeldMemo held(m_memos, memo);
    if (m_cb.mayDelete && !m_cb.mayDelete())
        return;
    if (m_prompter.question(text, PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    // Asked again after the question: if the record has gone in the meantime, nothing is deleted
    // and only the views are renewed.
    if (m_cb.deleteMemo && held.get())
        m_cb.deleteMemo(held.get());
    // The deleted Memo may have been the only one on its day, so the month's marked days are
    // worked out again before the day's view.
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
    // Nothing here runs the event loop between finding the Memo and handing it over, so it needs
    // no holding as in Cancella2Click(). The pointer is not used after the call, which may change
    // the list.
    if (memo && m_cb.editMemo)
        m_cb.editMemo(memo);
}

// Draws a sign as a shaded disc with its symbol. A number outside 1 to 12 gives a fully
// transparent picture of the same size, so the label keeps its measure.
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
    // The colour repeats every four signs: 1, 5 and 9 all give index 0, the first colour.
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
    // The zodiac symbols follow one another in Unicode from U+2648, so sign 1 is U+2648 and sign
    // 12 is U+2653.
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString(QChar(0x2648 + number - 1)));
    return pm;
}

} // namespace vorteka::gui
