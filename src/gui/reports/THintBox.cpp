/*
 * Paints a box with word-wrapped text, either plain or with light markup. The setters store a
 * value, parse the lines again where markup needs it, and schedule a repaint. Each paint first
 * empties the record of drawn lines, then takes the plain or the markup path; both ask paintBox
 * for the text area and place rows on a grid of one font height. The markup path reads the
 * segments parsed earlier, so parsing has to happen before the repaint.
 */
#include "gui/reports/THintBox.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

namespace vorteka::gui {

namespace {

// Text pieces leave the font alone, so callers can pass a piece of any kind.
void applyPiece(QFont &font, const HintPiece &piece)
{
    switch (piece.kind) {
    case HintPiece::Bold:
        font.setBold(piece.on);
        break;
    case HintPiece::Italic:
        font.setItalic(piece.on);
        break;
    case HintPiece::Underline:
        font.setUnderline(piece.on);
        break;
    case HintPiece::StrikeOut:
        font.setStrikeOut(piece.on);
        break;
    case HintPiece::Text:
        break;
    }
}

} // namespace

THintBox::THintBox(QWidget *parent)
    : QWidget(parent)
    , m_color(QPalette().color(QPalette::ToolTipBase))
{
    resize(200, 200);
}

void THintBox::SetColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void THintBox::SetShadowColor(const QColor &color)
{
    if (color == m_shadowColor)
        return;
    m_shadowColor = color;
    update();
}

void THintBox::SetHintBox(bool on)
{
    if (on == m_drawBox)
        return;
    m_drawBox = on;
    update();
}

void THintBox::SetLines(const QStringList &lines)
{
    m_lines = lines;
    // While markup is off the segments are left stale; SetHTMLFormatting parses the current lines
    // when it is switched on.
    if (m_html)
        m_segments = Parse(m_lines);
    update();
}

void THintBox::SetShadowSize(int size)
{
    if (size < 0 || size == m_shadowSize)
        return;
    // The widget grows by the same amount as the shadow: 200 wide with shadow 4 holds a box of
    // 196, and shadow 10 makes it 206 wide, still with a box of 196.
    const int grow = size - m_shadowSize;
    m_shadowSize = size;
    resize(width() + grow, height() + grow);
    update();
}

void THintBox::SetHTMLFormatting(bool on)
{
    if (on == m_html)
        return;
    m_html = on;
    if (on)
        m_segments = Parse(m_lines);
    update();
}

void THintBox::Update()
{
    if (m_html)
        m_segments = Parse(m_lines);
    update();
}

QSize THintBox::TextExtentEx(const QFont &font, const QString &text)
{
    QFont f = font;
    int w = 0;
    // Starting from the plain font height gives text made of tags alone a row height, with width
    // 0.
    int h = QFontMetrics(f).height();
    for (const HintPiece &piece : inlinePieces(text)) {
        if (piece.kind == HintPiece::Text) {
            const QFontMetrics fm(f);
            w += fm.horizontalAdvance(piece.text);
            h = std::max(h, fm.height());
        } else {
            applyPiece(f, piece);
        }
    }
    return {w, h};
}

// Takes y as the top of the row and adds the ascent, because drawText expects the baseline. The
// painter keeps the font set by the last tag, so a style opened here carries on into the next line
// drawn.
void THintBox::TextOutEx(QPainter &painter, int x, int y, const QString &text)
{
    QFont f = painter.font();
    // Recorded before the loop, since x advances with each text piece and tags may change the bold
    // state.
    DrawnLine drawn{text, x, y, f.bold()};
    for (const HintPiece &piece : inlinePieces(text)) {
        if (piece.kind == HintPiece::Text) {
            const QFontMetrics fm(f);
            painter.drawText(x, y + fm.ascent(), piece.text);
            x += fm.horizontalAdvance(piece.text);
        } else {
            applyPiece(f, piece);
            painter.setFont(f);
        }
    }
    m_drawn << drawn;
}

QRect THintBox::paintBox(QPainter &painter)
{
    if (!m_drawBox)
        return rect();
    // The shadow goes first because the box then covers all of it but the right and bottom strips.
    painter.fillRect(rect().translated(m_shadowSize, m_shadowSize), m_shadowColor);
    const QRect box(0, 0, width() - m_shadowSize, height() - m_shadowSize);
    painter.fillRect(box, m_color);
    painter.setPen(Qt::black);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    // The offset of 4 is the left and top text margin: a 200 by 200 widget with shadow 4 returns
    // an area from (4, 4), 192 wide.
    return box.adjusted(4, 4, 0, 0);
}

void THintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_drawn.clear();
    if (m_html)
        DrawBoxEx(painter);
    else
        DrawBox(painter);
}

