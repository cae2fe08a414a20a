/*
 * Builds HTML reports from the memo list in two forms: generaTabulato writes a filtered list with
 * selectable columns, and scriviGiornoHTML writes a day's page from rows the caller picked.
 * Options come from the settings through readReportOptions and go back through writeReportOptions
 * under the same keys. For the list, memoInReport decides on a memo and writeReportBody lays out
 * the accepted ones in one table. Both forms turn messages into HTML with reportMessage and take
 * the time, formats, marker and prompter from the ReportContext.
 */
#include "reports/memo_report.h"

#include "reports/html_writer.h"
#include "settings/settings_model.h"
#include "settings/settings_registry.h"
#include "util/date_format.h"
#include "util/date_number.h"
#include "util/prompt.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace vorteka {

namespace {

const QString H = QLatin1String(section::HtmlPrefs);

QDate dateFromNumber(double number, const QDate &fallback)
{
    // 0 stands for a date not set. Out-of-range numbers are turned away before the conversion, and
    // its result is checked once more.
    if (number == 0.0 || !dateNumberInRange(number))
        return fallback;
    const Moment m = momentFromDateNumber(number);
    return m.isValid() ? m.date() : fallback;
}

double numberFromDate(const QDate &date)
{
    return dateNumberFromMoment(Moment(date, QTime(0, 0), Qt::UTC));
}

// The whole-day part of field 6; 0 when unreadable.
qint64 dayOf(const MemoRecord &memo)
{
    const auto n = parseDateNumber(memo.field(MemoField::Data));
    // An out-of-range number also gives 0, which keeps the cast to qint64 within bounds. 45000.75
    // gives 45000, so the time of day plays no part in the period test.
    if (!n || !dateNumberInRange(*n))
        return 0;
    return static_cast<qint64>(std::trunc(*n));
}

QString shortDate(const QDate &date, const LocaleFormats &formats)
{
    return formatDateTime(formats.shortDateFormat, Moment(date, QTime(0, 0), Qt::UTC), formats);
}

void errorBox(Prompter *prompter, const QString &text)
{
    if (prompter)
        prompter->error(text);
}

} // namespace

QString withHtmExtension(const QString &path)
{
    // The dot counts only behind the last slash: out/a.b.txt becomes out/a.b.htm, while
    // dir.v2/list has no extension and becomes dir.v2/list.htm. A name already ending in .htm
    // comes back unchanged.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? path.left(dot) : path;
    return stem + QStringLiteral(".htm");
}

ReportOptions readReportOptions(const SettingsModel &s, const QDate &today)
{
    ReportOptions o;
    o.fileName = s.text(QStringLiteral("HTMLFileName"), H);
    o.title = s.text(QStringLiteral("HTMLTitle"), H);
    if (o.title.isEmpty())
        o.title = QCoreApplication::translate("MemoReport", "Scrivere il titolo del tabulato qui");
    o.border = s.number(QStringLiteral("HTMLTabSize"), H);
    o.spacing = s.number(QStringLiteral("HTMLTabSpace"), H);
    o.padding = s.number(QStringLiteral("HTMLTabPadding"), H);
    o.kind = s.number(QStringLiteral("HTMLTypeToPrint"), H);
    // A stored value outside the accepted range falls back to the kind that memoInReport takes as
    // no restriction. The test relies on MemoDiOggi being the highest number accepted.
    if (o.kind < 0 || o.kind > MemoKind::MemoDiOggi)
        o.kind = MemoKind::TuttiIMemo;
    o.dateOnly = s.flag(QStringLiteral("HTMLDateOnly"), H);
    o.excludeDisabled = s.flag(QStringLiteral("HTMLExcludeDisabled"), H);
    o.privateOnly = s.flag(QStringLiteral("HTMLPrivateOnly"), H);
    o.colored = s.flag(QStringLiteral("HTMLColored"), H);
    o.ricorrenza = s.flag(QStringLiteral("HTMLRicorrenza"), H);
    o.data = s.flag(QStringLiteral("HTMLData"), H);
    o.ora = s.flag(QStringLiteral("HTMLOra"), H);
    o.giorno = s.flag(QStringLiteral("HTMLGiorno"), H);
    o.categoria = s.flag(QStringLiteral("HTMLCategoria"), H);
    o.messaggio = s.flag(QStringLiteral("HTMLMemo"), H);
    o.suono = s.flag(QStringLiteral("HTMLSound"), H);
    o.programma = s.flag(QStringLiteral("HTMLPrg"), H);
    o.wholeList = s.flag(QStringLiteral("HTMLPeriodoIntero"), H);
    // today stands in for a missing or unusable date. Once such options are written back, that day
    // is stored as a fixed date.
    o.start = dateFromNumber(s.real(QStringLiteral("HTMLDataInizio"), H), today);
    o.end = dateFromNumber(s.real(QStringLiteral("HTMLDataFine"), H), today);
    // Set means no filter, the reverse of what the key suggests; memoInReport negates it.
    // HTMLFilterCat works the same way.
    o.noTextFilter = s.flag(QStringLiteral("HTMLFiltered"), H);
    o.textFilter = s.text(QStringLiteral("HTMLFiler"), H);
    o.noCategoryFilter = s.flag(QStringLiteral("HTMLFilterCat"), H);
    o.category = s.text(QStringLiteral("HTMLFilterCatType"), H);
    return o;
}

