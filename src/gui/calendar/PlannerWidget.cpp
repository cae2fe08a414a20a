/*
 * Draws a grid with one column per position and one row per time slot, places items on it and
 * turns mouse actions into signals. Slots count from midnight in steps of the display unit, and
 * the scroll bar's value is the number of rows hidden above the view, so drawing and hit testing
 * both start from topSlot(). Both also take item rectangles from itemRect(), which keeps clicks in
 * line with what is painted. Items are known by their index in m_items, so a removal renumbers
 * those after it. Changes to row height, header or widget size must go through
 * updateScrollRange().
 */
#include "gui/calendar/PlannerWidget.h"

#include "calendar/calendar_memos.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

namespace vorteka::gui {

namespace {
constexpr int TitleHeight = 22;
constexpr int HeaderHeight = 20;
constexpr int CaptionBar = 15;
// In pixels, like the sizes above. The delete cross starts 2 below the item's top, so its 11
// pixels stay within the caption bar.
constexpr int DeleteSize = 11;
} // namespace

PlannerWidget::PlannerWidget(QWidget *parent)
    : QWidget(parent)
    , m_scroll(new QScrollBar(Qt::Vertical, this))
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would give
    // neither hints nor mouseOverColumn().
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent() has to fill the whole widget itself,
    // which it does first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_first = m_last = QDate::currentDate();
    connect(m_scroll, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    updateScrollRange();
}

// A function in m_now replaces the system clock for both painting and scrollToCurrentTime().
QDateTime PlannerWidget::now() const
{
    if (m_now)
        return m_now();
    const QDateTime local = QDateTime::currentDateTime();
    return QDateTime(local.date(), local.time());
}

void PlannerWidget::setDisplay(const PlannerDisplay &display)
{
    m_display = display;
    // rowCount() and the current-time line divide by the unit, so it is corrected here whatever
    // the caller passes.
    if (m_display.unit < 1 || m_display.unit > 60)
        m_display.unit = 30;
    m_display.scale = qMax(20, m_display.scale);
    updateScrollRange();
    update();
}

void PlannerWidget::setPositions(int positions)
{
    // At least 1, because columnWidth() divides by it.
    m_positions = qBound(1, positions, 7);
    update();
}

// Column c stands for the date first + c when the current slot is tinted, and the current-time
// line shows only from first to last. The number of columns does not follow from the period:
// setPositions() sets it separately.
void PlannerWidget::setPeriod(const QDate &first, const QDate &last)
{
    m_first = first;
    m_last = last;
    update();
}

void PlannerWidget::setHeaderVisible(bool on)
{
    m_headerVisible = on;
    updateScrollRange();
    update();
}

// Column c uses entry c + 1 of both lists; entry 0 is not read. The inner lists hold alternative
// captions in the order they are to be tried.
void PlannerWidget::setHeaderCaptions(const QStringList &captions, const QList<QStringList> &shorter)
{
    m_headers = captions;
    m_shorterHeaders = shorter;
    update();
}

QString PlannerWidget::shownHeaderCaption(int column) const
{
    const int room = columnWidth() - 4;
    const QFontMetrics metrics(font());
    QString text = m_headers.value(column + 1);
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    // The first form that fits wins. If none does, the last one tried is returned and paintEvent()
    // cuts it with an ellipsis. A column without alternatives keeps its full caption.
    for (const QString &form : m_shorterHeaders.value(column + 1)) {
        text = form;
        if (metrics.horizontalAdvance(text) <= room)
            return text;
    }
    return text;
}

void PlannerWidget::setCaptionTitle(const QString &title)
{
    m_title = title;
    update();
}

void PlannerWidget::clearItems()
{
    m_items.clear();
    // Signalled only when a selection is really lost; the selected cell stays as it is.
    if (m_selected != -1) {
        m_selected = -1;
        emit itemActivated(false);
    }
    update();
}

void PlannerWidget::addItem(const PlannerItem &item)
{
    m_items.append(item);
    update();
}

void PlannerWidget::removeItem(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_items.removeAt(index);
    // The selection follows its item, not its number: with item 4 selected, removing item 2 makes
    // it 3. Removing the selected item itself clears the selection and tells the listeners.
    if (m_selected == index) {
        m_selected = -1;
        emit itemActivated(false);
    } else if (m_selected > index) {
        --m_selected;
    }
    update();
}

void PlannerWidget::selectItem(int index)
{
    // -1 means no selection, and an index out of range is treated the same way. The signal goes
    // out even when the selection does not change.
    if (index < -1 || index >= m_items.size())
        index = -1;
    m_selected = index;
    if (index >= 0)
        ensureItemVisible(index);
    emit itemActivated(index >= 0);
    update();
}

int PlannerWidget::rowHeight() const
{
    return qMax(10, m_display.scale / 2);
}

int PlannerWidget::firstRow() const
{
    return qMax(0, m_display.displayStart);
}

// Counts the slots from firstRow() up to displayEnd, which is exclusive. With a unit of 30 the day
// has 48 slots, so 16 to 40 gives 24 rows; an end beyond 48 is cut to it, and an end not after the
// start still gives one row. A unit that does not divide the day loses the remainder: 50 minutes
// gives 28 slots, ending at 23:20.
int PlannerWidget::rowCount() const
{
    const int slotsPerDay = 24 * 60 / m_display.unit;
    const int end = qMin(qMax(m_display.displayEnd, firstRow() + 1), slotsPerDay);
    return qMax(1, end - firstRow());
}

int PlannerWidget::topOffset() const
{
    // The grid starts at 22 pixels without the header and at 42 with it.
    return TitleHeight + (m_headerVisible ? HeaderHeight : 0);
}

int PlannerWidget::columnWidth() const
{
    // The division drops the remainder, so a few pixels may stay free on the right. In a narrow
    // widget the minimum of 20 lets the columns run past the edge instead of vanishing.
    const int area = width() - SidebarWidth - m_scroll->sizeHint().width();
    return qMax(20, area / m_positions);
}

int PlannerWidget::topSlot() const
{
    return firstRow() + m_scroll->value();
}

void PlannerWidget::scrollToSlot(int slot)
{
    // QScrollBar limits the value to its range, so a slot outside the displayed hours ends at the
    // nearest end.
    m_scroll->setValue(slot - firstRow());
}

void PlannerWidget::scrollToCurrentTime()
{
    scrollToSlot(slotOfTime(now().time(), m_display.unit));
}

void PlannerWidget::updateScrollRange()
{
    // Only whole rows count, and at least one. The same number becomes the page step, which
    // ensureItemVisible() reads back as the height of the view.
    const int visibleRows = qMax(1, (height() - topOffset()) / rowHeight());
    m_scroll->setRange(0, qMax(0, rowCount() - visibleRows));
    m_scroll->setPageStep(visibleRows);
    m_scroll->setGeometry(width() - m_scroll->sizeHint().width(), topOffset(), m_scroll->sizeHint().width(),
                          qMax(0, height() - topOffset()));
}

void PlannerWidget::resizeEvent(QResizeEvent *)
{
    updateScrollRange();
}

QRect PlannerWidget::slotRect(int column, int slot) const
{
    // Negative for a slot scrolled out above the view, whose rectangle then lies over the header
    // or higher; callers that paint or test clicks skip such slots.
    const int row = slot - topSlot();
    return QRect(SidebarWidth + column * columnWidth(), topOffset() + row * rowHeight(), columnWidth(),
                 rowHeight());
}

// column and slot are meaningful only when the result is true: below the last row they are written
// although the answer is false.
bool PlannerWidget::cellAt(const QPoint &pos, int &column, int &slot) const
{
    if (pos.x() < SidebarWidth || pos.y() < topOffset() ||
        pos.x() >= SidebarWidth + m_positions * columnWidth())
        return false;
    column = (pos.x() - SidebarWidth) / columnWidth();
    slot = topSlot() + (pos.y() - topOffset()) / rowHeight();
    return column >= 0 && column < m_positions && slot >= firstRow() && slot < firstRow() + rowCount();
}

int PlannerWidget::itemSlot(const PlannerItem &item) const
{
    // Only the time of day counts here; the column comes from the item's position, not from its
    // start date.
    return slotOfTime(item.start.time(), m_display.unit);
}

QRect PlannerWidget::itemRect(int index) const
{
    if (index < 0 || index >= m_items.size())
        return {};
    const PlannerItem &item = m_items.at(index);
    const int slot = itemSlot(item);
    // Items never overlap: those sharing a slot split its width.
    int share = 0, order = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        const PlannerItem &other = m_items.at(i);
        if (other.position == item.position && itemSlot(other) == slot) {
            if (i < index)
                ++order;
            ++share;
        }
    }
    const QRect cell = slotRect(item.position, slot);
    // Three items in a cell 100 wide get 33 each; the second starts 35 pixels from the cell's left
    // edge and is 27 wide. The order from left to right is that of m_items.
    const int w = cell.width() / qMax(1, share);
    return QRect(cell.x() + order * w + 2, cell.y() + 1, w - 6, cell.height() - 3);
}

