/*
 * Checks the values set on a Memo, asks the user about doubtful ones and converts them to and from
 * the text fields of a record. An edit runs from memoValuesOf through confirmMemo to
 * writeMemoValues, while a new Memo reaches the same writer through addMemo. Two constant tables
 * drive the rules: one lists the kinds on offer, the other the checks in reporting order. Neither
 * addMemo nor writeMemoValues runs the checks, so callers do that beforehand. Times are cut to
 * whole minutes both when confirmed and when written.
 */
#include "memo/memo_edit.h"

#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/date_number.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <QCoreApplication>

#include <iterator>

namespace vorteka {

namespace {

// The position in this table is the row number memoKindRowOf returns, so reordering the entries
// changes both the offered order and those numbers. A kind missing here is refused by the strict
// checks and by memoKindFromText.
const MemoKindRow kRows[] = {
    {"Singolo", MemoKind::Singolo},
    {"Giornaliero", MemoKind::Giornaliero},
    {"Settimanale", MemoKind::Settimanale},
    {"Quindicinale", MemoKind::Quindicinale},
    {"Mensile", MemoKind::Mensile},
    {"Bimestrale", MemoKind::Bimestrale},
    {"Trimestrale", MemoKind::Trimestrale},
    {"Quadrimestrale", MemoKind::Quadrimestrale},
    {"Semestrale", MemoKind::Semestrale},
    {"Annuale", MemoKind::Annuale},
    {"Biennale", MemoKind::Biennale},
    {"Triennale", MemoKind::Triennale},
    {"Quadriennale", MemoKind::Quadriennale},
    {"Personalizzato", MemoKind::Personalizzato},
    {"PostIT", MemoKind::PostIT},
};

// Counted in QChar units, so a character outside the basic plane, such as an emoji, counts as two.
// The text of the length check repeats this number and has to change with it.
constexpr int kMaxMessage = 4000;

// Line feeds, tabs and NUL all belong to this category, so one test covers whatever could break a
// one-line field.
bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// One check: the text the user reads when it fails, and whether the editor runs it too.
struct MemoCheck
{
    // Kept untranslated: memoProblem looks it up when a check fails, in the same "MemoChecks"
    // context the entries are marked with. A different context would leave the text untranslated.
    const char *text;
    bool editor;
    // Returns true for bad values. The lambdas in the table capture nothing, which is what lets
    // them convert to a plain function pointer.
    bool (*fails)(const MemoValues &);
};

// Shared by two checks, so that an empty text and a text of blanks give the user the same words.
const char *const kNoText =
    QT_TRANSLATE_NOOP("MemoChecks", "Dev'essere impostato un testo relativo a questo allarme!");

// In the order they are reported: only the first failure is shown.
const MemoCheck kChecks[] = {
    // Years a date text can show; outside them a moment could not be read back.
    {QT_TRANSLATE_NOOP("MemoChecks", "data non valida (AAAA-MM-GG)"), false,
     [](const MemoValues &v) { return !v.date.isValid() || v.date.year() < 100 || v.date.year() > 9999; }},
    {QT_TRANSLATE_NOOP("MemoChecks", "orario non valido (HH:MM)"), false,
     [](const MemoValues &v) { return !v.time.isValid(); }},
    {QT_TRANSLATE_NOOP("MemoChecks", "tipo di Memo non valido"), false,
     [](const MemoValues &v) { return memoKindRowOf(v.kind) < 0; }},
    {kNoText, true, [](const MemoValues &v) { return v.message.isEmpty(); }},
    // The same text: only the editor lets a text of blanks through.
    {kNoText, false, [](const MemoValues &v) { return v.message.trimmed().isEmpty(); }},
    {QT_TRANSLATE_NOOP("MemoChecks", "messaggio troppo lungo (al massimo 4000 caratteri)"), false,
     [](const MemoValues &v) { return v.message.size() > kMaxMessage; }},
    {QT_TRANSLATE_NOOP("MemoChecks", "--quantity vuole un numero da 1 a 3600"), false,
     [](const MemoValues &v) {
         // The quantity counts only for a custom interval: a weekly Memo with quantity 0 passes,
         // because writeMemoValues stores "0" for it anyway. The unit check below applies to every
         // kind.
         return v.kind == MemoKind::Personalizzato && (v.quantity < 1 || v.quantity > 3600);
     }},
    {QT_TRANSLATE_NOOP("MemoChecks", "--unit vuole 0 (minuti), 1 (ore) o 2 (giorni)"), false,
     [](const MemoValues &v) { return v.unit < 0 || v.unit > 2; }},
    {QT_TRANSLATE_NOOP("MemoChecks", "colore non valido"), false,
     [](const MemoValues &v) { return v.colour < 0 || v.colour > 0xFFFFFF; }},
    {QT_TRANSLATE_NOOP("MemoChecks", "--run-only vuole anche --program"), false,
     [](const MemoValues &v) { return v.exeOnly && v.program.trimmed().isEmpty(); }},
    // One line per field in the data file: no line breaks or other control characters.
    {QT_TRANSLATE_NOOP("MemoChecks", "caratteri di controllo non ammessi"), false,
     [](const MemoValues &v) {
         // The message is left out on purpose: it holds real line breaks, which storedMessage
         // deals with when the record is written.
         return hasControlCharacter(v.sound) || hasControlCharacter(v.program) ||
                hasControlCharacter(v.category);
     }},
};

// The flag separates a real "0" from text that is no number: "0" gives 0, while "" or "12x" gives
// the fallback.
int toInt(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

QString dateTimeText(const Moment &moment, const LocaleFormats &formats)
{
    return formatShortDate(moment.date(), formats) + QLatin1Char(' ') +
           formatLongTime(moment.time(), formats);
}

} // namespace

// The span points into a static table, so it stays valid for the whole run of the program.
std::span<const MemoKindRow> memoKindRows()
{
    return kRows;
}

int memoKindRowOf(int kind)
{
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
        if (kRows[i].kind == kind)
            return i;
    }
    return -1;
}

std::optional<int> memoKindFromText(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int number = t.toInt(&ok);
    // Text that reads as a number is settled here and not tried as a caption. The number must
    // belong to an offered kind, so that of the expired kind gives nothing.
    if (ok)
        return memoKindRowOf(number) >= 0 ? std::optional<int>(number) : std::nullopt;
    for (const MemoKindRow &row : kRows) {
        // The whole caption has to match: "settimanale" is found, "sett" is not.
        if (t.compare(QLatin1String(row.caption), Qt::CaseInsensitive) == 0)
            return row.kind;
    }
    return std::nullopt;
}

int memoFlags(const MemoValues &values)
{
    int flags = 0;
    if (values.exeOnly)
        flags |= MemoOption::ExeOnly;
    if (values.shutDown)
        flags |= MemoOption::ShutDown;
    if (values.onTop)
        flags |= MemoOption::OnTop;
    // Exactly one priority bit is set. Values other than 2 and 3, even those out of range such as
    // 0 or 7, count as normal, so no Memo is written without a priority.
    switch (values.priority) {
    case 2:
        flags |= MemoOption::PriorityImportante;
        break;
    case 3:
        flags |= MemoOption::PrioritySpeciale;
        break;
    default:
        flags |= MemoOption::PriorityNormale;
        break;
    }
    return flags;
}

QString memoProblem(const MemoValues &values, MemoChecks checks)
{
    for (const MemoCheck &check : kChecks) {
        // The mode is tested first, so a check that does not apply is not run. A message of three
        // blanks shows the difference: Editor mode lets it through, while Strict mode stops at the
        // second text check if date, time and kind are good.
        if ((checks == MemoChecks::Strict || check.editor) && check.fails(values))
            return QCoreApplication::translate("MemoChecks", check.text);
    }
    return {};
}

// Each refusal returns at once and names the input to go back to. The date may already have been
// changed by then, as the daily question corrects it before the later ones are asked; time and
// quantity are written back only on acceptance.
ConfirmOutcome confirmMemo(MemoValues &values, const Moment &now, const MemoList &list, int editedIndex,
                           const QString &marcaPostazione, const LocaleFormats &formats, Prompter &prompter)
{
    // Seconds are cut so that whole minutes are compared. At 10:15:40 this is 10:15:00: a Memo for
    // 10:15 counts as past, one for 10:16 does not.
    const Moment nowMinute = makeMoment(now.date(), QTime(now.time().hour(), now.time().minute()));
    // The editor's only check is on its text.
    const QString problem = memoProblem(values, MemoChecks::Editor);
    if (!problem.isEmpty()) {
        prompter.warn(problem);
        return ConfirmOutcome::FocusMessage;
    }
    const QTime time(values.time.hour(), values.time.minute());
    // Only the dates are compared, so a daily Memo for later today does not bring up this
    // question.
    if (values.kind == MemoKind::Giornaliero && values.date > now.date()) {
        const QString text =
            QCoreApplication::translate(
                "MemoEdit",
                "La data inserita è superiore a quella Odierna e la ricorrenza del Memo è Giornaliera.\n\n"
                "Si desidera attivare il primo evento per questo memo a partire dal giorno : %1 ?\n\n"
                "Selezionando 'NO' la data verrà corretta con quella attuale, altrimenti il Memo "
                "partirà dalla data indicata.")
                .arg(formatShortDate(values.date, formats));
        // Any answer but Yes moves the start to today. With today the 10th at 10:15 and a Memo for
        // the 15th at 08:00, No gives the 10th at 08:00, which then brings up the question about
        // past times as well.
        if (prompter.question(text, PromptButtons::YesNo) != PromptAnswer::Yes)
            values.date = now.date();
    }
    // Built after the daily question, because that may have changed the date. The two questions
    // that follow must judge the corrected moment.
    const Moment chosen = makeMoment(values.date, time);
    // The current minute counts as past: its firing has already been looked for.
    if (chosen <= nowMinute && values.kind != MemoKind::PostIT) {
        // The wording depends on the kind: a single Memo would go in already expired, while a
        // recurring one is announced as moving on to its next occurrence.
        const QString text =
            (values.kind == MemoKind::Singolo
                 ? QCoreApplication::translate("MemoEdit",
                                               "La data ed orario inseriti (%1) sono già trascorsi,\n\n"
                                               "il Memo SINGOLO risulta già scaduto, inserire comunque?")
                 : QCoreApplication::translate("MemoEdit",
                                               "La data ed orario inseriti (%1) sono già trascorsi,\n\n"
                                               "il Memo sarà inserito nell'elenco con una data aggiornata "
                                               "alla prossima scadenza valilda, inserire comunque?"))
                .arg(dateTimeText(chosen, formats));
        if (prompter.question(text, PromptButtons::YesNo) != PromptAnswer::Yes)
            return ConfirmOutcome::FocusDate;
    }
    // A PostIT is spared this question as it was the one on past times; the search passes over
    // PostIT records in the list as well.
    if (values.kind != MemoKind::PostIT) {
        // The edited Memo is skipped, or confirming it with an unchanged time would report it as
        // its own duplicate. Disabled and expired Memo and those private to another station are
        // not reported either.
        const int same = list.TrovaMemoStessaOra(editedIndex, chosen, marcaPostazione, formats);
        if (same >= 0) {
            // The three values go into a single arg() call, which replaces all the places at once.
            // With chained calls, a "%2" typed in the other Memo's message could be taken for a
            // place to fill.
            const QString text =
                QCoreApplication::translate("MemoEdit",
                                            "Esiste già almeno un'altro Memo il giorno %1 alle %2\n\n"
                                            "con il messaggio :\n\n%3\n\n"
                                            "Si desidera confermare comunque anche questo ?")
                    .arg(formatShortDate(chosen.date(), formats), formatShortTime(chosen.time(), formats),
                         list.at(same)->field(MemoField::Messaggio));
            // This question offers OK and Cancel instead of Yes and No, so the answer has to be
            // compared with Ok.
            if (prompter.question(text, PromptButtons::OkCancel) != PromptAnswer::Ok)
                return ConfirmOutcome::FocusTime;
        }
    }
    // A Memo without a custom interval is stored with quantity "0" and loads as 0; it is raised to
    // 1 here.
    values.quantity = qMax(1, values.quantity);
    values.time = time;
    return ConfirmOutcome::Accept;
}

MemoValues memoValuesOf(const MemoRecord &memo, const Moment &now, const QString &marcaPostazione,
                        int panBackColor, QChar marker)
{
    MemoValues v;
    // A moment that cannot be read is offered as now, for the user to correct.
    const Moment moment =
        momentUnreadable(memo) ? now : momentFromDateNumber(LeggiDataMemo(memo.field(MemoField::Data), now));
    // The moment is split into date and time for the editor, without seconds; makeMoment joins
    // them again when the Memo is confirmed and written.
    v.date = moment.date();
    v.time = QTime(moment.time().hour(), moment.time().minute());
    // The expired kind is shown (and stored again) as a single Memo.
    v.kind = (memo.kind == MemoKind::Scaduto || memoKindRowOf(memo.kind) < 0) ? MemoKind::Singolo : memo.kind;
    // writeMemoValues converts the text back with storedMessage, so both need the same marker for
    // the message to survive an edit.
    v.message = displayMessage(memo.field(MemoField::Messaggio), marker);
    v.sound = memo.field(MemoField::Suono);
    v.program = memo.field(MemoField::Programma);
    v.quantity = toInt(memo.field(MemoField::Quantita), 0);
    // A stored unit outside the range is pulled to the nearest end: "7" reads as 2 and "-1" as 0.
    // Text that is no number reads as 0.
    v.unit = qBound(0, toInt(memo.field(MemoField::Unita), 0), 2);
    v.privato = isOwnMark(memo.field(MemoField::Proprietario), marcaPostazione);
    v.category = memo.field(MemoField::Categoria);
    const int flags = toInt(memo.field(MemoField::Opzioni), 0);
    // A result of 0 is turned into 1, the normal priority, which is also what memoFlags would
    // write for it.
    const int priority = postItPriority(flags);
    v.priority = priority == 0 ? 1 : priority;
    // Run-only needs a program to run.
    v.exeOnly = (flags & MemoOption::ExeOnly) != 0 && !v.program.isEmpty();
    v.shutDown = (flags & MemoOption::ShutDown) != 0;
    v.onTop = (flags & MemoOption::OnTop) != 0;
    v.colour = memo.colour(panBackColor);
    return v;
}

void writeMemoValues(MemoRecord &memo, const MemoValues &values, bool isNew, const QString &marcaPostazione,
                     const LocaleFormats &formats, QChar marker)
{
    // Writing also switches the Memo on, so one that was disabled is enabled again by an accepted
    // edit.
    memo.enabled = true;
    memo.kind = values.kind;
    memo.setMoment(makeMoment(values.date, QTime(values.time.hour(), values.time.minute())), formats);
    memo.field(MemoField::Messaggio) = storedMessage(values.message, marker);
    memo.field(MemoField::Suono) = values.sound;
    memo.field(MemoField::Programma) = values.program;
    // The whole flags word is rebuilt from the values, so a bit that memoFlags does not produce is
    // not carried over from the old record.
    memo.field(MemoField::Opzioni) = QString::number(memoFlags(values));
    // The window position starts at zero for a new Memo only; resetting it on an edit would lose
    // the place the record already holds.
    if (isNew) {
        memo.field(MemoField::Sinistra) = QStringLiteral("0");
        memo.field(MemoField::Alto) = QStringLiteral("0");
    }
    // Quantity and unit mean something only for the custom kind. Changing a Memo from every 45
    // minutes to weekly stores "0" in both fields, so the old interval is gone if it is made
    // custom again.
    const bool custom = values.kind == MemoKind::Personalizzato;
    memo.field(MemoField::Quantita) =
        custom ? QString::number(qMax(1, values.quantity)) : QStringLiteral("0");
    memo.field(MemoField::Unita) = custom ? QString::number(values.unit) : QStringLiteral("0");
    // Stored in decimal: white, 0xFFFFFF, becomes "16777215".
    memo.field(MemoField::Colore) = QString::number(values.colour);
    // A Memo that is this station's already keeps its mark (one made before the station's tag
    // existed stays where it was seen).
    QString &owner = memo.field(MemoField::Proprietario);
    // The reference leads into the record, so assigning to it changes the field. Without a station
    // tag there is no mark to write, and the Memo is stored with "0" even if private was asked
    // for.
    if (!values.privato || marcaPostazione.isEmpty())
        owner = QStringLiteral("0");
    else if (!isOwnMark(owner, marcaPostazione))
        owner = marcaPostazione;
    memo.field(MemoField::Categoria) = values.category;
}

MemoRecord *addMemo(MemoList &list, const MemoValues &values, const Moment &now, const LocaleFormats &formats,
                    const QString &marcaPostazione, QChar marker)
{
    // The row joins the list with its defaults before the values are written over it. Fields that
    // writeMemoValues leaves alone, such as the Memo's number, therefore keep what the new row
    // gave them.
    MemoRecord *memo = list.NuovaRigaMemo(now, formats);
    if (memo)
        writeMemoValues(*memo, values, true, marcaPostazione, formats, marker);
    return memo;
}

} // namespace vorteka
