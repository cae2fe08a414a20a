/*
 * Sets up what a test needs to load a data file or fill a list by hand, with the time starting at
 * 09:00 on 10 May 2026.
 */
#pragma once

#include "fake_clock.h"
#include "memo/data_file.h"
#include "memo/memo_list.h"
#include "util/clock.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace vorteka::test {

// A list, its data-file state and scripted answers, with a clock and formats fixed for the test.
struct StoreFixture
{
    static LocaleFormats italianFormats()
    {
        return LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    }
    static Moment start() { return makeMoment(QDate(2026, 5, 10), QTime(9, 0)); }

    FakeClock clock{start()};
    LocaleFormats formats = italianFormats();
    ScriptedPrompter prompter;
    DataFileState state;
    // Members are initialised in the order of their declaration, so env has to stay below the four
    // objects it is built from.
    DataFileEnv env{prompter, clock, formats, state};
    MemoList list;

    MemoRecord &add(const QString &message, int kind = MemoKind::Settimanale)
    {
        // The new record already belongs to the list; the returned reference lets a test change it
        // in place.
        MemoRecord *memo = list.NuovaRigaMemo(clock.now(), formats);
        memo->kind = kind;
        memo->field(MemoField::Messaggio) = message;
        memo->field(MemoField::Colore) = QStringLiteral("16777215");
        return *memo;
    }
};

} // namespace vorteka::test
