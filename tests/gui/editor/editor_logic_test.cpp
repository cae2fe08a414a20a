// The editor's checks, questions and the record it writes, without the dialog.
#include "gui/editor/memo_editor_logic.h"

#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "util/date_number.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

const QChar kMarker(DefaultReturnChar);
const QString kStation = QStringLiteral("192.168.1.5");

class EditorLogic : public ::testing::Test
{
protected:
    void SetUp() override { formats = LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)); }

    // A Memo of the list at the given moment.
    MemoRecord *addMemo(int kind, const QDateTime &at, bool enabled = true, const QString &owner = "0")
    {
        MemoRecord *m = list.NuovaRigaMemo(now, formats);
        m->kind = kind;
        m->enabled = enabled;
        m->setMoment(makeMoment(at.date(), at.time()), formats);
        m->field(MemoField::Messaggio) = QStringLiteral("esistente");
        m->field(MemoField::Proprietario) = owner;
        return m;
    }

    EditorValues valuesAt(int kind, const QDate &date, const QTime &time)
    {
        EditorValues v;
        v.kind = kind;
        v.date = date;
        v.time = time;
        v.message = QStringLiteral("Testo");
        return v;
    }

    ConfirmOutcome confirm(EditorValues &v, int edited = -1)
    {
        return confirmEditor(v, now, list, edited, kStation, formats, prompter);
    }

    LocaleFormats formats;
    Moment now = makeMoment(QDate(2026, 3, 10), QTime(9, 15, 40));
    MemoList list;
    ScriptedPrompter prompter;
};

TEST_F(EditorLogic, EmptyTextIsRefusedButBlanksPass)
{
    EditorValues v = valuesAt(MemoKind::Singolo, QDate(2026, 3, 11), QTime(8, 0));
    v.message.clear();
    EXPECT_EQ(confirm(v), ConfirmOutcome::FocusMessage);
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests()[0].text,
              QStringLiteral("Dev'essere impostato un testo relativo a questo allarme!"));
    EXPECT_EQ(prompter.requests()[0].icon, PromptIcon::Warning);

    prompter.clear();
    v.message = QStringLiteral("   ");
    EXPECT_EQ(confirm(v), ConfirmOutcome::Accept);
    EXPECT_TRUE(prompter.requests().isEmpty());
}

TEST_F(EditorLogic, PastMomentQuestions)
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
        prompter.queue(c.answer);
        EditorValues v = valuesAt(c.kind, now.date(), c.time);
        EXPECT_EQ(confirm(v), c.expected);
        if (*c.textPart == 0) {
            EXPECT_TRUE(prompter.requests().isEmpty());
        } else {
            ASSERT_EQ(prompter.requests().size(), 1);
            EXPECT_TRUE(prompter.requests()[0].text.contains(QString::fromUtf8(c.textPart)));
            EXPECT_TRUE(prompter.requests()[0].text.contains(QStringLiteral("10/03/2026")));
            EXPECT_EQ(prompter.requests()[0].buttons, PromptButtons::YesNo);
        }
    }
}

TEST_F(EditorLogic, DailyMemoInTheFutureMovesToTodayUnlessConfirmed)
{
    EditorValues v = valuesAt(MemoKind::Giornaliero, QDate(2026, 3, 11), QTime(7, 30));
    prompter.queue(PromptAnswer::No);
    // Moved to today at 07:30, which is past: the second question is answered with yes.
    prompter.queue(PromptAnswer::Yes);
    EXPECT_EQ(confirm(v), ConfirmOutcome::Accept);
    EXPECT_EQ(v.date, now.date());
    EXPECT_EQ(v.time, QTime(7, 30));
    ASSERT_EQ(prompter.requests().size(), 2);
    EXPECT_TRUE(prompter.requests()[0].text.contains(QStringLiteral("a partire dal giorno : 11/03/2026 ?")));

    prompter.clear();
    v = valuesAt(MemoKind::Giornaliero, QDate(2026, 3, 11), QTime(7, 30));
    prompter.queue(PromptAnswer::Yes);
    EXPECT_EQ(confirm(v), ConfirmOutcome::Accept);
    EXPECT_EQ(v.date, QDate(2026, 3, 11));
    EXPECT_EQ(prompter.requests().size(), 1);
}

TEST_F(EditorLogic, DuplicateMinuteMatchesOnlyLiveMemoOfOthers)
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
        addMemo(c.kind, at, c.enabled, QString::fromUtf8(c.owner));
        prompter.queue(PromptAnswer::Cancel);
        EditorValues v = valuesAt(MemoKind::Singolo, at.date(), at.time());
        const ConfirmOutcome outcome = confirm(v, c.editSelf ? 0 : -1);
        EXPECT_EQ(outcome, c.asks ? ConfirmOutcome::FocusTime : ConfirmOutcome::Accept);
        EXPECT_EQ(prompter.requests().size(), c.asks ? 1 : 0);
        if (c.asks) {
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
    addMemo(MemoKind::Singolo, at);
    EditorValues v = valuesAt(MemoKind::PostIT, at.date(), at.time());
    EXPECT_EQ(confirm(v), ConfirmOutcome::Accept);
    EXPECT_TRUE(prompter.requests().isEmpty());
}

