/*
 * Compares the HTML that the writer routines produce byte for byte, including line ends,
 * indentation and the order of nested tags. The table cases pass a writer call to fragment(),
 * which runs it on a new file and returns the bytes. The remaining tests cover the document frame
 * from ApriHTML to ChiudiHTML, failures to create or finish a file, calls without a file, and the
 * colour and escaping helpers.
 */
#include "reports/html_writer.h"

#include "TestEnv.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <functional>

using namespace vorteka;
using vorteka::test::freshDir;
using vorteka::test::readFile;

namespace {

const LocaleFormats &italian()
{
    static const LocaleFormats f = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return f;
}

// Day, month, hour and minute are single digits, so the expected 05/03/2026 and 09:07 also prove
// the leading zeros.
const Moment kNow = makeMoment(QDate(2026, 3, 5), QTime(9, 7));

// Bytes a writer call leaves in a file, with the head written by ApriHTML cut off.
QByteArray fragment(const std::function<void(HtmlFile *)> &write)
{
    // The HtmlFile is opened directly and not through ApriHTML, so the result holds what the
    // callback wrote and no document head. It is closed before being read, so that the output is
    // complete by then.
    const QString path = freshDir() + QStringLiteral("/f.htm");
    HtmlFile file(path);
    EXPECT_TRUE(file.open());
    write(&file);
    EXPECT_TRUE(file.close());
    return readFile(path);
}

struct FragmentCase
{
    const char *name;
    std::function<void(HtmlFile *)> write;
    QByteArray expected;
};

// Gives gtest the case name to print, since a std::function has no readable form of its own.
void PrintTo(const FragmentCase &c, std::ostream *os)
{
    *os << c.name;
}

class WriterFragments : public ::testing::TestWithParam<FragmentCase>
{
};

TEST_P(WriterFragments, WritesExactBytes)
{
    EXPECT_EQ(fragment(GetParam().write), GetParam().expected);
}

// Colours are written as plain hex in the order given, padded to six digits: 0xC0C0C0 becomes
// #C0C0C0 and 0xab becomes #0000AB. For a table, -1 means no colour and leaves the attribute out,
// whereas 0 is black and is written.
INSTANTIATE_TEST_SUITE_P(
    Routines, WriterFragments,
    ::testing::Values(
        FragmentCase{"TableWithColours", [](HtmlFile *f) { InizioTabella(f, 100, 8, 1, 2, 3, 0, 0xC0C0C0); },
                     "<TABLE width=\"100%\" height=\"8%\" border=\"1\" cellspacing=\"2\" cellpadding=\"3\" "
                     "BGCOLOR=\"#000000\" BORDERCOLOR=\"#C0C0C0\">\r\n"},
        FragmentCase{
            "TableWithoutColours", [](HtmlFile *f) { InizioTabella(f, 50, 10, 0, 0, 0, -1, -1); },
            "<TABLE width=\"50%\" height=\"10%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\r\n"},
        FragmentCase{"SimpleTags",
                     [](HtmlFile *f) {
                         InizioRiga(f);
                         FineRiga(f);
                         FineTabella(f);
                         LineaHTML(f);
                     },
                     "<TR>\r\n</TR>\r\n</TABLE>\r\n<HR>\r\n"},
        FragmentCase{"CellFull",
                     [](HtmlFile *f) {
                         // The text colour comes before the background in the arguments. Face,
                         // size, bold and italic open in that order and close in reverse around
                         // the aligned text.
                         CellaHTML(f, QStringLiteral("x"), QStringLiteral("Arial"), 2, 0xab, 0xccccff, true,
                                   true, QStringLiteral("left"));
                     },
                     "   <TD BGCOLOR=\"#CCCCFF\">\r\n"
                     "   <font face=\"Arial\"><font size=\"2\"><b><i>\r\n"
                     "      <div align=left><font color=\"#0000AB\">x</font></div></i></b></font></font>\r\n"
                     "   </TD>\r\n"},
        FragmentCase{"CellBareEmptyText",
                     [](HtmlFile *f) {
                         // With no face, size 0 and no style, the line for the font tags stays in
                         // the output but is empty. Empty text is replaced by &nbsp, so the cell
                         // still has content.
                         CellaHTML(f, QString(), QString(), 0, 0, 0xFFFFFF, false, false,
                                   QStringLiteral("right"));
                     },
                     "   <TD BGCOLOR=\"#FFFFFF\">\r\n"
                     "\r\n"
                     "      <div align=right><font color=\"#000000\">&nbsp</font></div>\r\n"
                     "   </TD>\r\n"},
        FragmentCase{
            "TextWithFaceAndBreak",
            [](HtmlFile *f) {
                // Unlike in a cell, the colour tag stands outside the size tag and the alignment
                // div. The true after the text asks for the closing <BR>.
                TestoHTML(f, QStringLiteral("T"), true, QStringLiteral("Arial"), 3, 0x0000CC, true, false,
                          QStringLiteral("center"));
            },
            "<font face=\"Arial\"><font color=\"#0000CC\"><font size=\"3\"><b><div align=center>T</div>"
            "</b></font></font></font><BR>\r\n"},
        FragmentCase{"TextPlainNoAlignment",
                     [](HtmlFile *f) {
                         // An empty alignment drops the div altogether, and size 0 with an empty
                         // face drops their font tags, but the colour is still written.
                         TestoHTML(f, QStringLiteral("T"), false, QString(), 0, 0x123456, false, true,
                                   QString());
                     },
                     "<font color=\"#123456\"><i>T</i></font>\r\n"},
        FragmentCase{
            "Banner",
            [](HtmlFile *f) {
                // The banner is a table with one row of three cells: title, middle text, then date
                // and time. An empty middle text keeps its cell, so the date stays in the third
                // one.
                IntestazioneHTML(f, QStringLiteral("VortEKA"), QStringLiteral("Arial"), 0xFF0000, QString(),
                                 0, true, true, kNow, italian());
            },
            "<TABLE width=\"100%\" height=\"10%\" border=\"0\" cellspacing=\"0\" cellpadding=\"2\" "
            "BGCOLOR=\"#FFFFFF\" BORDERCOLOR=\"#000000\">\r\n"
            "<TR>\r\n"
            "   <TD BGCOLOR=\"#FFFFFF\">\r\n"
            "   <font face=\"Arial\"><font size=\"6\"><b>\r\n"
            "      <div align=left><font color=\"#FF0000\">VortEKA</font></div></b></font></font>\r\n"
            "   </TD>\r\n"
            "   <TD BGCOLOR=\"#FFFFFF\">\r\n"
            "   <font face=\"Arial\"><font size=\"3\"><b>\r\n"
            "      <div align=center><font color=\"#000000\">&nbsp</font></div></b></font></font>\r\n"
            "   </TD>\r\n"
            "   <TD BGCOLOR=\"#FFFFFF\">\r\n"
            "   <font face=\"Arial\"><font size=\"2\">\r\n"
            "      <div align=right><font color=\"#000000\">05/03/2026 - 09:07</font></div></font></font>\r\n"
            "   </TD>\r\n"
            "</TR>\r\n"
            "</TABLE>\r\n"},
        FragmentCase{"FooterWithEverything",
                     [](HtmlFile *f) {
                         PiedeHTML(f, QStringLiteral("Cap"), QStringLiteral("Arial"), true, true, true, true,
                                   kNow, italian());
                     },
                     "<HR>\r\n"
                     "<font face=\"Arial\"><font color=\"#000000\"><font size=\"-3\"><i><div align=right>"
                     "&copyCap - 05/03/2026 - 09:07</div></i></font></font></font>\r\n"},
        FragmentCase{"FooterPlain",
                     [](HtmlFile *f) {
                         PiedeHTML(f, QStringLiteral("Cap"), QStringLiteral("Arial"), false, false, false,
                                   false, kNow, italian());
                     },
                     "<font face=\"Arial\"><font color=\"#000000\"><font size=\"-3\"><i><div align=right>"
                     "Cap</div></i></font></font></font>\r\n"}),
    [](const ::testing::TestParamInfo<FragmentCase> &p) { return std::string(p.param.name); });

// The old file is 5000 bytes long, far more than the new document, so leftovers would show if it
// were not cut to zero length. The à of the title must come out as the two bytes C3 A0, in line
// with the charset declared in the head.
TEST(HtmlWriter, OpenAndCloseWriteTheDocumentFrameInUtf8)
{
    const QString path = freshDir() + QStringLiteral("/r.htm");
    test::writeFile(path, QByteArray(5000, 'z')); // an existing file is replaced, not appended to
    ScriptedPrompter prompter;
    auto file = ApriHTML(path, QStringLiteral("Città"), &prompter);
    // ASSERT stops the test here, since the lines below need a file. The empty request list
    // afterwards shows that success asks the user nothing.
    ASSERT_TRUE(file);
    EXPECT_TRUE(ChiudiHTML(file.get()));
    EXPECT_TRUE(prompter.requests().isEmpty());
    EXPECT_EQ(readFile(path),
              QByteArray("<HTML>\r\n<HEAD>\r\n<TITLE>Citt\xC3\xA0</TITLE>\r\n"
                         "<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                         "</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\" text=\"#000000\">\r\n"
                         "</BODY>\r\n</HTML>\r\n"));
}

// The parent folders do not exist and ApriHTML does not create them. It returns an empty result
// after exactly one error message that contains the full path, so a caller has to test the result
// before using it.
TEST(HtmlWriter, FileThatCannotBeCreatedIsReportedAndGivesNoFile)
{
    const QString path = freshDir() + QStringLiteral("/missing/folder/r.htm");
    ScriptedPrompter prompter;
    EXPECT_FALSE(ApriHTML(path, QStringLiteral("t"), &prompter));
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests().at(0).text,
              QStringLiteral("\nErrore nella creazione del file :\n\n") + path);
    EXPECT_EQ(prompter.requests().at(0).caption, QStringLiteral("Errore HTML"));
    EXPECT_EQ(prompter.requests().at(0).icon, PromptIcon::Error);
}

