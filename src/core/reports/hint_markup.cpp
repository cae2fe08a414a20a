/*
 * Turns hint text with light markup into aligned segments, pieces with font switches, and lines
 * cut to a width. Parse feeds lines to ParseLine, which handles the block tags and leaves inline
 * tags inside the segment texts; inlinePieces then splits such a text at the inline tags. Both
 * find tags through nextTag, but go on differently after an unknown one. No state is kept between
 * calls, and widths come from the caller's measure function.
 */
#include "reports/hint_markup.h"

namespace vorteka {

namespace {

// The next tag at or after `from` (0-based): its "<" position and its name; false when there is
// no "<" with a later ">".
bool nextTag(const QString &text, qsizetype from, qsizetype &open, qsizetype &close)
{
    open = text.indexOf(QLatin1Char('<'), from);
    if (open < 0)
        return false;
    close = text.indexOf(QLatin1Char('>'), open + 1);
    return close >= 0;
}

bool is(const QString &tag, const char *name)
{
    return tag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QString trimLeft(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

// An inline tag's piece; false for any other tag.
bool inlineTag(const QString &tag, HintPiece &piece)
{
    // Names stand without the slash, so one table serves both forms: /b gives Bold with on set to
    // false. For an unknown name the piece is left as it came.
    static const std::array<std::pair<const char *, HintPiece::Kind>, 4> names{
        {{"B", HintPiece::Bold},
         {"I", HintPiece::Italic},
         {"U", HintPiece::Underline},
         {"STRIKE", HintPiece::StrikeOut}}};
    const bool closing = tag.startsWith(QLatin1Char('/'));
    const QString name = closing ? tag.mid(1) : tag;
    for (const auto &[n, kind] : names) {
        if (is(name, n)) {
            piece.kind = kind;
            piece.on = !closing;
            return true;
        }
    }
    return false;
}

} // namespace

int FindNext(const QString &text, const QString &pattern, int from)
{
    // Qt counts from 0 and reads a negative start as an offset from the end, so from is raised to
    // 1 first. In abcab, looking for ab from 2 searches from index 1, finds index 3 and returns 4.
    if (from < 1)
        from = 1;
    const qsizetype at = text.indexOf(pattern, from - 1);
    return at < 0 ? 0 : static_cast<int>(at + 1);
}

QList<HintSegment> ParseLine(const QString &line)
{
    QList<HintSegment> out;
    int current = HintAlign::Left;
    // Alignment that a closing tag gives to the text before it; Left as long as no opening tag
    // came.
    int opening = HintAlign::Left;
    QString rest = line;
    qsizetype search = 0;
    for (;;) {
        if (rest.isEmpty()) {
            // An empty line still yields one segment; likewise a line ending in BR yields a last
            // empty one.
            out.append({QString(), current});
            return out;
        }
        qsizetype open = 0;
        qsizetype close = 0;
        if (!nextTag(rest, search, open, close)) {
            out.append({rest, current});
            return out;
        }
        const QString tag = rest.mid(open + 1, close - open - 1);
        const QString before = rest.left(open);
        const QString after = trimLeft(rest.mid(close + 1));
        if (is(tag, "CENTER") || is(tag, "RIGHT")) {
            if (!before.isEmpty())
                out.append({before, current});
            current = opening = is(tag, "CENTER") ? HintAlign::Center : HintAlign::Right;
            rest = after;
            search = 0;
        } else if (is(tag, "BR")) {
            // Added even when empty, so two BR tags in a row give a blank segment. The alignment
            // carries on: text after a BR inside CENTER stays centred.
            out.append({before, current});
            rest = after;
            search = 0;
        } else if (is(tag, "/CENTER") || is(tag, "/RIGHT")) {
            out.append({before, opening});
            current = HintAlign::Left;
            rest = after;
            search = 0;
            // Without this the loop would add an empty segment after a closing tag that ends the
            // line.
            if (rest.isEmpty())
                return out;
        } else {
            // Step past the opening bracket alone, not the whole unknown tag: a block tag that
            // starts inside it is then still found, and the skipped text stays in rest.
            search = open + 1;
        }
    }
}

QList<HintSegment> Parse(const QStringList &lines)
{
    QList<HintSegment> out;
    for (const QString &line : lines)
        out += ParseLine(line);
    return out;
}

QList<HintPiece> inlinePieces(const QString &text)
{
    QList<HintPiece> out;
    QString pending;
    qsizetype pos = 0;
    for (;;) {
        qsizetype open = 0;
        qsizetype close = 0;
        if (!nextTag(text, pos, open, close)) {
            pending += text.mid(pos);
            break;
        }
        HintPiece tag;
        if (inlineTag(text.mid(open + 1, close - open - 1), tag)) {
            pending += text.mid(pos, open - pos);
            if (!pending.isEmpty())
                out.append({HintPiece::Text, true, pending});
            pending.clear();
            out.append(tag);
        } else {
            pending += text.mid(pos, close + 1 - pos); // unknown tag: drawn as it stands
        }
        pos = close + 1;
    }
    if (!pending.isEmpty())
        out.append({HintPiece::Text, true, pending});
    return out;
}

bool OnlyContainsTags(const QString &text)
{
    if (text.isEmpty())
        return false;
    bool anyInline = false;
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (text.at(pos) != QLatin1Char('<'))
            return false;
        const qsizetype close = text.indexOf(QLatin1Char('>'), pos + 1);
        if (close < 0)
            return false;
        HintPiece piece;
        if (inlineTag(text.mid(pos + 1, close - pos - 1), piece))
            anyInline = true;
        pos = close + 1;
    }
    return anyInline;
}

QStringList wrapHintLine(const QString &text, int availableWidth,
                         const std::function<int(const QString &)> &measure)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype lastBlank = -1;
        qsizetype end = start;
        bool broke = false;
        while (end < text.size()) {
            // Noted before measuring, so a blank that itself overflows is still the break: with
            // one unit per character and width 2, "ab cd" gives "ab" and "cd".
            if (text.at(end) == QLatin1Char(' '))
                lastBlank = end;
            if (measure(text.mid(start, end - start + 1)) > availableWidth) {
                if (lastBlank >= start) {
                    lines << text.mid(start, lastBlank - start);
                    start = lastBlank + 1;
                } else {
                    // Even if the first character is too wide, start moves on; otherwise the outer
                    // loop would not end.
                    const qsizetype cut = end > start ? end : start + 1; // at least one character
                    lines << text.mid(start, cut - start);
                    start = cut;
                }
                broke = true;
                break;
            }
            ++end;
        }
        if (!broke) {
            lines << text.mid(start);
            break;
        }
    }
    return lines;
}

} // namespace vorteka
