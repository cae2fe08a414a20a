#pragma once

#include "calendar/holiday_table.h"

#include <QColor>
#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;

namespace vorteka {
class Prompter;
}

namespace vorteka::gui {

// The month calendar: a 7 x 7 grid (day names, then six weeks) showing one month, holidays on a
// coloured background, days with Memo in bold, the selected day ringed. Keeps the holiday table
// that it loads from and saves to "Festivi.fst".
class TQVCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit TQVCalendar(QWidget *parent = nullptr);

    // Where "today" comes from (tests fix it); the system date by default.
    void setTodayProvider(std::function<QDate()> today);
    QDate today() const;
    // Error boxes of the holiday file go here; none are shown without one.
    void setPrompter(Prompter *prompter) { m_prompter = prompter; }

    QDate selectedDate() const { return m_selected; }
    void SetTQVCalendarDate(const QDate &date);
    int Day() const { return m_selected.day(); }
    int Month() const { return m_selected.month(); }
    int Year() const { return m_selected.year(); }
    void setDay(int v) { SetDateElement(3, v); }
    void setMonth(int v) { SetDateElement(2, v); }
    void setYear(int v) { SetDateElement(1, v); }
    // 1 year, 2 month, 3 day.
    int GetDateElement(int which) const;
    void SetDateElement(int which, int value);

    void PrevMonth() { ChangeMonth(-1); }
    void NextMonth() { ChangeMonth(+1); }
    void ChangeMonth(int step);
    void NextYear();
    void PrevYear();

    int StartOfWeek() const { return m_startOfWeek; }
    void SetStartOfWeek(int value);
    bool UseCurrentDate() const { return m_useCurrentDate; }
    void SetUseCurrentDate(bool value);
    bool Pasqua() const { return m_pasqua; }
    void SetPasqua(bool value);
    int PasquaMese() const { return m_pasquaMese; }
    int PasquaGiorno() const { return m_pasquaGiorno; }
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }
    QString Version() const { return QStringLiteral("1.0.5"); }

    // Colours.
    QColor ColorTitle, ColorFreeDays, ColorBoldDays, ColorDays, ColorSelected, ColorEmpty;
    void setColours(const QColor &title, const QColor &freeDays, const QColor &boldDays, const QColor &days,
                    const QColor &selected, const QColor &empty);
    int gridLineWidth() const { return m_gridLine; }
    void setGridLineWidth(int width);

    // Labels filled by UpdateCalendar, with their formats (letters of formatDateTime).
    QPointer<QLabel> LabelDay, LabelMonth, LabelYear, LabelDate, LabelFreeDay;
    QString FormatDay = QStringLiteral("DD"), FormatMonth = QStringLiteral("MMMM"),
            FormatYear = QStringLiteral("YYYY"), FormatDate;

    void ClearBoldDays(bool refresh = true);
    void SetBoldDays(int day, bool bold, bool refresh);
    bool GetBoldDays(int day) const;

    void ClearFreeDays();
    void ClearDinamicDays();
    void SetFreeDays(int day, int month, bool refresh, const QString &name, bool free);
    bool GetFreeDays(int day, int month, QString *name = nullptr) const;
    // The holidays drawn: the widget's own table unless given one to show (the user's, which
    // the controller owns); the table must outlive the widget.
    void setHolidayTable(HolidayTable *table);
    HolidayTable &holidays() { return *m_holidays; }
    const HolidayTable &holidays() const { return *m_holidays; }

    int DaysThisMonth() const;
    int GetYearDay() const;
    int GetDayNum(int col, int row) const;
    int GetYearDayNum(int col, int row) const;
    QString GetCellText(int col, int row) const;
    int monthOffset() const { return m_monthOffset; }
    int currentColumn() const { return m_col; }
    int currentRow() const { return m_row; }
    // The rectangle of a cell, and the cell under a point (false outside the grid).
    QRect cellRect(int col, int row) const;
    bool cellAt(const QPoint &pos, int &col, int &row) const;

    void UpdateCalendar();
    void CalcolaPasqua();

    // Whether the last day chosen came from the arrow keys (the owner then leaves the focus here).
    bool lastClickByKey() const { return m_byKey; }

    QSize sizeHint() const override { return {280, 200}; }
    QSize minimumSizeHint() const override { return {140, 100}; }

signals:
    void changed();       // OnChange
    void clicked();       // OnClick: a day was chosen with the mouse or the keys
    void doubleClicked(); // OnDblClick on a day

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Change() { emit changed(); }
    void selectCellAndClick(int col, int row);
    void Click();

    QDate m_selected;
    std::function<QDate()> m_today;
    Prompter *m_prompter = nullptr;
    HolidayTable m_ownHolidays;
    HolidayTable *m_holidays = &m_ownHolidays;
    std::array<bool, 32> m_bold{};
    int m_monthOffset = 0;
    int m_startOfWeek = 1;
    bool m_updating = false;
    bool m_useCurrentDate = true;
    bool m_pasqua = false;
    bool m_readOnly = false;
    int m_lastDay = 0;
    int m_pasquaMese = 0;
    int m_pasquaGiorno = 0;
    int m_daysInYear = 365;
    int m_col = 0;
    int m_row = 1;
    int m_gridLine = 1;
    bool m_byKey = false;
};

} // namespace vorteka::gui