TEST(HtmlWriter, RoutinesIgnoreAMissingFile)
{
    // A caller may pass on a null result of ApriHTML: these calls must return without crashing,
    // and closing reports false.
    InizioTabella(nullptr, 1, 1, 1, 1, 1, 1, 1);
    CellaHTML(nullptr, QStringLiteral("x"), QString(), 0, 0, 0, false, false, QString());
    TestoHTML(nullptr, QStringLiteral("x"), true, QString(), 0, 0, false, false, QString());
    PiedeHTML(nullptr, QStringLiteral("x"), QString(), true, true, true, true, kNow, italian());
    EXPECT_FALSE(ChiudiHTML(nullptr));
}

TEST(HtmlWriter, ColourHelpers)
{
    // Six digits are a minimum, not a limit: 0x1234567 keeps all seven, and -1 appears as its
    // 32-bit pattern. swapRedBlue exchanges the outer bytes and leaves the middle one, so 99 66 33
    // becomes 33 66 99. In htmlEscape the ampersands of the new entities must not be escaped a
    // second time.
    EXPECT_EQ(hexColour(0xab), QStringLiteral("0000AB"));
    EXPECT_EQ(hexColour(0x1234567), QStringLiteral("1234567"));
    EXPECT_EQ(hexColour(-1), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(swapRedBlue(0x00996633), 0x00336699);
    EXPECT_EQ(htmlEscape(QStringLiteral("<script>\"a&b\"")),
              QStringLiteral("&lt;script&gt;&quot;a&amp;b&quot;"));
}

} // namespace

namespace {

// On Linux /dev/full can be opened, but writing to it fails as on a full disk. The results of
// writeLine are not looked at here, so an error met on the way has to be remembered until
// ChiudiHTML returns false.
TEST(HtmlWriter, FullDiskMakesTheCloseFail)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    HtmlFile file(QStringLiteral("/dev/full"));
    ASSERT_TRUE(file.open());
    for (int i = 0; i < 2000; ++i)
        file.writeLine(QStringLiteral("<TR>"));
    EXPECT_FALSE(ChiudiHTML(&file));
}

} // namespace
