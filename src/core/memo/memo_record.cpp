/*
 * Reads and writes the text fields of a Memo as typed values: kinds, numbers, moments, owner marks
 * and messages. Field 6 is the master value of the moment; the date text, time and weekday are
 * copies derived from it and have to be rewritten together. parseDateNumber() decides what counts
 * as a readable moment, and the sort key, the display texts and the unreadable state all rest on
 * its answer. Numeric readers do not fail on bad text but fall back to a default.
 */
#include "memo/memo_record.h"

#include "util/date_number.h"
#include "util/locale_formats.h"
#include "util/number_text.h"
#include "util/text_utils.h"

#include <QCoreApplication>

#include <cmath>

namespace vorteka {

namespace {

// Indexed by kind number, so the order is fixed and unused numbers need their "" entry: a short
// list would end in null pointers, which kindText() dereferences. The macro only marks a name for
// translation; the lookup happens in kindText().
const char *const kNomiTipo[MemoKind::Count] = {QT_TRANSLATE_NOOP("MemoKinds", "Singolo"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Giornaliero"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Scaduto"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Settimanale"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Quindicinale"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Mensile"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Bimestrale"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Trimestrale"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Quadrimestrale"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Semestrale"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Annuale"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Biennale"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Triennale"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Quadriennale"),
                                                "",
                                                "",
                                                "",
                                                QT_TRANSLATE_NOOP("MemoKinds", "Personalizzato"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "PostIT"),
                                                QT_TRANSLATE_NOOP("MemoKinds", "Tutti i Memo"),
                                                "",
                                                "",
                                                "",
                                                QT_TRANSLATE_NOOP("MemoKinds", "Festivo")};

// Same indexing as kNomiTipo, under its own translation context. Number 23 is empty here though it
// has a singular name.
const char *const kNomiTipoPlurale[MemoKind::Count] = {QT_TRANSLATE_NOOP("MemoKindsPlural", "Singoli"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Giornalieri"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Scaduti"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Settimanali"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Quindicinali"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Mensili"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Bimestrali"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Trimestrali"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Quadrimestrali"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Semestrali"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Annuali"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Biennali"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Triennali"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Quadriennali"),
                                                       "",
                                                       "",
                                                       "",
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Personali"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "PostIT"),
                                                       QT_TRANSLATE_NOOP("MemoKindsPlural", "Tutti i Memo"),
                                                       "",
                                                       "",
                                                       "",
                                                       ""};

// The context must equal the one in the table's macro, otherwise no translation is found and the
// Italian name comes back.
QString kindText(const char *context, const char *name)
{
    return *name ? QCoreApplication::translate(context, name) : QString();
}

// Nothing for empty text, "12.5" or a value beyond int, which lets each reader below choose its
// own default with value_or().
std::optional<int> parseInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

QString NomiTipo(int kind)
{
    if (kind < 0 || kind >= MemoKind::Count)
        return QString();
    return kindText("MemoKinds", kNomiTipo[kind]);
}

QString NomiTipoFile(int kind)
{
    if (kind < 0 || kind >= MemoKind::Count)
        return QString();
    // Skips the translation lookup on purpose, so the name does not vary with the interface
    // language.
    return QString::fromUtf8(kNomiTipo[kind]);
}

QString NomiTipoPlurale(int kind)
{
    if (kind < 0 || kind >= MemoKind::Count)
        return QString();
    return kindText("MemoKindsPlural", kNomiTipoPlurale[kind]);
}

int kindFromFile(int kind)
{
    // The filter and status values 19 to 23 also become 20, so a file cannot bring them in as
    // kinds. The unnamed 14 to 16 are kept as they are.
    return kind >= 0 && kind <= MemoKind::PostIT ? kind : MemoKind::Sconosciuto;
}

int postItPriority(int options)
{
    // The mask drops the other bits first: 1156 (1024 + 128 + 4) leaves 128 and gives 2. With two
    // priority bits, as in 192 (128 + 64), no case matches and the result is 0.
    switch (options & MemoOption::PriorityMask) {
    case MemoOption::PriorityNormale:
        return 1;
    case MemoOption::PriorityImportante:
        return 2;
    case MemoOption::PrioritySpeciale:
        return 3;
    default:
        return 0;
    }
}

int MemoRecord::options() const
{
    return parseInt(field(MemoField::Opzioni)).value_or(0);
}

int MemoRecord::quantity() const
{
    const int q = parseInt(field(MemoField::Quantita)).value_or(1);
    // "0" and "-3" both give 1, so a caller never gets a zero or negative step.
    return q < 1 ? 1 : q;
}

int MemoRecord::unit() const
{
    // "65538" gives 2 and "-1" gives 65535. Values above 2 are not rejected here.
    return parseInt(field(MemoField::Unita)).value_or(0) & 0xFFFF;
}

int MemoRecord::colour(int fallback) const
{
    // Zero is a valid colour and is returned as such; the fallback serves only text that does not
    // parse.
    return parseInt(field(MemoField::Colore)).value_or(fallback);
}

int MemoRecord::number() const
{
    return parseInt(field(MemoField::Numero)).value_or(-1);
}

// The number should lie in the range parseDateNumber() accepts, or the text written to field 6
// will read back as unreadable.
void MemoRecord::setMoment(double dateNumber, const LocaleFormats &formats)
{
    const Moment moment = momentFromDateNumber(dateNumber);
    caption = formatShortDate(moment.date(), formats);
    field(MemoField::Ora) = formatShortTime(moment.time(), formats);
    field(MemoField::Giorno) = formats.dayName(moment.date(), true);
    // Written from the number itself, not from the converted moment, so that conversion cannot
    // alter the master value.
    field(MemoField::Data) = numberToText(dateNumber, formats);
}

void MemoRecord::setMoment(const Moment &moment, const LocaleFormats &formats)
{
    // Goes through the number so that both overloads fill the same four texts.
    setMoment(dateNumberFromMoment(moment), formats);
}

void MemoRecord::refreshDateTexts(const Moment &now, const LocaleFormats &formats)
{
    // Must come first: LeggiDataMemo() turns an unreadable text into 2958466, and the display
    // copies would then show the first day of the year 10000 as if it were real.
    if (momentUnreadable(field(MemoField::Data))) {
        setUnreadableMoment(field(MemoField::Data));
        return;
    }
    // A blank field 6 does get this far; it reads as 0.0 and the copies show the moment of number
    // 0.
    const Moment moment = momentFromDateNumber(LeggiDataMemo(field(MemoField::Data), now));
    caption = formatShortDate(moment.date(), formats);
    field(MemoField::Ora) = formatShortTime(moment.time(), formats);
    field(MemoField::Giorno) = formats.dayName(moment.date(), true);
}

void MemoRecord::setUnreadableMoment(const QString &written)
{
    caption = unreadableMomentText();
    field(MemoField::Ora).clear();
    field(MemoField::Giorno).clear();
    // `written` may be this very field, as when refreshDateTexts() calls, so the lines above must
    // not touch field 6.
    field(MemoField::Data) = written;
}

MemoRecord newMemoRecord(const Moment &now, const LocaleFormats &formats)
{
    // Enabled state and kind come from the struct's own defaults.
    MemoRecord memo;
    memo.setMoment(now, formats);
    memo.field(MemoField::Messaggio) = QStringLiteral("-");
    memo.field(MemoField::Opzioni) = QStringLiteral("0");
    memo.field(MemoField::Sinistra) = QStringLiteral("0");
    memo.field(MemoField::Alto) = QStringLiteral("0");
    // Must be "0", not empty: an empty owner is not public, and a station with a mark would take
    // the Memo for another's.
    memo.field(MemoField::Proprietario) = QStringLiteral("0");
    memo.field(MemoField::Categoria) = QStringLiteral("Memo");
    return memo;
}

// momentUnreadable() and LeggiDataMemo() both ask here, so they cannot disagree about a text.
std::optional<double> parseDateNumber(const QString &text)
{
    const std::optional<double> value = textToNumber(text);
    // A number outside the years a date text can show (infinite, NaN, 1e300, before the year 100
    // or after 9999) is as unreadable as garbage: it must not turn into a moment thousands of
    // years away, nor into NaN that breaks the ordering of the list.
    if (!value || !isMemoDateNumber(*value))
        return std::nullopt;
    return value;
}

// The header writes this number out as a literal. The build stops if it drifts from the end of the
// accepted range, because the value has to lie after every readable moment.
static_assert(kUnreadableMomentNumber == kEndMemoDateNumber);

bool momentUnreadable(const QString &text)
{
    // Blank text is not unreadable, it is simply no moment. The trimmed copy is made only when
    // parsing fails.
    return !parseDateNumber(text) && !text.trimmed().isEmpty();
}

QString unreadableMomentText()
{
    return QCoreApplication::translate("MemoRecord", "data non leggibile");
}

double LeggiDataMemo(const QString &text, const Moment &)
{
    // Read first: a blank text is never a number, and the lists read every Memo's moment often
    // enough that a trimmed copy of each one showed.
    if (const std::optional<double> value = parseDateNumber(text))
        return *value;
    if (text.trimmed().isEmpty())
        return 0.0;
    // "domani" ends here and sorts last, while a blank text has already returned 0.0.
    return kUnreadableMomentNumber;
}

double sortKeyOf(const MemoRecord &memo)
{
    // The moment passed is only a filler, as it is not read. The key is never NaN, which a sort
    // could not order consistently.
    return LeggiDataMemo(memo.field(MemoField::Data), Moment());
}

QString stationMarkOf(const QString &keptMark, const QString &tag)
{
    // Without a tag no separator is added, so the mark still equals the one stored as owner before
    // tags existed.
    if (tag.isEmpty())
        return keptMark;
    return keptMark + QChar(StationTagSeparator) + tag;
}

QString keptMarkOf(const QString &marcaPostazione)
{
    // Searches from the end because the kept mark may hold a "~" of its own: "a~b~c" gives "a~b".
    // This undoes stationMarkOf() as long as the tag has no "~".
    const qsizetype separator = marcaPostazione.lastIndexOf(QChar(StationTagSeparator));
    return separator < 0 ? marcaPostazione : marcaPostazione.left(separator);
}

bool isOwnMark(const QString &owner, const QString &marcaPostazione)
{
    // An empty mark on either side names nobody, so two empty marks do not match.
    if (owner.isEmpty() || owner == QLatin1String("0") || marcaPostazione.isEmpty())
        return false;
    if (owner == marcaPostazione)
        return true;
    const qsizetype separator = marcaPostazione.lastIndexOf(QChar(StationTagSeparator));
    // Equal length plus startsWith() means the owner is exactly the kept part, tested without
    // building a copy. For the station "A1~pc" the owner "A1" matches, while "A" fails on length
    // and "A1~x" does too. The separator must be past position 0, or the kept part would be empty.
    return separator > 0 && owner.size() == separator && marcaPostazione.startsWith(owner);
}

bool PrivatoAltrui(const MemoRecord &memo, const QString &marcaPostazione)
{
    const QString &owner = memo.field(MemoField::Proprietario);
    // The direct comparison is not redundant: with an empty owner and an empty station mark
    // isOwnMark() says false, and this test alone keeps the Memo visible.
    return owner != QLatin1String("0") && owner != marcaPostazione && !isOwnMark(owner, marcaPostazione);
}

QString kindNameOf(const MemoRecord &memo)
{
    // The snooze bit wins over the kind, which stays unchanged in the record.
    if (memo.isSnoozeCopy())
        return QCoreApplication::translate("MemoKinds", "Posposto");
    return NomiTipo(memo.kind);
}

QString markedMessage(const MemoRecord &memo, const QString &message)
{
    // The prefix exists only in the returned text; the record's message is not altered.
    if (!memo.isSnoozeCopy())
        return message;
    return QCoreApplication::translate("MemoKinds", "[Posposto] %1").arg(message);
}

QString storedMessage(const QString &text, QChar marker)
{
    // Trimmed before the loop, so that breaks at either end do not turn into markers.
    const QString trimmed = trimBlanks(text);
    QString out;
    // A lone CR or LF grows by one character, so the spare 8 covers eight of them; beyond that the
    // string grows by itself.
    out.reserve(trimmed.size() + 8);
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF, a lone LF and a lone CR are each one line break, stored as the marker pair.
            if (c == QLatin1Char('\r') && i + 1 < trimmed.size() && trimmed.at(i + 1) == QLatin1Char('\n'))
                ++i;
            // With ° as marker, a, CR LF, b, LF, c is stored as "a°°b°°c". An LF followed by a CR
            // is two breaks, hence four markers.
            out.append(marker);
            out.append(marker);
        } else {
            out.append(c);
        }
    }
    return out;
}

QString displayMessage(const QString &stored, QChar marker)
{
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        // Pairs are taken from the left: three markers give a break and then one visible marker,
        // four give two breaks.
        if (stored.at(i) == marker && i + 1 < stored.size() && stored.at(i + 1) == marker) {
            out.append(QLatin1Char('\n'));
            // Skips the second marker, which would otherwise be read as the start of another pair.
            ++i;
        } else {
            out.append(stored.at(i));
        }
    }
    return out;
}

QString singleLineMessage(const QString &stored, QChar marker)
{
    // Works on single markers, not on pairs, so a lone one that displayMessage() would show is
    // replaced too.
    return SostituisciCarattere(stored, marker, QStringLiteral(" "));
}

} // namespace vorteka
