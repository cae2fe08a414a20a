/*
 * Checks the HTML memo report: which memos pass the filters, what the generated page holds, which
 * questions the user is asked and how the options persist. The filter cases run memoInReport
 * straight over one fixed list of memos. The page tests go through generaTabulato with a
 * ScriptedPrompter, which records the questions and hands out queued answers, so the order of
 * queued answers matters. A final test covers the separate day page, joined from a header, the
 * chosen memos and a footer.
 */
#include "reports/memo_report.h"

#include "TestEnv.h"
#include "reports/html_writer.h"
#include "settings/settings_model.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include <functional>

using namespace vorteka;
using vorteka::test::freshDir;
using vorteka::test::readFile;

namespace {

// Built once on the first call. The country is named because expected strings such as 01/03/2026
// need Italian formats whatever locale the machine uses.
const LocaleFormats &italian()
{
    static const LocaleFormats f = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return f;
}

const Moment kNow = makeMoment(QDate(2026, 3, 5), QTime(9, 7));
// The station that reads the report in these tests. In fill, a memo owned by "0" is public, and
// one with another station's mark is private to that station.
const QString kStation = QStringLiteral("192.168.1.5");
const QChar kMarker(DefaultReturnChar);

// Input for one memo. The defaults describe a public, enabled memo, so a table row may stop early:
// "pubblico" gives four values and takes owner "0" and enabled true. The rows depend on the
// declaration order.
struct Row
{
    QString message;
    int kind = MemoKind::Singolo;
    QDate date = QDate(2026, 3, 5);
    QString category = QStringLiteral("Memo");
    QString owner = QStringLiteral("0");
    bool enabled = true;
};

// A small list that each filter cuts differently.
void fill(MemoList &list)
{
    // The order matters twice: the expected lists follow it, and the day page test picks rows by
    // index. The letters "lavoro" occur in a category, in a message and inside the category
    // collavoratori, which lets the text and category filters be told apart.
    const std::array<Row, 7> rows{{
        {QStringLiteral("pubblico"), MemoKind::Singolo, QDate(2026, 3, 5), QStringLiteral("Lavoro")},
        {QStringLiteral("giornaliero"), MemoKind::Giornaliero, QDate(2026, 3, 1), QStringLiteral("Casa")},
        {QStringLiteral("disattivo"), MemoKind::Mensile, QDate(2026, 4, 10), QStringLiteral("Memo"),
         QStringLiteral("0"), false},
        {QStringLiteral("mio privato"), MemoKind::Annuale, QDate(2026, 3, 6), QStringLiteral("Famiglia"),
         kStation},
        {QStringLiteral("privato altrui"), MemoKind::Singolo, QDate(2026, 3, 5), QStringLiteral("Memo"),
         QStringLiteral("10.0.0.9")},
        {QStringLiteral("Riunione LAVORO"), MemoKind::Settimanale, QDate(2026, 2, 20),
         QStringLiteral("Ufficio")},
        {QStringLiteral("senza data"), MemoKind::Singolo, QDate(), QStringLiteral("collavoratori")},
    }};
    for (const Row &r : rows) {
        MemoRecord m = newMemoRecord(kNow, italian());
        m.kind = r.kind;
        m.enabled = r.enabled;
        // A null date stores raw text in the date field instead, giving a record whose date cannot
        // be read. The day zero case depends on it.
        if (r.date.isValid())
            m.setMoment(makeMoment(r.date, QTime(10, 30)), italian());
        else
            m.field(MemoField::Data) = QStringLiteral("non una data");
        m.field(MemoField::Messaggio) = r.message;
        m.field(MemoField::Categoria) = r.category;
        m.field(MemoField::Proprietario) = r.owner;
        list.append(m);
    }
}

QStringList included(const ReportOptions &options)
{
    MemoList list;
    fill(list);
    QStringList out;
    for (const MemoRecord &m : list)
        if (memoInReport(m, options, kStation))
            out << m.field(MemoField::Messaggio);
    return out;
}

struct FilterCase
{
    // Becomes the suffix of the GoogleTest name, so it must be unique in the suite and hold just
    // letters and digits.
    const char *name;
    std::function<void(ReportOptions &)> set;
    QStringList expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FilterCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReportFilters : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(ReportFilters, KeepOnlyTheMatchingMemo)
{
    // A case starts from the default options, so one that sets a period also clears wholeList, and
    // one that sets a text also clears noTextFilter.
    ReportOptions options;
    GetParam().set(options);
    EXPECT_EQ(included(options), GetParam().expected);
}

// The one row missing is "privato altrui", whose owner is neither "0" nor kStation. Default
// options already leave it out.
const QStringList kAllButOthersPrivate{QStringLiteral("pubblico"),        QStringLiteral("giornaliero"),
                                       QStringLiteral("disattivo"),       QStringLiteral("mio privato"),
                                       QStringLiteral("Riunione LAVORO"), QStringLiteral("senza data")};

INSTANTIATE_TEST_SUITE_P(
    Options, ReportFilters,
    ::testing::Values(
        FilterCase{"NoFilterHidesOnlyOtherStationsPrivateMemo", [](ReportOptions &) {}, kAllButOthersPrivate},
        FilterCase{"ExcludeDaily",
                   [](ReportOptions &o) { o.dateOnly = true; },
                   {QStringLiteral("pubblico"), QStringLiteral("disattivo"), QStringLiteral("mio privato"),
                    QStringLiteral("Riunione LAVORO"), QStringLiteral("senza data")}},
        FilterCase{
            "PeriodIsWholeDaysInclusive",
            [](ReportOptions &o) {
                // The memo "giornaliero" lies on the first day and "mio privato" on the last, both
                // at 10:30. If the end were taken as midnight at the start of 6 March, the second
                // would drop out.
                o.wholeList = false;
                o.start = QDate(2026, 3, 1);
                o.end = QDate(2026, 3, 6);
            },
            {QStringLiteral("pubblico"), QStringLiteral("giornaliero"), QStringLiteral("mio privato")}},
        FilterCase{"UnreadableDateCountsAsDayZero",
                   [](ReportOptions &o) {
                       // 30 December 1899 is day zero of the OLE date count. The same memo is
                       // absent from the March period above.
                       o.wholeList = false;
                       o.start = QDate(1899, 12, 30);
                       o.end = QDate(1899, 12, 30);
                   },
                   {QStringLiteral("senza data")}},
        FilterCase{"TextFilterIgnoresCase",
                   [](ReportOptions &o) {
                       // The memo "pubblico" has the category Lavoro but is not expected, so this
                       // filter searches the message and not the category.
                       o.noTextFilter = false;
                       o.textFilter = QStringLiteral("lavoro");
                   },
                   {QStringLiteral("Riunione LAVORO")}},
        FilterCase{"EmptyTextFilterKeepsEverything",
                   [](ReportOptions &o) {
                       o.noTextFilter = false;
                       o.textFilter.clear();
                   },
                   kAllButOthersPrivate},
        FilterCase{"CategoryFilterMatchesAnywhereInAnyCase",
                   [](ReportOptions &o) {
                       // Matches the start of Lavoro and the middle of collavoratori. "Riunione
                       // LAVORO" stays out because its category is Ufficio and the message is not
                       // searched.
                       o.noCategoryFilter = false;
                       o.category = QStringLiteral("LAV");
                   },
                   {QStringLiteral("pubblico"), QStringLiteral("senza data")}},
        FilterCase{"ExcludeDisabled",
                   [](ReportOptions &o) { o.excludeDisabled = true; },
                   {QStringLiteral("pubblico"), QStringLiteral("giornaliero"), QStringLiteral("mio privato"),
                    QStringLiteral("Riunione LAVORO"), QStringLiteral("senza data")}},
        FilterCase{"OneKind",
                   [](ReportOptions &o) { o.kind = MemoKind::Settimanale; },
                   {QStringLiteral("Riunione LAVORO")}},
        FilterCase{"TodayKindMatchesNothing", [](ReportOptions &o) { o.kind = MemoKind::MemoDiOggi; }, {}},
        FilterCase{"OnlyThisStationsPrivate",
                   [](ReportOptions &o) { o.privateOnly = true; },
                   {QStringLiteral("mio privato")}}),
    [](const ::testing::TestParamInfo<FilterCase> &p) { return std::string(p.param.name); });

ReportContext context(Prompter *prompter)
{
    ReportContext c;
    c.marcaPostazione = kStation;
    // White for the other kinds, so a cell with #336699 can be recognised as belonging to a
    // Singolo memo.
    c.colours.fill(0xFFFFFF);
    c.colours.at(MemoKind::Singolo) = 0x00996633; // system order: blue 99, green 66, red 33
    c.mainCaption = QStringLiteral("VortEKA <prova>");
    c.now = kNow;
    c.formats = italian();
    c.prompter = prompter;
    return c;
}

// The options are passed by non-const reference because generaTabulato writes the corrected file
// name back: tab.html goes in and tab.htm is there afterwards. Returns the path of the report, or
// an empty string when the user declines or the file cannot be created.
QString generate(ReportOptions &options, const MemoList &list, ScriptedPrompter &prompter,
                 QStringList *opened = nullptr)
{
    ReportContext c = context(&prompter);
    c.open = [opened](const QString &p) {
        if (opened)
            *opened << p;
    };
    return generaTabulato(options, list, c);
}

TEST(MemoReport, MarkupInMemoShowsAsTextAndLineBreaksBecomeBr)
{
    MemoList list;
    MemoRecord m = newMemoRecord(kNow, italian());
    m.kind = MemoKind::Singolo;
    // Two markers in a row, then a single one. The pair becomes one line break, while the lone
    // marker before x must come out unchanged.
    m.field(MemoField::Messaggio) = QStringLiteral("<script>alert(1)</script>") + QString(2, kMarker) +
                                    QStringLiteral("più & meno") + kMarker + QStringLiteral("x");
    m.field(MemoField::Categoria) = QStringLiteral("<b>cat</b>");
    list.append(m);
    ReportOptions options;
    options.fileName = freshDir() + QStringLiteral("/tab.html");
    options.title = QStringLiteral("Titolo <i>");
    ScriptedPrompter prompter;
    const QString path = generate(options, list, prompter);
    // Stops here on failure, since the checks for absent tags below would also pass on an empty
    // page.
    ASSERT_EQ(path, options.fileName);
    EXPECT_TRUE(path.endsWith(QLatin1String("/tab.htm")));
    const QString html = QString::fromUtf8(readFile(path));
    EXPECT_FALSE(html.contains(QLatin1String("<script>")));
    EXPECT_FALSE(html.contains(QLatin1String("<b>cat")));
    EXPECT_FALSE(html.contains(QLatin1String("Titolo <i>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;<br>più &amp; meno") +
                              kMarker + QStringLiteral("x</font>")));
    EXPECT_TRUE(html.contains(QLatin1String("<TITLE>Titolo &lt;i&gt;</TITLE>")));
    EXPECT_TRUE(html.contains(QLatin1String("VortEKA &lt;prova&gt;</div>")));
}

TEST(MemoReport, TableHasHeaderRowAndColouredCellsInChosenColumns)
{
    MemoList list;
    fill(list);
    ReportOptions options;
    options.fileName = freshDir() + QStringLiteral("/t.htm");
    // Leaves three columns: time, message and sound. With the text filter reducing the list to one
    // memo, the table has two rows and exactly three coloured cells.
    options.ricorrenza = false;
    options.data = false;
    options.giorno = false;
    options.categoria = false;
    options.suono = true;
    options.noTextFilter = false;
    options.textFilter = QStringLiteral("pubblico");
    ScriptedPrompter prompter;
    ASSERT_FALSE(generate(options, list, prompter).isEmpty());
    const QByteArray html = readFile(options.fileName);
    // Cuts off what precedes the memo table, so the row and cell counts cover the table and what
    // follows. If the opening tag is missing, mid keeps the whole page and the next check fails.
    const QByteArray table = html.mid(html.indexOf("<TABLE width=\"100%\" height=\"8%\""));
    EXPECT_TRUE(table.startsWith("<TABLE width=\"100%\" height=\"8%\" border=\"1\" cellspacing=\"1\" "
                                 "cellpadding=\"1\" BGCOLOR=\"#000000\" BORDERCOLOR=\"#C0C0C0\">\r\n<TR>\r\n"
                                 "   <TD BGCOLOR=\"#CCCCFF\">\r\n"));
    EXPECT_TRUE(table.contains("<font color=\"#000000\">Orario</font>"));
    EXPECT_TRUE(table.contains("<font color=\"#000000\">Messaggio da Ricordare</font>"));
    EXPECT_TRUE(table.contains("<font color=\"#000000\">Suono associato</font>"));
    EXPECT_FALSE(table.contains(">Ricorrenza<"));
    // One data row, coloured by its kind with red and blue exchanged, the empty sound shown as "-".
    EXPECT_EQ(table.count("<TR>"), 2);
    EXPECT_EQ(table.count("<TD BGCOLOR=\"#336699\">"), 3);
    EXPECT_TRUE(table.contains("<font color=\"#000000\">10:30</font>"));
    EXPECT_TRUE(table.contains("<font color=\"#000000\">-</font>"));
    EXPECT_TRUE(html.endsWith("</TABLE>\r\n<HR>\r\n<font face=\"Arial\"><font color=\"#000000\"><font "
                              "size=\"-3\"><i><div align=right>VortEKA &lt;prova&gt;</div></i></font></font>"
                              "</font>\r\n</BODY>\r\n</HTML>\r\n"));

    options.colored = false;
    // The file exists by now and no answer is queued, so this second run relies on what
    // ScriptedPrompter answers by itself to the overwrite question.
    ASSERT_FALSE(generate(options, list, prompter).isEmpty());
    EXPECT_FALSE(readFile(options.fileName).contains("#336699"));
}

TEST(MemoReport, PeriodLineAndEmptyMessageCell)
{
    MemoList list;
    MemoRecord m = newMemoRecord(kNow, italian());
    m.field(MemoField::Messaggio).clear();
    list.append(m);
    ReportOptions options;
    options.fileName = freshDir() + QStringLiteral("/p.htm");
    // The test gives the memo no date of its own. The one it gets from newMemoRecord and kNow has
    // to fall in this period for its row to appear.
    options.wholeList = false;
    options.start = QDate(2026, 3, 1);
    options.end = QDate(2026, 3, 31);
    ScriptedPrompter prompter;
    ASSERT_FALSE(generate(options, list, prompter).isEmpty());
    const QByteArray html = readFile(options.fileName);
    EXPECT_TRUE(html.contains("<div align=center>Periodo : 01/03/2026 - 31/03/2026</div></b></font></font>"
                              "</font><BR>\r\n<HR>\r\n"));
    EXPECT_TRUE(html.contains(">&nbsp</font></div>"));
}

TEST(MemoReport, ExistingFileIsReplacedOnlyAfterYesAndTheReportIsOpenedOnYes)
{
    MemoList list;
    fill(list);
    ReportOptions options;
    options.fileName = test::writeFile(freshDir() + QStringLiteral("/r.htm"), "old");
    ScriptedPrompter prompter;
    // Answers the overwrite question. The run must end there: old bytes kept, empty path returned
    // and no second question asked.
    prompter.queue(PromptAnswer::No);
    QStringList opened;
    EXPECT_TRUE(generate(options, list, prompter, &opened).isEmpty());
    EXPECT_EQ(readFile(options.fileName), QByteArray("old"));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests().at(0).text,
              QStringLiteral("Il file :\n\n") + options.fileName +
                  QStringLiteral("\n\nesiste già nella posizione indicata.\n\nSi desidera sovrascriverlo?"));

