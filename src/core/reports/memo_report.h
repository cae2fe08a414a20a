#pragma once

#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/clock.h"
#include "util/locale_formats.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>

namespace vorteka {

class HtmlFile;
class Prompter;
class SettingsModel;

// The choices of the report window (section HTMLPrefs).
struct ReportOptions
{
    QString fileName;
    QString title = QStringLiteral("Scrivere il titolo del tabulato qui");
    int border = 1;
    int spacing = 1;
    int padding = 1;
    int kind = MemoKind::TuttiIMemo;
    bool dateOnly = false;        // leave out daily Memo
    bool excludeDisabled = false; // leave out disabled Memo
    bool privateOnly = false;     // only this station's private Memo
    bool colored = true;          // rows in the colour of their kind
    // Columns.
    bool ricorrenza = true;
    bool data = true;
    bool ora = true;
    bool giorno = true;
    bool categoria = true;
    bool messaggio = true;
    bool suono = false;
    bool programma = false;
    // Period (whole days) when the whole list is not wanted.
    bool wholeList = true;
    QDate start;
    QDate end;
    bool noTextFilter = true;
    QString textFilter;
    bool noCategoryFilter = true;
    QString category;
};

// The path with its extension replaced by (or given) ".htm".
QString withHtmExtension(const QString &path);

// Reads and writes the options through the settings model (dates as date-time numbers; a stored
// day 0 or an unreadable one reads as `today`; a kind outside 0..22 reads as 19).
ReportOptions readReportOptions(const SettingsModel &settings, const QDate &today);
void writeReportOptions(const ReportOptions &options, SettingsModel &settings);

// Colours of the kinds in system order (0x00BBGGRR), indexed by kind; from section ColorTable.
using KindColours = std::array<int, MemoKind::Count>;
KindColours kindColoursFrom(const SettingsModel &settings);
// The ColorTable key of a kind's colour; empty for kinds without one.
QString colourKeyOfKind(int kind);

// True when the Memo belongs in the report with these options.
bool memoInReport(const MemoRecord &memo, const ReportOptions &options, const QString &marcaPostazione);

// The message of a Memo as a report cell: escaped, each pair of markers a "<br>".
QString reportMessage(const QString &stored, QChar marker);

struct ReportContext
{
    QString marcaPostazione;
    KindColours colours{};
    QString mainCaption; // the main window's caption, used in the footer
    Moment now;
    LocaleFormats formats = currentFormats();
    QChar marker = QChar(DefaultReturnChar);
    Prompter *prompter = nullptr;
    // Opens a file in the desktop's browser (the "Visualizza" action).
    std::function<void(const QString &)> open;
};

// The body of the report (banner, title, period, table): what goes between ApriHTML and the
// footer.
void writeReportBody(HtmlFile *file, const MemoList &list, const ReportOptions &options,
                     const ReportContext &context);

// The whole "Genera Tabulato" command: forces ".htm", asks before replacing a file, writes the
// report and offers to open it. Returns the path written, or empty when nothing was written.
QString generaTabulato(ReportOptions &options, const MemoList &list, const ReportContext &context);

// The day as HTML: "giornaliero.htm" in `folder` framed by "giornalieroH.htm" and
// "giornalieroF.htm". The page holds the header file's text, a plain table of the day's Memo and
// the footer file's text. Returns the page's path, empty on failure (already reported).
QString scriviGiornoHTML(const QString &folder, const QString &plannerTitle, const MemoList &list,
                         const QList<int> &dayRows, const ReportContext &context);

} // namespace vorteka
