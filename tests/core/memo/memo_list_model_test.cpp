/*
 * Checks which memos the list model shows, what its cells and check boxes report, and what happens
 * to its rows when the list changes. A fixture binds the model to a list of six records; tests set
 * filters or edit records, call rebuild, then read back through the model. Rows come from the last
 * rebuild, but a removal from the list reaches the model at once.
 */
#include "memo/memo_list_model.h"
#include "memo_test_helpers.h"

#include <gtest/gtest.h>

using namespace vorteka;
using vorteka::test::at;
using vorteka::test::italian;
using vorteka::test::memoAt;

namespace {

const QString kHere = QStringLiteral("10.0.0.1");

class MemoListModelTest : public ::testing::Test
{
protected:
    MemoListModelTest()
    {
        // Tests address these records by position, so keep the order: list.at(0) is single-today,
        // list.at(1) expired-today, list.at(2) postit-today. Their times run backwards (8:00,
        // 7:00, 6:00), so the expected rows follow list order, not time.
        add(MemoKind::Singolo, at(2026, 3, 18, 8, 0), "single-today", "0", "Lavoro");
        add(MemoKind::Scaduto, at(2026, 3, 18, 7, 0), "expired-today", "0", "Memo");
        add(MemoKind::PostIT, at(2026, 3, 18, 6, 0), "postit-today", "0", "memo");
        add(MemoKind::Settimanale, at(2026, 3, 19, 8, 0), "weekly-mine", kHere, "LAVORO");
        add(MemoKind::Settimanale, at(2026, 3, 18, 9, 0), "weekly-foreign", "10.0.0.2", "Lavoro");
        add(MemoKind::Giornaliero, at(2026, 3, 20, 8, 0), "daily", "0", "Spesa");
        model.setMarcaPostazione(kHere);
    }

    void add(int kind, const Moment &moment, const QString &message, const QString &owner,
             const QString &category)
    {
        MemoRecord memo = memoAt(kind, moment, message);
        memo.field(MemoField::Proprietario) = owner;
        memo.field(MemoField::Categoria) = category;
        list.append(memo);
    }

    QStringList shown()
    {
        model.rebuild(now, false);
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.data(model.index(r, MemoListModel::ColMessaggio)).toString();
        return out;
    }

    Moment now = at(2026, 3, 18, 12, 0);
    // Must stay declared before the model, which is constructed on it and is destroyed first.
    MemoList list;
    MemoListModel model{list};
};

} // namespace

TEST_F(MemoListModelTest, FiltersCombineAsTheMainListShowsThem)
{
    // Kind 19 lets the kinds through, yet weekly-foreign stays out because its owner differs from
    // the model's own mark. The private filter leaves weekly-mine, as the other visible records
    // have owner "0". Filters must hold together: the one Singolo record is in "Lavoro", so
    // Singolo with "Memo" gives no rows.
    const struct
    {
        const char *name;
        int kind;
        bool privateOnly;
        bool byCategory;
        QString category;
        QStringList expected;
    } cases[] = {
        {"all",
         19,
         false,
         false,
         "",
         {"single-today", "expired-today", "postit-today", "weekly-mine", "daily"}},
        {"weekly", MemoKind::Settimanale, false, false, "", {"weekly-mine"}},
        {"today, any kind",
         MemoKind::MemoDiOggi,
         false,
         false,
         "",
         {"single-today", "expired-today", "postit-today"}},
        {"private only", 19, true, false, "", {"weekly-mine"}},
        {"category ignores case", 19, false, true, "lavoro", {"single-today", "weekly-mine"}},
        {"category and kind", MemoKind::Singolo, false, true, "Memo", {}},
        {"out of range kind shows nothing", 40, false, false, "", {}},
    };
    // The model is shared by the cases, so each pass sets the three filters again; otherwise one
    // case would leak into the next.
    for (const auto &c : cases) {
        model.setKindFilter(c.kind);
        model.setPrivateFilter(c.privateOnly);
        model.setCategoryFilter(c.byCategory, c.category);
        EXPECT_EQ(shown(), c.expected) << c.name;
    }
}

TEST_F(MemoListModelTest, KindFilterReportsChangesAndClampsToMinusOne)
{
    // The result tells whether the stored filter changed. A new model already holds 19, so setting
    // it again gives false; 23 is stored as -1, and -7 then ends at the same -1, so it is no
    // change either.
    EXPECT_FALSE(model.setKindFilter(19));
    EXPECT_TRUE(model.setKindFilter(23));
    EXPECT_EQ(model.kindFilter(), -1);
    EXPECT_FALSE(model.setKindFilter(-7));
    EXPECT_TRUE(model.setKindFilter(MemoKind::MemoDiOggi));
}

