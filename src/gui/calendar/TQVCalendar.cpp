/*
 * Shows one month as a grid of seven columns and seven rows, the top one for the day names, and
 * keeps one selected date. A new date usually takes the same path: m_selected is set,
 * CalcolaPasqua marks Easter for its year, UpdateCalendar finds the cell of the day and refreshes
 * the labels, and Change reports it. Mouse and arrow keys meet in selectCellAndClick and Click,
 * which turn a cell back into a day. Bold flags are kept by day number alone, so ChangeMonth,
 * NextYear and PrevYear clear them.
 */
#include "gui/calendar/TQVCalendar.h"

#include "calendar/calendar_math.h"
#include "gui/calendar/DisplayDates.h"
#include "util/clock.h"
#include "util/date_format.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace vorteka::gui {

TQVCalendar::TQVCalendar(QWidget *parent)
    : QWidget(parent)
    , ColorTitle(Qt::blue)
    , ColorFreeDays(QColor(0xA6, 0xCA, 0xF0))
    , ColorBoldDays(Qt::red)
    , ColorDays(Qt::black)
    , ColorSelected(Qt::blue)
    , ColorEmpty(QColor(0xF0, 0xF0, 0xF0))
{
    // A plain widget takes no keyboard focus by default, and the arrow keys need it. The opaque
    // attribute fits because paintEvent fills the whole rectangle, so Qt need not erase it first.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FormatDate = currentFormats().shortDateFormat;
    m_selected = today();
    m_lastDay = m_selected.day();
    CalcolaPasqua();
    UpdateCalendar();
}

// The provider is only stored; the selected date stays as it is until a new one is set.
void TQVCalendar::setTodayProvider(std::function<QDate()> today)
{
    m_today = std::move(today);
}

QDate TQVCalendar::today() const
{
    return m_today ? m_today() : QDate::currentDate();
}

// An invalid date is ignored. Easter is marked before UpdateCalendar, which reads the day's
// holiday name from the table, and Change comes last, when the state is complete.
void TQVCalendar::SetTQVCalendarDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_selected = date;
    CalcolaPasqua();
    UpdateCalendar();
    Change();
}

// Elements are numbered 1 for the year, 2 for the month and 3 for the day, here and in
// SetDateElement.
int TQVCalendar::GetDateElement(int which) const
{
    switch (which) {
    case 1:
        return m_selected.year();
    case 2:
        return m_selected.month();
    case 3:
        return m_selected.day();
    default:
        return -1;
    }
}

// A value that is out of range or already set returns early, without redraw or Change. A real
// change also ends the use of the current date.
void TQVCalendar::SetDateElement(int which, int value)
{
    if (value < 1)
        return;
    int y = m_selected.year(), m = m_selected.month(), d = m_selected.day();
    switch (which) {
    case 1:
        if (value == y)
            return;
        y = value;
        break;
    case 2:
        if (value > 12 || value == m)
            return;
        m = value;
        break;
    case 3:
        if (value > DaysThisMonth() || value == d)
            return;
        d = value;
        break;
    default:
        return;
    }
    const QDate next(y, m, d);
    if (!next.isValid())
        return; // a year or month change that the day does not fit (29 February, 31st)
    m_selected = next;
    m_useCurrentDate = false;
    CalcolaPasqua();
    UpdateCalendar();
    Change();
}

// Steps from the edge of the month into the next one, then fits the day to its length. From 31
// March 2023, step -1 goes from 1 March to 28 February and selects the 28th; step 1 goes from 31
// March to 1 April and selects 30 April.
void TQVCalendar::ChangeMonth(int step)
{
    const int day = m_selected.day();
    QDate edge = step <= 0 ? QDate(m_selected.year(), m_selected.month(), 1)
                           : QDate(m_selected.year(), m_selected.month(), m_selected.daysInMonth());
    edge = edge.addDays(step);
    const QDate target(edge.year(), edge.month(), qMin(day, edge.daysInMonth()));
    // Cleared before the date changes, so flags set in answer to Change belong to the new month
    // and stay.
    ClearBoldDays(false);
    SetTQVCalendarDate(target);
}