// Counterpart of readReportOptions: a new option needs the same key in both, spelled alike, or it
// does not survive a save and reload. HTMLFiler is such a spelling to keep.
void writeReportOptions(const ReportOptions &o, SettingsModel &s)
{
    s.setValue(H, QStringLiteral("HTMLFileName"), o.fileName);
    s.setValue(H, QStringLiteral("HTMLTitle"), o.title);
    s.setValue(H, QStringLiteral("HTMLTabSize"), o.border);
    s.setValue(H, QStringLiteral("HTMLTabSpace"), o.spacing);
    s.setValue(H, QStringLiteral("HTMLTabPadding"), o.padding);
    s.setValue(H, QStringLiteral("HTMLTypeToPrint"), o.kind);
    s.setValue(H, QStringLiteral("HTMLDateOnly"), o.dateOnly);
    s.setValue(H, QStringLiteral("HTMLExcludeDisabled"), o.excludeDisabled);
    s.setValue(H, QStringLiteral("HTMLPrivateOnly"), o.privateOnly);
    s.setValue(H, QStringLiteral("HTMLColored"), o.colored);
    s.setValue(H, QStringLiteral("HTMLRicorrenza"), o.ricorrenza);
    s.setValue(H, QStringLiteral("HTMLData"), o.data);
    s.setValue(H, QStringLiteral("HTMLOra"), o.ora);
    s.setValue(H, QStringLiteral("HTMLGiorno"), o.giorno);
    s.setValue(H, QStringLiteral("HTMLCategoria"), o.categoria);
    s.setValue(H, QStringLiteral("HTMLMemo"), o.messaggio);
    s.setValue(H, QStringLiteral("HTMLSound"), o.suono);
    s.setValue(H, QStringLiteral("HTMLPrg"), o.programma);
    s.setValue(H, QStringLiteral("HTMLPeriodoIntero"), o.wholeList);
    s.setValue(H, QStringLiteral("HTMLDataInizio"), numberFromDate(o.start));
    s.setValue(H, QStringLiteral("HTMLDataFine"), numberFromDate(o.end));
    s.setValue(H, QStringLiteral("HTMLFiltered"), o.noTextFilter);
    s.setValue(H, QStringLiteral("HTMLFiler"), o.textFilter);
    s.setValue(H, QStringLiteral("HTMLFilterCat"), o.noCategoryFilter);
    s.setValue(H, QStringLiteral("HTMLFilterCatType"), o.category);
}