TEST_F(MemoListModelTest, RebuildNamesThePostItNotesToShow)
{
    // The note stays disabled for the rest of the test, so the flag passed to rebuild alone
    // decides between the first two results.
    list.at(2)->enabled = false;
    model.setKindFilter(MemoKind::Giornaliero); // the kind filter does not hide notes
    EXPECT_EQ(model.rebuild(now, false), QList<MemoRecord *>({list.at(2)}));
    EXPECT_TRUE(model.rebuild(now, true).isEmpty()); // disabled and "do not show disabled PostIT"
    model.setCategoryFilter(true, "Spesa");
    EXPECT_TRUE(model.rebuild(now, false).isEmpty()); // filtered out by category
}

TEST_F(MemoListModelTest, RowsShowTheirMemoColumnsAndTooltip)
{
    list.at(0)->field(MemoField::Suono) = "ding.wav";
    list.at(0)->field(MemoField::Programma) = "/usr/bin/true|-x";
    list.at(0)->field(MemoField::Colore) = "255";
    list.at(1)->enabled = false;
    // Row 1 has no colour of its own and takes this default, while row 0 keeps 255; the two values
    // differ, so a mix-up would show.
    model.setDefaultColour(0x00FFFF);
    model.rebuild(now, false);
    QStringList headers, cells;
    for (int c = 0; c < model.columnCount(); ++c) {
        headers << model.headerData(c, Qt::Horizontal).toString();
        cells << model.data(model.index(0, c)).toString();
    }
    EXPECT_EQ(headers, QStringList({"Data", "Orario", "Giorno", "Categoria", "Messaggio da Ricordare",
                                    "Suono associato", "File da Eseguire", "IP"}));
    EXPECT_EQ(cells, QStringList({"18/03/2026", "08:00", list.at(0)->field(MemoField::Giorno), "Lavoro",
                                  "single-today", "ding.wav", "/usr/bin/true|-x", "0"}));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::ToolTipRole).toString(), "ATTIVO - Singolo - single-today");
    EXPECT_EQ(model.data(model.index(1, 0), Qt::ToolTipRole).toString(),
              "NON ATTIVO - Scaduto - expired-today");
    EXPECT_EQ(model.data(model.index(0, 0), MemoListModel::ColourRole).toInt(), 255);
    EXPECT_EQ(model.data(model.index(1, 0), MemoListModel::ColourRole).toInt(), 0x00FFFF);
    EXPECT_EQ(model.data(model.index(1, 0), MemoListModel::KindRole).toInt(), MemoKind::Scaduto);
}

TEST_F(MemoListModelTest, CheckBoxCopiesToTheMemoUnlessProtected)
{
    model.rebuild(now, false);
    QList<MemoRecord *> signalled;
    QObject::connect(&model, &MemoListModel::enabledChangedFromView,
                     [&signalled](MemoRecord *memo) { signalled << memo; });
    const QModelIndex first = model.index(0, 0);
    EXPECT_EQ(model.data(first, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(model.setData(first, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(list.at(0)->enabled);
    EXPECT_EQ(signalled, QList<MemoRecord *>({list.at(0)}));

    model.setCheckable(false);
    EXPECT_FALSE(model.flags(first) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.data(first, Qt::CheckStateRole).isValid());
    // The memo is still disabled from the earlier uncheck, so trying Checked here would visibly
    // enable it if the write got through.
    EXPECT_FALSE(model.setData(first, Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(list.at(0)->enabled);
}

TEST_F(MemoListModelTest, RowsOfARemovedMemoAreNeverRead)
{
    model.rebuild(now, false);
    ASSERT_EQ(model.memoAt(0), list.at(0));
    list.removeAt(0);
    // Until the next rebuild the view holds no rows, never a dangling one.
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.memoAt(0), nullptr);
    EXPECT_FALSE(model.data(model.index(0, 0)).isValid());
    model.rebuild(now, false);
    // Six records, less the removed one and the one private to another station.
    EXPECT_EQ(model.rowCount(), 4);

    // Replacing the whole list (a reload) counts as removing every row.
    MemoList reloaded;
    reloaded.append(memoAt(MemoKind::Singolo, now));
    // The model stays bound to the same list object, so the new record gets no row before a
    // rebuild.
    list = std::move(reloaded);
    EXPECT_EQ(model.memoAt(0), nullptr);
}

TEST(MemoListModelCounts, TotalCountUsesThousandsSeparators)
{
    MemoList list;
    // Even values of i make Singolo records, so 617 of the 1234 pass the kind filter; the Italian
    // format writes the total as 1.234.
    for (int i = 0; i < 1234; ++i)
        list.append(memoAt(i % 2 == 0 ? MemoKind::Singolo : MemoKind::Giornaliero, at(2026, 1, 1)));
    MemoListModel model(list);
    model.setKindFilter(MemoKind::Singolo);
    model.rebuild(at(2026, 1, 1), false);
    EXPECT_EQ(model.totalCountText(italian()), "617 / 1.234");
    EXPECT_EQ(MemoListModel::azzeraMemoCaption(19), "Elimina TUTTI i Memo in Elenco");
    EXPECT_EQ(MemoListModel::azzeraMemoCaption(MemoKind::Mensile),
              "Elimina Selettivamente i Memo 'Mensili' dall'elenco");
}
