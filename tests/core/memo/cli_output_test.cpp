#include "cli/cli_output.h"

#include "marking_translator.h"
#include "memo_test_helpers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

using namespace vorteka;

// Scripts compare the JSON's text, so it stays Italian; a person at the terminal reads the
// interface's language.
TEST(CliOutput, TheJsonTextStaysItalianWhileTheTerminalFollowsTheLanguage)
{
    const vorteka::test::MarkingTranslator translator{"CliOutput"};

    const Moment now = test::at(2026, 3, 5, 8, 0);
    const MemoRecord memo = test::memoAt(MemoKind::Singolo, test::at(2026, 3, 5, 10, 30));
    const LocaleFormats &formats = test::italian();

    const auto jsonText = [&](const MemoRecord *next) {
        return QJsonDocument::fromJson(cli::nextJson(next, now, formats))
            .object()
            .value(QStringLiteral("text"))
            .toString();
    };
    EXPECT_EQ(jsonText(nullptr), QStringLiteral("Nessun MEMO DISPONIBILE"));
    EXPECT_EQ(jsonText(&memo), QStringLiteral("Prossimo Memo : Oggi alle 10:30"));
    EXPECT_EQ(cli::nextMemoLine(nullptr, now, formats), QStringLiteral("EN Nessun MEMO DISPONIBILE"));
    EXPECT_EQ(cli::nextMemoLine(&memo, now, formats),
              QStringLiteral("EN Prossimo Memo : EN Oggi alle 10:30"));
    EXPECT_TRUE(cli::memoTable({&memo}, QLatin1Char('|')).startsWith(QStringLiteral("EN Attivo")));
}
