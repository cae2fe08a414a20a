/*
 * Most of these tests parse one sample text into an IniFile and check how it reads, rewrites and
 * removes entries. Lookups ignore case and fall back to the caller's default, while writing
 * changes only the lines concerned and keeps comments, order and odd spellings. The last test goes
 * through real files, where the encoding on reading can differ from the one on saving.
 */
#include "util/ini_file.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace vorteka;

namespace {

// Each line sets up one rule: a key before any section, spaces around a name and value, numbers
// that are odd or too big, a second "=" in a value, an empty value and a repeated key in another
// case. The rewrite test compares this text byte for byte, so a changed line has to be changed
// there too.
const char kSample[] = "; settings of the program\r\n"
                       "Orphan=1\r\n"
                       "[Options]\r\n"
                       "Name =  Mario Rossi  \r\n"
                       "Count=12abc\r\n"
                       "Hex=0x1F\r\n"
                       "Colour=0xFFFFFFFF\r\n"
                       "Neg=-5\r\n"
                       "Word=abc\r\n"
                       "Big=99999999999\r\n"
                       "Flag=2\r\n"
                       "Off=0\r\n"
                       "FlagWord=true\r\n"
                       "Ratio=0,5\r\n"
                       "Ratio2=0.25\r\n"
                       "Eq=a=b\r\n"
                       "Empty=\r\n"
                       "name=second spelling loses\r\n"
                       "\r\n"
                       "[Other]\r\n"
                       "; keep me\r\n"
                       "X=1\r\n";

IniFile sample()
{
    IniFile ini;
    ini.parse(QString::fromUtf8(kSample));
    return ini;
}

} // namespace

TEST(IniFile, ReadsStringsCaseInsensitivelyAndTrimmed)
{
    const IniFile ini = sample();
    EXPECT_EQ(ini.readString("options", "NAME", "d"), QStringLiteral("Mario Rossi"));
    // Only the first "=" separates the key from the value.
    EXPECT_EQ(ini.readString("Options", "Eq", "d"), QStringLiteral("a=b"));
    // An empty value counts as present, so the default is not used.
    EXPECT_EQ(ini.readString("Options", "Empty", "d"), QString());
    EXPECT_EQ(ini.readString("Options", "Missing", "d"), QStringLiteral("d"));
    EXPECT_EQ(ini.readString("Nowhere", "X", "d"), QStringLiteral("d"));
    EXPECT_EQ(ini.readString("Options", "X", "d"), QStringLiteral("d")); // keys belong to their section
    EXPECT_FALSE(ini.hasKey("", "Orphan"));                              // before any section: not a key
    EXPECT_EQ(ini.sections(), QStringList({"Options", "Other"}));
    // The key list gives the spelling of the file, whatever case the section was asked for in. Of
    // a repeated key only the first spelling is listed.
    EXPECT_EQ(ini.keys("OPTIONS").first(), QStringLiteral("Name"));
    EXPECT_FALSE(ini.keys("Options").contains("name", Qt::CaseSensitive));
}

TEST(IniFile, ReadsNumbers)
{
    const IniFile ini = sample();
    // 77 stands in no line of the sample, so getting it means the default was used. "12abc" reads
    // up to the first letter, 0x1F is 31, and 0xFFFFFFFF fills all 32 bits and reads as -1.
    // 99999999999 doesn't fit an int and falls back instead of wrapping.
    const struct
    {
        QString key;
        int expected;
    } integers[] = {
        {"Count", 12}, {"Hex", 31}, {"Colour", -1}, {"Neg", -5},
        {"Word", 77},  {"Big", 77}, {"Empty", 77},  {"Missing", 77},
    };
    for (const auto &c : integers) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(ini.readInteger("Options", c.key, 77), c.expected);
    }
    EXPECT_TRUE(ini.readBool("Options", "Flag", false));
    EXPECT_FALSE(ini.readBool("Options", "Off", true));
    // "true" is not a number, so the default decides. Asking with both defaults proves it: one
    // call alone could pass by chance.
    EXPECT_TRUE(ini.readBool("Options", "FlagWord", true));
    EXPECT_FALSE(ini.readBool("Options", "FlagWord", false));
    // Both a comma and a point work as the decimal sign when reading.
    EXPECT_EQ(ini.readDouble("Options", "Ratio", 9.0), 0.5);
    EXPECT_EQ(ini.readDouble("Options", "Ratio2", 9.0), 0.25);
    EXPECT_EQ(ini.readDouble("Options", "Word", 9.0), 9.0);
}

