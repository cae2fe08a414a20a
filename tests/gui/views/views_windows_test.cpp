#include "fake_clock.h"
#include "gui/views/AgendaModel.h"
#include "gui/views/TFormFind.h"
#include "gui/views/TFormLegenda.h"
#include "gui/views/TFormLista.h"
#include "gui/views/TFormMemoOggi.h"
#include "memo/memo_list.h"
#include "settings/settings_model.h"
#include "util/clock.h"
#include "util/locale_formats.h"
#include "util/prompt.h"

#include "TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace vorteka;
using namespace vorteka::gui;

namespace {

LocaleFormats italian()
{
    return LocaleFormats::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
}

MemoRecord memoAt(int kind, const Moment &moment, const QString &message)
{
    MemoRecord memo = newMemoRecord(moment, italian());
    memo.kind = kind;
    memo.enabled = true;
    memo.field(MemoField::Messaggio) = message;
    return memo;
}

// Runs the event loop until the window's agenda is complete (a few thousand lines take a slice
// or two; the bound only stops a window that never completes from hanging the test).
void runUntilComplete(const TFormMemoOggi &window)
{
    for (int i = 0; i < 10000 && window.computing(); ++i)
        QCoreApplication::processEvents();
    ASSERT_FALSE(window.computing()) << "the agenda never completed";
}

// Eight daily Memo over a year: thousands of lines, more than the window makes at once.
void addDailyMemo(MemoList &list, int count = 8)
{
    for (int i = 0; i < count; ++i)
        list.append(memoAt(MemoKind::Giornaliero, makeMoment(QDate(2026, 3, 1), QTime(7 + i, 5)),
                           QStringLiteral("Ogni giorno %1").arg(i)));
}

// The agenda window over `list` for a year, its first screenful made.
TFormMemoOggi *yearWindow(MemoList &list, SettingsModel &settings, const Clock &clock,
                          const QString &textFile)
{
    auto *window = new TFormMemoOggi({list,
                                      settings,
                                      clock,
                                      [] { return italian(); },
                                      QStringLiteral("10.0.0.1"),
                                      textFile,
                                      QString(),
                                      {}});
    window->findChild<QSpinBox *>(QStringLiteral("csGiorni"))->setValue(366);
    window->btnAggiornaClick();
    return window;
}

// The rows of a model, every one fetched, as the lines they show.
QStringList rowsOf(QAbstractItemModel *model)
{
    while (model->canFetchMore({}))
        model->fetchMore({});
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList linesOf(const Agenda &agenda)
{
    QStringList rows;
    for (const AgendaLine &l : agenda.lines)
        rows << QStringList{l.data, l.orario, l.giorno, l.gg, l.categoria, l.messaggio}.join(
            QLatin1Char('|'));
    return rows;
}

} // namespace

TEST(AgendaWindow, WeeklyMemoOverFourteenDaysAndItsTextFile)
{
    MemoList list;
    // Wednesday 18 March at 10:00; the weekly Memo falls on Wednesdays at 08:30.
    FakeClock clock(makeMoment(QDate(2026, 3, 18), QTime(10, 0)));
    // The line-break marker is the configured one, not the default degree sign.
    list.append(memoAt(MemoKind::Settimanale, makeMoment(QDate(2026, 3, 4), QTime(8, 30)),
                       QStringLiteral("Spesa~pane")));
    list.append(
        memoAt(MemoKind::PostIT, makeMoment(QDate(2026, 3, 18), QTime(8, 30)), QStringLiteral("nota")));
    SettingsModel settings;
    settings.setNumber(QStringLiteral("ReturnChar"), '~');
    const QString dir = test::freshDir();
    const QString textFile = dir + QStringLiteral("/Giornaliero.txt");
    QStringList opened;
    auto *window =
        new TFormMemoOggi({list, settings, clock, [] { return italian(); }, QStringLiteral("10.0.0.1"),
                           textFile, QString(), [&opened](const QString &f) { opened << f; }});
    window->findChild<QSpinBox *>(QStringLiteral("csGiorni"))->setValue(14);
    window->btnAggiornaClick();

    const QAbstractItemModel *lv = window->list()->model();
    ASSERT_EQ(lv->rowCount(), 3); // today, the 25th, 1 April
    EXPECT_EQ(lv->index(0, 0).data().toString(), QStringLiteral("Oggi"));
    EXPECT_EQ(lv->index(1, 0).data().toString(), QStringLiteral("25/03/2026"));
    EXPECT_EQ(lv->index(2, 0).data().toString(), QStringLiteral("01/04/2026"));
    EXPECT_EQ(lv->index(2, 5).data().toString(), QStringLiteral("Spesa pane"));
    EXPECT_EQ(lv->headerData(5, Qt::Horizontal).toString(), agendaColumnTitles().at(5));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Vorteka : Scadenze dal Giorno 18/03/2026 al giorno 01/04/2026"));

    ASSERT_TRUE(window->btnStampaClick());
    EXPECT_EQ(opened, QStringList{textFile});
    const QString text = QString::fromUtf8(test::readFile(textFile));
    EXPECT_TRUE(
        text.contains(QStringLiteral("Vorteka - Elenco impegni dal giorno 18/03/2026 al giorno 01/04/2026")));
    EXPECT_EQ(text.count(QStringLiteral("Spesa pane")), 3);

    // Closing keeps the day count and deletes the file.
    window->close();
    EXPECT_FALSE(QFile::exists(textFile));
    EXPECT_EQ(settings.value(QStringLiteral("TodayForm"), QStringLiteral("Days")).toInt(), 14);
    delete window;
}

// A long agenda shows its first screenful at once and is completed on the event loop; it reaches
// the view a screenful at a time, and every line arrives in order; a Memo deleted after the agenda
// was made leaves the lines shown intact.
TEST(AgendaWindow, LongAgendaFillsTheViewAsItScrolls)
{
    MemoList list;
    FakeClock clock(makeMoment(QDate(2026, 3, 18), QTime(6, 0, 0, 417)));
    addDailyMemo(list);
    SettingsModel settings;
    TFormMemoOggi *window =
        yearWindow(list, settings, clock, test::freshDir() + QStringLiteral("/Giornaliero.txt"));
    QAbstractItemModel *model = window->list()->model();
    const auto *stampa = window->findChild<QPushButton *>(QStringLiteral("btnStampa"));
    // The first screenful is there while the rest is still to come.
    ASSERT_TRUE(window->computing());
    EXPECT_GT(model->rowCount(), 0);
    EXPECT_LT(window->agenda().lines.size(), 8 * 367);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Elaborazione in corso ..."));
    EXPECT_FALSE(stampa->isEnabled());

    runUntilComplete(*window);
    const int lines = static_cast<int>(window->agenda().lines.size());
    ASSERT_EQ(lines, 8 * 367);
    EXPECT_EQ(window->agenda().status, QStringLiteral("2936 Impegni visualizzati"));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Vorteka : Scadenze dal Giorno 18/03/2026 al giorno 19/03/2027"));
    EXPECT_EQ(window->findChild<QStatusBar *>()->currentMessage(), window->agenda().status);
    EXPECT_TRUE(stampa->isEnabled());
    EXPECT_LT(model->rowCount(), lines) << "not every line at once";
    EXPECT_GT(model->rowCount(), 0);
    const QStringList expected =
        linesOf(computeAgenda(list, 366, clock.now(), QStringLiteral("10.0.0.1"), italian()));
    list.clear();
    EXPECT_EQ(rowsOf(model), expected) << "the rows keep their texts once their Memo are gone";
    ASSERT_EQ(model->rowCount(), lines);
    for (int r = 0; r < lines; ++r)
        ASSERT_EQ(model->index(r, 0).data(Qt::UserRole).toDouble(), window->agenda().lines.at(r).occurrence)
            << r;
    EXPECT_EQ(model->index(lines - 1, 5).data().toString(), QStringLiteral("Ogni giorno 7"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->agenda().lines.size(), lines) << "a complete agenda stays as it is";
    delete window;
}

// A view scrolled to its end while the agenda is made gets the lines that come after; one left at
// the top keeps its first screenful until it scrolls.
TEST(AgendaWindow, ViewAtItsEndGetsTheLinesStillToCome)
{
    for (const bool atEnd : {true, false}) {
        SCOPED_TRACE(atEnd ? "at the end" : "at the top");
        MemoList list;
        addDailyMemo(list);
        FakeClock clock(makeMoment(QDate(2026, 3, 18), QTime(14, 2, 3, 271)));
        SettingsModel settings;
        TFormMemoOggi *window = yearWindow(list, settings, clock, QString());
        window->resize(500, 300);
        window->show();
        window->findChild<QTimer *>(QStringLiteral("Timerstart"))->stop(); // no second refresh
        window->btnAggiornaClick();
        QAbstractItemModel *model = window->list()->model();
        ASSERT_TRUE(window->computing());
        ASSERT_EQ(model->rowCount(), AgendaModel::FetchRows);
        if (atEnd)
            window->list()->scrollToBottom();
        runUntilComplete(*window);
        if (atEnd)
            EXPECT_GT(model->rowCount(), AgendaModel::FetchRows);
        else
            EXPECT_EQ(model->rowCount(), AgendaModel::FetchRows);
        delete window;
    }
}

// The list changes while the agenda is being made: the window starts over and ends with the
// agenda of the list as it is now, in order, its rows as the whole agenda's lines.
TEST(AgendaWindow, ListChangedMidwayStartsTheAgendaOver)
{
    const struct
    {
        const char *name;
        std::function<void(MemoList &)> change;
    } cases[] = {
        {"a Memo deleted", [](MemoList &list) { list.removeAt(2); }},
        {"a Memo added",
         [](MemoList &list) {
             list.append(memoAt(MemoKind::Settimanale, makeMoment(QDate(2026, 3, 19), QTime(6, 30)),
                                QStringLiteral("Nuovo")));
         }},
        {"the list reloaded",
         [](MemoList &list) {
             MemoList fresh;
             addDailyMemo(fresh, 3);
             list = std::move(fresh);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MemoList list;
        addDailyMemo(list);
        FakeClock clock(makeMoment(QDate(2026, 3, 18), QTime(9, 30, 12, 83)));
        SettingsModel settings;
        TFormMemoOggi *window = yearWindow(list, settings, clock, QString());
        ASSERT_TRUE(window->computing());
        c.change(list);
        runUntilComplete(*window);

        const Agenda expected = computeAgenda(list, 366, clock.now(), QStringLiteral("10.0.0.1"), italian());
        EXPECT_EQ(linesOf(window->agenda()), linesOf(expected));
        EXPECT_EQ(rowsOf(window->list()->model()), linesOf(expected));
        EXPECT_EQ(window->agenda().status, expected.status);
        EXPECT_EQ(window->windowTitle(), expected.caption);
        delete window;
    }
}

// "Salva come Testo" pressed before the agenda is complete writes the whole of it; Aggiorna starts
// over with the new day count; closing the window stops the work for good.
TEST(AgendaWindow, TextFileRefreshAndCloseWhileTheAgendaIsMade)
{
    MemoList list;
    addDailyMemo(list);
    FakeClock clock(makeMoment(QDate(2026, 3, 18), QTime(22, 15, 40, 951)));
    SettingsModel settings;
    const QString textFile = test::freshDir() + QStringLiteral("/Giornaliero.txt");
    TFormMemoOggi *window = yearWindow(list, settings, clock, textFile);
    ASSERT_TRUE(window->computing());
    ASSERT_TRUE(window->btnStampaClick());
    EXPECT_FALSE(window->computing());
    const Agenda year = computeAgenda(list, 366, clock.now(), QStringLiteral("10.0.0.1"), italian());
    EXPECT_EQ(QString::fromUtf8(test::readFile(textFile)), agendaText(year, italian()));
    EXPECT_EQ(window->windowTitle(), year.caption);

    // Aggiorna in the middle of a year's agenda, with fewer days.
    window->btnAggiornaClick();
    ASSERT_TRUE(window->computing());
    window->findChild<QSpinBox *>(QStringLiteral("csGiorni"))->setValue(30);
    window->btnAggiornaClick();
    runUntilComplete(*window);
    const Agenda month = computeAgenda(list, 30, clock.now(), QStringLiteral("10.0.0.1"), italian());
    EXPECT_EQ(linesOf(window->agenda()), linesOf(month));

    window->findChild<QSpinBox *>(QStringLiteral("csGiorni"))->setValue(366);
    window->btnAggiornaClick();
    ASSERT_TRUE(window->computing());
    window->close();
    EXPECT_FALSE(window->computing());
    list.clear(); // the stopped walk must not come back to the records
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(window->computing());
    EXPECT_EQ(window->list()->model()->rowCount(), 0);
    delete window;
}

TEST(SearchDialog, WalksThroughMatchesAndReportsTheEnd)
{
    QStandardItemModel model;
    const char *messages[] = {"Pagare BOLLETTA", "cena", "bolletta gas", "altro"};
    for (const char *m : messages)
        model.appendRow({new QStandardItem(QStringLiteral("01/01/2027")),
                         new QStandardItem(QStringLiteral("09:00")),
                         new QStandardItem(QString::fromLatin1(m))});
    QTableView view;
    view.setModel(&model);
    ScriptedPrompter prompter;
    QString lastText = QStringLiteral("bolletta");
    int lastField = 2; // "Memo"
    TFormFind::Columns columns;
    columns.memo = 2;
    auto selectedRow = [&view] { return view.selectionModel()->currentIndex().row(); };
    {
        TFormFind find(&view, columns, prompter, lastText, lastField);
        ASSERT_TRUE(find.find(FindDirection::First));
        EXPECT_EQ(selectedRow(), 0);
        ASSERT_TRUE(find.find(FindDirection::Next));
        EXPECT_EQ(selectedRow(), 2);
        EXPECT_FALSE(find.find(FindDirection::Next));
        EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Non sono state trovate altre ricorrenze.")});
        EXPECT_EQ(selectedRow(), 2); // the selection stays on the last match
        ASSERT_TRUE(find.find(FindDirection::Previous));
        EXPECT_EQ(selectedRow(), 0);
        ASSERT_TRUE(find.find(FindDirection::Last));
        EXPECT_EQ(selectedRow(), 2);
        find.findChild<QLineEdit *>(QStringLiteral("edString"))->setText(QStringLiteral("09:00"));
        find.reject();
    }
    // The text and the field are remembered for the next opening.
    EXPECT_EQ(lastText, QStringLiteral("09:00"));
    EXPECT_EQ(lastField, 2);
}

TEST(ListEditorWindow, DuplicateCheckLengthLimitAndDiscardQuestion)
{
    const QString dir = test::freshDir();
    const QString file = test::writeFile(dir + QStringLiteral("/Categorie.lst"), "Lavoro\r\nCena\r\n");
    ScriptedPrompter prompter;
    TFormLista editor(file, QStringLiteral("Categorie"), 20, false, prompter);
    auto *edText = editor.findChild<QLineEdit *>(QStringLiteral("edText"));
    auto *lbLista = editor.findChild<QListWidget *>(QStringLiteral("lbLista"));
    EXPECT_EQ(lbLista->currentRow(), 0);

    edText->setText(QStringLiteral("Lavoro"));
    editor.btnAggiungiClick();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Elemento già presente nella Lista!")});
    edText->setText(QStringLiteral("lavoro"));
    editor.btnAggiungiClick();
    EXPECT_EQ(editor.items(), QStringList({"Lavoro", "Cena", "lavoro"}));
    EXPECT_EQ(prompter.texts().size(), 1);

    // The 21st typed character is refused.
    edText->clear();
    edText->setFocus();
    for (int i = 0; i < 21; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(edText, &press);
    }
    EXPECT_EQ(edText->text().size(), 20);

    // The window's close asks before discarding; Cancel keeps it open.
    editor.show();
    prompter.clear();
    prompter.queue(PromptAnswer::Cancel);
    EXPECT_FALSE(editor.close());
    EXPECT_TRUE(editor.isVisible());
    ASSERT_EQ(prompter.requests().size(), 1);
    EXPECT_EQ(prompter.requests().first().text,
              QStringLiteral("Si desidera uscire senza salvare le modifiche?\n\nSelezionando OK la lista "
                             "'Categorie' non verrà salvata."));
    prompter.queue(PromptAnswer::Ok);
    EXPECT_TRUE(editor.close());
    EXPECT_EQ(editor.result(), QDialog::Rejected);
}

TEST(IconLegend, SeventeenRowsInOrder)
{
    TFormLegenda legend;
    const auto rows = TFormLegenda::rows();
    ASSERT_EQ(rows.size(), 17);
    QList<int> kinds;
    for (const auto &row : rows)
        kinds << row.first;
    EXPECT_EQ(kinds, QList<int>({0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 2, 20}));
    EXPECT_EQ(legend.findChild<QLabel *>(QStringLiteral("Legenda10"))->text(),
              QStringLiteral("Questo MEMO viene ripetuto a cadenza  ANNUALE"));
}