namespace {
// Column titles of the reports, shared by the list report and the day's page.
const char *const kTitleRicorrenza = QT_TRANSLATE_NOOP("MemoReport", "Ricorrenza");
const char *const kTitleData = QT_TRANSLATE_NOOP("MemoReport", "Data");
const char *const kTitleOrario = QT_TRANSLATE_NOOP("MemoReport", "Orario");
const char *const kTitleGiorno = QT_TRANSLATE_NOOP("MemoReport", "Giorno");
const char *const kTitleCategoria = QT_TRANSLATE_NOOP("MemoReport", "Categoria");
const char *const kTitleMessaggio = QT_TRANSLATE_NOOP("MemoReport", "Messaggio da Ricordare");
const char *const kTitleSuono = QT_TRANSLATE_NOOP("MemoReport", "Suono associato");
const char *const kTitleProgramma = QT_TRANSLATE_NOOP("MemoReport", "Programma da Eseguire");

QString columnTitle(const char *title)
{
    // The constants hold source text; translating at the time of use picks up translators
    // installed after static initialisation. The context must equal the one in QT_TRANSLATE_NOOP,
    // or the lookup misses. The result is already escaped, so it can go into a cell directly.
    return htmlEscape(QCoreApplication::translate("MemoReport", title));
}

// Links a memo kind to the settings key of its colour. The kind also serves as an index into
// KindColours, so an entry must lie within its size.
const std::array<std::pair<int, const char *>, 16> kColourKeys{{
    {MemoKind::Singolo, "COLOR_SINGLE"},
    {MemoKind::Giornaliero, "COLOR_DAYLY"},
    {MemoKind::Scaduto, "COLOR_IGNORED"},
    {MemoKind::Settimanale, "COLOR_WEEKLY"},
    {MemoKind::Quindicinale, "COLOR_2WEEKS"},
    {MemoKind::Mensile, "COLOR_MONTHLY"},
    {MemoKind::Bimestrale, "COLOR_2MONTHS"},
    {MemoKind::Trimestrale, "COLOR_3MONTHS"},
    {MemoKind::Quadrimestrale, "COLOR_4MONTHS"},
    {MemoKind::Semestrale, "COLOR_6MONTHS"},
    {MemoKind::Annuale, "COLOR_YEARLY"},
    {MemoKind::Biennale, "COLOR_2YEARS"},
    {MemoKind::Triennale, "COLOR_3YEARS"},
    {MemoKind::Quadriennale, "COLOR_4YEARS"},
    {MemoKind::PostIT, "COLOR_POSTIT"},
    {MemoKind::Personalizzato, "COLOR_PERSONAL"},
}};
} // namespace

QString colourKeyOfKind(int kind)
{
    for (const auto &[k, key] : kColourKeys)
        if (k == kind)
            return QLatin1String(key);
    return QString();
}

KindColours kindColoursFrom(const SettingsModel &s)
{
    KindColours colours;
    // Kinds without a settings key stay white, a value that swapRedBlue leaves unchanged.
    colours.fill(0xFFFFFF);
    const QString c = QLatin1String(section::ColorTable);
    for (const auto &[kind, key] : kColourKeys)
        colours.at(static_cast<std::size_t>(kind)) = s.number(QLatin1String(key), c);
    return colours;
}

bool memoInReport(const MemoRecord &memo, const ReportOptions &o, const QString &marca)
{
    if (o.dateOnly && memo.kind == MemoKind::Giornaliero)
        return false;
    if (!o.wholeList) {
        // Whole days are compared and both ends belong to the period: with an end day of 45010, a
        // memo at 45010.75 is kept. A memo without a readable date counts as day 0 and so drops
        // out of a period that starts later.
        const qint64 day = dayOf(memo);
        if (day < static_cast<qint64>(numberFromDate(o.start)) ||
            day > static_cast<qint64>(numberFromDate(o.end)))
            return false;
    }
    // A case-blind substring search in the stored text, where line breaks are still doubled
    // markers, so a phrase that runs across a break is not found.
    if (!o.noTextFilter && !o.textFilter.isEmpty() &&
        !memo.field(MemoField::Messaggio).toLower().contains(o.textFilter.toLower()))
        return false;
    // An empty category needs no test of its own, since an empty string is contained in every
    // string. Part of a name is enough: lav finds Lavoro.
    if (!o.noCategoryFilter && !memo.field(MemoField::Categoria).toLower().contains(o.category.toLower()))
        return false;
    if (!memo.enabled && o.excludeDisabled)
        return false;
    if (o.kind != MemoKind::TuttiIMemo && o.kind != memo.kind)
        return false;
    if (PrivatoAltrui(memo, marca))
        return false;
    if (o.privateOnly && !isOwnMark(memo.field(MemoField::Proprietario), marca))
        return false;
    // A snooze copy is the same Memo once more, not a Memo of its own.
    if (memo.isSnoozeCopy())
        return false;
    return true;
}