void THintBox::DrawBox(QPainter &painter)
{
    const QRect area = paintBox(painter);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(painter.font());
    const int h = fm.height();
    const int available = area.width() - m_shadowSize;
    const auto measure = [&fm](const QString &s) { return fm.horizontalAdvance(s); };
    int n = 0;
    for (const QString &line : m_lines) {
        for (const QString &piece : wrapHintLine(line, available, measure)) {
            // The first row that would reach the bottom edge ends the paint. With rows of 16 in an
            // area from 4 to 195, row 10 ends at 180 and is drawn, row 11 would end at 196 and is
            // not.
            if ((n + 1) * h + area.top() >= area.bottom())
                return;
            painter.drawText(area.left(), area.top() + n * h + fm.ascent(), piece);
            m_drawn << DrawnLine{piece, area.left(), area.top() + n * h, false};
            ++n;
        }
        if (line.isEmpty())
            ++n;
    }
}

void THintBox::DrawBoxEx(QPainter &painter)
{
    const QRect area = paintBox(painter);
    painter.setPen(palette().color(QPalette::WindowText));
    // Styles are cleared so that each paint starts plain and the tags alone decide them.
    QFont base = font();
    base.setBold(false);
    base.setItalic(false);
    base.setUnderline(false);
    base.setStrikeOut(false);
    painter.setFont(base);
    const int h = QFontMetrics(base).height();
    const int available = area.width() - m_shadowSize;

    const auto xFor = [&](int alignment, int lineWidth) {
        if (alignment == HintAlign::Center)
            return area.left() + (area.width() - lineWidth) / 2 - 4;
        if (alignment == HintAlign::Right)
            return area.right() - lineWidth - 4;
        return area.left();
    };
    const auto fits = [&](int n) { return (n + 1) * h + area.top() < area.bottom(); };

    int n = 0;
    for (const HintSegment &segment : m_segments) {
        if (segment.text.isEmpty()) {
            ++n;
            continue;
        }
        // A segment of tags alone changes the font for what follows without using up a row.
        if (OnlyContainsTags(segment.text)) {
            QFont f = painter.font();
            for (const HintPiece &piece : inlinePieces(segment.text))
                applyPiece(f, piece);
            painter.setFont(f);
            continue;
        }
        const int w = TextExtentEx(painter.font(), segment.text).width();
        if (w <= available) {
            if (fits(n))
                TextOutEx(painter, xFor(segment.alignment, w), area.top() + n * h, segment.text);
        } else {
            const QFontMetrics fm(painter.font());
            const auto measure = [&fm](const QString &s) { return fm.horizontalAdvance(s); };
            const QStringList parts = wrapHintLine(segment.text, available, measure);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (!fits(n))
                    return; // a wrapped line that does not fit ends the paint
                // Measured with the painter's current font, which already carries tags opened in
                // earlier parts, so alignment matches what is drawn.
                const int lw = TextExtentEx(painter.font(), parts.at(i)).width();
                TextOutEx(painter, xFor(segment.alignment, lw), area.top() + n * h, parts.at(i));
                // The last part leaves its row to the increment after the branch, otherwise a
                // blank row would follow.
                if (i + 1 < parts.size())
                    ++n;
            }
        }
        ++n;
    }
}

} // namespace vorteka::gui
