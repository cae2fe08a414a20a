#pragma once

#include "reports/hint_markup.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace vorteka::gui {

// A tooltip-like box: a filled rectangle with a black frame and a flat drop shadow, the text
// word-wrapped inside, with the light markup of hint_markup.h when HTMLFormatting is on.
class THintBox : public QWidget
{
    Q_OBJECT
public:
    explicit THintBox(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void SetColor(const QColor &color);
    QColor shadowColor() const { return m_shadowColor; }
    void SetShadowColor(const QColor &color);
    const QStringList &lines() const { return m_lines; }
    void SetLines(const QStringList &lines);
    int shadowSize() const { return m_shadowSize; }
    // Ignored when negative or unchanged; the box keeps its size and the shadow moves.
    void SetShadowSize(int size);
    bool htmlFormatting() const { return m_html; }
    void SetHTMLFormatting(bool on);
    bool drawHintBox() const { return m_drawBox; }
    void SetHintBox(bool on);

    // Re-parses and repaints.
    void Update();
    const QList<HintSegment> &segments() const { return m_segments; }

    // One drawn line of the last paint: its text (tags included) and where it was drawn.
    struct DrawnLine
    {
        QString text;
        int x = 0;
        int y = 0;
        bool bold = false;
    };
    const QList<DrawnLine> &drawnLines() const { return m_drawn; }

    // Width and height of a text as TextOutEx draws it with `font` (style restored afterwards).
    static QSize TextExtentEx(const QFont &font, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void DrawBox(QPainter &painter);
    void DrawBoxEx(QPainter &painter);
    QRect paintBox(QPainter &painter);
    void TextOutEx(QPainter &painter, int x, int y, const QString &text);

    QColor m_color;
    QColor m_shadowColor = Qt::gray;
    QStringList m_lines;
    int m_shadowSize = 4;
    bool m_html = true;
    bool m_drawBox = true;
    QList<HintSegment> m_segments;
    QList<DrawnLine> m_drawn;
};

} // namespace vorteka::gui