TEST_F(EditorLogic, MessageLineBreaksRoundTrip)
{
    struct Case
    {
        QString typed;
        QString stored;
        QString shownAgain;
    };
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
        EditorValues v = valuesAt(MemoKind::Singolo, QDate(2026, 4, 1), QTime(12, 0));
        v.message = c.typed;
        writeValues(memo, v, true, kStation, formats, kMarker);
        EXPECT_EQ(memo.field(MemoField::Messaggio), c.stored);
        const EditorValues back = valuesFromMemo(memo, now, kStation, 0xFFFFFF, kMarker);
        EXPECT_EQ(back.message, c.shownAgain);
        writeValues(memo, back, false, kStation, formats, kMarker);
        EXPECT_EQ(memo.field(MemoField::Messaggio), c.stored);
    }
}

TEST_F(EditorLogic, WrittenRecordAndReadBack)
{
    MemoRecord memo = newMemoRecord(now, formats);
    memo.field(MemoField::Sinistra) = QStringLiteral("120");
    memo.field(MemoField::Alto) = QStringLiteral("80");
    memo.field(MemoField::Numero) = QStringLiteral("7");
    EditorValues v = valuesAt(MemoKind::Personalizzato, QDate(2026, 4, 1), QTime(12, 30));
    v.quantity = 15;
    v.unit = MemoUnit::Ore;
    v.program = QStringLiteral("/usr/bin/true");
    v.exeOnly = true;
    v.shutDown = true;
    v.privato = true;
    v.colour = 0x80FF80;
    v.category = QStringLiteral("Lavoro");
    writeValues(memo, v, false, kStation, formats, kMarker);

    EXPECT_EQ(memo.kind, MemoKind::Personalizzato);
    EXPECT_EQ(memo.caption, QStringLiteral("01/04/2026"));
    EXPECT_EQ(memo.field(MemoField::Ora), QStringLiteral("12:30"));
    EXPECT_EQ(memo.field(MemoField::Opzioni), QStringLiteral("67")); // 1 + 2 + 64
    EXPECT_EQ(memo.field(MemoField::Quantita), QStringLiteral("15"));
    EXPECT_EQ(memo.field(MemoField::Unita), QStringLiteral("1"));
    EXPECT_EQ(memo.field(MemoField::Proprietario), kStation);
    EXPECT_EQ(memo.field(MemoField::Colore), QStringLiteral("8454016"));
    // An edit keeps the window place and the number.
    EXPECT_EQ(memo.field(MemoField::Sinistra), QStringLiteral("120"));
    EXPECT_EQ(memo.field(MemoField::Numero), QStringLiteral("7"));

    const EditorValues back = valuesFromMemo(memo, now, kStation, 0, kMarker);
    EXPECT_EQ(back.date, v.date);
    EXPECT_EQ(back.time, v.time);
    EXPECT_TRUE(back.exeOnly && back.shutDown && back.privato);
    EXPECT_EQ(back.quantity, 15);
    EXPECT_EQ(back.unit, 1);

    // Another kind stores no custom interval; a new Memo starts with no window place.
    v.kind = MemoKind::Mensile;
    writeValues(memo, v, true, kStation, formats, kMarker);
    EXPECT_EQ(memo.field(MemoField::Quantita), QStringLiteral("0"));
    EXPECT_EQ(memo.field(MemoField::Sinistra), QStringLiteral("0"));
}

TEST_F(EditorLogic, UnreadableOrOddRecordsFallBack)
{
    MemoRecord memo = newMemoRecord(now, formats);
    memo.kind = MemoKind::Scaduto;
    memo.field(MemoField::Opzioni) = QStringLiteral("193"); // 128 + 64 + 1: no single priority
    memo.field(MemoField::Colore) = QStringLiteral("x");
    memo.field(MemoField::Quantita) = QStringLiteral("?");
    memo.field(MemoField::Programma).clear();
    memo.field(MemoField::Proprietario) = QStringLiteral("10.0.0.9");
    const EditorValues v = valuesFromMemo(memo, now, kStation, 0x123456, kMarker);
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
    for (const P p : {P{1, false, 64}, P{2, true, 132}, P{3, false, 256}, P{9, false, 64}}) {
        EditorValues f;
        f.priority = p.priority;
        f.onTop = p.onTop;
        EXPECT_EQ(composeFlags(f), p.flags) << p.priority;
    }
}

TEST(EditorTimePopup, HalfHoursFromHalfPastMidnightToMidnight)
{
    const QStringList entries =
        timePopupEntries(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    ASSERT_EQ(entries.size(), 48);
    EXPECT_EQ(entries.first(), QStringLiteral("00:30"));
    EXPECT_EQ(entries.at(22), QStringLiteral("11:30"));
    EXPECT_EQ(entries.last(), QStringLiteral("00:00"));
}

} // namespace