void TQVCalendar::NextYear()
{
    // The year next to a leap year has no 29 February and SetDateElement would refuse the move, so
    // 29 February 2024 becomes the 28th first and then 28 February 2025.
    if (m_selected.month() == 2 && m_selected.day() == 29)
        m_selected = QDate(m_selected.year(), 2, 28);
    SetDateElement(1, m_selected.year() + 1);
    ClearBoldDays();
    CalcolaPasqua();
    // Reported again after ClearBoldDays, which wiped any flags set in answer to the Change inside
    // SetDateElement.
    Change();
}

// Mirrors NextYear. In year 1 the date stays, because SetDateElement refuses values below 1.
void TQVCalendar::PrevYear()
{
    if (m_selected.month() == 2 && m_selected.day() == 29)
        m_selected = QDate(m_selected.year(), 2, 28);
    SetDateElement(1, m_selected.year() - 1);
    ClearBoldDays();
    CalcolaPasqua();
    Change();
}

void TQVCalendar::SetStartOfWeek(int value)
{
    if (value < 1 || value > 7) {
        m_startOfWeek = 1;
        return;
    }
    if (value == m_startOfWeek)
        return;
    m_startOfWeek = value;
    // The day names and the month offset both depend on the first weekday, so the selected day's
    // cell has to be found again.
    UpdateCalendar();
}

void TQVCalendar::SetUseCurrentDate(bool value)
{
    // Only the change from false to true moves the selection to today; setting true once more
    // leaves it alone.
    const bool becomesTrue = value && !m_useCurrentDate;
    m_useCurrentDate = value;
    if (becomesTrue) {
        m_selected = today();
        UpdateCalendar();
    }
}

void TQVCalendar::SetPasqua(bool value)
{
    m_pasqua = value;
    CalcolaPasqua();
    update();
    Change();
}

void TQVCalendar::setColours(const QColor &title, const QColor &freeDays, const QColor &boldDays,
                             const QColor &days, const QColor &selected, const QColor &empty)
{
    ColorTitle = title;
    ColorFreeDays = freeDays;
    ColorBoldDays = boldDays;
    ColorDays = days;
    ColorSelected = selected;
    ColorEmpty = empty;
    update();
}

void TQVCalendar::setGridLineWidth(int width)
{
    m_gridLine = qMax(0, width);
    update();
}

void TQVCalendar::ClearBoldDays(bool refresh)
{
    m_bold.fill(false);
    if (refresh)
        UpdateCalendar();
}

void TQVCalendar::SetBoldDays(int day, bool bold, bool refresh)
{
    // The test also guards the array index. The limit is the length of the selected month, so day
    // 31 is ignored in April.
    if (day < 1 || day > DaysThisMonth())
        return;
    m_bold[static_cast<std::size_t>(day)] = bold;
    if (refresh)
        UpdateCalendar();
}

bool TQVCalendar::GetBoldDays(int day) const
{
    return day >= 1 && day <= DaysThisMonth() && m_bold[static_cast<std::size_t>(day)];
}

void TQVCalendar::ClearFreeDays()
{
    m_holidays->clearFreeDays();
    UpdateCalendar();
}

void TQVCalendar::ClearDinamicDays()
{
    m_holidays->clearDinamicDays();
    UpdateCalendar();
}

// The year handed on is that of the selected date. With refresh false, several days can be set
// before one redraw.
void TQVCalendar::SetFreeDays(int day, int month, bool refresh, const QString &name, bool free)
{
    m_holidays->setFreeDay(day, month, m_selected.year(), name, free);
    if (refresh)
        UpdateCalendar();
}

