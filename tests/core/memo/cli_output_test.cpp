/*
 * Calls the functions that build the command-line tool's output directly, without starting a
 * process. The same Memo goes through the JSON, the one-line text and the table, to show which of
 * them follow the translation and which keep the Italian wording. Texts with control characters
 * then go through the terminal functions, as a string, as streamed bytes and as table cells, and
 * each must come out in the same visible form.
 */
#include "cli/cli_output.h"

#include "marking_translator.h"
#include "memo_test_helpers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace vorteka;

// Scripts compare the JSON's text, so it stays Italian; a person at the terminal reads the
// interface's language.
TEST(CliOutput, TheJsonTextStaysItalianWhileTheTerminalFollowsTheLanguage)
{
    // A translated text comes back with EN in front, so the checks can tell it from the plain
    // Italian without a real translation.
    const vorteka::test::MarkingTranslator translator{"CliOutput"};

    const Moment now = test::at(2026, 3, 5, 8, 0);
    const MemoRecord memo = test::memoAt(MemoKind::Singolo, test::at(2026, 3, 5, 10, 30));
    const LocaleFormats &formats = test::italian();

    const auto jsonText = [&](const MemoRecord *next) {
        return QJsonDocument::fromJson(cli::nextJson(next, now, formats))
            .object()
            .value(QStringLiteral("text"))
            .toString();
    };
    EXPECT_EQ(jsonText(nullptr), QStringLiteral("Nessun MEMO DISPONIBILE"));
    EXPECT_EQ(jsonText(&memo), QStringLiteral("Prossimo Memo : Oggi alle 10:30"));
    EXPECT_EQ(cli::nextMemoLine(nullptr, now, formats), QStringLiteral("EN Nessun MEMO DISPONIBILE"));
    // EN appears twice because the phrase for the day and time is translated by itself and then
    // placed into the translated sentence.
    EXPECT_EQ(cli::nextMemoLine(&memo, now, formats),
              QStringLiteral("EN Prossimo Memo : EN Oggi alle 10:30"));
    EXPECT_TRUE(cli::memoTable({&memo}, QLatin1Char('|')).startsWith(QStringLiteral("EN Attivo")));
}

// A terminal obeys control characters: texts of the file reach it as visible escapes, and
// everything else (tabs, letters of any script, the marker's rendering) as it is.
TEST(CliOutput, ControlCharactersReachTheTerminalAsVisibleEscapes)
{
    // The first literal is in two pieces because a hex escape takes in all the hex digits that
    // follow: written together, \x1bb would be one character.
    const struct
    {
        const char *what;
        // In the eight-byte case seven ASCII letters come before U+009B, which is C2 9B in UTF-8,
        // so its two bytes fall on either side of the eight-byte boundary.
        QString text;
        QString shown;
    } cases[] = {
        {"ESC alone",
         QStringLiteral("a\x1b"
                        "b"),
         QStringLiteral("a\\x1bb")},
        {"BEL", QStringLiteral("a\x07"), QStringLiteral("a\\x07")},
        {"title change", QStringLiteral("\x1b]0;preso\x07"), QStringLiteral("\\x1b]0;preso\\x07")},
        {"clipboard write (OSC 52)", QStringLiteral("\x1b]52;c;cHJlc28=\x1b\\"),
         QStringLiteral("\\x1b]52;c;cHJlc28=\\x1b\\")},
        {"screen clear (CSI)", QStringLiteral("\x1b[2J\x1b[H"), QStringLiteral("\\x1b[2J\\x1b[H")},
        {"C1 CSI", QStringLiteral("x\u009b2Jy"), QStringLiteral("x\\u009b2Jy")},
        {"C1 OSC and ST", QStringLiteral("\u009d0;t\u009c"), QStringLiteral("\\u009d0;t\\u009c")},
        {"DEL", QStringLiteral("a\x7f"), QStringLiteral("a\\x7f")},
        {"after a long plain text", QStringLiteral("Riunione del lunedì mattina\x1b[2J"),
         QStringLiteral("Riunione del lunedì mattina\\x1b[2J")},
        {"C1 across eight bytes", QStringLiteral("1234567\u009b"), QStringLiteral("1234567\\u009b")},
        {"NUL and a lone CR", QString(QChar(0)) + QStringLiteral("x\ry"), QStringLiteral("\\x00x\\x0dy")},
        {"tab and letters", QStringLiteral("caffè\t日本 Ωμέγα"), QStringLiteral("caffè\t日本 Ωμέγα")},
        {"the marker's rendering", QStringLiteral("riga° seconda"), QStringLiteral("riga° seconda")},
        {"a backslash stays", QStringLiteral("C:\\suoni\\x1b.wav"), QStringLiteral("C:\\suoni\\x1b.wav")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cli::terminalText(c.text), c.shown);
        // None of these texts has a line feed, so keeping line breaks makes no difference here.
        EXPECT_EQ(cli::terminalText(c.text, true), c.shown);
        // The streamed form gives the same bytes, its line ends kept.
        EXPECT_EQ(cli::terminalLines(c.text.toUtf8() + "\r\n" + c.text.toUtf8() + "\n"),
                  c.shown.toUtf8() + "\r\n" + c.shown.toUtf8() + "\n");
    }
    // Line breaks are kept only where the text is made of lines.
    EXPECT_EQ(cli::terminalText(QStringLiteral("a\nb\r\nc")), QStringLiteral("a\\x0ab\\x0d\\x0ac"));
    // The last CR has no LF after it, so it is escaped even when line breaks are kept.
    EXPECT_EQ(cli::terminalText(QStringLiteral("a\nb\r\nc\r"), true), QStringLiteral("a\nb\r\nc\\x0d"));
}

// Every cell of the table that comes from the file is made safe, and the columns are measured on
// what is shown.
TEST(CliOutput, TableShowsTheFilesTextsSafely)
{
    MemoRecord memo = test::memoAt(MemoKind::Singolo, test::at(2026, 3, 5, 10, 30));
    memo.field(MemoField::Messaggio) = QStringLiteral("prima\x1b]0;preso\x07°°dopo");
    memo.field(MemoField::Categoria) = QStringLiteral("\u009b2J");
    memo.field(MemoField::Suono) = QStringLiteral("\x1b[2J");
    memo.field(MemoField::Programma) = QStringLiteral("\x7f");
    memo.field(MemoField::Proprietario) = QStringLiteral("\x1b[H");
    memo.caption = QStringLiteral("05/03/2026\x07");
    // The second argument is the line marker, here the degree sign. Each one is shown as a space,
    // so the two before dopo give two spaces.
    const QString table = cli::memoTable({&memo}, QChar(0xb0));
    const QStringList lines = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const auto rawControl = [](QChar c) {
        return c != u'\n' && (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f));
    };
    EXPECT_TRUE(std::none_of(table.cbegin(), table.cend(), rawControl)) << table.toStdString();
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("prima\\x1b]0;preso\\x07  dopo")));
    for (const char *shown : {"\\u009b2J", "\\x1b[2J", "\\x7f", "\\x1b[H", "05/03/2026\\x07"})
        EXPECT_TRUE(lines.at(1).contains(QLatin1String(shown))) << shown;
    // A BEL is one character in the file but four as \x07, so padding a cell to the left by its
    // raw length would shift the message away from its heading.
    EXPECT_EQ(lines.at(1).indexOf(QStringLiteral("prima")), lines.at(0).indexOf(QStringLiteral("Messaggio")));
}
