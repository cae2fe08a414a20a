// The command channel's Memo request: what travels, and what a running program refuses.
#include "memo/memo_add_request.h"
#include "memo/memo_record.h"

#include <gtest/gtest.h>

using namespace vorteka;

namespace {

// Encodes and decodes a request with its fields filled in. The accented letter, the line break and
// the bar in the program would show any loss in quoting or encoding.
TEST(MemoAddPayload, EveryValueTravels)
{
    MemoAddRequest r;
    r.date = QDate(2030, 1, 2);
    r.time = QTime(3, 4);
    r.kind = MemoKind::Personalizzato;
    r.message = QStringLiteral("Caffè\nalle tre");
    r.sound = QStringLiteral("/s/a.wav");
    r.program = QStringLiteral("/bin/true|-x");
    r.exeOnly = true;
    r.shutDown = true;
    r.privato = true;
    r.category = QStringLiteral("Lavoro");
    r.quantity = 90;
    r.unit = MemoUnit::Giorni;
    r.dataFile = QStringLiteral("/home/u/Memo.dat");
    // Run without and with a colour: one that was never named must come back as no value, not as
    // black, since the receiver then picks its own background.
    for (const std::optional<int> colour : {std::optional<int>(), std::optional<int>(0x80FF80)}) {
        r.colour = colour;
        const std::optional<MemoAddRequest> back = decodeMemoAdd(encodeMemoAdd(r));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->date, r.date);
        EXPECT_EQ(back->time, r.time);
        EXPECT_EQ(back->kind, r.kind);
        EXPECT_EQ(back->message, r.message);
        EXPECT_EQ(back->sound, r.sound);
        EXPECT_EQ(back->program, r.program);
        EXPECT_TRUE(back->exeOnly && back->shutDown && back->privato);
        EXPECT_EQ(back->category, r.category);
        EXPECT_EQ(back->colour, colour);
        EXPECT_EQ(back->quantity, 90);
        EXPECT_EQ(back->unit, MemoUnit::Giorni);
        EXPECT_EQ(back->dataFile, r.dataFile);
    }
}

// Payloads are written by hand because some, such as one with no kind, cannot be produced from a
// MemoAddRequest.
TEST(MemoAddPayload, DecodingRefusesWhatTheEditorWouldNot)
{
    MemoAddRequest r;
    r.date = QDate(2030, 1, 2);
    r.time = QTime(3, 4);
    r.message = QStringLiteral("ok");
    // Shows that this date, time and message pass, so the objects below that reuse them are
    // refused for the one part that differs.
    ASSERT_TRUE(decodeMemoAdd(encodeMemoAdd(r)).has_value());
    const struct
    {
        QByteArray payload;
        const char *error;
    } bad[] = {
        {"not json", "richiesta non leggibile"},
        {"[]", "richiesta non leggibile"},
        {R"({"date":"2030-01-02","time":"03:04","kind":2,"message":"x"})", "tipo di Memo non valido"},
        // No kind at all is no kind offered either.
        {R"({"date":"2030-01-02","time":"03:04","message":"x"})", "tipo di Memo non valido"},
        {R"({"date":"2030-01-02","time":"25:00","kind":0,"message":"x"})", "orario non valido (HH:MM)"},
        {R"({"date":"2030-01-02","time":"03:04","kind":0,"message":""})",
         "Dev'essere impostato un testo relativo a questo allarme!"},
        {R"({"date":"2030-01-02","time":"03:04","kind":0,"message":"x","category":"a\nb"})",
         "caratteri di controllo non ammessi"},
        {R"({"date":"2030-01-02","time":"03:04","kind":17,"quantity":99999,"message":"x"})",
         "--quantity vuole un numero da 1 a 3600"},
    };
    for (const auto &c : bad) {
        // Fresh for each payload, so an earlier message cannot satisfy the comparison.
        QString error;
        EXPECT_FALSE(decodeMemoAdd(c.payload, &error).has_value()) << c.payload.toStdString();
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.payload.toStdString();
    }
}

} // namespace
