// Creating and changing a Memo: the checks every route applies, the editor's confirm questions,
// and the record the values are written into.
#include "memo/memo_add_request.h"
#include "memo/memo_edit.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/date_number.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

using namespace vorteka;

namespace {

// Two of these in a row stand for a line break in a stored message; a single one is ordinary text.
const QChar kMarker(DefaultReturnChar);
// The computer the tests run as. It is stored as owner of a private Memo, and only a record with
// this owner reads back as private.
const QString kStation = QStringLiteral("192.168.1.5");
constexpr char kTextNeeded[] = "Dev'essere impostato un testo relativo a questo allarme!";

// A fixed locale keeps expected texts such as "10/03/2026" and "12:30" the same whatever the
// machine's own settings are.
LocaleFormats italian()
{
    return LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
}

// Values the editor would accept as they are, but for the moment and kind.
MemoValues valuesAt(int kind, const QDate &date, const QTime &time)
{
    MemoValues v;
    v.kind = kind;
    v.date = date;
    v.time = time;
    // Must not be empty, because that is refused by both sets of checks and would hide what a test
    // is after.
    v.message = QStringLiteral("Testo");
    return v;
}

// One table for the checks. Each case runs the three routes: the editor's checks, the strict
// checks of the command line, and the command channel's payload, which must refuse with the
// command line's text.
TEST(MemoChecks, OneTableForEveryRoute)
{
    struct Case
    {
        const char *name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing. Each
        // spoils or alters one request that is valid to begin with.
        void (*change)(MemoAddRequest &);
        const char *strict; // "" when accepted
        const char *editor; // "" when accepted
    };
    // In this table the editor refuses nothing but an empty text. Everything else in its column
    // passes, since these checks are looser than the strict ones.
    const Case cases[] = {
        {"fine as it is", [](MemoAddRequest &) {}, "", ""},
        {"invalid date", [](MemoAddRequest &r) { r.date = QDate(2030, 2, 30); },
         "data non valida (AAAA-MM-GG)", ""},
        {"year a date text cannot show", [](MemoAddRequest &r) { r.date = QDate(99, 12, 31); },
         "data non valida (AAAA-MM-GG)", ""},
        {"first year a date text shows", [](MemoAddRequest &r) { r.date = QDate(100, 1, 1); }, "", ""},
        {"time 25:00", [](MemoAddRequest &r) { r.time = QTime(25, 0); }, "orario non valido (HH:MM)", ""},
        {"expired kind", [](MemoAddRequest &r) { r.kind = MemoKind::Scaduto; }, "tipo di Memo non valido",
         ""},
        {"kind between the offered ones", [](MemoAddRequest &r) { r.kind = 14; }, "tipo di Memo non valido",
         ""},
        {"empty message", [](MemoAddRequest &r) { r.message.clear(); }, kTextNeeded, kTextNeeded},
        // The editor has always taken a text of blanks.
        {"message of blanks", [](MemoAddRequest &r) { r.message = QStringLiteral(" \n\t "); }, kTextNeeded,
         ""},
        {"longest message", [](MemoAddRequest &r) { r.message = QString(4000, u'x'); }, "", ""},
        {"message too long", [](MemoAddRequest &r) { r.message = QString(4001, u'x'); },
         "messaggio troppo lungo (al massimo 4000 caratteri)", ""},
        {"custom quantity 0",
         [](MemoAddRequest &r) {
             // The limits of 1 to 3600 apply to this kind alone: a quantity of 0 is refused here,
             // yet passes further down with the kind left at its default.
             r.kind = MemoKind::Personalizzato;
             r.quantity = 0;
         },
         "--quantity vuole un numero da 1 a 3600", ""},
        {"custom quantity 99999",
         [](MemoAddRequest &r) {
             r.kind = MemoKind::Personalizzato;
             r.quantity = 99999;
         },
         "--quantity vuole un numero da 1 a 3600", ""},
        {"custom quantity 3600",
         [](MemoAddRequest &r) {
             r.kind = MemoKind::Personalizzato;
             // The upper limit itself is accepted.
             r.quantity = 3600;
         },
         "", ""},
        {"quantity of another kind is not looked at", [](MemoAddRequest &r) { r.quantity = 0; }, "", ""},
        {"unit 3", [](MemoAddRequest &r) { r.unit = 3; }, "--unit vuole 0 (minuti), 1 (ore) o 2 (giorni)",
         ""},
        {"unit -1", [](MemoAddRequest &r) { r.unit = -1; }, "--unit vuole 0 (minuti), 1 (ore) o 2 (giorni)",
         ""},
        {"colour past white", [](MemoAddRequest &r) { r.colour = 0x1000000; }, "colore non valido", ""},
        {"negative colour", [](MemoAddRequest &r) { r.colour = -1; }, "colore non valido", ""},
        {"white", [](MemoAddRequest &r) { r.colour = 0xFFFFFF; }, "", ""},
        {"run-only without program", [](MemoAddRequest &r) { r.exeOnly = true; },
         "--run-only vuole anche --program", ""},
        {"run-only with a program of blanks",
         [](MemoAddRequest &r) {
             r.exeOnly = true;
             // A program of blanks counts as none, so this fails just as an empty one does.
             r.program = QStringLiteral("  ");
         },
         "--run-only vuole anche --program", ""},
        {"line break in the sound", [](MemoAddRequest &r) { r.sound = QStringLiteral("a\nb"); },
         "caratteri di controllo non ammessi", ""},
        {"tab in the program", [](MemoAddRequest &r) { r.program = QStringLiteral("/bin/true\t-x"); },
         "caratteri di controllo non ammessi", ""},
        {"line break in the category", [](MemoAddRequest &r) { r.category = QStringLiteral("a\nb"); },
         "caratteri di controllo non ammessi", ""},
        // Only the first failure is told.
        {"bad date and empty message",
         [](MemoAddRequest &r) {
             // The strict checks look at the date before the text and stop there. The editor's
             // pass over the date, so they report the text instead.
             r.date = QDate();
             r.message.clear();
         },
         "data non valida (AAAA-MM-GG)", kTextNeeded},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for every row, so a change made by one case cannot reach the next.
        MemoAddRequest r;
        r.date = QDate(2030, 1, 2);
        r.time = QTime(3, 4);
        r.message = QStringLiteral("ok");
        c.change(r);
        const QString strict = QString::fromUtf8(c.strict);
        EXPECT_EQ(memoProblem(r.values(0), MemoChecks::Strict), strict);
        // The request's own check must give the same text as the strict check on its values, or
        // the command line and the command channel would drift apart.
        EXPECT_EQ(memoAddProblem(r), strict);
        EXPECT_EQ(memoProblem(r.values(0), MemoChecks::Editor), QString::fromUtf8(c.editor));

        QString error;
        // Encoding does not refuse bad values; that is left to decoding, so a faulty request has
        // to survive the trip well enough to be refused for the same reason.
        const std::optional<MemoAddRequest> decoded = decodeMemoAdd(encodeMemoAdd(r), &error);
        EXPECT_EQ(decoded.has_value(), strict.isEmpty());
        // Also covers success: the text must stay empty when the request is accepted.
        EXPECT_EQ(error, strict);
    }
}

// Checks the kinds a user may name. Captions are matched without regard to case or surrounding
// blanks, and numbers count only if that kind is offered: "18" gives a PostIT, while "2", "14" and
// "19" give nothing. An expired kind and the name of a filter are refused as well.
TEST(MemoChecks, KindsByCaptionOrNumber)
{
    const auto rows = memoKindRows();
    // Has to stop the test on failure, because front() and back() on an empty container are
    // undefined.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front().kind, MemoKind::Singolo);
    EXPECT_EQ(rows.back().kind, MemoKind::PostIT);
    // The captions in the rows must agree with the names NomiTipo gives, so that one kind is not
    // known by two names.
    for (const auto &row : rows)
        EXPECT_EQ(NomiTipo(row.kind), QString::fromUtf8(row.caption));

    const struct
    {
        const char *text;
        std::optional<int> kind;
    } cases[] = {
        {"Settimanale", MemoKind::Settimanale},
        {" personalizzato ", MemoKind::Personalizzato},
        {"POSTIT", MemoKind::PostIT},
        {"18", MemoKind::PostIT},
        {"0", MemoKind::Singolo},
        {"Scaduto", std::nullopt},
        {"2", std::nullopt},
        {"14", std::nullopt},
        {"19", std::nullopt},
        {"Tutti i Memo", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(memoKindFromText(QString::fromUtf8(c.text)), c.kind) << c.text;
}

// Holds what confirmMemo needs besides the values: the current moment, the list searched for
// duplicates and the scripted answers. Each test gets its own, so no Memo or answer carries over.
class MemoConfirm : public ::testing::Test
{
protected:
    // A Memo of the list at the given moment.
    MemoRecord *addListed(int kind, const QDateTime &at, bool enabled = true, const QString &owner = "0")
    {
        // The new row is already in the list; the lines below fill it in place, and its index is
        // its position there.
        MemoRecord *m = list.NuovaRigaMemo(now, formats);
        m->kind = kind;
        m->enabled = enabled;
        m->setMoment(makeMoment(at.date(), at.time()), formats);
        m->field(MemoField::Messaggio) = QStringLiteral("esistente");
        m->field(MemoField::Proprietario) = owner;
        return m;
    }

    // The values go in by reference because confirming may change them, as it does with the date
    // of a daily Memo. An edited index of -1 stands for a new Memo; any other names the list
    // record to leave out of the duplicate check.
    ConfirmOutcome confirm(MemoValues &v, int edited = -1)
    {
        return confirmMemo(v, now, list, edited, kStation, formats, prompter);
    }

    LocaleFormats formats = italian();
    // The seconds are there on purpose: 09:15 counts as past and 09:16 as future, which shows
    // where the line runs within the current minute.
    Moment now = makeMoment(QDate(2026, 3, 10), QTime(9, 15, 40, 347));
    MemoList list;
    ScriptedPrompter prompter;
};

TEST_F(MemoConfirm, EmptyTextIsRefusedButBlanksPass)
{
    MemoValues v = valuesAt(MemoKind::Singolo, QDate(2026, 3, 11), QTime(8, 0));
    v.message.clear();
    // The outcome tells the editor which input to return to, here the message. The warning only
    // informs, so no answer is queued.
    EXPECT_EQ(confirm(v), ConfirmOutcome::FocusMessage);
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests()[0].text, QString::fromUtf8(kTextNeeded));
    EXPECT_EQ(prompter.requests()[0].icon, PromptIcon::Warning);

    prompter.clear();
    v.message = QStringLiteral("   ");
    EXPECT_EQ(confirm(v), ConfirmOutcome::Accept);
    EXPECT_TRUE(prompter.requests().isEmpty());
}

// A single Memo and a repeating one get different questions about a past moment, and No sends the
// user back to the date. A PostIT has no such question, and neither has a moment still to come.
TEST_F(MemoConfirm, PastMomentQuestions)
{
    struct Case
    {
        const char *name;
        int kind;
        QTime time;
        PromptAnswer answer;
        ConfirmOutcome expected;
        const char *textPart; // empty: no question at all
    };
    const Case cases[] = {
        // The current minute counts as past for a single Memo.
        {"current minute, yes", MemoKind::Singolo, QTime(9, 15), PromptAnswer::Yes, ConfirmOutcome::Accept,
         "il Memo SINGOLO risulta già scaduto"},
        {"single past, no", MemoKind::Singolo, QTime(8, 0), PromptAnswer::No, ConfirmOutcome::FocusDate,
         "il Memo SINGOLO risulta già scaduto"},
        {"weekly past, no", MemoKind::Settimanale, QTime(8, 0), PromptAnswer::No, ConfirmOutcome::FocusDate,
         "prossima scadenza valilda"},
        {"postit past", MemoKind::PostIT, QTime(8, 0), PromptAnswer::No, ConfirmOutcome::Accept, ""},
        {"next minute", MemoKind::Singolo, QTime(9, 16), PromptAnswer::No, ConfirmOutcome::Accept, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        // Queued even where no question is expected. In those cases the answer is No and the
        // outcome Accept, so a question asked by mistake would show.
        prompter.queue(c.answer);
        MemoValues v = valuesAt(c.kind, now.date(), c.time);
        EXPECT_EQ(confirm(v), c.expected);
        if (*c.textPart == 0) {
            EXPECT_TRUE(prompter.requests().isEmpty());
        } else {
            ASSERT_EQ(prompter.requests().size(), 1);
            EXPECT_TRUE(prompter.requests()[0].text.contains(QString::fromUtf8(c.textPart)));
            // The text names the date in the Italian form, taken from the formats passed in.
            EXPECT_TRUE(prompter.requests()[0].text.contains(QStringLiteral("10/03/2026")));
            EXPECT_EQ(prompter.requests()[0].buttons, PromptButtons::YesNo);
        }
    }
}

// With now at 10 March 09:15, a daily Memo set for the 11th at 07:30 raises the question whether
// it should really start on that day. No pulls it back to today, Yes keeps the 11th.
TEST_F(MemoConfirm, DailyMemoInTheFutureMovesToTodayUnlessConfirmed)
{
    MemoValues v = valuesAt(MemoKind::Giornaliero, QDate(2026, 3, 11), QTime(7, 30));
    prompter.queue(PromptAnswer::No);
    // Moved to today at 07:30, which is past: the second question is answered with yes.
    prompter.queue(PromptAnswer::Yes);
    EXPECT_EQ(confirm(v), ConfirmOutcome::Accept);
    // Read from the caller's values: the moved date is handed back through them and the time stays
    // as typed.
    EXPECT_EQ(v.date, now.date());
    EXPECT_EQ(v.time, QTime(7, 30));
    ASSERT_EQ(prompter.requests().size(), 2);
    EXPECT_TRUE(prompter.requests()[0].text.contains(QStringLiteral("a partire dal giorno : 11/03/2026 ?")));

    prompter.clear();
    // Set again because the first confirmation changed the date to today.
    v = valuesAt(MemoKind::Giornaliero, QDate(2026, 3, 11), QTime(7, 30));
    prompter.queue(PromptAnswer::Yes);
    EXPECT_EQ(confirm(v), ConfirmOutcome::Accept);
    EXPECT_EQ(v.date, QDate(2026, 3, 11));
    // Kept on the 11th, the moment is in the future, so the question about the past does not
    // follow.
    EXPECT_EQ(prompter.requests().size(), 1);
}

// A second Memo in the same minute is asked about only if the listed one is enabled, neither
// expired nor a PostIT, and owned by "0" or this station. The Memo being edited never counts as
// its own duplicate.
TEST_F(MemoConfirm, DuplicateMinuteMatchesOnlyLiveMemoOfOthers)
{
    const QDateTime at(QDate(2026, 3, 12), QTime(10, 0));
    struct Case
    {
        const char *name;
        int kind;
        bool enabled;
        const char *owner;
        bool editSelf;
        bool asks;
    };
    const Case cases[] = {
        {"enabled memo", MemoKind::Singolo, true, "0", false, true},
        {"own private memo", MemoKind::Mensile, true, "192.168.1.5", false, true},
        {"disabled", MemoKind::Singolo, false, "0", false, false},
        {"expired", MemoKind::Scaduto, true, "0", false, false},
        {"postit", MemoKind::PostIT, true, "0", false, false},
        {"another computer's private memo", MemoKind::Singolo, true, "10.0.0.9", false, false},
        {"the memo being edited", MemoKind::Singolo, true, "0", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list.clear();
        prompter.clear();
        addListed(c.kind, at, c.enabled, QString::fromUtf8(c.owner));
        prompter.queue(PromptAnswer::Cancel);
        MemoValues v = valuesAt(MemoKind::Singolo, at.date(), at.time());
        // The list holds a single record, so index 0 is the Memo itself and -1 makes the values a
        // new one.
        const ConfirmOutcome outcome = confirm(v, c.editSelf ? 0 : -1);
        // Cancel leads back to the time, not the date as with a past moment. Where nothing is
        // asked, the queued Cancel has no effect.
        EXPECT_EQ(outcome, c.asks ? ConfirmOutcome::FocusTime : ConfirmOutcome::Accept);
        EXPECT_EQ(prompter.requests().size(), c.asks ? 1 : 0);
        if (c.asks) {
            // Compared in full because it also quotes the message of the Memo already there.
            EXPECT_EQ(
                prompter.requests()[0].text,
                QStringLiteral("Esiste già almeno un'altro Memo il giorno 12/03/2026 alle 10:00\n\ncon il "
                               "messaggio :\n\nesistente\n\nSi desidera confermare comunque anche questo ?"));
            EXPECT_EQ(prompter.requests()[0].buttons, PromptButtons::OkCancel);
        }
    }
    // A new PostIT never meets the duplicate check.
    list.clear();
    prompter.clear();
    addListed(MemoKind::Singolo, at);
    MemoValues v = valuesAt(MemoKind::PostIT, at.date(), at.time());
    EXPECT_EQ(confirm(v), ConfirmOutcome::Accept);
    EXPECT_TRUE(prompter.requests().isEmpty());
}

// Needs neither list nor prompter: writing and reading values ask nothing, and the test that adds
// Memo makes its own lists.
class MemoWrite : public ::testing::Test
{
protected:
    LocaleFormats formats = italian();
    Moment now = makeMoment(QDate(2026, 3, 10), QTime(9, 15, 40, 611));
};

// Follows a text from the editor into the record and back, then writes it again. The second
// writing must store the same text as the first, or every edit would alter the message a little.
TEST_F(MemoWrite, MessageLineBreaksRoundTrip)
{
    struct Case
    {
        QString typed;
        QString stored;
        QString shownAgain;
    };
    // One line break in stored form. A typed "\r\n" also becomes this single pair, so it reads
    // back as "\n".
    const QString m2 = QString(2, kMarker);
    const Case cases[] = {
        {QStringLiteral("riga uno\nriga due"), QStringLiteral("riga uno") + m2 + QStringLiteral("riga due"),
         QStringLiteral("riga uno\nriga due")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a") + m2 + QStringLiteral("b"), QStringLiteral("a\nb")},
        // A text ending with Enter gets no trailing markers, so editing again adds none.
        {QStringLiteral("fine\n\n"), QStringLiteral("fine"), QStringLiteral("fine")},
        // A degree sign typed in the text is not a line break and takes no letter with it.
        {QStringLiteral("25") + kMarker + QStringLiteral("C"),
         QStringLiteral("25") + kMarker + QStringLiteral("C"),
         QStringLiteral("25") + kMarker + QStringLiteral("C")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        MemoRecord memo = newMemoRecord(now, formats);
        MemoValues v = valuesAt(MemoKind::Singolo, QDate(2026, 4, 1), QTime(12, 0));
        v.message = c.typed;
        // The flag is true for a new Memo and false, as further down, for an edit; the stored
        // message must not depend on it.
        writeMemoValues(memo, v, true, kStation, formats, kMarker);
        EXPECT_EQ(memo.field(MemoField::Messaggio), c.stored);
        const MemoValues back = memoValuesOf(memo, now, kStation, 0xFFFFFF, kMarker);
        EXPECT_EQ(back.message, c.shownAgain);
        writeMemoValues(memo, back, false, kStation, formats, kMarker);
        EXPECT_EQ(memo.field(MemoField::Messaggio), c.stored);
    }
}

TEST_F(MemoWrite, WrittenRecordAndReadBack)
{
    MemoRecord memo = newMemoRecord(now, formats);
    // Set before writing to show that an edit leaves them alone, since none of these three is
    // among the values.
    memo.field(MemoField::Sinistra) = QStringLiteral("120");
    memo.field(MemoField::Alto) = QStringLiteral("80");
    memo.field(MemoField::Numero) = QStringLiteral("7");
    MemoValues v = valuesAt(MemoKind::Personalizzato, QDate(2026, 4, 1), QTime(12, 30));
    v.quantity = 15;
    v.unit = MemoUnit::Ore;
    v.program = QStringLiteral("/usr/bin/true");
    v.exeOnly = true;
    v.shutDown = true;
    v.privato = true;
    v.colour = 0x80FF80;
    v.category = QStringLiteral("Lavoro");
    // Written as an edit. The private flag does not go into the options number; it is kept as the
    // owner, which becomes this station.
    writeMemoValues(memo, v, false, kStation, formats, kMarker);

    EXPECT_EQ(memo.kind, MemoKind::Personalizzato);
    EXPECT_EQ(memo.caption, QStringLiteral("01/04/2026"));
    EXPECT_EQ(memo.field(MemoField::Ora), QStringLiteral("12:30"));
    EXPECT_EQ(memo.field(MemoField::Opzioni), QStringLiteral("67")); // 1 + 2 + 64
    EXPECT_EQ(memo.field(MemoField::Quantita), QStringLiteral("15"));
    EXPECT_EQ(memo.field(MemoField::Unita), QStringLiteral("1"));
    EXPECT_EQ(memo.field(MemoField::Proprietario), kStation);
    // The colour is stored as a decimal number: 0x80FF80 is 128 * 65536 + 255 * 256 + 128 =
    // 8454016.
    EXPECT_EQ(memo.field(MemoField::Colore), QStringLiteral("8454016"));
    // An edit keeps the window place and the number.
    EXPECT_EQ(memo.field(MemoField::Sinistra), QStringLiteral("120"));
    EXPECT_EQ(memo.field(MemoField::Numero), QStringLiteral("7"));

    const MemoValues back = memoValuesOf(memo, now, kStation, 0, kMarker);
    EXPECT_EQ(back.date, v.date);
    EXPECT_EQ(back.time, v.time);
    EXPECT_TRUE(back.exeOnly && back.shutDown && back.privato);
    EXPECT_EQ(back.quantity, 15);
    // Hours, stored as "1" above.
    EXPECT_EQ(back.unit, 1);

    // Another kind stores no custom interval; a new Memo starts with no window place.
    v.kind = MemoKind::Mensile;
    // The same record and values written as a new Memo of another kind: the quantity of 15 still
    // in the values is dropped, and the window's place goes back to 0.
    writeMemoValues(memo, v, true, kStation, formats, kMarker);
    EXPECT_EQ(memo.field(MemoField::Quantita), QStringLiteral("0"));
    EXPECT_EQ(memo.field(MemoField::Sinistra), QStringLiteral("0"));
}

// Reading never fails on a damaged record; each field that makes no sense gets a usable value of
// its own.
TEST_F(MemoWrite, UnreadableOrOddRecordsFallBack)
{
    MemoRecord memo = newMemoRecord(now, formats);
    memo.kind = MemoKind::Scaduto;
    memo.field(MemoField::Opzioni) = QStringLiteral("193"); // 128 + 64 + 1: no single priority
    // Not a number, so the colour passed to memoValuesOf as fallback, 0x123456, is taken.
    memo.field(MemoField::Colore) = QStringLiteral("x");
    memo.field(MemoField::Quantita) = QStringLiteral("?");
    // The options above contain the run-only bit, 1, but without a program it is dropped on
    // reading.
    memo.field(MemoField::Programma).clear();
    // Owned by another station, so it does not read as private here.
    memo.field(MemoField::Proprietario) = QStringLiteral("10.0.0.9");
    const MemoValues v = memoValuesOf(memo, now, kStation, 0x123456, kMarker);
    EXPECT_EQ(v.kind, MemoKind::Singolo); // an expired Memo is edited as a single one
    EXPECT_EQ(v.priority, 1);
    EXPECT_FALSE(v.exeOnly); // run-only needs a program
    EXPECT_EQ(v.colour, 0x123456);
    EXPECT_EQ(v.quantity, 0);
    EXPECT_FALSE(v.privato);

    struct P
    {
        int priority;
        bool onTop;
        int flags;
    };
    // Priorities 1, 2 and 3 give 64, 128 and 256, and on top adds 4, hence 128 + 4 = 132. A
    // priority outside that range, such as 9, is written as 1.
    for (const P p : {P{1, false, 64}, P{2, true, 132}, P{3, false, 256}, P{9, false, 64}}) {
        MemoValues f;
        f.priority = p.priority;
        f.onTop = p.onTop;
        EXPECT_EQ(memoFlags(f), p.flags) << p.priority;
    }
}

// A Memo from the command line is the editor's new Memo with the same values: a PostIT on top
// with normal priority, the window background when no colour is named.
TEST_F(MemoWrite, RequestIsWrittenAsTheEditorWritesANewMemo)
{
    struct Case
    {
        const char *name;
        int kind;
        std::optional<int> colour;
        bool privato;
        // The 2 is for shutting down, the 64 for normal priority, and the 4, for on top, appears
        // with the PostIT alone.
        int flags;
        int storedColour;
    };
    const Case cases[] = {
        {"postit, background", MemoKind::PostIT, std::nullopt, false, 2 + 4 + 64, 0xC0FFFF},
        {"custom, own colour, private", MemoKind::Personalizzato, 0x102030, true, 64 + 2, 0x102030},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemoAddRequest r;
        r.kind = c.kind;
        r.date = QDate(2027, 6, 1);
        r.time = QTime(18, 45, 33);
        r.message = QStringLiteral("uno\ndue");
        r.shutDown = true;
        r.colour = c.colour;
        r.privato = c.privato;
        // Set for the PostIT too, although it has no custom interval, so both routes must treat
        // the unused quantity alike.
        r.quantity = 12;
        r.unit = MemoUnit::Ore;
        MemoList fromRequest;
        // The last argument is the window background, stored when the request names no colour; the
        // second case shows that a named one wins.
        const MemoRecord *added = addMemo(fromRequest, r, now, formats, kStation, kMarker, 0xC0FFFF);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(fromRequest.size(), 1);
        EXPECT_EQ(added->field(MemoField::Opzioni), QString::number(c.flags));
        EXPECT_EQ(added->field(MemoField::Colore), QString::number(c.storedColour));
        // The request names no category, yet one is stored. The editor values below therefore have
        // to set it.
        EXPECT_EQ(added->field(MemoField::Categoria), QStringLiteral("Memo"));

        MemoValues v = valuesAt(c.kind, r.date, r.time);
        v.message = r.message;
        v.shutDown = true;
        // The request has no such setting: its route puts a PostIT on top by itself, while here it
        // must be given.
        v.onTop = c.kind == MemoKind::PostIT;
        v.colour = c.storedColour;
        v.privato = c.privato;
        v.quantity = 12;
        v.unit = MemoUnit::Ore;
        v.category = QStringLiteral("Memo");
        MemoList fromEditor;
        const MemoRecord *edited = addMemo(fromEditor, v, now, formats, kStation, kMarker);
        ASSERT_NE(edited, nullptr);
        // Compares the stored texts of both records at once, so a field that is not checked by
        // name above is covered too.
        EXPECT_EQ(edited->fields, added->fields);
        EXPECT_EQ(edited->kind, added->kind);
        EXPECT_TRUE(added->enabled);
    }
}

} // namespace
