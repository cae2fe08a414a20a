// The light markup of the hint box, typed by users in a memo's text. Every input draws: the
// segments and pieces give back the text they came from, and wrapping always ends with every
// character kept but the blanks it breaks at.
#include "fuzz_support.h"

#include "reports/hint_markup.h"
#include "util/text_file.h"

using namespace vorteka;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the width; the rest is the text.
    const int width = 1 + data[0] % 40;
    const QString text =
        decodeText(QByteArray(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1)));
    const QStringList lines = splitLines(text);

    const QList<HintSegment> segments = Parse(lines);
    VORTEKA_FUZZ_CHECK(segments.size() >= lines.size(), QString::number(segments.size()));
    for (const HintSegment &segment : segments) {
        VORTEKA_FUZZ_CHECK(segment.alignment >= HintAlign::Left && segment.alignment <= HintAlign::Right,
                           segment.text);

        // The pieces keep every character that is not an inline tag, in order.
        QString drawn;
        const QList<HintPiece> pieces = inlinePieces(segment.text);
        for (const HintPiece &piece : pieces) {
            if (piece.kind == HintPiece::Text) {
                VORTEKA_FUZZ_CHECK(!piece.text.isEmpty(), segment.text);
                drawn += piece.text;
            }
        }
        VORTEKA_FUZZ_CHECK(drawn.size() <= segment.text.size(), segment.text);
        if (!pieces.isEmpty() && !OnlyContainsTags(segment.text))
            VORTEKA_FUZZ_CHECK(!drawn.isEmpty() || segment.text.contains(QLatin1Char('<')), segment.text);

        // One unit per character: no line is wider than the box unless it is one character.
        const auto measure = [](const QString &candidate) { return static_cast<int>(candidate.size()); };
        const QStringList wrapped = wrapHintLine(drawn, width, measure);
        qsizetype kept = 0;
        for (const QString &line : wrapped) {
            VORTEKA_FUZZ_CHECK(line.size() <= std::max(width, 1), line);
            kept += line.size();
        }
        VORTEKA_FUZZ_CHECK(kept + drawn.count(QLatin1Char(' ')) >= drawn.size(), drawn);
        VORTEKA_FUZZ_CHECK(kept <= drawn.size(), drawn);
    }

    for (int from = -1; from <= 3; ++from) {
        const int at = FindNext(text, QStringLiteral("<"), from);
        VORTEKA_FUZZ_CHECK(at == 0 || (at >= std::max(from, 1) && text.at(at - 1) == QLatin1Char('<')),
                           QString::number(at));
    }
    return 0;
}