QRect PlannerWidget::deleteButtonRect(int index) const
{
    const QRect r = itemRect(index);
    return QRect(r.right() - DeleteSize - 1, r.top() + 2, DeleteSize, DeleteSize);
}

int PlannerWidget::itemAt(const QPoint &pos) const
{
    // Backwards, because paintEvent() draws later items over earlier ones and the topmost should
    // get the click.
    for (int i = m_items.size() - 1; i >= 0; --i) {
        const int slot = itemSlot(m_items.at(i));
        // An item scrolled out above would have its rectangle under the title or header, and a
        // click there would otherwise hit it.
        if (slot < topSlot() || slot >= firstRow() + rowCount())
            continue;
        if (itemRect(i).contains(pos))
            return i;
    }
    return -1;
}

void PlannerWidget::selectCell(int column, int slot)
{
    m_selColumn = column;
    m_selSlot = slot;
    update();
    emit cellSelected(column, slot);
}

void PlannerWidget::ensureItemVisible(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    const int slot = itemSlot(m_items.at(index));
    const int visibleRows = m_scroll->pageStep();
    // An item already in view does not move the grid; otherwise its slot is brought to the top as
    // far as the scroll range allows.
    if (slot < topSlot() || slot >= topSlot() + visibleRows)
        scrollToSlot(slot);
}

void PlannerWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QFont base = font();
    QFont bold = base;
    bold.setBold(true);

    // Rows.
    const int rh = rowHeight();
    const int cw = columnWidth();
    const int slotsEnd = firstRow() + rowCount();
    // The clock is read once, so the tinted slot, the sidebar mark and the line all show the same
    // moment.
    const QDateTime current = now();
    const int currentSlot = slotOfTime(current.time(), m_display.unit);
    p.save();
    // Keeps rows, items and their shadows out of the title, the header and the scroll bar.
    p.setClipRect(QRect(0, topOffset(), width() - m_scroll->width(), height() - topOffset()));
    for (int slot = topSlot(); slot < slotsEnd; ++slot) {
        const int y = topOffset() + (slot - topSlot()) * rh;
        if (y > height())
            break;
        // activeEnd is exclusive: with a unit of 30, 16 to 36 marks 08:00 to 18:00.
        const bool active = slot >= m_display.activeStart && slot < m_display.activeEnd;
        for (int c = 0; c < m_positions; ++c) {
            const QRect cell(SidebarWidth + c * cw, y, cw, rh);
            p.fillRect(cell, active ? m_display.colorActive : m_display.colorNonActive);
            if (m_display.showCurrentItem && slot == currentSlot && m_first.addDays(c) == current.date()) {
                QColor tint = m_display.colorCurrentItem;
                tint.setAlpha(70); // a tint: the slot's own colour still shows through
                p.fillRect(cell.adjusted(1, 1, 0, 0), tint);
            }
            if (c == m_selColumn && slot == m_selSlot)
                p.fillRect(cell.adjusted(1, 1, 0, 0), palette().highlight().color().lighter(170));
            p.setPen(m_display.hourLineColor);
            p.drawLine(cell.topRight(), cell.bottomRight());
        }
        const QTime time = slotTime(slot, m_display.unit);
        const bool onHour = time.minute() == 0;
        // Full hours get a solid line and other slots a dotted one; Qt draws a pen of width 0 one
        // pixel wide.
        p.setPen(QPen(m_display.hourLineColor, onHour ? 1 : 0, onHour ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(SidebarWidth, y, SidebarWidth + m_positions * cw, y);
        // Sidebar.
        const QRect side(0, y, SidebarWidth - 1, rh);
        p.fillRect(side, (m_display.showCurrent && slot == currentSlot) ? m_display.colorCurrent
                                                                        : palette().button().color());
        p.setPen(palette().buttonText().color());
        p.setFont(onHour ? bold : base);
        // Rows lower than 18 pixels have no room for every label, so only the full hours keep
        // theirs.
        if (onHour || rh >= 18)
            p.drawText(side.adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignTop,
                       time.toString(QStringLiteral("HH:mm")));
        p.setPen(palette().mid().color());
        p.drawLine(side.bottomLeft(), side.bottomRight());
    }
    // Current-time line.
    if (m_display.showCurrent && current.date() >= m_first && current.date() <= m_last) {
        const int minutes = current.time().hour() * 60 + current.time().minute();
        const int y = topOffset() + (minutes - topSlot() * m_display.unit) * rh / m_display.unit;
        p.setPen(QPen(m_display.colorCurrent.darker(130), 2));
        p.drawLine(0, y, SidebarWidth + m_positions * cw, y);
    }
    // Items.
    for (int i = 0; i < m_items.size(); ++i) {
        const PlannerItem &item = m_items.at(i);
        const int slot = itemSlot(item);
        if (slot < topSlot() || slot >= slotsEnd)
            continue;
        const QRect r = itemRect(i);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60)); // shadow
        p.drawRoundedRect(r.translated(3, 3), item.shape == 1 ? 6 : 1, item.shape == 1 ? 6 : 1);
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0, item.colorFrom);
        gradient.setColorAt(1, item.colorTo);
        p.setBrush(gradient);
        p.setPen(QPen(i == m_selected ? palette().highlight().color() : QColor(Qt::darkGray),
                      i == m_selected ? 2 : 1));
        p.drawRoundedRect(r, item.shape == 1 ? 6 : 1, item.shape == 1 ? 6 : 1);
        QRect textRect = r.adjusted(3, 1, -3, -1);
        p.setPen(item.textColor);
        // With a caption bar the text starts below it, and the bar holds the delete cross. Without
        // one the text itself is narrowed on the right to leave room for the cross.
        if (item.showCaption) {
            const QRect bar(r.left() + 1, r.top() + 1, r.width() - 1, CaptionBar);
            p.fillRect(bar, item.colorTo.darker(115));
            p.setFont(bold);
            p.drawText(
                bar.adjusted(3, 0, -DeleteSize - 4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                p.fontMetrics().elidedText(item.caption, Qt::ElideRight, bar.width() - DeleteSize - 8));
            textRect.setTop(bar.bottom() + 1);
        } else {
            textRect.setRight(textRect.right() - DeleteSize - 2);
        }
        p.setFont(base);
        if (textRect.height() < 2 * p.fontMetrics().lineSpacing()) {
            // Room for one line only: the text on one line, cut with an ellipsis.
            QString line = item.text;
            line.replace(QLatin1Char('\n'), QLatin1Char(' '));
            p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(line, Qt::ElideRight, textRect.width()));
        } else {
            p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item.text);
        }
        if (item.deleteButton) {
            const QRect del = deleteButtonRect(i);
            p.setPen(QPen(QColor(0x80, 0, 0), 1.5));
            p.drawLine(del.topLeft() + QPoint(2, 2), del.bottomRight() - QPoint(2, 2));
            p.drawLine(del.topRight() + QPoint(-2, 2), del.bottomLeft() + QPoint(2, -2));
        }
    }
    // Lifts the clip, which would otherwise hide the title and header painted next.
    p.restore();
    // Caption title and header.
    const QRect titleRect(0, 0, width(), TitleHeight);
    p.fillRect(titleRect, palette().dark());
    p.setPen(palette().brightText().color());
    p.setFont(bold);
    p.drawText(titleRect, Qt::AlignCenter, m_title);
    if (m_headerVisible) {
        p.setFont(base);
        for (int c = 0; c < m_positions; ++c) {
            const QRect h(SidebarWidth + c * cw, TitleHeight, cw, HeaderHeight);
            p.fillRect(h, palette().button());
            p.setPen(palette().mid().color());
            p.drawRect(h.adjusted(0, 0, -1, -1));
            p.setPen(palette().buttonText().color());
            const QString text = shownHeaderCaption(c);
            p.drawText(h, Qt::AlignCenter, p.fontMetrics().elidedText(text, Qt::ElideRight, cw - 4));
        }
        p.fillRect(QRect(0, TitleHeight, SidebarWidth, HeaderHeight), palette().button());
    }
}

void PlannerWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int index = itemAt(pos);
    if (index >= 0) {
        // The cross is tested before the item as a whole, and only for the left button; a right
        // click on it opens the item's menu signal like anywhere else on the item. The index is
        // not used after itemDeleteRequested(), since a receiver may have changed the list.
        if (event->button() == Qt::LeftButton && m_items.at(index).deleteButton &&
            deleteButtonRect(index).contains(pos)) {
            selectItem(index);
            emit itemDeleteRequested(index);
            return;
        }
        if (m_selected != index)
            selectItem(index);
        if (event->button() == Qt::RightButton)
            emit itemRightClicked(index, event->globalPosition().toPoint());
        return;
    }
    int column = 0, slot = 0;
    if (cellAt(pos, column, slot)) {
        // The item selection is dropped before the cell is selected, so listeners hear
        // itemActivated(false) before cellSelected().
        if (m_selected != -1) {
            m_selected = -1;
            emit itemActivated(false);
        }
        selectCell(column, slot);
    }
}

void PlannerWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const int index = itemAt(pos);
    if (index >= 0) {
        // A second click on the cross does not count as a double click on the item.
        if (!deleteButtonRect(index).contains(pos))
            emit itemDoubleClicked(index);
        return;
    }
    int column = 0, slot = 0;
    if (cellAt(pos, column, slot)) {
        // The press that Qt delivers first has normally selected this cell already, so
        // cellSelected() is not sent twice. It is still needed if the grid moved in between.
        if (column != m_selColumn || slot != m_selSlot)
            selectCell(column, slot);
        emit slotDoubleClicked(column, slot);
    }
}

void PlannerWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int index = itemAt(pos);
    if (index >= 0) {
        setToolTip(m_items.at(index).hint); // an item tells its kind
        return;
    }
    int column = 0, slot = 0;
    // Sent for every move over a cell, not only when the column changes.
    if (cellAt(pos, column, slot))
        emit mouseOverColumn(column);
}

void PlannerWidget::wheelEvent(QWheelEvent *event)
{
    // Turning the wheel up gives a positive delta and must lower the value. A usual notch of 120
    // moves three rows.
    m_scroll->setValue(m_scroll->value() - event->angleDelta().y() / 40);
}

} // namespace vorteka::gui