QString reportMessage(const QString &stored, QChar marker)
{
    // A doubled marker is a line break. With a bar as marker, a|||b splits into a and |b: the
    // first two bars make the break, the third stays as text.
    const QString pair = QString(2, marker);
    const QStringList parts = stored.split(pair);
    QStringList escaped;
    escaped.reserve(parts.size());
    // Escaped after the split and before the join: the br tags put in below must stay markup, and
    // the markers are looked for in the text as stored.
    for (const QString &part : parts)
        escaped << htmlEscape(part);
    return escaped.join(QStringLiteral("<br>"));
}

void writeReportBody(HtmlFile *file, const MemoList &list, const ReportOptions &o, const ReportContext &ctx)
{
    const QString arial = QStringLiteral("Arial");
    IntestazioneHTML(file, QStringLiteral("VortEKA"), arial, 0x0000CC, QString(), 0, true, true, ctx.now,
                     ctx.formats);
    LineaHTML(file);
    TestoHTML(file, htmlEscape(o.title), true, arial, 3, 0x0000CC, true, false, QStringLiteral("center"));
    LineaHTML(file);
    if (!o.wholeList) {
        TestoHTML(file,
                  QCoreApplication::translate("MemoReport", "Periodo : %1 - %2")
                      .arg(shortDate(o.start, ctx.formats), shortDate(o.end, ctx.formats)),
                  true, arial, 3, 0, true, false, QStringLiteral("center"));
        LineaHTML(file);
    }
    // Background 0 is black, not absent; the cells paint their own colour, so it shows in the
    // spacing between them.
    InizioTabella(file, 100, 8, o.border, o.spacing, o.padding, 0, 0xC0C0C0);

    struct Column
    {
        bool on;
        const char *caption;
    };
    // This order must match the order of the tests in the row loop below, with the same flags, or
    // titles and cells no longer line up. With just ora and messaggio set, both places give two
    // cells, time first.
    const std::array<Column, 8> columns{{{o.ricorrenza, kTitleRicorrenza},
                                         {o.data, kTitleData},
                                         {o.ora, kTitleOrario},
                                         {o.giorno, kTitleGiorno},
                                         {o.categoria, kTitleCategoria},
                                         {o.messaggio, kTitleMessaggio},
                                         {o.suono, kTitleSuono},
                                         {o.programma, kTitleProgramma}}};
    InizioRiga(file);
    for (const Column &column : columns)
        if (column.on)
            CellaHTML(file, columnTitle(column.caption), arial, 2, 0, 0xCCCCFF, true, false,
                      QStringLiteral("left"));
    FineRiga(file);

    const QString dash = QStringLiteral("-");
    for (const MemoRecord &memo : list) {
        if (!memoInReport(memo, o, ctx.marcaPostazione))
            continue;
        int background = 0xFFFFFF;
        // The range test protects at(), and kinds outside it stay white. The settings colours are
        // taken in system order, red in the low byte: 0x0000FF is red and becomes 0xFF0000 for the
        // page.
        if (o.colored && memo.kind >= 0 && memo.kind < MemoKind::Count)
            background = swapRedBlue(ctx.colours.at(static_cast<std::size_t>(memo.kind)));
        const auto cell = [&](const QString &text) {
            CellaHTML(file, text, arial, 1, 0, background, false, false, QStringLiteral("left"));
        };
        const QString suono = memo.field(MemoField::Suono);
        const QString prg = memo.field(MemoField::Programma);
        InizioRiga(file);
        if (o.ricorrenza)
            cell(htmlEscape(NomiTipo(memo.kind)));
        // The caption is shown here, not the Data field, which dayOf reads as a number.
        if (o.data)
            cell(htmlEscape(memo.caption));
        if (o.ora)
            cell(htmlEscape(memo.field(MemoField::Ora)));
        if (o.giorno)
            cell(htmlEscape(memo.field(MemoField::Giorno)));
        if (o.categoria)
            cell(htmlEscape(memo.field(MemoField::Categoria)));
        if (o.messaggio)
            cell(reportMessage(memo.field(MemoField::Messaggio), ctx.marker));
        // Sound and program show a dash when empty; in the other columns CellaHTML puts a
        // non-breaking space.
        if (o.suono)
            cell(suono.isEmpty() ? dash : htmlEscape(suono));
        if (o.programma)
            cell(prg.isEmpty() ? dash : htmlEscape(prg));
        FineRiga(file);
    }
    FineTabella(file);
}

