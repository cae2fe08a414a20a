/*
 * Drives a CalendarPage through its own widgets, actions and slots, and checks what its month
 * calendar, day list and planner show and what it reports to its owner. A shared fixture supplies
 * a fixed clock, a scripted prompter for the questions and callbacks that collect the Memos the
 * page passes on. Memos go straight into the list, so a test makes the page refill, by a date
 * change, a click handler or a view switch, before it reads the result. The holiday tests also
 * read the file back, because an edit has to reach the disk as well as the calendar.
 */
#include "gui/calendar/CalendarColourOptions.h"
#include "gui/calendar/CalendarPage.h"
#include "gui/calendar/PlannerWidget.h"
#include "gui/calendar/TFormFestivi.h"
#include "gui/calendar/TQVCalendar.h"

#include "TestEnv.h"
#include "calendar/holiday_book.h"
#include "fake_clock.h"
#include "memo/memo_list.h"
#include "memo/memo_record.h"
#include "send_mouse.h"
#include "settings/settings_model.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextDocument>
#include <QTreeWidget>

using namespace vorteka;
using namespace vorteka::gui;

namespace {
// Lines opening with ';' are remarks and those opening with '#' carry day, month and name. The
// entry for 19 March falls on the day the fixture selects, so its name is what the labels and the
// popup menu are expected to show.
const QByteArray kHolidays = ";HOLYDAYS CALENDAR COMPONENT V 1.0.5 - by Orvanta\r\n"
                             ";GG MM Description\r\n"
                             "#01 01 Capodanno\r\n"
                             "#19 03 San Giuseppe\r\n"
                             "#25 12 Natale\r\n"
                             ";=========================================\r\n";

// Builds a page on an empty list, with its own holiday file and the clock at 07:00 on the selected
// day.
class CalendarPageTest : public ::testing::Test
{
protected:
    // The formats come first because the expected captions and dates are Italian. The book is
    // opened before the page receives it, and the date is selected last, when clock, callbacks and
    // holidays are all in place.
    CalendarPageTest()
    {
        setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
        file = vorteka::test::writeFile(vorteka::test::freshDir() + "/Festivi.fst", kHolidays);
        page = std::make_unique<CalendarPage>(list, settings, prompter);
        page->setClock(&clock);
        CalendarPageCallbacks cb;
        cb.newMemoAt = [this](const Moment &m) { newAt.append(m); };
        cb.editMemo = [this](MemoRecord *m) { edited.append(m); };
        // Deleting really changes the list, as the owner would do it, while the other callbacks
        // just note what they were given.
        cb.deleteMemo = [this](MemoRecord *m) { list.remove(m); };
        cb.enabledChanged = [this](MemoRecord *m) { toggled.append(m); };
        page->setCallbacks(cb);
        book.open(file, &prompter);
        page->setHolidayBook(&book);
        page->resize(1100, 700);
        page->calendar()->SetTQVCalendarDate(QDate(2026, 3, 19)); // a Thursday
    }

    // Appends a Memo and returns the pointer the list gives back, which tests compare with what
    // the callbacks receive. The page is not told, so a test has to make it refill afterwards.
    MemoRecord *add(int kind, const QDate &date, const QTime &time, const QString &message,
                    const QString &category = "Memo")
    {
        MemoRecord r = newMemoRecord(clock.now(), currentFormats());
        r.kind = kind;
        r.setMoment(makeMoment(date, time), currentFormats());
        r.field(MemoField::Messaggio) = message;
        r.field(MemoField::Categoria) = category;
        return list.append(r);
    }

    // The order of these members matters: the book is built from the settings, and the page,
    // declared after the list, settings, prompter and book it works on, is destroyed before them.
    FakeClock clock{makeMoment(QDate(2026, 3, 19), QTime(7, 0))};
    MemoList list;
    SettingsModel settings;
    ScriptedPrompter prompter;
    QString file;
    HolidayBook book{settings};
    std::unique_ptr<CalendarPage> page;
    QList<Moment> newAt;
    QList<MemoRecord *> edited;
    QList<MemoRecord *> toggled;
};
} // namespace

