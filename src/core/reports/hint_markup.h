#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vorteka {

// The light markup of the hint box: block tags CENTER, /CENTER, RIGHT, /RIGHT, BR split the
// lines into aligned segments; inline tags B, I, U, STRIKE (and their closing forms) change the
// font while drawing. Tags are compared without regard to case; any other tag is plain text.

namespace HintAlign {
inline constexpr int Left = 0;
inline constexpr int Center = 1;
inline constexpr int Right = 2;
} // namespace HintAlign

struct HintSegment
{
    QString text;
    int alignment = HintAlign::Left;
    bool operator==(const HintSegment &other) const = default;
};

// FindNext: 1-based position of the first `pattern` at or after `from` (1-based), 0 if none.
int FindNext(const QString &text, const QString &pattern, int from);

// ParseLine / Parse: the segments of one line, and of every line in order.
QList<HintSegment> ParseLine(const QString &line);
QList<HintSegment> Parse(const QStringList &lines);

// One piece of a segment as drawn: plain text, or an inline tag to apply.
struct HintPiece
{
    enum Kind { Text, Bold, Italic, Underline, StrikeOut };
    Kind kind = Text;
    bool on = true; // for the tags: switch on (opening) or off (closing)
    QString text;   // for Text
};
// The segment split at its inline tags. Unknown tags stay in the text, brackets included; a "<"
// with no later ">" makes the rest plain text.
QList<HintPiece> inlinePieces(const QString &text);

// OnlyContainsTags: the text is only tags, back to back from its first character, and at least
// one of them is an inline tag.
bool OnlyContainsTags(const QString &text);

// The word wrapping of the hint box: `measure` gives the width of a candidate text. Breaks at the
// last blank (dropped) or, without one, just before the character that no longer fits; a line
// always takes at least one character.
QStringList wrapHintLine(const QString &text, int availableWidth,
                         const std::function<int(const QString &)> &measure);

} // namespace vorteka
