#pragma once

#include "util/clock.h"

#include <QString>

#include <array>
#include <optional>

namespace vorteka {

struct LocaleFormats;

// Kind numbers of a Memo (also the index of its picture). Kept as plain ints because the data
// file stores the number and an unknown kind must survive as 20.
namespace MemoKind {
inline constexpr int Singolo = 0;
inline constexpr int Giornaliero = 1;
inline constexpr int Scaduto = 2;
inline constexpr int Settimanale = 3;
inline constexpr int Quindicinale = 4;
inline constexpr int Mensile = 5;
inline constexpr int Bimestrale = 6;
inline constexpr int Trimestrale = 7;
inline constexpr int Quadrimestrale = 8;
inline constexpr int Semestrale = 9;
inline constexpr int Annuale = 10;
inline constexpr int Biennale = 11;
inline constexpr int Triennale = 12;
inline constexpr int Quadriennale = 13;
inline constexpr int Personalizzato = 17;
inline constexpr int PostIT = 18;
inline constexpr int TuttiIMemo = 19;  // filter value: every kind
inline constexpr int Sconosciuto = 20; // read from a file outside 0..18
inline constexpr int NessunMemo = 21;  // status-bar picture when nothing is due
inline constexpr int MemoDiOggi = 22;  // filter value: Memo of today
inline constexpr int Festivo = 23;     // holiday notice, never a list row
inline constexpr int Count = 24;
} // namespace MemoKind

// NomiTipo / NomiTipoPlurale: names of the kinds in the interface's language; empty outside 0..23
// or for unused kinds.
QString NomiTipo(int kind);
QString NomiTipoPlurale(int kind);
// The Italian name of a kind whatever the language, for files other programs read back.
QString NomiTipoFile(int kind);
// A kind read from a data file: 0..18 kept, anything else becomes 20 (unknown).
int kindFromFile(int kind);

// Bits of the options word (field 5).
namespace MemoOption {
inline constexpr int ExeOnly = 1;
inline constexpr int ShutDown = 2;
inline constexpr int OnTop = 4;
inline constexpr int PriorityNormale = 64;
inline constexpr int PriorityImportante = 128;
inline constexpr int PrioritySpeciale = 256;
inline constexpr int PriorityMask = 448;
// The Memo is the one-off copy left by "Posponi" (a snooze): shown once, then removed. Above every
// bit older stations read (they mask the word with 31 and 448), so to them it is a plain Memo.
inline constexpr int Posposto = 1024;
} // namespace MemoOption
// PostIT priority 1..3 read back from an options word; 0 when the masked bits are not exactly one
// of 64, 128, 256 (callers choose their own default then).
int postItPriority(int options);

// Positions of the text fields of a record.
namespace MemoField {
inline constexpr int Ora = 0;           // time of day, short time format (display copy)
inline constexpr int Giorno = 1;        // long weekday name (display copy)
inline constexpr int Messaggio = 2;     // message on one line, line breaks as markers
inline constexpr int Suono = 3;         // sound file
inline constexpr int Programma = 4;     // program to run, "path|parameters"
inline constexpr int Opzioni = 5;       // options word, decimal
inline constexpr int Data = 6;          // the moment as a date-time number (master value)
inline constexpr int Sinistra = 7;      // window left edge
inline constexpr int Alto = 8;          // window top edge
inline constexpr int Quantita = 9;      // custom recurrence quantity (kind 17)
inline constexpr int Unita = 10;        // custom recurrence unit: 0 minutes, 1 hours, 2 days
inline constexpr int Colore = 11;       // background colour 0x00BBGGRR, decimal
inline constexpr int Proprietario = 12; // "0" public, else the owner's station mark
inline constexpr int Categoria = 13;    // category name
inline constexpr int Numero = 14;       // the Memo's number; not in the data file
inline constexpr int Count = 15;
} // namespace MemoField

// Units of the custom recurrence (field 10).
namespace MemoUnit {
inline constexpr int Minuti = 0;
inline constexpr int Ore = 1;
inline constexpr int Giorni = 2;
} // namespace MemoUnit

// Default line-break marker of messages (settings key "ReturnChar"): the degree sign.
inline constexpr char16_t DefaultReturnChar = 176;

// One Memo. The record is held as text: these texts are what the data file, the reports and the
// rest of the program see, and a field keeps its exact text through a load/save round trip.
// Typed readers below parse on use with the documented defaults.
struct MemoRecord
{
    bool enabled = true;
    int kind = MemoKind::Scaduto;
    QString caption; // the date text: the moment in the short date format (display copy)
    std::array<QString, MemoField::Count> fields;
    // Non-owning link to the alert window or PostIT note open for this Memo. Only the presenter
    // sets it and clears it when the window closes; core treats it as an opaque "has a window".
    void *window = nullptr;

    QString &field(int index) { return fields.at(static_cast<std::size_t>(index)); }
    const QString &field(int index) const { return fields.at(static_cast<std::size_t>(index)); }