TEST_F(CalendarPageTest, BoldDaysInfoPanelAndDayListSortedByTime)
{
    settings.setNumber("ReturnChar", '~'); // the day list shows the configured marker as a blank
    // The Memos are added from the latest hour to the earliest, 15:00, 09:30 and 07:15, so the day
    // list can show them in time order only by sorting.
    add(MemoKind::Singolo, QDate(2026, 3, 19), QTime(15, 0), "Dentista~studio", "Salute");
    add(MemoKind::Settimanale, QDate(2026, 3, 5), QTime(9, 30), "Riunione", "Lavoro");
    add(MemoKind::Giornaliero, QDate(2026, 1, 1), QTime(7, 15), "Pillola");
    page->QVCalendarChange();
    TQVCalendar *cal = page->calendar();
    // The weekly Memo starts on Thursday 5 March and recurs every seven days: 5, 12, 19, 26. The
    // single one falls on the 19th as well and adds no further day.
    for (int d : {5, 12, 19, 26})
        EXPECT_TRUE(cal->GetBoldDays(d)) << d;
    EXPECT_FALSE(cal->GetBoldDays(20)); // the daily Memo never makes days bold
    EXPECT_EQ(page->findChild<QLabel *>("labZodiaco")->text(), "Pesci");
    // 31 days of January, 28 of February and 19 of March make 78. The year starts on a Thursday,
    // so this is its twelfth Thursday, and ISO week 12.
    EXPECT_EQ(page->findChild<QLabel *>("labGiornoAnno")->text(), "78");
    EXPECT_EQ(page->findChild<QLabel *>("labSettimanaAnno")->text(), "12");
    EXPECT_EQ(page->findChild<QLabel *>("labFestivi")->text(), "San Giuseppe");

    page->actVisualizzaElenco()->trigger(); // to the day list
    QTreeWidget *lv = page->dayList();
    ASSERT_EQ(lv->topLevelItemCount(), 3);
    EXPECT_EQ(lv->topLevelItem(0)->text(2), "Pillola");
    EXPECT_EQ(lv->topLevelItem(1)->text(2), "Riunione");
    EXPECT_EQ(lv->topLevelItem(2)->text(2), "Dentista studio");
    // The tooltip opens with ABILITATO while the Memo is enabled; the same text without that word
    // is expected further down, once a line is unchecked.
    EXPECT_EQ(lv->topLevelItem(1)->toolTip(0), "ABILITATO - Settimanale - 09:30 - Lavoro");
    EXPECT_EQ(page->findChild<QLabel *>("labImpegniGiorno")->text(),
              QString::fromUtf8("Giovedì 19 Marzo 2026  (3 Memo)"));
    EXPECT_EQ(page->actVisualizzaElenco()->text(), "Visualizza Elenco stile Outlook");

    // Unchecking a line with the mouse disables its Memo and counts as a change.
    page->show();
    // Row 2 is "Dentista", which is entry 0 of the list. Rows follow the time and not the list's
    // order, so the click also proves that a line finds its own Memo.
    QTreeWidgetItem *item = lv->topLevelItem(2);
    QStyleOptionViewItem opt;
    opt.rect = lv->visualItemRect(item);
    // The style places the check box, so its rectangle is asked for instead of guessed. Without
    // this feature flag the style reserves no room for an indicator and there would be nothing to
    // click.
    opt.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect check = lv->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, lv);
    vorteka::test::click(lv->viewport(), check.center());
    EXPECT_FALSE(list.at(0)->enabled);
    QCoreApplication::processEvents(); // the owner hears of it once the view is done with the line
    EXPECT_EQ(toggled, QList<MemoRecord *>({list.at(0)}));
    EXPECT_EQ(item->toolTip(0), "Singolo - 15:00 - Salute");

    // Editing opens the line's Memo; the view switch keeps the selected day.
    lv->setCurrentItem(lv->topLevelItem(1));
    page->Modifica2Click();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.at(0), list.at(1));
    page->actVisualizzaElenco()->trigger();
    EXPECT_EQ(cal->selectedDate(), QDate(2026, 3, 19));
    // The action names the view it would switch to, so its text changes with each trigger.
    EXPECT_EQ(page->actVisualizzaElenco()->text(), "Visualizza Elenco Standard");
}

