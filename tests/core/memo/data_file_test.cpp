/*
 * Checks how the Memo list is encoded, parsed, loaded and saved, against exact bytes, field
 * values, prompts and state. encodeDataFile and parseDataFile are tested in memory and
 * readDataFile on checked-in files, while NewCaricaListaAllarmi19 and NewSaveFile are tested with
 * the copies, questions, locks and change counter around them. Tests that load or save build their
 * own Fixture, pass its env to the calls and work in a fresh directory, so the checked-in files
 * stay unchanged. Where prompts are compared as a whole list, an extra message fails the test just
 * as a missing one does.
 */
#include "memo/data_file.h"

#include "memo/store_interfaces.h"
#include "util/date_number.h"
#include "util/file_lock.h"
#include "util/prompt.h"

#include "TestEnv.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorteka;
using vorteka::test::freshDir;
using vorteka::test::readFile;
using vorteka::test::writeFile;

namespace {

// Given to the parser and to newMemoRecord as the current moment, so that no expected value here
// depends on the clock of the machine.
const Moment kNow = makeMoment(QDate(2026, 5, 10), QTime(9, 0));

// A checked-in fixture of tests/data/memo.
QString dataPath(const QString &relative)
{
    // The macro must expand to a string literal: the compiler joins it with the "/" before
    // QStringLiteral sees it.
    return QStringLiteral(VORTEKA_TEST_DATA "/") + relative;
}

// The locale is named outright because the expected texts depend on it: day before month, and a
// comma in moments such as 39508,5.
LocaleFormats italian()
{
    return LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
}

QByteArray crlf(const QStringList &lines)
{
    // The last line gets its ending too, so two results can be put one after the other to make one
    // longer file.
    QByteArray out;
    for (const QString &line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

// One Memo's 15 lines of the current layout.
QStringList memoLines(const QString &kind, const QString &message,
                      const QString &colour = QStringLiteral("255"))
{
    return {QStringLiteral("1"),
            kind,
            QStringLiteral("39508,5"),
            message,
            QString(),
            QString(),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QString(),
            QString(),
            colour,
            QStringLiteral("0"),
            QStringLiteral("Lavoro"),
            QStringLiteral("###")};
}

using Fixture = vorteka::test::StoreFixture;

// Plays a database that another station holds: acquire() refuses at once, and release() counts its
// calls so that a test can prove that a refused save released nothing.
class BusyLock : public WriteLock
{
public:
    bool acquire() override { return false; }
    void release() override { ++releases; }
    int releases = 0;
};

DataFileReadOptions readOptions()
{
    return DataFileReadOptions{italian(), kNow, DefaultPanBackColor};
}

} // namespace

TEST(DataFileWrite, EmptyListIsTheThreeHeaderLines)
{
    // Even with no Memo the signature, the count and the closing mark are written, each with its
    // own CR LF.
    EXPECT_EQ(encodeDataFile(MemoList()), QByteArray("VORTEKA_LV_19\r\n0\r\n###\r\n"));
}

// A break inside a field would cut the Memo in two lines: it is written as a blank, and a text
// with accents or signs beyond the basic plane is written in UTF-8, whichever field holds it.
TEST(DataFileWrite, BreaksBecomeBlanksAndOtherTextsGoOutInUtf8)
{
    MemoList list;
    MemoRecord memo = newMemoRecord(kNow, italian());
    // Each break character becomes one blank, so the CR LF after "prima" leaves two blanks and the
    // lone line feed after "seconda" leaves one.
    memo.field(MemoField::Messaggio) = QStringLiteral("prima\r\nseconda\nterza");
    // The last four bytes are one character beyond the basic plane. QString holds it as two units,
    // which must go out together as a single UTF-8 sequence.
    memo.field(MemoField::Categoria) = QString::fromUtf8("Città \xF0\x9F\x98\x80");
    memo.field(MemoField::Suono) = QStringLiteral("a\rb");
    list.append(std::move(memo));
    const QByteArray bytes = encodeDataFile(list);
    EXPECT_TRUE(bytes.contains("\r\nprima  seconda terza\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nCitt\xC3\xA0 \xF0\x9F\x98\x80\r\n"));
    EXPECT_TRUE(bytes.contains("\r\na b\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
}

// Every text a field can hold survives a save and a load unchanged, including texts that the old
// line reader lost: a leading "#" and lines of 4096 characters and more.
TEST(DataFileWrite, FieldTextsSurviveARoundTrip)
{
    Fixture f;
    // Each reference returned by add() is used for the last time before the next add(), so the
    // test does not rely on the list keeping its elements in place as it grows.
    MemoRecord &a =
        f.add(QStringLiteral("#1 della lista") + QChar(DefaultReturnChar) + QStringLiteral("seconda riga"));
    a.field(MemoField::Suono) = QStringLiteral("#suoni/campana.wav");
    a.field(MemoField::Programma) = QStringLiteral("/usr/bin/xterm|-e top");
    a.field(MemoField::Opzioni) = QStringLiteral("68");
    a.field(MemoField::Colore) = QStringLiteral("8421504");
    a.field(MemoField::Proprietario) = QStringLiteral("192.168.1.7");
    a.field(MemoField::Categoria) = QStringLiteral("Città ☃");
    a.enabled = false;
    // The message has 5004 characters, past the 4096 of the old reader, and "fine" at its end
    // would be missing if the line were cut.
    MemoRecord &b = f.add(QString(5000, QLatin1Char('x')) + QStringLiteral("fine"), MemoKind::Personalizzato);
    b.field(MemoField::Quantita) = QStringLiteral("90");
    b.field(MemoField::Unita) = QStringLiteral("0");
    b.setMoment(39508.5, f.formats);
    // Written as it stands, this message would look like a closing line and still pass the check
    // on "#" at the end of the test. The comparison after the reload is what catches that.
    f.add(QStringLiteral("###"));
    // Both texts have blanks of their own before the "#". They must come back with exactly as
    // many, neither stripped nor added to.
    f.add(QStringLiteral(" #blank prima")).field(MemoField::Categoria) = QStringLiteral("  #due");

    const QString path = freshDir() + QStringLiteral("/Memo.dat");
    // The counter goes back to 0 only when the saved path is the data file of the state, so the
    // path is set here before the save.
    f.state.dataFilePath = path;
    f.state.ModificheDB = 3;
    ASSERT_TRUE(NewSaveFile(path, f.list, f.env));
    EXPECT_EQ(f.state.ModificheDB, 0);

    MemoList loaded;
    ASSERT_TRUE(NewCaricaListaAllarmi19(path, loaded, true, false, f.env));
    EXPECT_TRUE(f.prompter.requests().isEmpty()) << f.prompter.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(loaded.size(), f.list.size());
    // The fields are compared by index up to MemoField::Numero, so a field that the writer or the
    // reader drops shows up by its number.
    for (int i = 0; i < f.list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded[i].enabled, f.list[i].enabled);
        EXPECT_EQ(loaded[i].kind, f.list[i].kind);
        EXPECT_EQ(loaded[i].caption, f.list[i].caption);
        for (int field = 0; field < MemoField::Numero; ++field)
            EXPECT_EQ(loaded[i].field(field), f.list[i].field(field)) << "field " << field;
    }
    // Written again, the file is the same bytes.
    EXPECT_EQ(encodeDataFile(loaded), readFile(path));
    // Older readers end the list at a line that begins with "#": only the closing lines do.
    const QList<QByteArray> lines = readFile(path).split('\n');
    // The split at the line feed leaves the carriage return on each piece, hence "###\r" and not
    // "###".
    for (const QByteArray &l : lines)
        EXPECT_TRUE(!l.startsWith('#') || l == "###\r") << l.constData();
}

TEST(DataFileRead, DocumentedQuirksOfTheCurrentLayout)
{
    const QStringList header = {QStringLiteral("VORTEKA_LV_19"), QStringLiteral("1"), QStringLiteral("###")};
    struct Case
    {
        const char *name;
        QStringList lines;
        int memos;
        bool complete;
        std::function<void(const DataFileContents &)> check;
    };
    // The count says 2 but five Memo follow. The reader takes one more than announced, m0 to m2,
    // and reports the contents as incomplete because of the rest.
    QStringList fiveMemos = {QStringLiteral("VORTEKA_LV_19"), QStringLiteral("2"), QStringLiteral("###")};
    for (int i = 0; i < 5; ++i)
        fiveMemos += memoLines(QStringLiteral("1"), QStringLiteral("m%1").arg(i));
    // Only the final "###" is taken away. All the fields are there and the count of 1 is met, so
    // the contents still pass as complete.
    QStringList noClosing = header + memoLines(QStringLiteral("1"), QStringLiteral("ultimo"));
    noClosing.removeLast();
    // Six lines reach just past the message, so the message is kept while the colour and the
    // category are never read.
    const QStringList brokenOff = header + memoLines(QStringLiteral("1"), QStringLiteral("rotto")).mid(0, 6);
    // The opposite mismatch: three Memo are announced and one whole Memo follows, which is kept
    // although the contents count as incomplete.
    const QStringList shortOfCount =
        QStringList{QStringLiteral("VORTEKA_LV_19"), QStringLiteral("3"), QStringLiteral("###")} +
        memoLines(QStringLiteral("1"), QStringLiteral("solo"));

    const Case cases[] = {
        {"kind outside 0-18 reads as unknown", header + memoLines(QStringLiteral("25"), QStringLiteral("k")),
         1, true, [](const DataFileContents &c) { EXPECT_EQ(c.memos[0].kind, MemoKind::Sconosciuto); }},
        {"empty kind reads as unknown", header + memoLines(QString(), QStringLiteral("k")), 1, true,
         [](const DataFileContents &c) { EXPECT_EQ(c.memos[0].kind, MemoKind::Sconosciuto); }},
        {"colour 0 is the default colour",
         header + memoLines(QStringLiteral("1"), QStringLiteral("c"), QStringLiteral("0")), 1, true,
         [](const DataFileContents &c) {
             EXPECT_EQ(c.memos[0].field(MemoField::Colore), QStringLiteral("16777215"));
         }},
        {"empty colour is the default colour",
         header + memoLines(QStringLiteral("1"), QStringLiteral("c"), QString()), 1, true,
         [](const DataFileContents &c) {
             EXPECT_EQ(c.memos[0].field(MemoField::Colore), QStringLiteral("16777215"));
         }},
        {"signature in small letters",
         QStringList{QStringLiteral("vorteka_lv_19"), QStringLiteral("1"), QStringLiteral("###")} +
             memoLines(QStringLiteral("1"), QStringLiteral("s")),
         1, true, [](const DataFileContents &c) { EXPECT_EQ(c.layout, DataFileLayout::V19); }},
        {"count 2 followed by 5 Memo loads 3", fiveMemos, 3, false,
         [](const DataFileContents &c) {
             EXPECT_EQ(c.memos[2].field(MemoField::Messaggio), QStringLiteral("m2"));
         }},
        {"last Memo without its closing line", noClosing, 1, true,
         [](const DataFileContents &c) {
             EXPECT_EQ(c.memos[0].field(MemoField::Categoria), QStringLiteral("Lavoro"));
         }},
        {"file broken off inside a Memo keeps the part read", brokenOff, 1, false,
         [](const DataFileContents &c) {
             EXPECT_EQ(c.memos[0].field(MemoField::Messaggio), QStringLiteral("rotto"));
             // The category line was never reached, so the field shows the default "Memo" and not
             // the "Lavoro" that memoLines() writes.
             EXPECT_EQ(c.memos[0].field(MemoField::Categoria), QStringLiteral("Memo"));
         }},
        {"file ending before its count", shortOfCount, 1, false, [](const DataFileContents &) {}},
        {"empty moment line is 30/12/1899",
         header + QStringList{QStringLiteral("1"), QStringLiteral("0"), QString(), QStringLiteral("zero")}, 1,
         false,
         [](const DataFileContents &c) {
             // An empty moment is read as day 0 of the count, not as the current moment in the
             // options. This case also stops after its message, which is why it expects incomplete
             // contents.
             EXPECT_EQ(c.memos[0].field(MemoField::Data), QStringLiteral("0"));
             EXPECT_EQ(c.memos[0].caption, QStringLiteral("30/12/1899"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // parseDataFile() takes lines already decoded, so these cases need no file and say nothing
        // about encodings.
        const DataFileContents contents = parseDataFile(c.lines, readOptions());
        // The size is asserted before the check runs, because the checks index into the list
        // without testing it.
        ASSERT_EQ(contents.memos.size(), c.memos);
        EXPECT_EQ(contents.complete, c.complete);
        c.check(contents);
    }
}

TEST(DataFileRead, OlderLayouts)
{
    struct Case
    {
        const char *file;
        DataFileLayout layout;
        std::function<void(const MemoList &)> check;
    };
    const Case cases[] = {
        {"memo/v14.dat", DataFileLayout::V14,
         [](const MemoList &l) {
             // An ASSERT inside a lambda leaves only that lambda, which is enough here: the
             // indexing below it is skipped and the loop goes on to the next layout.
             ASSERT_EQ(l.size(), 2);
             EXPECT_EQ(l[0].kind, MemoKind::Mensile);
             EXPECT_EQ(l[0].caption, QStringLiteral("01/03/2008"));
             EXPECT_EQ(l[0].field(MemoField::Ora), QStringLiteral("12:00"));
             EXPECT_EQ(l[0].field(MemoField::Programma), QStringLiteral("prog.exe|-x"));
             EXPECT_EQ(l[0].field(MemoField::Colore), QStringLiteral("255"));
             EXPECT_EQ(l[0].field(MemoField::Proprietario), QStringLiteral("0"));
             EXPECT_EQ(l[0].field(MemoField::Categoria), QStringLiteral("Memo"));
             EXPECT_FALSE(l[1].enabled);
             EXPECT_EQ(l[1].field(MemoField::Quantita), QStringLiteral("90"));
             // An empty line keeps the new Memo's value.
             EXPECT_EQ(l[1].field(MemoField::Suono), QString());
             // The colour stays empty here, whereas the current layout turns an empty colour line
             // into 16777215.
             EXPECT_EQ(l[1].field(MemoField::Colore), QString());
         }},
        {"memo/v13.dat", DataFileLayout::V13,
         [](const MemoList &l) {
             ASSERT_EQ(l.size(), 3);
             EXPECT_EQ(l[0].kind, MemoKind::Semestrale);
             EXPECT_EQ(l[1].kind, MemoKind::Personalizzato);
             EXPECT_EQ(l[2].kind, MemoKind::Personalizzato);
         }},
        {"memo/v12.dat", DataFileLayout::V12,
         [](const MemoList &l) {
             ASSERT_EQ(l.size(), 1);
             EXPECT_EQ(l[0].kind, MemoKind::Giornaliero);
             EXPECT_EQ(l[0].field(MemoField::Ora), QStringLiteral("18:00"));
             EXPECT_EQ(l[0].field(MemoField::Suono), QStringLiteral("ding.wav"));
         }},
        {"memo/noheader.dat", DataFileLayout::NoHeader,
         [](const MemoList &l) {
             ASSERT_EQ(l.size(), 2);
             EXPECT_EQ(l[0].kind, MemoKind::Singolo);
             // The fraction is the time of day: 0,4375 of 24 hours is 10.5 hours, so this moment
             // is 01/03/2008 at 10:30.
             EXPECT_EQ(l[0].field(MemoField::Data), QStringLiteral("39508,4375"));
             // Windows-1252 bytes: the line-break marker and the accented letter.
             EXPECT_EQ(l[0].field(MemoField::Messaggio), QStringLiteral("Riunione") +
                                                             QChar(DefaultReturnChar) +
                                                             QStringLiteral("con l'ufficio è alle 10"));
             EXPECT_EQ(l[1].caption, QStringLiteral("15/11/1999"));
             EXPECT_EQ(l[1].field(MemoField::Ora), QStringLiteral("08:05"));
             EXPECT_EQ(l[1].field(MemoField::Opzioni), QStringLiteral("2"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::optional<DataFileContents> contents =
            readDataFile(dataPath(QString::fromLatin1(c.file)), readOptions());
        // The result is an optional, so it is asserted before anything is taken out of it.
        ASSERT_TRUE(contents);
        EXPECT_EQ(contents->layout, c.layout);
        EXPECT_TRUE(contents->complete);
        c.check(contents->memos);
    }
}

TEST(DataFileRead, WindowsDatesWithTwoDigitYearsAreNotNow)
{
    // There is no signature, count or closing header: the first line already belongs to a Memo.
    // Dashes in the date and a dot in the time differ from the 01/03/2008 and 07:15 expected
    // below.
    const QStringList lines = {QStringLiteral("1"),
                               QStringLiteral("0"),
                               QStringLiteral("1-3-08"),
                               QStringLiteral("7.15"),
                               QStringLiteral("x"),
                               QString(),
                               QString(),
                               QStringLiteral("0"),
                               QStringLiteral("###")};
    const DataFileContents c = parseDataFile(lines, readOptions());
    ASSERT_EQ(c.memos.size(), 1);
    // The two-digit year 08 must become 2008. Had the date been given up for the current moment,
    // the caption would show 10/05/2026, the day of kNow.
    EXPECT_EQ(c.memos[0].caption, QStringLiteral("01/03/2008"));
    EXPECT_EQ(c.memos[0].field(MemoField::Ora), QStringLiteral("07:15"));
}

TEST(DataFileLoad, Version14IsCopiedAndLoadedButNotRewritten)
{
    Fixture f;
    const QString dir = freshDir();
    const QString path = dir + QStringLiteral("/Memo.dat");
    const QByteArray old = readFile(dataPath(QStringLiteral("memo/v14.dat")));
    // The load runs on a copy of the checked-in file, since loading an old layout leaves new files
    // beside the one it reads.
    writeFile(path, old);

    ASSERT_TRUE(NewCaricaListaAllarmi19(path, f.list, true, true, f.env));
    EXPECT_EQ(f.list.size(), 2);
    const QString copy = dir + QStringLiteral("/Memo_14.bck");
    EXPECT_EQ(readFile(copy), old);
    // The loaded file itself must keep its old bytes: for this layout the load makes the copy and
    // leaves the conversion to a later save.
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(f.prompter.texts(),
              (QStringList{datafile_text::conversion19(copy), datafile_text::copyMade(copy)}));

    // A copy that exists already is kept as it is, and no longer announced.
    writeFile(copy, "earlier copy");
    // Without clearing, the texts of the first load would still be in the list compared below.
    f.prompter.clear();
    ASSERT_TRUE(NewCaricaListaAllarmi19(path, f.list, true, true, f.env));
    EXPECT_EQ(f.prompter.texts(), QStringList{datafile_text::conversion19(copy)});
    EXPECT_EQ(readFile(copy), QByteArray("earlier copy"));
}

TEST(DataFileLoad, OldestLayoutsAreRewrittenAndAMergeKeepsTheList)
{
    for (const char *fixture : {"memo/v12.dat", "memo/noheader.dat"}) {
        SCOPED_TRACE(fixture);
        Fixture f;
        f.add(QStringLiteral("già in elenco"));
        const QString dir = freshDir();
        const QString path = dir + QStringLiteral("/Vecchio.dat");
        const QByteArray old = readFile(dataPath(QString::fromLatin1(fixture)));
        writeFile(path, old);

        // The third argument is false, so the Memo of the file are added to the list. No answer is
        // queued, and the merge goes through on the prompter's own answer.
        ASSERT_TRUE(NewCaricaListaAllarmi19(path, f.list, false, true, f.env));
        // These numbers match the OlderLayouts test: one Memo in v12.dat, two in noheader.dat.
        const int fromFile = QByteArray(fixture).contains("v12") ? 1 : 2;
        ASSERT_EQ(f.list.size(), 1 + fromFile);
        EXPECT_EQ(f.list[0].field(MemoField::Messaggio), QStringLiteral("già in elenco"));
        // The rewrite replaces the old file, so its bytes must survive in both copies, the plain
        // .bck and the _14.bck.
        EXPECT_EQ(readFile(dir + QStringLiteral("/Vecchio.bck")), old);
        EXPECT_EQ(readFile(dir + QStringLiteral("/Vecchio_14.bck")), old);
        // Rewritten in the current layout with its own Memo only.
        const std::optional<DataFileContents> now = readDataFile(path, readOptions());
        ASSERT_TRUE(now);
        EXPECT_EQ(now->layout, DataFileLayout::V19);
        // The Memo already in the list must not get into the rewritten file, or it would be there
        // as a stranger the next time the file is loaded.
        EXPECT_EQ(now->memos.size(), fromFile);
        // The merge still asks before adding.
        EXPECT_EQ(f.prompter.texts().last(), datafile_text::askLoad(fromFile));
    }
}

TEST(DataFileLoad, RefusalsChangeNothing)
{
    Fixture f;
    f.add(QStringLiteral("resta"));
    const QString path = freshDir() + QStringLiteral("/Memo.dat");
    writeFile(path,
              crlf(QStringList{QStringLiteral("VORTEKA_LV_19"), QStringLiteral("1"), QStringLiteral("###")} +
                   memoLines(QStringLiteral("1"), QStringLiteral("nuovo"))));

    // Three refusals follow one another on the same list: a missing file, a save in progress and
    // the answer No.
    EXPECT_FALSE(NewCaricaListaAllarmi19(path + QStringLiteral(".manca"), f.list, true, false, f.env));
    f.state.SalvataggioInCorso = true;
    EXPECT_FALSE(NewCaricaListaAllarmi19(path, f.list, true, false, f.env));
    f.state.SalvataggioInCorso = false;
    f.prompter.queue(PromptAnswer::No);
    EXPECT_FALSE(NewCaricaListaAllarmi19(path, f.list, false, true, f.env));
    // Only the third load gets as far as a question. The first two refuse without a word, so this
    // list has one entry.
    EXPECT_EQ(f.prompter.texts(), QStringList{datafile_text::askLoad(1)});
    EXPECT_EQ(f.prompter.requests().first().caption, datafile_text::loadCaption());
    ASSERT_EQ(f.list.size(), 1);
    EXPECT_EQ(f.list[0].field(MemoField::Messaggio), QStringLiteral("resta"));
}

TEST(DataFileLoad, DamagedFileIsCopiedBesideItOnce)
{
    Fixture f;
    const QString dir = freshDir();
    const QString path = dir + QStringLiteral("/Memo.dat");
    // Four Memo are announced, but the file holds one whole Memo and the first two lines of
    // another.
    const QByteArray damaged =
        crlf(QStringList{QStringLiteral("VORTEKA_LV_19"), QStringLiteral("4"), QStringLiteral("###")} +
             memoLines(QStringLiteral("1"), QStringLiteral("intero")) +
             QStringList{QStringLiteral("1"), QStringLiteral("3")});
    writeFile(path, damaged);

    ASSERT_TRUE(NewCaricaListaAllarmi19(path, f.list, true, false, f.env));
    // The broken Memo counts as well: one whole and one partial make two.
    EXPECT_EQ(f.list.size(), 2);
    const QString copy = dir + QStringLiteral("/Memo_danneggiato_2026_05_10.dat");
    EXPECT_EQ(readFile(copy), damaged);
    EXPECT_EQ(f.prompter.texts(), QStringList{datafile_text::damagedKept(path, copy)});

    // Saving over it now loses nothing; loading the same damaged file again keeps no second copy.
    f.prompter.clear();
    ASSERT_TRUE(NewCaricaListaAllarmi19(path, f.list, true, false, f.env));
    EXPECT_TRUE(f.prompter.requests().isEmpty());
    // The data file and the first copy are the only files, so the second load added none.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 2);
}

TEST(DataFileSave, FailedSaveKeepsTheOldFileAndTheCounter)
{
    Fixture f;
    // Each message has at least 43 characters, so 200 of them need over 8600 bytes, well past the
    // 4096 allowed below.
    for (int i = 0; i < 200; ++i)
        f.add(QStringLiteral("Memo numero %1 con un testo abbastanza lungo").arg(i));
    const QString path = freshDir() + QStringLiteral("/Memo.dat");
    const QByteArray old =
        crlf({QStringLiteral("VORTEKA_LV_19"), QStringLiteral("0"), QStringLiteral("###")});
    writeFile(path, old);
    f.state.dataFilePath = path;
    f.state.ModificheDB = 2;

    // A file-size limit makes every write beyond 4 KiB fail, even for root.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit returns
    // an error that the save can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit goes down. The hard limit stays as it was, so the process may raise the
    // soft one again without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Both results are kept and checked only after the limit and the handler are back, so that no
    // early return leaves them changed and no test output is written under the limit.
    const bool first = NewSaveFile(path, f.list, f.env);
    const bool second = NewSaveFile(path, f.list, f.env);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(f.state.ModificheDB, 2);
    // The flag must be cleared on failure too: while it is set, NewCaricaListaAllarmi19 refuses to
    // load.
    EXPECT_FALSE(f.state.SalvataggioInCorso);
    // Reported once, not at every retry of the monitor tick.
    EXPECT_EQ(f.prompter.texts(), QStringList{datafile_text::saveFailed(path)});
    // Memo.dat alone in the directory means that the failed saves left no partial or temporary
    // file behind.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("Memo.dat")});

    ASSERT_TRUE(NewSaveFile(path, f.list, f.env));
    EXPECT_EQ(f.state.ModificheDB, 0);
    // The save that works also clears the remembered failure.
    EXPECT_TRUE(f.state.failingSavePath.isEmpty());
}

TEST(DataFileSave, BusyDatabaseWritesNothing)
{
    Fixture f;
    BusyLock lock;
    f.env.lock = &lock;
    f.add(QStringLiteral("x"));
    const QString path = freshDir() + QStringLiteral("/Memo.dat");
    f.state.dataFilePath = path;
    f.state.ModificheDB = 1;

    EXPECT_FALSE(NewSaveFile(path, f.list, f.env));
    // The refusal comes before any file is made, so the path does not even exist.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(f.state.ModificheDB, 1);
    EXPECT_EQ(lock.releases, 0); // never releases a lock another station holds
    EXPECT_EQ(f.prompter.texts(), QStringList{datafile_text::databaseBusy()});
}

TEST(DataFileSave, SaveToAnotherPathLeavesTheCounterAndTheFileTime)
{
    Fixture f;
    f.add(QStringLiteral("x"));
    const QString dir = freshDir();
    f.state.dataFilePath = dir + QStringLiteral("/Memo.dat");
    ASSERT_TRUE(NewSaveFile(f.state.dataFilePath, f.list, f.env));
    // The state remembers the time of the data file as this station last saved it. The rest of the
    // test checks which saves may move that memory.
    const QDateTime saved = f.state.DataFileMemo;
    ASSERT_TRUE(saved.isValid());

    // Another station saves the data file; a backup written here must not hide that change.
    {
        QFile file(f.state.dataFilePath);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Moving the time 60 seconds on stands for the save by the other station, without having
        // to wait for the clock.
        ASSERT_TRUE(file.setFileTime(saved.addSecs(60), QFileDevice::FileModificationTime));
    }
    f.state.ModificheDB = 4;
    ASSERT_TRUE(NewSaveFile(dir + QStringLiteral("/Copia.dat"), f.list, f.env));
    EXPECT_EQ(f.state.ModificheDB, 4);
    // If the backup took over the present time of the data file, the difference of 60 seconds
    // would vanish and the other station's change would go unnoticed.
    EXPECT_EQ(f.state.DataFileMemo, saved);

    // The data file named another way is still the data file.
    ASSERT_TRUE(NewSaveFile(dir + QStringLiteral("/./Memo.dat"), f.list, f.env));
    EXPECT_EQ(f.state.ModificheDB, 0);
}

// A save that may not replace the file keeps it byte for byte and the changes pending, and tells
// the user why once, until a save works: the owner made the file read-only, or another program
// (vorteka-cli) is writing it for longer than the save waits.
TEST(DataFileSave, ReadOnlyFileOrAnotherWriterRefusesTheSave)
{
    const QString dir = freshDir();
    const QString path = dir + QStringLiteral("/Memo.dat");
    const QByteArray old =
        crlf({QStringLiteral("VORTEKA_LV_19"), QStringLiteral("0"), QStringLiteral("###")});
    pid_t writer = -1;
    int pipeFds[2] = {-1, -1};
    // Each case pairs the action that blocks the save with the one that lifts it, and names the
    // one message expected in between.
    const struct
    {
        const char *what;
        std::function<void()> block;
        std::function<void()> unblock;
        QString message;
    } cases[] = {
        {"read-only", [&] { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup); },
         [&] { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner); },
         datafile_text::readOnlyFile(path)},
        {"another writer",
         [&] {
             // A child process holds the writers' lock, as a running vorteka-cli does.
             const QByteArray lockName = QFile::encodeName(writerLockPathFor(path));
             // The pipe lets the child tell when it has the lock. It is made before the fork so
             // that both processes share it.
             ASSERT_EQ(::pipe(pipeFds), 0);
             writer = ::fork();
             if (writer == 0) {
                 // The child opens the lock file itself: an flock lock belongs to the open file
                 // description, so a separate open in the test process meets it as a foreign lock.
                 const int fd = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
                 const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
                 (void)::write(pipeFds[1], &ok, 1);
                 // The child must never return from here, or a second copy of the test program
                 // would run on. It sleeps, holding the lock, until unblock() kills it.
                 for (;;)
                     ::pause();
             }
             // This read blocks until the child has tried for the lock, so the first save cannot
             // run ahead of it.
             char ok = 'n';
             (void)::read(pipeFds[0], &ok, 1);
             ASSERT_EQ(ok, 'y');
         },
         [&] {
             ::kill(writer, SIGKILL);
             ::waitpid(writer, nullptr, 0);
             ::close(pipeFds[0]);
             ::close(pipeFds[1]);
         },
         datafile_text::fileInUse(path)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case starts with an empty list of prompts and no failure
        // remembered, so the single report is counted afresh.
        Fixture f;
        // The child keeps the lock until it is killed, so waiting longer would not help the save.
        // A short wait just keeps the test quick.
        f.env.writerWaitMs = 83;
        f.add(QStringLiteral("da salvare"));
        writeFile(path, old);
        f.state.dataFilePath = path;
        f.state.ModificheDB = 3;
        // The file is written before block(), because the first case takes away the permission to
        // write it.
        c.block();
        EXPECT_FALSE(NewSaveFile(path, f.list, f.env));
        EXPECT_FALSE(NewSaveFile(path, f.list, f.env));
        EXPECT_EQ(readFile(path), old);
        EXPECT_EQ(f.state.ModificheDB, 3);
        EXPECT_EQ(f.prompter.texts(), QStringList{c.message}) << "reported once";
        c.unblock();
        ASSERT_TRUE(NewSaveFile(path, f.list, f.env));
        EXPECT_EQ(f.state.ModificheDB, 0);
        // Still one message: the save that works after unblock() adds none.
        EXPECT_EQ(f.prompter.texts().size(), 1);
    }
}

// A Windows station's line in a UTF-8 file: both read right, and the save writes both in UTF-8.
TEST(DataFileLoad, MixedEncodingsKeepEveryAccent)
{
    Fixture f;
    const QString path = freshDir() + QStringLiteral("/Memo.dat");
    QByteArray bytes =
        crlf(QStringList{QStringLiteral("VORTEKA_LV_19"), QStringLiteral("2"), QStringLiteral("###")} +
             memoLines(QStringLiteral("0"), QStringLiteral("città")));
    // The accent is put in after crlf() has done its encoding. Passed in as text, it would come
    // out as the two UTF-8 bytes C3 A9 and not as the single byte E9.
    bytes += crlf(memoLines(QStringLiteral("0"), QStringLiteral("MARKER"))).replace("MARKER", "perch\xE9");
    writeFile(path, bytes);
    ASSERT_TRUE(NewCaricaListaAllarmi19(path, f.list, true, false, f.env));
    ASSERT_EQ(f.list.size(), 2);
    // No single encoding fits the whole file: read as Windows-1252 this text would be spoilt, and
    // read as UTF-8 the lone E9 of the next one would be lost.
    EXPECT_EQ(f.list[0].field(MemoField::Messaggio), QStringLiteral("città"));
    EXPECT_EQ(f.list[1].field(MemoField::Messaggio), QStringLiteral("perché"));
    ASSERT_TRUE(NewSaveFile(path, f.list, f.env));
    EXPECT_TRUE(readFile(path).contains("citt\xC3\xA0\r\n"));
    EXPECT_TRUE(readFile(path).contains("perch\xC3\xA9\r\n"));
}