    bool hasWindow() const { return window != nullptr; }
    bool isPublic() const { return field(MemoField::Proprietario) == QLatin1String("0"); }
    // The one-off copy of a snoozed alert (options bit Posposto).
    bool isSnoozeCopy() const { return (options() & MemoOption::Posposto) != 0; }

    // Field 5; 0 when not a number.
    int options() const;
    // Field 9 as the recurrence reads it: not a number gives 1, below 1 counts as 1.
    int quantity() const;
    // Field 10 as the recurrence reads it: not a number gives 0; only the low 16 bits count.
    int unit() const;
    // Field 11; `fallback` (PanBackColor) when not a number.
    int colour(int fallback) const;
    // Field 14; -1 when not a number.
    int number() const;

    // Sets the moment: field 6 from the date-time number, and the display copies (date text,
    // field 0, field 1) from it in the given formats.
    void setMoment(double dateNumber, const LocaleFormats &formats);
    void setMoment(const Moment &moment, const LocaleFormats &formats);
    // Rewrites the date text, field 0 and field 1 from field 6 as it stands (load, change of
    // formats). Field 6 itself is left as written.
    void refreshDateTexts(const Moment &now, const LocaleFormats &formats);
    // Field 6 takes a text that names no moment (momentUnreadable) exactly as it was written, so
    // that a save gives it back unchanged; the date text says it cannot be read and fields 0 and
    // 1 are empty.
    void setUnreadableMoment(const QString &written);
};

// A fresh record with the values of a new row: enabled, kind 2, moment `now`, message "-",
// options "0", window edges "0", owner "0", category "Memo", the other fields empty.
MemoRecord newMemoRecord(const Moment &now, const LocaleFormats &formats);

// Reads a date-time number written with either decimal separator ("39508,5" or "39508.5");
// nothing when the text (trimmed) is empty or not a number.
std::optional<double> parseDateNumber(const QString &text);

// An unreadable moment: field 6 holds a text that is not blank and is no date-time number of the
// years a Memo may hold ("domani", "1e300", "3000000", which would be the year 10113).
// Such a Memo is kept as written and shown as unreadable; it never falls due, is never moved on
// and sorts after every other Memo, until the user gives it a moment again.
bool momentUnreadable(const QString &text);
inline bool momentUnreadable(const MemoRecord &memo)
{
    return momentUnreadable(memo.field(MemoField::Data));
}
// The date-time number an unreadable moment reads as: 01/01/10000, the day after the last one a
// Memo may hold. Later than every readable moment, so every test of "past", "due", "on this day"
// or "in this month" is false for it, and it sorts last.
inline constexpr double kUnreadableMomentNumber = 2958466.0;
// The date text of a Memo whose moment cannot be read ("data non leggibile").
QString unreadableMomentText();

// LeggiDataMemo: field 6 read as a date-time number. Empty text gives 0; an unreadable text gives
// kUnreadableMomentNumber. `now` is not read: taking an unreadable moment for the current one
// would fire its Memo at once and write the moment of the load over its text at the next save.
double LeggiDataMemo(const QString &text, const Moment &now);
// The sort key of a record: field 6 as LeggiDataMemo reads it (empty first, unreadable last).
double sortKeyOf(const MemoRecord &memo);

// A station's mark for private Memo (MarcaPostazione) is the mark kept in its network settings
// (StationMark, an address taken once) followed by "~" and a tag of the machine and the user: two
// computers that share one home folder share that settings file, and the tag still tells them
// apart. A Memo whose owner is the kept mark alone was made private before the tag existed: it
// stays the station's. Marks without a tag (older stations) compare as they are.
inline constexpr char16_t StationTagSeparator = u'~';
QString stationMarkOf(const QString &keptMark, const QString &tag);
// The kept part of a station's mark: the mark without its tag.
QString keptMarkOf(const QString &marcaPostazione);
// Whether an owner field (a mark, not "0") names this station.
bool isOwnMark(const QString &owner, const QString &marcaPostazione);

// PrivatoAltrui: private to another computer (owner neither "0" nor this station's mark).
bool PrivatoAltrui(const MemoRecord &memo, const QString &marcaPostazione);

// What the lists, the calendar and the alert window show of a Memo that is a snooze copy: the
// kind's name "Posposto" instead of its own, and its message after "[Posposto] ".
QString kindNameOf(const MemoRecord &memo);
QString markedMessage(const MemoRecord &memo, const QString &message);

// Messages and the line-break marker. The stored message is one line: a line break of the text
// (CR LF, LF or CR) becomes two markers, as a Windows CR LF always did, so every stored break is
// a pair of markers; leading and trailing blanks, control characters and line breaks are removed.
QString storedMessage(const QString &text, QChar marker = QChar(DefaultReturnChar));
// The text to show: every pair of markers becomes a line break ("\n"); a lone marker stays a
// visible character.
QString displayMessage(const QString &stored, QChar marker = QChar(DefaultReturnChar));
// The message on one line for lists and text files: trimmed, every marker a blank, trimmed again.
QString singleLineMessage(const QString &stored, QChar marker = QChar(DefaultReturnChar));

} // namespace vorteka