TEST_F(CalendarPageTest, PlannerWeekViewDoubleClicksCreateAndOpenMemo)
{
    // The daily Memo fills all seven columns and the monthly one falls on the 17th, which gives
    // the 8 Memos of the caption. The "°°" in the message has to come out as a line break in the
    // planner.
    add(MemoKind::Giornaliero, QDate(2026, 1, 1), QTime(8, 0), QString::fromUtf8("Caffè°°e giornale"));
    add(MemoKind::Mensile, QDate(2026, 1, 17), QTime(11, 0), "Affitto");
    page->actSettimanale()->trigger();
    PlannerWidget *planner = page->planner();
    // The week runs from Monday to Sunday around the selected day, so Thursday the 19th gives the
    // 16th to the 22nd.
    EXPECT_EQ(page->periodFirst(), QDate(2026, 3, 16));
    EXPECT_EQ(page->periodLast(), QDate(2026, 3, 22));
    EXPECT_EQ(planner->captionTitle(), "Settimana dal 16/03/2026  al 22/03/2026  (8 memo)");
    // Header entries are one ahead of the planner's day columns: Thursday is entry 4 here but
    // column 3 in the slot and item positions.
    EXPECT_EQ(planner->headerCaptions().value(4), QString::fromUtf8("giovedì 19 marzo"));
    QList<int> columnsOfDaily, columnsOfMonthly;
    for (const PlannerItem &item : planner->items())
        (item.listIndex == 0 ? columnsOfDaily : columnsOfMonthly) << item.position;
    EXPECT_EQ(columnsOfDaily, QList<int>({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(columnsOfMonthly, QList<int>({1})); // the 17th, Tuesday
    EXPECT_EQ(planner->items().at(0).text, QString::fromUtf8("08:00 - Caffè\ne giornale"));
    EXPECT_EQ(page->actSettimanale()->text(), "Attiva &Vista Giornaliera");

    page->show();
    // Brings the afternoon into view first, since the click below needs slot 29 to be on screen.
    planner->scrollToSlot(20);
    // Column 3 counted from Monday the 16th is the 19th, and slot 29 of 30 minutes each starts 870
    // minutes after midnight, at 14:30.
    vorteka::test::doubleClick(planner, planner->slotRect(3, 29).center());
    ASSERT_EQ(newAt.size(), 1);
    EXPECT_EQ(newAt.at(0), makeMoment(QDate(2026, 3, 19), QTime(14, 30)));
    EXPECT_EQ(page->plannerMoment(), newAt.at(0));
    EXPECT_TRUE(planner->toolTip().endsWith("19/03/2026 alle ore 14:30")) << planner->toolTip().toStdString();

    // The item is looked up by its list index, so the test does not depend on the order in which
    // the planner holds its items.
    int monthly = -1;
    for (int i = 0; i < planner->items().size(); ++i)
        if (planner->items().at(i).listIndex == 1)
            monthly = i;
    vorteka::test::doubleClick(planner, planner->itemRect(monthly).center());
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.at(0), list.at(1));

    // The item's delete button asks first; Yes deletes the Memo and rebuilds the view.
    prompter.queue(PromptAnswer::Yes);
    vorteka::test::click(planner, planner->deleteButtonRect(monthly).center());
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests().at(0).text,
              "Si desidera Cancellare il Memo Selezionato?\n\nMensile - ore 11:00 Memo\n\n11:00 - Affitto");
    EXPECT_EQ(list.size(), 1);
    // With the monthly Memo gone, what is left is the daily one, once for each day of the week.
    EXPECT_EQ(planner->items().size(), 7);

    // Day view: one column and a title-cased caption.
    page->actSettimanale()->trigger();
    EXPECT_EQ(planner->positions(), 1);
    EXPECT_EQ(planner->captionTitle(), QString::fromUtf8("Giovedì 19 Marzo 2026  (1 Memo)"));
}

TEST_F(CalendarPageTest, CalendarPopupDeletesAHolidayAndSavesAtOnce)
{
    // Calling the popup handler is what renames and enables the entry for the selected day, so it
    // has to run before the text is read, and again after the deletion.
    page->PopupMenuCalendarPopup();
    EXPECT_EQ(page->eliminaFestivi()->text(), "Elimina Festa : 'San Giuseppe'");
    EXPECT_TRUE(page->eliminaFestivi()->isEnabled());
    prompter.queue(PromptAnswer::Yes);
    page->EliminaFestivit1Click();
    EXPECT_EQ(prompter.requests().at(0).text,
              "Si desidera veramente cancellare la festività :\n\n19 marzo San Giuseppe ?");
    // The file is read straight after the answer, with no saving step in between. Christmas must
    // still be there, as proof that one entry was removed and the rest written back.
    EXPECT_FALSE(vorteka::test::readFile(file).contains("San Giuseppe"));
    EXPECT_TRUE(vorteka::test::readFile(file).contains("#25 12 Natale"));
    page->PopupMenuCalendarPopup();
    EXPECT_EQ(page->eliminaFestivi()->text(), QString::fromUtf8("Elimina Festività"));
    EXPECT_FALSE(page->eliminaFestivi()->isEnabled());
    // Called although the entry is disabled: the handler checks the day itself and answers with a
    // message. No reply is queued, because there is nothing to confirm.
    page->EliminaFestivit1Click();
    EXPECT_EQ(prompter.requests().at(1).text, "Non ci sono festività impostate per il giorno : 19 marzo ");
}

// The page draws the user's holidays, the table the controller owns: a change there shows at
// once, and the page's own edits land in it.
TEST_F(CalendarPageTest, DrawsTheHolidaysOfTheBook)
{
    TQVCalendar *main = page->calendar();
    // Compares addresses, not contents: the calendar has to use the book's own table, or a change
    // made through the book would not reach it.
    EXPECT_EQ(&main->holidays(), &book.table());
    book.table().setFreeDay(20, 3, 2026, "Festa nuova", true);
    // Moving to the new holiday's date is what brings its name into the label.
    main->SetTQVCalendarDate(QDate(2026, 3, 20));
    ASSERT_TRUE(main->LabelFreeDay);
    EXPECT_EQ(main->LabelFreeDay->text(), "Festa nuova");
    EXPECT_EQ(page->holidayFile(), file);
    page->setHolidayBook(nullptr); // back to a table of its own, empty
    // Christmas is in the book's file, so finding the day free of holidays shows that the page has
    // let go of the book's table.
    EXPECT_FALSE(main->GetFreeDays(25, 12));
}

TEST_F(CalendarPageTest, HolidayManagerSetDeleteLoadAndCancel)
{
    TQVCalendar *main = page->calendar();
    // A copy, not a reference: the dialog edits the live table, and this is what it is compared
    // with after Cancel.
    const HolidayTable before = main->holidays();
    const QString other = vorteka::test::writeFile(vorteka::test::freshDir() + "/Altri.fst",
                                                   ";\r\n#02 06 Festa della Repubblica\r\n");
    // Holds a remark and an entry without a valid day and month, so loading it must count 0
    // holidays.
    const QString empty = vorteka::test::writeFile(vorteka::test::freshDir() + "/Vuoto.fst", ";\r\n#xx\r\n");
    // Takes the place of the modal loop: the page hands over the dialog it has built, the steps
    // run on it, and the returned code counts as the user's choice. The cast relies on
    // ActFestiviExecute() opening a TFormFestivi.
    page->setDialogRunner([&](QDialog &dialog) {
        auto &d = static_cast<TFormFestivi &>(dialog);
        EXPECT_EQ(d.calendar()->selectedDate(), QDate(2026, 3, 19));
        auto *edit = d.findChild<QLineEdit *>("edFesta");
        EXPECT_EQ(edit->text(), "San Giuseppe");
        // Empty name refused.
        edit->clear();
        d.findChild<QPushButton *>("btnImpostaFesta")->click();
        EXPECT_EQ(prompter.requests().last().text,
                  QString::fromUtf8("Occorre specificare un nome per la festività!"));
        // Choosing a shorter month first shortens the day.
        d.calendar()->SetTQVCalendarDate(QDate(2026, 1, 31));
        // Combo indexes start at 0, so 1 is February. The 31st does not exist there and 2026 is no
        // leap year, hence the 28th.
        d.findChild<QComboBox *>("cmbMesi")->setCurrentIndex(1);
        d.cmbMesiChange();
        EXPECT_EQ(d.calendar()->selectedDate(), QDate(2026, 2, 28));
        // Set on both calendars.
        d.calendar()->SetTQVCalendarDate(QDate(2026, 3, 20));
        edit->setText("Festa nuova");
        d.findChild<QPushButton *>("btnImpostaFesta")->click();
        EXPECT_TRUE(main->GetFreeDays(20, 3));
        // Delete on both.
        d.calendar()->SetTQVCalendarDate(QDate(2026, 12, 25));
        EXPECT_EQ(edit->text(), "Natale");
        d.findChild<QPushButton *>("btnCancellaFesta")->click();
        EXPECT_FALSE(main->GetFreeDays(25, 12));
        EXPECT_FALSE(d.calendar()->GetFreeDays(25, 12));
        // A file with no valid line leaves the main calendar alone; a good one loads into both.
        d.setFileChooser([&](const QString &, const QString &) { return empty; });
        d.findChild<QPushButton *>("btnCaricaFestivi")->click();
        EXPECT_EQ(
            prompter.requests().last().text,
            QString::fromUtf8("Il file indicato contiene : 0 festività, e sono correttamente caricate."));
        // The holiday set a moment ago is still there, so a load that finds nothing does not wipe
        // the table.
        EXPECT_TRUE(main->GetFreeDays(20, 3));
        // The chooser receives folder and name separately; joined, they must give the file the
        // page is working on, which is where the dialog should open.
        d.setFileChooser([&](const QString &folder, const QString &name) {
            EXPECT_EQ(folder + "/" + name, file);
            return other;
        });
        d.findChild<QPushButton *>("btnCaricaFestivi")->click();
        EXPECT_TRUE(main->GetFreeDays(2, 6));
        // Changed just before the dialog is rejected, so that Cancel has the Easter switch to undo
        // as well as the holidays.
        d.findChild<QCheckBox *>("cbSegnalaPasqua")->setChecked(false);
        return int(QDialog::Rejected);
    });
    page->ActFestiviExecute();
    // By now 20 March was added, Christmas deleted and another file loaded into the main calendar.
    // All of it has to be gone, while the Easter switch and its setting stay on.
    EXPECT_EQ(main->holidays(), before); // Cancel: exactly what the file holds
    EXPECT_TRUE(page->actFestivi()->isEnabled());
    EXPECT_TRUE(main->Pasqua());
    EXPECT_TRUE(settings.flag("AutoCalcEaster"));

    // OK saves the main calendar's holidays and the Easter switch, in the settings too.
    page->setDialogRunner([&](QDialog &dialog) {
        auto &d = static_cast<TFormFestivi &>(dialog);
        d.calendar()->SetTQVCalendarDate(QDate(2026, 8, 15));
        d.findChild<QLineEdit *>("edFesta")->setText("Ferragosto");
        d.findChild<QPushButton *>("btnImpostaFesta")->click();
        d.findChild<QCheckBox *>("cbSegnalaPasqua")->setChecked(false);
        // The form's own confirm handler sets the result and the runner passes it on, so the page
        // sees an acceptance only if the form really gave one.
        d.btnConfermaClick();
        return dialog.result();
    });
    page->ActFestiviExecute();
    // Day and month are written with two digits and the line ends in CR LF, the same layout the
    // fixture's file uses.
    EXPECT_TRUE(vorteka::test::readFile(file).contains("#15 08 Ferragosto\r\n"));
    EXPECT_FALSE(main->Pasqua());
    EXPECT_FALSE(settings.flag("AutoCalcEaster"));
}

TEST_F(CalendarPageTest, PlannerDefaultsReachTheSettingsFileAtOnceUnlessAResetIsPending)
{
    QString ini = vorteka::test::freshDir() + "/VortEKA.ini";
    // The path is captured by reference, so giving the variable a new value further down redirects
    // the page without another call.
    page->setSettingsFile([&ini] { return ini; });
    // Stores a value other than the default, so that the 30 seen afterwards, in the planner and in
    // the file, can only come from the restore.
    settings.setValue("Planner", "PlannerDisplayUnit", 15);
    page->ActPersonalizzaPlannerDefaultExecute();
    EXPECT_EQ(page->planner()->display().unit, 30);
    EXPECT_TRUE(vorteka::test::readFile(ini).contains("PlannerDisplayUnit=30"));

    // After a reset to the defaults the settings file stays gone until the restart.
    settings.holdFileWrites();
    // A fresh folder has no such file yet, so its absence after the command shows that nothing was
    // written.
    ini = vorteka::test::freshDir() + "/VortEKA.ini";
    page->ActPersonalizzaPlannerDefaultExecute();
    EXPECT_FALSE(QFileInfo::exists(ini));
}

TEST_F(CalendarPageTest, ColourOptionsReachTheCalendarAndRestoreTheDefaults)
{
    CalendarColourOptions options(settings);
    // Connects the options to the page: a colour or grid change, and the restore, reach the
    // calendar through this callback.
    options.setApplied([this] { page->ApplicaColoriCalendario(); });
    options.setColourChooser([](int) { return 0x00FF00; }); // green, in either byte order
    options.findChild<QPushButton *>("panColoreCalFestivi")->click();
    // The grid starts switched on, so one click turns it off and the line width must drop to 0.
    // Restoring brings back both the width and the tick.
    options.findChild<QCheckBox *>("cbCalendarioGriglia")->click();
    EXPECT_EQ(page->calendar()->ColorFreeDays, QColor(0, 255, 0));
    EXPECT_EQ(page->calendar()->gridLineWidth(), 0);

    options.findChild<QPushButton *>("btnCalendarioRipristina")->click();
    EXPECT_EQ(page->calendar()->ColorFreeDays, QColor(0xA6, 0xCA, 0xF0)); // sky blue
    EXPECT_EQ(page->calendar()->ColorTitle, QColor(0, 0, 0x80));          // navy
    EXPECT_EQ(page->calendar()->ColorBoldDays, QColor(255, 0, 0));
    EXPECT_EQ(page->calendar()->gridLineWidth(), 1);
    EXPECT_TRUE(options.findChild<QCheckBox *>("cbCalendarioGriglia")->isChecked());
}

TEST_F(CalendarPageTest, DayListSpaceKeyAndDeleteWithItsRefusals)
{
    add(MemoKind::Singolo, QDate(2026, 3, 19), QTime(9, 0), "Primo");
    add(MemoKind::Singolo, QDate(2026, 3, 19), QTime(10, 0), "Secondo");
    bool allowed = false;
    CalendarPageCallbacks cb;
    // Reads the flag by reference, so setting it later opens the way to deletion without
    // installing the callbacks again.
    cb.mayDelete = [&] { return allowed; };
    cb.deleteMemo = [this](MemoRecord *m) { list.remove(m); };
    cb.enabledChanged = [this](MemoRecord *m) { toggled.append(m); };
    page->setCallbacks(cb);
    page->show();
    page->actVisualizzaElenco()->trigger();
    QTreeWidget *lv = page->dayList();
    ASSERT_EQ(lv->topLevelItemCount(), 2);

    // The space bar toggles the current line's Memo and tells the owner, as the mouse does.
    lv->setFocus();
    lv->setCurrentItem(lv->topLevelItem(0));
    // Press and release are both sent, as a real key stroke would do. The Memo changes at once,
    // but the owner is told on a later turn of the event loop, which is why events are processed
    // before that check.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(lv, &press);
    QCoreApplication::sendEvent(lv, &release);
    EXPECT_FALSE(list.at(0)->enabled);
    QCoreApplication::processEvents();
    EXPECT_EQ(toggled, QList<MemoRecord *>({list.at(0)}));

    // Protected mode or a busy database: nothing is asked, nothing deleted.
    lv->setCurrentItem(lv->topLevelItem(1));
    page->Cancella2Click();
    EXPECT_TRUE(prompter.requests().isEmpty());
    // With deletion permitted the question is asked: No must keep both Memos, and Yes removes the
    // current line's one, "Secondo".
    allowed = true;
    prompter.queue(PromptAnswer::No);
    page->Cancella2Click();
    EXPECT_EQ(list.size(), 2);
    prompter.queue(PromptAnswer::Yes);
    page->Cancella2Click();
    EXPECT_EQ(prompter.requests().last().text, "Si desidera Cancellare il Memo Selezionato?");
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0)->field(MemoField::Messaggio), "Primo");
    EXPECT_EQ(lv->topLevelItemCount(), 1);
    EXPECT_FALSE(page->calendar()->GetBoldDays(20));
    // "Primo" still falls on the 19th, so deleting the other Memo of that day must not clear its
    // bold mark.
    EXPECT_TRUE(page->calendar()->GetBoldDays(19));
}

