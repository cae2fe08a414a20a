#include "util/text_file.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <cstring>

using namespace vorteka;

TEST(TextFile, DecodesUtf8OrFallsBackToWindows1252)
{
    const struct
    {
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"perch\xC3\xA9 \xE2\x82\xAC", QStringLiteral("perché €")},
        {"\xEF\xBB\xBF"
         "abc",
         QStringLiteral("abc")},
        {"plain ascii", QStringLiteral("plain ascii")},
        // Not valid UTF-8: Windows-1252, including its 0x80-0x9F letters.
        {"perch\xE9 citt\xE0", QStringLiteral("perché città")},
        {"\x80 \x93x\x94 \x85 \x9F", QStringLiteral("€ “x” … Ÿ")},
        {"\x81\x8D\x8F\x90\x9D", QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
        {"\xC0\xAF", QStringLiteral("À¯")},           // overlong form of "/"
        {"\xED\xA0\x80", QStringLiteral("í\u00A0€")}, // an encoded surrogate
        {"ok\xC3", QStringLiteral("okÃ")},            // truncated sequence at the end
        // Line by line: one Windows line leaves the UTF-8 lines around it as they are.
        {"citt\xC3\xA0\r\nperch\xE9\n\xE2\x82\xAC 5\rcaff\xE8",
         QStringLiteral("città\r\nperché\n€ 5\rcaffè")},
        {"\xEF\xBB\xBF\xE0\r\n\xC3\xA0", QStringLiteral("à\r\nà")},
        // Only the file's leading byte-order mark is dropped, in a mixed file as in a UTF-8 one.
        {"\xEF\xBB\xBF"
         "a\r\xEF\xBB\xBF\n\xE9",
         QString::fromUtf16(u"a\r\uFEFF\n\u00E9")},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         QChar(0xFEFF) + QStringLiteral("a")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(decodeText(c.bytes), c.expected);
    }
}

TEST(TextFile, SplitsLinesAtCrLfLfAndLoneCr)
{
    const struct
    {
        QString text;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        // A CR alone ends its line and does not swallow the next character.
        {"a\rbc\r", {"a", "bc"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"x\r\r\ny", {"x", "", "y"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.text).replace('\r', "<CR>").replace('\n', "<LF>").toStdString());
        EXPECT_EQ(splitLines(c.text), c.expected);
    }
    const QString longLine(200000, QLatin1Char('x'));
    EXPECT_EQ(splitLines(longLine + "\r\nnext"), QStringList({longLine, "next"}));
}

TEST(TextFile, WritesUtf8WithCrLfAndReadsItBack)
{
    const QString path = test::freshDir() + "/lines.txt";
    const QStringList lines{"primo", "", "perché €", "ultimo"};
    QString error;
    ASSERT_TRUE(writeTextFile(path, lines, &error)) << error.toStdString();
    EXPECT_EQ(test::readFile(path), QByteArray("primo\r\n\r\nperch\xC3\xA9 \xE2\x82\xAC\r\nultimo\r\n"));
    QStringList back;
    ASSERT_TRUE(readTextLines(path, &back, &error));
    EXPECT_EQ(back, lines);
}

TEST(TextFile, ReadsAWindowsFile)
{
    const QString path = test::writeFile(test::freshDir() + "/win.lst", "Caff\xE8\r\nTelefonata\r\nultima");
    QStringList lines;
    ASSERT_TRUE(readTextLines(path, &lines));
    EXPECT_EQ(lines, QStringList({"Caffè", "Telefonata", "ultima"}));
}

TEST(TextFile, ReadErrorsCarryTheSystemText)
{
    const QString dir = test::freshDir();
    QString text = "untouched";
    QString error;
    EXPECT_FALSE(readTextFile(dir + "/missing.txt", &text, &error));
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(text, QStringLiteral("untouched"));
    // Not a file at all: said so, in the user's words.
    EXPECT_FALSE(readTextFile(dir, &text, &error));
    EXPECT_EQ(error, specialFileText(dir));
    EXPECT_TRUE(error.contains(dir) && error.contains(QStringLiteral("cartella"))) << error.toStdString();
}

// A file far larger than any this program writes (here a sparse 2 GB one) is refused before it is
// read into memory, with a reason.
TEST(TextFile, AGiantFileIsRefusedUnread)
{
    const QString path = vorteka::test::freshDir(QStringLiteral("giant")) + QStringLiteral("/Memo.dat");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(2) << 30));
    file.close();
    QString text;
    QString error;
    EXPECT_FALSE(readTextFile(path, &text, &error));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("troppo grande"))) << error.toStdString();
    QStringList lines;
    EXPECT_FALSE(readTextLines(path, &lines));
}
