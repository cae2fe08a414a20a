/*
 * Checks the exchange file, an INI-like text with an [INFO] section and one [ITEMn] section for
 * each Memo, through its export, its import and the two commands built on them. encodeExchangeFile
 * gives the text, SaveMemoUniversal writes it, and LoadMemoUniversal asks before it appends the
 * Memo found to the list. The commands add the file name's extension, the overwrite question and
 * the save of the data file. Damaged or misleading files are written by hand, to show that an
 * import adds what a file really holds and not what it announces.
 */
#include "memo/exchange.h"

#include "TestEnv.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace vorteka;
using vorteka::test::freshDir;
using vorteka::test::readFile;
using vorteka::test::writeFile;

namespace {

// Adds to the store fixture what the two commands need. The constructor body runs after the member
// initialisers, so dir already names the fresh directory when the data file path is built from it.
struct ExchangeFixture : vorteka::test::StoreFixture
{
    ExchangeFixture() { state.dataFilePath = dir + QStringLiteral("/Memo.dat"); }
    QString dir = freshDir();
    QString backupPath;
    // Declared last because it is built from backupPath and dir, and members are initialised in
    // the order of their declaration.
    BackupEnv backup{env, list, backupPath, dir};
};

} // namespace

TEST(Exchange, EmptyListExportsOnlyTheInfoSection)
{
    ExchangeFixture f;
    EXPECT_EQ(encodeExchangeFile(f.list, QDate(2026, 5, 10), f.formats),
              QByteArray("[INFO]\r\nType=Vorteka Export Data File\r\nData=10/05/2026\r\nVersion=1.0\r\n"
                         "TotalData=0\r\n"));
    const QString path = f.dir + QStringLiteral("/vuoto.mex");
    ASSERT_TRUE(SaveMemoUniversal(path, f.list, f.env));
    // A file with no items is still a valid import: the question is asked with a count of 0 and
    // the load succeeds.
    ASSERT_TRUE(LoadMemoUniversal(path, f.list, true, f.env));
    EXPECT_TRUE(f.list.isEmpty());
    EXPECT_EQ(f.prompter.texts(),
              QStringList{exchange_text::askImport(QStringLiteral("10/05/2026"), QStringLiteral("1.0"),
                                                   QStringLiteral("0"))});
}

TEST(Exchange, ExportThenImportDoublesEveryMemo)
{
    ExchangeFixture f;
    // The equals sign, the semicolon and the brackets in the sound path below all have a meaning
    // in INI-like files, and must come back as plain text.
    MemoRecord &a =
        f.add(QStringLiteral("Chiamare Anna") + QChar(DefaultReturnChar) + QStringLiteral("= urgente ;"));
    a.enabled = false;
    a.field(MemoField::Suono) = QStringLiteral("/suoni/[campana].wav");
    a.field(MemoField::Programma) = QStringLiteral("/usr/bin/xterm|-e top");
    a.field(MemoField::Proprietario) = QStringLiteral("10.0.0.4");
    a.field(MemoField::Categoria) = QStringLiteral("Città");
    MemoRecord &b = f.add(QStringLiteral("ogni 90 minuti"), MemoKind::Personalizzato);
    b.field(MemoField::Quantita) = QStringLiteral("90");
    b.field(MemoField::Unita) = QStringLiteral("0");
    b.setMoment(39508.5, f.formats);

    const QString path = f.dir + QStringLiteral("/elenco.mex");
    ASSERT_TRUE(SaveMemoUniversal(path, f.list, f.env));
    ASSERT_TRUE(LoadMemoUniversal(path, f.list, true, f.env));
    ASSERT_EQ(f.list.size(), 4);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const MemoRecord &original = f.list[i];
        // Import appends without looking for duplicates, so the copies follow the two originals in
        // the same order.
        const MemoRecord &copy = f.list[i + 2];
        EXPECT_EQ(copy.enabled, original.enabled);
        EXPECT_EQ(copy.kind, original.kind);
        EXPECT_EQ(copy.caption, original.caption);
        for (int field = 0; field < MemoField::Numero; ++field)
            EXPECT_EQ(copy.field(field), original.field(field)) << "field " << field;
    }
}

