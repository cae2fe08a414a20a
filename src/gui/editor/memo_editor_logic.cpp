#include "gui/editor/memo_editor_logic.h"

#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/date_number.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <iterator>

namespace vorteka::gui {

namespace {

const EditorKindRow kRows[] = {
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

const EditorKindRow *editorKindRows(int *count)
{
    *count = static_cast<int>(std::size(kRows));
    return kRows;
}

int editorRowOfKind(int kind)
{
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
        if (kRows[i].kind == kind)
            return i;
    }
    return -1;
}

int composeFlags(const EditorValues &values)
{
    int flags = 0;
    if (values.exeOnly)
        flags |= MemoOption::ExeOnly;
    if (values.shutDown)
        flags |= MemoOption::ShutDown;
    if (values.onTop)
        flags |= MemoOption::OnTop;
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

QStringList timePopupEntries(const LocaleFormats &formats)
{
    QStringList entries;
    QTime time(0, 0);
    for (int i = 0; i < 48; ++i) {
        time = time.addSecs(30 * 60);
        entries.append(formatShortTime(time, formats));
    }
    return entries;
}

EditorValues valuesFromMemo(const MemoRecord &memo, const Moment &now, const QString &marcaPostazione,
                            int panBackColor, QChar marker)
{
    EditorValues v;
    const Moment moment = momentFromDateNumber(LeggiDataMemo(memo.field(MemoField::Data), now));
    v.date = moment.date();
    v.time = QTime(moment.time().hour(), moment.time().minute());
    // The expired kind is shown (and stored again) as a single Memo.
    v.kind =
        (memo.kind == MemoKind::Scaduto || editorRowOfKind(memo.kind) < 0) ? MemoKind::Singolo : memo.kind;
    v.message = displayMessage(memo.field(MemoField::Messaggio), marker);
    v.sound = memo.field(MemoField::Suono);
    v.program = memo.field(MemoField::Programma);
    v.quantity = toInt(memo.field(MemoField::Quantita), 0);
    v.unit = qBound(0, toInt(memo.field(MemoField::Unita), 0), 2);
    v.privato = !marcaPostazione.isEmpty() && memo.field(MemoField::Proprietario) == marcaPostazione;
    v.category = memo.field(MemoField::Categoria);
    const int flags = toInt(memo.field(MemoField::Opzioni), 0);
    const int priority = postItPriority(flags);
    v.priority = priority == 0 ? 1 : priority;
    // Run-only needs a program to run.
    v.exeOnly = (flags & MemoOption::ExeOnly) != 0 && !v.program.isEmpty();
    v.shutDown = (flags & MemoOption::ShutDown) != 0;
    v.onTop = (flags & MemoOption::OnTop) != 0;
    v.colour = memo.colour(panBackColor);
    return v;
}

ConfirmOutcome confirmEditor(EditorValues &values, const Moment &now, const MemoList &list, int editedIndex,
                             const QString &marcaPostazione, const LocaleFormats &formats, Prompter &prompter)
{
    const Moment nowMinute = makeMoment(now.date(), QTime(now.time().hour(), now.time().minute()));
    if (values.message.isEmpty()) {
        prompter.warn(QStringLiteral("Dev'essere impostato un testo relativo a questo allarme!"));
        return ConfirmOutcome::FocusMessage;
    }
    const QTime time(values.time.hour(), values.time.minute());
    if (values.kind == MemoKind::Giornaliero && values.date > now.date()) {
        const QString text =
            QStringLiteral(
                "La data inserita è superiore a quella Odierna e la ricorrenza del Memo è Giornaliera.\n\n"
                "Si desidera attivare il primo evento per questo memo a partire dal giorno : ") +
            formatShortDate(values.date, formats) +
            QStringLiteral(
                " ?\n\nSelezionando 'NO' la data verrà corretta con quella attuale, altrimenti il Memo "
                "partirà dalla data indicata.");
        if (prompter.question(text, PromptButtons::YesNo) != PromptAnswer::Yes)
            values.date = now.date();
    }
    const Moment chosen = makeMoment(values.date, time);
    // The current minute counts as past: its firing has already been looked for.
    if (chosen <= nowMinute && values.kind != MemoKind::PostIT) {
        const QString text =
            QStringLiteral("La data ed orario inseriti (") + dateTimeText(chosen, formats) +
            (values.kind == MemoKind::Singolo
                 ? QStringLiteral(
                       ") sono già trascorsi,\n\nil Memo SINGOLO risulta già scaduto, inserire comunque?")
                 : QStringLiteral(
                       ") sono già trascorsi,\n\nil Memo sarà inserito nell'elenco con una data aggiornata "
                       "alla prossima scadenza valilda, inserire comunque?"));
        if (prompter.question(text, PromptButtons::YesNo) != PromptAnswer::Yes)
            return ConfirmOutcome::FocusDate;
    }
    if (values.kind != MemoKind::PostIT) {
        const int same = list.TrovaMemoStessaOra(editedIndex, chosen, marcaPostazione, formats);
        if (same >= 0) {
            const QString text = QStringLiteral("Esiste già almeno un'altro Memo il giorno ") +
                                 formatShortDate(chosen.date(), formats) + QStringLiteral(" alle ") +
                                 formatShortTime(chosen.time(), formats) +
                                 QStringLiteral("\n\ncon il messaggio :\n\n") +
                                 list.at(same)->field(MemoField::Messaggio) +
                                 QStringLiteral("\n\nSi desidera confermare comunque anche questo ?");
            if (prompter.question(text, PromptButtons::OkCancel) != PromptAnswer::Ok)
                return ConfirmOutcome::FocusTime;
        }
    }
    values.quantity = qMax(1, values.quantity);
    values.time = time;
    return ConfirmOutcome::Accept;
}

void writeValues(MemoRecord &memo, const EditorValues &values, bool isNew, const QString &marcaPostazione,
                 const LocaleFormats &formats, QChar marker)
{
    memo.enabled = true;
    memo.kind = values.kind;
    memo.setMoment(makeMoment(values.date, QTime(values.time.hour(), values.time.minute())), formats);
    memo.field(MemoField::Messaggio) = storedMessage(values.message, marker);
    memo.field(MemoField::Suono) = values.sound;
    memo.field(MemoField::Programma) = values.program;
    memo.field(MemoField::Opzioni) = QString::number(composeFlags(values));
    if (isNew) {
        memo.field(MemoField::Sinistra) = QStringLiteral("0");
        memo.field(MemoField::Alto) = QStringLiteral("0");
    }
    const bool custom = values.kind == MemoKind::Personalizzato;
    memo.field(MemoField::Quantita) =
        custom ? QString::number(qMax(1, values.quantity)) : QStringLiteral("0");
    memo.field(MemoField::Unita) = custom ? QString::number(values.unit) : QStringLiteral("0");
    memo.field(MemoField::Colore) = QString::number(values.colour);
    memo.field(MemoField::Proprietario) =
        values.privato && !marcaPostazione.isEmpty() ? marcaPostazione : QStringLiteral("0");
    memo.field(MemoField::Categoria) = values.category;
}

} // namespace vorteka::gui
