#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QScrollBar;

namespace vorteka::gui {

// What the planner shows and how: the display settings the options dialog edits and the settings
// file keeps. Slots count from midnight in units of `unit` minutes.
struct PlannerDisplay
{
    int scale = 50; // "Scala Visualizzazione (%)": 50 gives rows of 25 pixels
    int unit = 30;  // minutes per slot, 1..60
    int displayStart = 0;
    int displayEnd = 48;
    int activeStart = 16;
    int activeEnd = 40;
    QColor colorNonActive = QColor(0xDE, 0xDE, 0xDE);
    QColor colorActive = QColor(0xFF, 0xFF, 0xC1); // pale yellow
    QColor hourLineColor = QColor(0x80, 0x80, 0x80);
    QColor colorCurrent = QColor(0xFF, 0xFF, 0x00);
    QColor colorCurrentItem = QColor(0x00, 0xFF, 0x00);
    int displayOffset = 0;
    int displayText = 0;
    bool scaleToFit = false;
    bool showCurrent = true;
    bool showCurrentItem = true;
    bool captionText = false; // default item caption type: text (true) or none

    bool operator==(const PlannerDisplay &) const = default;
};

// One item: a Memo occurrence in a column, one slot long.
struct PlannerItem
{
    int listIndex = -1;         // the Memo's position in the list
    const void *memo = nullptr; // and the Memo itself, to notice a list changed since the fill
    int position = 0;           // column, 0-based
    QDateTime start;            // wall-clock
    QDateTime end;
    QString text;
    QString caption;
    QString hint;
    int kind = 0;
    int shape = 0; // 1: expired Memo
    QColor colorFrom = Qt::white;
    QColor colorTo = Qt::white;
    QColor textColor = Qt::black;
    bool showCaption = false;
    bool deleteButton = true;
};

// A day or week planner: a time sidebar, one column per day, one row per slot; Memo drawn as items
// in the slot of their time. Emits what the page acts on: double clicks on slots and items,
// item selection, right clicks and the item's delete button.
class PlannerWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SidebarWidth = 45;

    explicit PlannerWidget(QWidget *parent = nullptr);

    const PlannerDisplay &display() const { return m_display; }
    void setDisplay(const PlannerDisplay &display);

    int positions() const { return m_positions; }
    void setPositions(int positions);
    QDate periodStart() const { return m_first; }
    void setPeriod(const QDate &first, const QDate &last);
    QDate periodEnd() const { return m_last; }
    bool headerVisible() const { return m_headerVisible; }
    void setHeaderVisible(bool on);
    QStringList headerCaptions() const { return m_headers; }
    // `shorter`: for each caption, shorter forms in the order they are tried when the caption is
    // wider than its column.
    void setHeaderCaptions(const QStringList &captions, const QList<QStringList> &shorter = {});
    // The caption column `column` (0 = first day) shows at the present width.
    QString shownHeaderCaption(int column) const;
    QString captionTitle() const { return m_title; }
    void setCaptionTitle(const QString &title);

    const QList<PlannerItem> &items() const { return m_items; }
    void clearItems();
    void addItem(const PlannerItem &item);
    void removeItem(int index);
    int selectedItem() const { return m_selected; }
    void selectItem(int index);

    // Where "now" comes from (tests fix it); the local wall clock by default.
    void setNowProvider(std::function<QDateTime()> now) { m_now = std::move(now); }
    QDateTime now() const;

    // Slot geometry. Rows show slots displayStart .. displayEnd - 1.
    int rowHeight() const;
    int firstRow() const;
    int rowCount() const;
    int topOffset() const; // height of the caption title and header rows
    int columnWidth() const;
    // The top row becomes the slot of `slot` (as far as the scroll range allows).
    void scrollToSlot(int slot);
    void scrollToCurrentTime();
    int topSlot() const;
    // The cell under a point of the widget; false outside the slots.
    bool cellAt(const QPoint &pos, int &column, int &slot) const;
    QRect slotRect(int column, int slot) const;
    QRect itemRect(int index) const;
    QRect deleteButtonRect(int index) const;
    int itemAt(const QPoint &pos) const;
    // The selected cell (column, slot), or -1.
    int selectedColumn() const { return m_selColumn; }
    int selectedSlot() const { return m_selSlot; }
    void selectCell(int column, int slot);
    // Makes the item's slot visible.
    void ensureItemVisible(int index);

    QSize sizeHint() const override { return {520, 420}; }

signals:
    void slotDoubleClicked(int column, int slot); // Planner1PlannerDblClick
    void itemDoubleClicked(int index);            // Planner1ItemDblClick
    void itemActivated(bool selected);            // Planner1ItemActivate
    void itemRightClicked(int index, const QPoint &globalPos);
    void itemDeleteRequested(int index);     // Planner1ItemDelete
    void cellSelected(int column, int slot); // Planner1PlannerSelectCell
    void mouseOverColumn(int column);        // Planner1PlannerMouseMove

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void updateScrollRange();
    int itemSlot(const PlannerItem &item) const;

    PlannerDisplay m_display;
    int m_positions = 1;
    QDate m_first;
    QDate m_last;
    bool m_headerVisible = false;
    QStringList m_headers;
    QList<QStringList> m_shorterHeaders;
    QString m_title;
    QList<PlannerItem> m_items;
    int m_selected = -1;
    int m_selColumn = -1;
    int m_selSlot = -1;
    QScrollBar *m_scroll;
    std::function<QDateTime()> m_now;
};

} // namespace vorteka::gui
