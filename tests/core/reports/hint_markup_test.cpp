/*
 * Checks how hint text with simple markup is taken apart and wrapped. ParseLine and Parse cut
 * lines into segments with an alignment, inlinePieces splits text into plain runs and style
 * switches, and wrapHintLine breaks text to a width measured by a callback. A table drives the
 * ParseLine cases; the other functions have tests of their own.
 */
#include "reports/hint_markup.h"

#include <gtest/gtest.h>

using namespace vorteka;

namespace {

using Segs = QList<HintSegment>;
constexpr int L = HintAlign::Left;
constexpr int C = HintAlign::Center;
constexpr int R = HintAlign::Right;

struct ParseCase
{
    const char *name;
    QString line;
    Segs expected;
};

// gtest finds this overload through the namespace of ParseCase and prints the case name on
// failure. Without it the parameter would appear as raw bytes.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

class HintParseLine : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(HintParseLine, GivesAlignedSegments)
{
    EXPECT_EQ(ParseLine(GetParam().line), GetParam().expected);
}

// Tags match in either case. Blanks right after a tag are dropped while those before it stay, so
// "a <RIGHT>   b" gives "a " and "b". A break keeps the alignment, which is why "c" is still
// right-aligned. The names become part of the test names, so gtest needs them unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Markup, HintParseLine,
    ::testing::Values(
        ParseCase{"Plain", QStringLiteral("ciao"), {{QStringLiteral("ciao"), L}}},
        ParseCase{"Empty", QString(), {{QString(), L}}},
        ParseCase{"CenteredWordLeavesNothingAfter",
                  QStringLiteral("<center>parola</CENTER>"),
                  {{QStringLiteral("parola"), C}}},
        ParseCase{"TwoBreaksGiveAnEmptySegment",
                  QStringLiteral("uno<BR><br>due"),
                  {{QStringLiteral("uno"), L}, {QString(), L}, {QStringLiteral("due"), L}}},
        ParseCase{"TextBeforeRightAndBlanksAfterTagsDropped",
                  QStringLiteral("a <RIGHT>   b<BR>  c</RIGHT>  d"),
                  {{QStringLiteral("a "), L},
                   {QStringLiteral("b"), R},
                   {QStringLiteral("c"), R},
                   {QStringLiteral("d"), L}}},
        ParseCase{"InlineAndUnknownTagsStayInTheText",
                  QStringLiteral("<b>x</b> <foo>y"),
                  {{QStringLiteral("<b>x</b> <foo>y"), L}}},
        ParseCase{"UnclosedBracketIsText", QStringLiteral("a < b <BR"), {{QStringLiteral("a < b <BR"), L}}},
        ParseCase{"GreaterBeforeTagIsText",
                  QStringLiteral("a > b<BR>c"),
                  {{QStringLiteral("a > b"), L}, {QStringLiteral("c"), L}}}),
    [](const ::testing::TestParamInfo<ParseCase> &p) { return std::string(p.param.name); });

TEST(HintMarkup, AlignmentStartsLeftOnEveryLine)
{
    EXPECT_EQ(Parse({QStringLiteral("<CENTER>a"), QStringLiteral("b")}),
              (Segs{{QStringLiteral("a"), C}, {QStringLiteral("b"), L}}));
}

TEST(HintMarkup, InlinePiecesAndTagOnlyLines)
{
    const QList<HintPiece> pieces = inlinePieces(QStringLiteral("a<B>b</b><x>c<STRIKE"));
    ASSERT_EQ(pieces.size(), 5);
    EXPECT_EQ(pieces.at(0).text, QStringLiteral("a"));
    EXPECT_EQ(pieces.at(1).kind, HintPiece::Bold);
    EXPECT_TRUE(pieces.at(1).on);
    EXPECT_EQ(pieces.at(2).text, QStringLiteral("b"));
    EXPECT_EQ(pieces.at(3).kind, HintPiece::Bold);
    EXPECT_FALSE(pieces.at(3).on);
    EXPECT_EQ(pieces.at(4).text, QStringLiteral("<x>c<STRIKE"));
    // An unknown tag and an unclosed bracket are plain text.
    const QList<HintPiece> tail = inlinePieces(QStringLiteral("<x>c<STRIKE"));
    ASSERT_EQ(tail.size(), 1);
    EXPECT_EQ(tail.at(0).text, QStringLiteral("<x>c<STRIKE"));

    // Unknown tags are accepted beside a known one, as in <foo></i>, but <foo> alone does not
    // count. A leading blank, trailing text or an empty string also gives false.
    EXPECT_TRUE(OnlyContainsTags(QStringLiteral("<B>")));
    EXPECT_TRUE(OnlyContainsTags(QStringLiteral("<foo></i>")));
    EXPECT_FALSE(OnlyContainsTags(QStringLiteral("<foo>")));
    EXPECT_FALSE(OnlyContainsTags(QStringLiteral(" <B>")));
    EXPECT_FALSE(OnlyContainsTags(QStringLiteral("<B>x")));
    EXPECT_FALSE(OnlyContainsTags(QString()));
}

TEST(HintMarkup, FindNextIsOneBased)
{
    // The search includes the start position and 0 means not found: in a<b<c the brackets stand at
    // 2 and 4, so a search from 5 finds nothing.
    EXPECT_EQ(FindNext(QStringLiteral("a<b<c"), QStringLiteral("<"), 1), 2);
    EXPECT_EQ(FindNext(QStringLiteral("a<b<c"), QStringLiteral("<"), 3), 4);
    EXPECT_EQ(FindNext(QStringLiteral("a<b<c"), QStringLiteral("<"), 5), 0);
}

TEST(HintMarkup, WrapsAtBlanksOrWhereAWordOverflows)
{
    const auto chars = [](const QString &s) { return static_cast<int>(s.size()); };
    // "uno due" measures exactly 7 and still fits; the blank at the break is dropped. A word
    // longer than the width is cut: at width 4, "cdefghij" becomes "cdef" and "ghij".
    EXPECT_EQ(wrapHintLine(QStringLiteral("uno due tre"), 7, chars),
              (QStringList{QStringLiteral("uno due"), QStringLiteral("tre")}));
    EXPECT_EQ(wrapHintLine(QStringLiteral("abcdefghij"), 4, chars),
              (QStringList{QStringLiteral("abcd"), QStringLiteral("efgh"), QStringLiteral("ij")}));
    EXPECT_EQ(wrapHintLine(QStringLiteral("ab cdefghij"), 4, chars),
              (QStringList{QStringLiteral("ab"), QStringLiteral("cdef"), QStringLiteral("ghij")}));
    // A width too small for one character still makes progress.
    EXPECT_EQ(wrapHintLine(QStringLiteral("ab"), 0, chars),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