TEST(Exchange, MissingItemsAndUnreadableValuesTakeTheDefaults)
{
    ExchangeFixture f;
    const QString path = f.dir + QStringLiteral("/corto.mex");
    // The section and count names are in small letters here and in capitals elsewhere, so their
    // case must not matter. Three items are announced, but ITEM1 is absent.
    writeFile(path, "[info]\r\ntotaldata=3\r\n[ITEM0]\r\nCHECKED=1\r\nIMAGEINDEX=42\r\nMEMO=primo\r\n"
                    "[ITEM2]\r\nIMAGEINDEX=1\r\nDATA=39508,5\r\n");
    ASSERT_TRUE(LoadMemoUniversal(path, f.list, true, f.env));
    // Only the items the file holds: the missing ITEM1 adds no blank Memo.
    ASSERT_EQ(f.list.size(), 2);
    // The question shows "0" for the missing date and version, and 2, the number of items found,
    // rather than the 3 announced.
    EXPECT_EQ(f.prompter.texts(), QStringList{exchange_text::askImport(
                                      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"))});

    EXPECT_TRUE(f.list[0].enabled);
    // Kind 42 is outside the known range and reads as unknown, as it does in the data file.
    EXPECT_EQ(f.list[0].kind, MemoKind::Sconosciuto);
    EXPECT_EQ(f.list[0].field(MemoField::Data), QStringLiteral("0"));
    EXPECT_EQ(f.list[0].caption, QStringLiteral("30/12/1899"));
    EXPECT_EQ(f.list[0].field(MemoField::Messaggio), QStringLiteral("primo"));

    EXPECT_FALSE(f.list[1].enabled);
    EXPECT_EQ(f.list[1].kind, MemoKind::Giornaliero);
    // The time comes from the fraction of the moment: half of a day is 12:00.
    EXPECT_EQ(f.list[1].field(MemoField::Ora), QStringLiteral("12:00"));
    EXPECT_EQ(f.list[1].field(MemoField::Messaggio), QString());
    EXPECT_EQ(f.list[1].field(MemoField::Categoria), QStringLiteral("Memo"));
    EXPECT_EQ(f.list[1].field(MemoField::Proprietario), QStringLiteral("0"));
}

// A tiny file announcing a huge count adds only the Memo it holds, and says how many.
TEST(Exchange, AHugeCountOverFewItemsAddsOnlyThoseItems)
{
    // The second count is the largest 32-bit int, and the third no longer fits in one.
    for (const char *total : {"1000000", "2147483647", "99999999999"}) {
        ExchangeFixture f;
        const QString path = f.dir + QStringLiteral("/bomba.mex");
        QByteArray text = "[info]\r\nTotalData=" + QByteArray(total) + "\r\n";
        // The gap between 1 and 7 shows that the search does not stop at the first missing number.
        // ITEM7 then becomes the third Memo, at index 2.
        for (int i : {0, 1, 7})
            text += "[ITEM" + QByteArray::number(i) + "]\r\nIMAGEINDEX=1\r\nMEMO=m" + QByteArray::number(i) +
                    "\r\n";
        writeFile(path, text);
        const bool loaded = LoadMemoUniversal(path, f.list, true, f.env);
        if (QByteArray(total) == "99999999999") {
            // Not a count at all: nothing is taken for an item.
            EXPECT_TRUE(f.list.isEmpty());
            continue;
        }
        ASSERT_TRUE(loaded) << total;
        ASSERT_EQ(f.list.size(), 3) << total;
        EXPECT_EQ(f.list[2].field(MemoField::Messaggio), QStringLiteral("m7"));
        EXPECT_TRUE(f.prompter.texts().value(0).contains(QStringLiteral("Memo presenti nel file : 3")));
    }
}

// Moments no calendar holds (a word, infinite, NaN, 1e300, before the year 100, after 9999) are
// kept as written, as the data file keeps them: never due, shown as unreadable, told in one
// message, and exported again unchanged.
TEST(Exchange, UnreadableMomentsAreKeptAsWrittenAndReportedOnce)
{
    ExchangeFixture f;
    const QString path = f.dir + QStringLiteral("/assurdo.mex");
    const QList<QByteArray> absurd = {"inf", "-inf", "nan", "1e300", "-700000", "3000000,5", "domani"};
    // Seven unreadable moments and one good one make a count of 8. The good one comes last, so a
    // bad item that ended the import would be noticed.
    QByteArray text = "[info]\r\ntotaldata=" + QByteArray::number(absurd.size() + 1) + "\r\n";
    for (int i = 0; i < absurd.size(); ++i)
        text += "[ITEM" + QByteArray::number(i) + "]\r\nIMAGEINDEX=10\r\nDATA=" + absurd.at(i) +
                "\r\nMEMO=m" + QByteArray::number(i) + "\r\n";
    text += "[ITEM" + QByteArray::number(absurd.size()) + "]\r\nIMAGEINDEX=10\r\nDATA=46070,5\r\n";
    writeFile(path, text);
    ASSERT_TRUE(LoadMemoUniversal(path, f.list, true, f.env));
    ASSERT_EQ(f.list.size(), absurd.size() + 1);
    for (int i = 0; i < absurd.size(); ++i) {
        SCOPED_TRACE(absurd.at(i).toStdString());
        EXPECT_EQ(f.list[i].field(MemoField::Data), QString::fromLatin1(absurd.at(i)));
        EXPECT_EQ(f.list[i].caption, unreadableMomentText());
        EXPECT_TRUE(f.list[i].field(MemoField::Ora).isEmpty());
    }
    // Day 46070 after 30/12/1899 is 17/02/2026, so the bad moments before it did no harm to this
    // one.
    EXPECT_EQ(f.list[absurd.size()].caption, QStringLiteral("17/02/2026"));

    // The question, then one message for them all.
    QStringList listed;
    // Each entry joins the moment as written with the message, for example "inf : m0".
    for (int i = 0; i < absurd.size(); ++i)
        listed << QString::fromLatin1(absurd.at(i)) + QStringLiteral(" : m") + QString::number(i);
    const QStringList texts = f.prompter.texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[1], datafile_text::unreadableMoments(path, int(absurd.size()), listed));
    EXPECT_EQ(f.prompter.requests()[1].icon, PromptIcon::Warning);

    const QByteArray exported = encodeExchangeFile(f.list, QDate(2026, 5, 10), f.formats);
    for (const QByteArray &moment : absurd)
        EXPECT_TRUE(exported.contains("\r\nDATA=" + moment + "\r\n")) << moment.toStdString();
}

TEST(Exchange, ImportRefusalsAddNothing)
{
    ExchangeFixture f;
    f.add(QStringLiteral("resta"));
    const QString path = f.dir + QStringLiteral("/dati.mex");
    // A count with no item behind it: the question says there is nothing, and nothing is added.
    writeFile(path, "[INFO]\r\nTotalData=2000000000\r\n");
    LoadMemoUniversal(path, f.list, true, f.env);
    EXPECT_TRUE(f.prompter.texts().last().contains(QStringLiteral("Memo presenti nel file : 0")));

    writeFile(path, "[INFO]\r\nTotalData=1\r\n[ITEM0]\r\nMEMO=nuovo\r\n");
    // The answer is queued for the next question only. The missing file after it is refused on its
    // own account.
    f.prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(LoadMemoUniversal(path, f.list, true, f.env));
    EXPECT_FALSE(LoadMemoUniversal(f.dir + QStringLiteral("/manca.mex"), f.list, true, f.env));
    // One size check covers the three imports above: the empty one, the declined one and the
    // missing file.
    ASSERT_EQ(f.list.size(), 1);
    EXPECT_EQ(f.list[0].field(MemoField::Messaggio), QStringLiteral("resta"));
}

TEST(Exchange, ExportAndImportCommands)
{
    ExchangeFixture f;
    f.add(QStringLiteral("uno"));
    const QString mex = f.dir + QStringLiteral("/scelto.mex");

    // A name ending in .txt is exported as .mex. The message must give the name really used, so
    // that the user finds the file.
    ASSERT_TRUE(ActEsportaExecute(f.backup, f.dir + QStringLiteral("/scelto.txt")));
    EXPECT_FALSE(QFileInfo::exists(f.dir + QStringLiteral("/scelto.txt")));
    EXPECT_EQ(f.prompter.texts(), QStringList{exchange_text::exported(mex)});
    const QByteArray exported = readFile(mex);

    // An existing file is replaced only on Yes.
    f.add(QStringLiteral("due"));
    f.prompter.clear();
    f.prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(ActEsportaExecute(f.backup, mex));
    EXPECT_EQ(f.prompter.texts(), QStringList{exchange_text::askOverwrite(mex)});
    EXPECT_EQ(readFile(mex), exported);

    // Import appends and, on Yes, saves the data file at once.
    f.prompter.clear();
    ASSERT_TRUE(ActImportaExecute(f.backup, f.dir + QStringLiteral("/scelto")));
    // The name without an extension leads to scelto.mex, which holds only "uno": two Memo in the
    // list and one imported make three.
    EXPECT_EQ(f.list.size(), 3);
    EXPECT_EQ(f.prompter.texts().last(), exchange_text::askSaveImported(mex));
    // The data file did not exist before, so these bytes prove that the import saved the whole
    // list, not just the Memo it added.
    EXPECT_EQ(readFile(f.state.dataFilePath), encodeDataFile(f.list));
}