QString generaTabulato(ReportOptions &o, const MemoList &list, const ReportContext &ctx)
{
    // Done first, so that the question below is about the file that will be written. The caller's
    // options keep the changed name even when the user declines.
    o.fileName = withHtmExtension(o.fileName);
    const QString path = o.fileName;
    if (QFile::exists(path) && ctx.prompter) {
        const auto answer = ctx.prompter->question(
            QCoreApplication::translate("MemoReport",
                                        "Il file :\n\n%1\n\nesiste già nella posizione indicata.\n\n"
                                        "Si desidera sovrascriverlo?")
                .arg(path),
            PromptButtons::YesNo);
        // Settled before ApriHTML, which empties the file on opening.
        if (answer != PromptAnswer::Yes)
            return QString();
    }

    bool written = false;
    auto file = ApriHTML(path, htmlEscape(o.title), ctx.prompter);
    if (!file) {
        errorBox(ctx.prompter,
                 QCoreApplication::translate("MemoReport", "Errore nella creazione del Tabulato MEMO."));
    } else {
        writeReportBody(file.get(), list, o, ctx);
        // Remembered because failures stick: ChiudiHTML will return false again for the same one,
        // and the second box is for errors that first appear in the footer or on closing.
        const bool bodyFailed = file->failed();
        if (bodyFailed)
            errorBox(ctx.prompter,
                     QCoreApplication::translate("MemoReport", "Errore nella scrittura del File Tabulato."));
        PiedeHTML(file.get(), htmlEscape(ctx.mainCaption), QStringLiteral("Arial"), false, true, false, false,
                  ctx.now, ctx.formats);
        // Closed before the user may open the page, so that no lines are still waiting in the
        // buffer.
        written = ChiudiHTML(file.get());
        if (!written && !bodyFailed)
            errorBox(ctx.prompter,
                     QCoreApplication::translate("MemoReport", "Errore nella scrittura del File Tabulato."));
    }

    if (QFile::exists(path) && ctx.prompter) {
        const auto answer = ctx.prompter->question(
            QCoreApplication::translate(
                "MemoReport", "Generazione Tabulato conclusa.\n\nSi desidera visualizzare il file generato?"),
            PromptButtons::YesNo);
        if (answer == PromptAnswer::Yes && ctx.open)
            ctx.open(path);
    }
    return file ? path : QString();
}