bool TQVCalendar::GetFreeDays(int day, int month, QString *name) const
{
    return m_holidays->freeDay(day, month, name);
}

// Only the pointer is kept, so an outside table has to live as long as the calendar uses it; null
// goes back to the calendar's own. Easter is marked again because the new table may not have it.
void TQVCalendar::setHolidayTable(HolidayTable *table)
{
    m_holidays = table ? table : &m_ownHolidays;
    CalcolaPasqua();
    UpdateCalendar();
}

int TQVCalendar::DaysThisMonth() const
{
    return DaysPerMonth(m_selected.year(), m_selected.month());
}

int TQVCalendar::GetYearDay() const
{
    return YearDay(m_selected.year(), m_selected.month(), m_selected.day());
}

int TQVCalendar::GetDayNum(int col, int row) const
{
    return dayAtCell(col, row, m_monthOffset, DaysThisMonth());
}

int TQVCalendar::GetYearDayNum(int col, int row) const
{
    const int day = GetDayNum(col, row);
    // The first of the month counts as one of the days, hence the -1: with 1 March 2023 as day 60
    // of the year, 10 March is 10 + 60 - 1 = 69. An empty cell gives 0.
    return day == 0 ? 0 : day + YearDay(m_selected.year(), m_selected.month(), 1) - 1;
}

QString TQVCalendar::GetCellText(int col, int row) const
{
    if (row == 0) {
        const QStringList &names = displayFormats().shortDayNames;
        const int number = dayNameNumberOfColumn(col, m_startOfWeek);
        // Names are numbered from 1 and the list from 0; a list that is too short gives an empty
        // heading.
        return number - 1 < names.size() ? names.at(number - 1) : QString();
    }
    const int day = GetDayNum(col, row);
    return day == 0 ? QString() : QString::number(day);
}

void TQVCalendar::CalcolaPasqua()
{
    // The namespace is needed: the bare name would find this method and not the free function.
    const EasterDate easter = vorteka::CalcolaPasqua(m_selected.year());
    m_holidays->markEaster(m_selected.year(), m_pasqua);
    // Without a valid result, the last valid month and day are kept.
    if (easter.valid()) {
        m_pasquaMese = easter.month;
        m_pasquaGiorno = easter.day;
    }
}

void TQVCalendar::UpdateCalendar()
{
    m_updating = true;
    m_monthOffset = vorteka::monthOffset(m_selected.year(), m_selected.month(), m_startOfWeek);
    // Position 0 is the first cell below the day names, hence the + 1 for the row. With an offset
    // of -1, day 1 is at position 2, column 2 of row 1, and day 15 at position 16, column 2 of row
    // 3.
    const int pos = m_selected.day() - m_monthOffset;
    m_col = pos % 7;
    m_row = pos / 7 + 1;
    const Moment moment = makeMoment(m_selected);
    // The labels are optional: a null one is skipped.
    if (LabelDay)
        LabelDay->setText(formatDateTime(FormatDay, moment, displayFormats()));
    if (LabelMonth)
        LabelMonth->setText(formatDateTime(FormatMonth, moment, displayFormats()).toUpper());
    if (LabelYear)
        LabelYear->setText(formatDateTime(FormatYear, moment, displayFormats()));
    if (LabelDate)
        LabelDate->setText(formatDateTime(FormatDate, moment, displayFormats()));
    if (LabelFreeDay)
        LabelFreeDay->setText(m_holidays->nameAt(m_selected.day(), m_selected.month()));
    m_daysInYear = AnnoBisestile(m_selected.year()) ? 366 : 365;
    m_updating = false;
    update();
}

QRect TQVCalendar::cellRect(int col, int row) const
{
    const int w = width(), h = height();
    // Both edges are computed from the full width, so the pixels left over by the division are
    // spread and the last column ends at the border. A width of 100 gives edges at 0, 14, 28, 42,
    // 57, 71, 85 and 100.
    const int x0 = col * w / 7, x1 = (col + 1) * w / 7;
    const int y0 = row * h / 7, y1 = (row + 1) * h / 7;
    return QRect(x0, y0, x1 - x0 - m_gridLine, y1 - y0 - m_gridLine);
}