    prompter.clear();
    // Answers are taken in order: the first Yes allows the overwrite, the second opens the
    // finished report.
    prompter.queue(PromptAnswer::Yes);
    prompter.queue(PromptAnswer::Yes);
    EXPECT_EQ(generate(options, list, prompter, &opened), options.fileName);
    EXPECT_TRUE(readFile(options.fileName).startsWith("<HTML>"));
    EXPECT_EQ(opened, QStringList{options.fileName});
    EXPECT_EQ(prompter.texts().last(),
              QStringLiteral("Generazione Tabulato conclusa.\n\nSi desidera visualizzare il file generato?"));
}

TEST(MemoReport, UncreatableFileIsReportedTwiceAndNothingOpens)
{
    MemoList list;
    ReportOptions options;
    // The folder "nope" does not exist, so the file cannot be created. The HTML error comes first,
    // then the report's own message.
    options.fileName = freshDir() + QStringLiteral("/nope/r.htm");
    ScriptedPrompter prompter;
    QStringList opened;
    EXPECT_TRUE(generate(options, list, prompter, &opened).isEmpty());
    ASSERT_EQ(prompter.requests().size(), 2);
    EXPECT_EQ(prompter.requests().at(0).caption, QStringLiteral("Errore HTML"));
    EXPECT_EQ(prompter.requests().at(1).text, QStringLiteral("Errore nella creazione del Tabulato MEMO."));
    EXPECT_TRUE(opened.isEmpty());
}

TEST(MemoReport, OptionsRoundTripThroughTheSettings)
{
    SettingsModel settings;
    const QDate today(2026, 3, 5);
    ReportOptions defaults = readReportOptions(settings, today);
    EXPECT_EQ(defaults.kind, MemoKind::TuttiIMemo);
    EXPECT_EQ(defaults.start, today); // a never-set day reads as today
    EXPECT_TRUE(defaults.colored);
    EXPECT_FALSE(defaults.suono);

    // Changes days, kind, an accented text and flags in both directions. The values go through the
    // same SettingsModel, so no ini file takes part.
    ReportOptions o = defaults;
    o.start = QDate(2025, 1, 2);
    o.end = QDate(2025, 2, 3);
    o.kind = MemoKind::Annuale;
    o.textFilter = QStringLiteral("città");
    o.noCategoryFilter = false;
    o.programma = true;
    writeReportOptions(o, settings);
    const ReportOptions back = readReportOptions(settings, today);
    EXPECT_EQ(back.start, o.start);
    EXPECT_EQ(back.end, o.end);
    EXPECT_EQ(back.kind, o.kind);
    EXPECT_EQ(back.textFilter, o.textFilter);
    EXPECT_FALSE(back.noCategoryFilter);
    EXPECT_TRUE(back.programma);
}

// What follows the last dot of the file name is replaced, so b.c.html keeps its ".c". A dot in a
// folder name does not count, and a name without an extension gets one.
TEST(MemoReport, ExtensionIsForcedToHtm)
{
    EXPECT_EQ(withHtmExtension(QStringLiteral("/a/b.txt")), QStringLiteral("/a/b.htm"));
    EXPECT_EQ(withHtmExtension(QStringLiteral("/a.d/b")), QStringLiteral("/a.d/b.htm"));
    EXPECT_EQ(withHtmExtension(QStringLiteral("/a/b.c.html")), QStringLiteral("/a/b.c.htm"));
}

TEST(DayHtml, PageFramesTheDaysMemoBetweenHeaderAndFooter)
{
    MemoList list;
    fill(list);
    const QString folder = freshDir();
    // The day page is replaced without a question, unlike the report: the prompter must have
    // recorded nothing.
    test::writeFile(folder + QStringLiteral("/giornaliero.htm"), "stale page");
    ScriptedPrompter prompter;
    // The numbers are indexes into the rows of fill. Row 5 is dated 20 February and still appears
    // on the page for 5 March, so choosing the memos is left to the caller.
    const QString page =
        scriviGiornoHTML(folder, QStringLiteral("Giovedì 5 Marzo 2026"), list, {0, 5}, context(&prompter));
    ASSERT_EQ(page, folder + QStringLiteral("/giornaliero.htm"));
    EXPECT_TRUE(prompter.requests().isEmpty());
    const QByteArray header = readFile(folder + QStringLiteral("/giornalieroH.htm"));
    const QByteArray footer = readFile(folder + QStringLiteral("/giornalieroF.htm"));
    EXPECT_TRUE(header.contains("<font color=\"#FF0000\">VortEKA</font>"));
    EXPECT_TRUE(header.endsWith("<font face=\"Arial\"><font color=\"#800000\"><font size=\"3\"><b><div "
                                "align=center>Stampa Memo : Giovedì 5 Marzo 2026</div></b></font></font>"
                                "</font>\r\n<HR>\r\n"));
    // The closing tags belong to the footer; here they would end the page before the memos.
    EXPECT_FALSE(header.contains("</HTML>"));
    EXPECT_TRUE(footer.endsWith("</BODY>\r\n</HTML>\r\n"));

    const QString html = QString::fromUtf8(readFile(page));
    EXPECT_TRUE(html.startsWith(QString::fromUtf8(header)));
    EXPECT_TRUE(html.endsWith(QString::fromUtf8(footer)));
    EXPECT_TRUE(html.contains(QLatin1String("<TD>pubblico</TD>")));
    EXPECT_TRUE(html.contains(QLatin1String("<TD>Riunione LAVORO</TD>")));
    EXPECT_FALSE(html.contains(QLatin1String("giornaliero</TD>")));
}

} // namespace