// Writes header and footer as files of their own, then pastes them around the day's table. Trouble
// with those two is reported but does not stop the page; an empty result means the page itself
// could not be created or written.
QString scriviGiornoHTML(const QString &folder, const QString &plannerTitle, const MemoList &list,
                         const QList<int> &dayRows, const ReportContext &ctx)
{
    QString base = folder;
    // An empty folder stays empty, giving names relative to the current directory rather than to
    // the root.
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString page = base + QStringLiteral("giornaliero.htm");
    const QString headerPath = base + QStringLiteral("giornalieroH.htm");
    const QString footerPath = base + QStringLiteral("giornalieroF.htm");
    // Otherwise, if the header or footer could not be created, the copy from an earlier run would
    // be pasted into the page.
    for (const QString &p : {page, headerPath, footerPath})
        QFile::remove(p);

    const QString arial = QStringLiteral("Arial");
    const QString caption = htmlEscape(ctx.mainCaption);
    {
        auto header = ApriHTML(headerPath, caption, ctx.prompter);
        if (header) {
            IntestazioneHTML(header.get(), QStringLiteral("VortEKA"), arial, 0xFF0000, QString(), 0, true,
                             true, ctx.now, ctx.formats);
            LineaHTML(header.get());
            TestoHTML(
                header.get(),
                QCoreApplication::translate("MemoReport", "Stampa Memo : %1").arg(htmlEscape(plannerTitle)),
                false, arial, 3, 0x800000, true, false, QStringLiteral("center"));
            LineaHTML(header.get());
        }
        // Ended with close(), not ChiudiHTML: the body must stay open, as the table follows it in
        // the page. This has to happen before readAll, or buffered lines could be absent from what
        // it reads.
        if (!header || !header->close())
            errorBox(ctx.prompter,
                     QCoreApplication::translate(
                         "MemoReport", "Errore nella scrittura del File HEADER di stampa giornaliera."));
    }
    {
        // No ApriHTML here, since the head belongs to the header file; ChiudiHTML adds the closing
        // tags that end the joined page.
        HtmlFile footer(footerPath);
        bool ok = footer.open();
        if (ok) {
            PiedeHTML(&footer, caption, arial, false, true, false, false, ctx.now, ctx.formats);
            ok = ChiudiHTML(&footer);
        }
        if (!ok)
            errorBox(ctx.prompter,
                     QCoreApplication::translate(
                         "MemoReport", "Errore nella scrittura del File FOOTER di stampa giornaliera."));
    }

    const auto readAll = [](const QString &p) {
        QFile f(p);
        // A file that cannot be opened reads as empty, so the page goes on without that part.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The page: the header file, the day as a plain table, the footer file.
    HtmlFile out(page);
    if (!out.open()) {
        errorBox(ctx.prompter, htmlCreationFailed(page));
        return QString();
    }
    QString head = QString::fromUtf8(readAll(headerPath));
    // writeLine adds its own CR LF; dropping the one read avoids an empty line.
    if (head.endsWith(QLatin1String("\r\n")))
        head.chop(2);
    out.writeLine(head);
    out.writeLine(QStringLiteral("<TABLE width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">"));
    QString titles;
    // The columns are fixed, with no report options consulted; their order must match the cells
    // built in the loop below.
    for (const char *title : {kTitleOrario, kTitleRicorrenza, kTitleCategoria, kTitleMessaggio})
        titles += QStringLiteral("<TH>") + columnTitle(title) + QStringLiteral("</TH>");
    out.writeLine(QStringLiteral("<TR>") + titles + QStringLiteral("</TR>"));
    for (int row : dayRows) {
        // dayRows holds positions in list, and those outside it are skipped. memoInReport is not
        // asked, so the choice of rows rests with the caller.
        if (row < 0 || row >= list.size())
            continue;
        const MemoRecord &memo = *list.at(row);
        // The cells are built without CellaHTML, so an empty field gives an empty cell, and the
        // escaping is done here.
        out.writeLine(
            QStringLiteral("<TR><TD>") + htmlEscape(memo.field(MemoField::Ora)) +
            QStringLiteral("</TD><TD>") + htmlEscape(NomiTipo(memo.kind)) + QStringLiteral("</TD><TD>") +
            htmlEscape(memo.field(MemoField::Categoria)) + QStringLiteral("</TD><TD>") +
            reportMessage(memo.field(MemoField::Messaggio), ctx.marker) + QStringLiteral("</TD></TR>"));
    }
    out.writeLine(QStringLiteral("</TABLE>"));
    QString foot = QString::fromUtf8(readAll(footerPath));
    if (foot.endsWith(QLatin1String("\r\n")))
        foot.chop(2);
    out.writeLine(foot);
    // Also reports failures of the earlier lines, which HtmlFile has remembered.
    if (!out.close()) {
        errorBox(ctx.prompter,
                 QCoreApplication::translate("MemoReport", "Errore nella scrittura del File Tabulato."));
        return QString();
    }
    return page;
}

} // namespace vorteka