TEST(IniFile, RewriteKeepsEverythingElseInPlace)
{
    IniFile ini = sample();
    // Without changes the text comes back exactly, including the spaces around "Mario Rossi" and
    // the line before the first section.
    EXPECT_EQ(ini.toText(), QString::fromUtf8(kSample));

    ini.writeString("OPTIONS", "name", "Anna"); // existing key: same line, first spelling
    ini.writeInteger("options", "NewKey", 5);   // new key: end of its section, before the blank
    ini.writeBool("Other", "On", true);
    // The locale passed in decides the decimal sign, so 0.5 is written as "0,5".
    ini.writeDouble("Other", "Ratio", 0.5,
                    LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    ini.writeString("Added", "K", "v"); // new section at the end
    // A value has to stay on its own line, otherwise the rest of it would be read as a section and
    // a key. Each CR and each LF becomes one space, so the CR LF pair leaves two.
    ini.writeString("Added", "Evil", "x\r\n[Options]\nName=Hacked");
    EXPECT_EQ(ini.toText(), QStringLiteral("; settings of the program\r\n"
                                           "Orphan=1\r\n"
                                           "[Options]\r\n"
                                           "Name=Anna\r\n"
                                           "Count=12abc\r\n"
                                           "Hex=0x1F\r\n"
                                           "Colour=0xFFFFFFFF\r\n"
                                           "Neg=-5\r\n"
                                           "Word=abc\r\n"
                                           "Big=99999999999\r\n"
                                           "Flag=2\r\n"
                                           "Off=0\r\n"
                                           "FlagWord=true\r\n"
                                           "Ratio=0,5\r\n"
                                           "Ratio2=0.25\r\n"
                                           "Eq=a=b\r\n"
                                           "Empty=\r\n"
                                           "name=second spelling loses\r\n"
                                           "NewKey=5\r\n"
                                           "\r\n"
                                           "[Other]\r\n"
                                           "; keep me\r\n"
                                           "X=1\r\n"
                                           "On=1\r\n"
                                           "Ratio=0,5\r\n"
                                           "[Added]\r\n"
                                           "K=v\r\n"
                                           "Evil=x  [Options] Name=Hacked\r\n"));
    // The text inside the value didn't turn into a second Name.
    EXPECT_EQ(ini.readString("Options", "Name"), QStringLiteral("Anna"));
}

TEST(IniFile, RemovesKeysAndWholeSections)
{
    IniFile ini = sample();
    ini.removeKey("options", "COUNT");
    EXPECT_FALSE(ini.hasKey("Options", "Count"));
    EXPECT_TRUE(ini.hasKey("Options", "Hex"));
    ini.removeSection("other");
    EXPECT_FALSE(ini.hasSection("Other"));
    // A section goes with everything in it, including its comment lines.
    EXPECT_FALSE(ini.toText().contains("keep me"));
    EXPECT_TRUE(ini.hasSection("Options"));
    // Removing what isn't there does nothing and is no error.
    ini.removeSection("Nowhere");
    ini.removeKey("Options", "Nowhere");
    EXPECT_EQ(ini.sections(), QStringList{"Options"});
}

TEST(IniFile, LoadAndSave)
{
    const QString dir = test::freshDir();
    IniFile ini;
    QString error;
    // A missing file counts as empty settings, as on a first start, and not as a failure.
    ASSERT_TRUE(ini.load(dir + "/missing.ini", &error));
    EXPECT_TRUE(ini.sections().isEmpty());

    // A file from a Windows installation: Windows-1252 bytes.
    test::writeFile(dir + "/win.ini", "[Utente]\r\nNome=Nicol\xF2\r\n");
    ASSERT_TRUE(ini.load(dir + "/win.ini", &error));
    // The byte F2 before a line end is not valid UTF-8, so the file is read as Windows-1252, where
    // it is "ò".
    EXPECT_EQ(ini.readString("Utente", "Nome"), QStringLiteral("Nicolò"));

    ini.writeString("Utente", "Città", "Forlì");
    ASSERT_TRUE(ini.save(dir + "/win.ini", &error)) << error.toStdString();
    // Saving writes UTF-8: the single byte F2 has become C3 B2, also in the line that was not
    // edited.
    EXPECT_EQ(test::readFile(dir + "/win.ini"),
              QByteArray("[Utente]\r\nNome=Nicol\xC3\xB2\r\nCitt\xC3\xA0=Forl\xC3\xAC\r\n"));
    IniFile again;
    ASSERT_TRUE(again.load(dir + "/win.ini"));
    // Ignoring case must work for accented letters too: "À" finds "à".
    EXPECT_EQ(again.readString("utente", "CITTÀ"), QStringLiteral("Forlì"));

    EXPECT_FALSE(ini.save(dir + "/no/such/dir.ini", &error));
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOENT)));
    // Only a path that doesn't exist counts as empty; one that exists but can't be read has to
    // fail, or a later save could replace settings that were never loaded.
    EXPECT_FALSE(ini.load(dir, &error)); // a folder exists but is not readable as a file
}