TEST_F(CalendarPageTest, PlannerItemsNeverOpenAnotherMemoAfterTheListChanged)
{
    MemoRecord *first = add(MemoKind::Singolo, QDate(2026, 3, 19), QTime(9, 0), "Primo");
    MemoRecord *second = add(MemoKind::Singolo, QDate(2026, 3, 19), QTime(10, 0), "Secondo");
    page->CalendarioClick();
    PlannerWidget *planner = page->planner();
    ASSERT_EQ(planner->items().size(), 2);
    // Moves "Secondo" from index 1 to 0 while the planner still holds the items of the earlier
    // fill. Trusting the old indexes, item 1 would point past the end of the list and item 0 would
    // open the wrong Memo.
    list.remove(first); // another part of the program removed a Memo since the fill
    // The signal is emitted directly, so the stale items are used just as they are, with no refill
    // in between.
    emit planner->itemDoubleClicked(1);
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.at(0), second);
    // The Memo behind this item no longer exists, so nothing may open and the count stays at 1.
    emit planner->itemDoubleClicked(0);
    EXPECT_EQ(edited.size(), 1);
}

// Holiday names and categories come from files: the page shows them as written, never as markup
// (Qt takes a label's or a tooltip's text that looks like markup for rich text).
TEST_F(CalendarPageTest, HolidayNamesAndCategoriesShowAsWritten)
{
    // Gives the text a user would see. Plain text, or automatic text that does not look like
    // markup, comes back unchanged; the rest is laid out as HTML first, so properly escaped text
    // returns to its original form.
    const auto drawn = [](const QString &text, Qt::TextFormat format) {
        if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
            return text;
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    };
    // Tags, an entity and an image together: shown as markup, the tags and the image would vanish
    // and the entity would shrink to a single character, so the comparison would fail.
    const QString name = QStringLiteral("<b>San</b> Giuseppe &amp; <img src=\"http://192.0.2.1/x.png\">");
    const QString category = QStringLiteral("<i>Lavoro</i>");
    file = vorteka::test::writeFile(vorteka::test::freshDir() + "/Festivi.fst",
                                    ";HOLYDAYS CALENDAR COMPONENT V 1.0.5 - by Orvanta\r\n#19 03 " +
                                        name.toUtf8() + "\r\n");
    book.open(file, &prompter);
    page->setHolidayBook(&book);
    add(MemoKind::Singolo, QDate(2026, 3, 19), QTime(15, 0), "Dentista", category);
    // Leaves the day and returns to it, so the label is filled by a real change of date after the
    // new file is loaded.
    page->calendar()->SetTQVCalendarDate(QDate(2026, 3, 18));
    page->calendar()->SetTQVCalendarDate(QDate(2026, 3, 19));
    page->QVCalendarChange();

    const auto *label = page->findChild<QLabel *>("labFestivi");
    EXPECT_EQ(drawn(label->text(), label->textFormat()), name);
    page->CalendarioClick();
    EXPECT_TRUE(drawn(page->calendar()->toolTip(), Qt::AutoText).endsWith(" - " + name))
        << page->calendar()->toolTip().toStdString();

    page->actVisualizzaElenco()->trigger(); // to the day list
    ASSERT_EQ(page->dayList()->topLevelItemCount(), 1);
    EXPECT_EQ(drawn(page->dayList()->topLevelItem(0)->toolTip(0), Qt::AutoText),
              "ABILITATO - Singolo - 15:00 - " + category);
    // The calendar's tooltip is checked in both views, with the planner shown above and with the
    // day list here.
    EXPECT_TRUE(drawn(page->calendar()->toolTip(), Qt::AutoText).endsWith(" - " + name));
}

// No clock is set here, so the page has to take its first date from the system. The month's name
// varies with the day the test runs, so it is only required not to be empty.
TEST(CalendarPageLabels, AFreshPageNamesTheMonthAndYearOfToday)
{
    setCurrentFormats(LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    MemoList list;
    SettingsModel settings;
    ScriptedPrompter prompter;
    CalendarPage page(list, settings, prompter);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("labAnno"))->text(), QString::number(today.year()));
    EXPECT_FALSE(page.findChild<QLabel *>(QStringLiteral("labMese"))->text().isEmpty());
}