// Outside the widget the result is false and col and row are left untouched.
bool TQVCalendar::cellAt(const QPoint &pos, int &col, int &row) const
{
    if (!rect().contains(pos) || width() <= 0 || height() <= 0)
        return false;
    col = qBound(0, pos.x() * 7 / width(), 6);
    row = qBound(0, pos.y() * 7 / height(), 6);
    return true;
}

void TQVCalendar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    // cellRect leaves a strip of m_gridLine pixels at the right and bottom of a cell, where this
    // fill shows through as the grid.
    p.fillRect(rect(), m_gridLine > 0 ? palette().mid() : palette().base());
    QFont normal = font();
    QFont bold = font();
    bold.setBold(true);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 7; ++col) {
            const QRect r = cellRect(col, row);
            const QString text = GetCellText(col, row);
            if (row == 0) {
                p.fillRect(r, palette().button());
                p.setFont(bold);
                p.setPen(ColorTitle);
                p.drawText(r, Qt::AlignCenter, text);
                continue;
            }
            const int day = GetDayNum(col, row);
            if (day == 0) {
                p.fillRect(r, ColorEmpty);
                continue;
            }
            QColor background = palette().base().color();
            if (m_holidays->isFixed(day, m_selected.month()) ||
                m_holidays->isMovable(day, m_selected.month()))
                background = ColorFreeDays;
            p.fillRect(r, background);
            const bool isBold = m_bold[static_cast<std::size_t>(day)];
            p.setFont(isBold ? bold : normal);
            p.setPen(isBold ? ColorBoldDays : ColorDays);
            p.drawText(r, Qt::AlignCenter, text);
            if (col == m_col && row == m_row) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(ColorSelected, 2));
                // The pen is 2 wide and reaches 1 pixel to either side of its path, so an inset of
                // 1.5 keeps the ring inside the cell.
                p.drawEllipse(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5));
            }
        }
    }
}

void TQVCalendar::selectCellAndClick(int col, int row)
{
    if (m_readOnly && !m_updating)
        return;
    if (row < 1)
        return; // the day-name row is fixed
    m_col = col;
    m_row = row;
    Click();
}

void TQVCalendar::Click()
{
    const int day = GetDayNum(m_col, m_row);
    if (day == 0) {
        // An empty cell: the selection goes back to the current day; no click.
        UpdateCalendar();
        return;
    }
    // Does nothing when the day is already selected, but clicked is still emitted below.
    SetDateElement(3, day);
    m_lastDay = m_selected.day();
    update();
    emit clicked();
}

void TQVCalendar::mousePressEvent(QMouseEvent *event)
{
    int col = 0, row = 0;
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), col, row)) {
        m_byKey = false;
        selectCellAndClick(col, row);
    }
    QWidget::mousePressEvent(event);
}

void TQVCalendar::mouseDoubleClickEvent(QMouseEvent *event)
{
    int col = 0, row = 0;
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), col, row) &&
        GetDayNum(col, row) != 0)
        emit doubleClicked();
}

// Up and down move by a row, which is seven days. The step ends at the edge of the grid and does
// not go on into another month; one onto an empty cell is undone by Click.
void TQVCalendar::keyPressEvent(QKeyEvent *event)
{
    int col = m_col, row = m_row;
    switch (event->key()) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    default:
        // Keys not used here go to the base class, so the parent widget can still get them.
        QWidget::keyPressEvent(event);
        return;
    }
    if (col < 0 || col > 6 || row < 1 || row > 6)
        return;
    m_byKey = true;
    selectCellAndClick(col, row);
}

} // namespace vorteka::gui
