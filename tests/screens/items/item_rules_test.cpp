/*
 * Checks how a page of the bag keeps up with the server's pushes and sale answers, and how the
 * list of mines follows a refining. A change the page can work out by itself is applied in place.
 * Otherwise the outcome is askAgain, and the page has to be fetched anew.
 */
#include "core/text.h"
#include "data/items/item_data.h"
#include "screens/items/backpack/bag_page.h"
#include "screens/items/workshop/refinable_mines.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

using Outcome = BagPage::Outcome;
constexpr int stone = 14050;

/// A page of stacks of ten stones, at the positions from 1.
BagPage pageOf(int stacks, int page = 1, int pages = 1) {
    Value inf = Value::object();
    for (int position = 1; position <= stacks; ++position)
        inf.set(str(position), Value::array({stone, 10}));
    BagPage bag;
    // A page holds 40 stacks and those before it count as full, so one stack on page 3 makes 81
    // used of 120.
    bag.replace(Value::object({{"inf", inf}, {"page", page}, {"total", pages},
                    {"num", Value::array({(pages - 1) * 40 + stacks, 120})}}),
        false);
    return bag;
}

BagChange pushOf(int position, int count, int used) {
    return {.tab = 1, .position = position, .itemId = stone, .count = count, .used = used};
}

TEST(BagPages, ASaleCountsOnceWhicheverAnswerComesFirst) {
    BagPage bag = pageOf(1);
    bag.expectSale(stone, 1);
    // The push already carries the count after the sale, 10 - 3 = 7, so the answer that follows
    // must not take 3 off again.
    bag.apply(pushOf(1, 7, 1));
    bag.applySale(stone, 3, 1);
    EXPECT_EQ(bag.cellAt(0)->count, 7);

    bag.expectSale(stone, 1);
    bag.applySale(stone, 3, 1);
    EXPECT_EQ(bag.cellAt(0)->count, 4);
    bag.apply(pushOf(1, 4, 1));
    EXPECT_EQ(bag.cellAt(0)->count, 4);

    bag.expectSale(stone, 1);
    EXPECT_EQ(bag.applySale(stone, 4, 1), Outcome::askAgain);
    bag.apply(pushOf(1, 0, 0));
    EXPECT_EQ(bag.totalCount, 0);
    EXPECT_EQ(bag.page, 1);
}

TEST(BagPages, ANewStackFillsTheFirstGap) {
    BagPage bag = pageOf(3);
    EXPECT_EQ(bag.apply(pushOf(2, 0, 2)), Outcome::upToDate);
    EXPECT_EQ(bag.cellAt(1), nullptr);
    // The stack's position is not its place on the page: position 8 goes into the gap at index 1,
    // and 9 goes behind the last stack, at index 3.
    bag.apply(pushOf(8, 1, 3));
    bag.apply(pushOf(9, 1, 4));
    EXPECT_EQ(bag.cellAt(1)->position, 8);
    EXPECT_EQ(bag.cellAt(3)->position, 9);
}

TEST(BagPages, AStackThatMayLieOnAnotherPageIsNotTakenForANewOne) {
    // Position 77 is unknown to both pages. One has a page before it and the other is full with
    // 40, so the stack may lie elsewhere, and only the total is taken over.
    for (BagPage bag : {pageOf(3, 2, 2), pageOf(40)}) {
        const BagPage before = bag;
        EXPECT_EQ(bag.apply(pushOf(77, 5, 43)), Outcome::askAgain);
        EXPECT_EQ(bag.cells().size(), before.cells().size());
        EXPECT_EQ(bag.totalPages, before.totalPages);
        EXPECT_EQ(bag.totalCount, 43);
    }
}

TEST(BagPages, AnEmptiedLastPageGivesWayToTheOneBefore) {
    // 80 stacks just fill two pages, while 100 would still need a third. The emptied page gives
    // way in both cases, because the number covers all tabs.
    for (const int usedInAllTabs : {80, 100}) {
        BagPage bag = pageOf(1, 3, 3);
        EXPECT_EQ(bag.apply(pushOf(1, 0, usedInAllTabs)), Outcome::askAgain);
        EXPECT_EQ(bag.page, 2);
    }
}

TEST(BagPages, UsesAndPricesFollowTheirRanges) {
    using enum ItemUse;
    for (const auto& [id, use] : {std::pair{15999, none}, {16009, onHero}, {16010, none}, {17000, atOnce},
             {19999, atOnce}, {20000, wear}, {39999, wear}, {40000, none}})
        EXPECT_EQ(useOf(id), use) << id;
    // The price starts at 50 for 32 places and rises by 30 with each further 8, so 39 still costs
    // 50.
    for (const auto& [capacity, gold] : {std::pair{32, 50}, {39, 50}, {40, 80}, {48, 110}})
        EXPECT_EQ(expansionPrice(capacity), gold);
}

TEST(MinesToRefine, SortAsTextAndFollowARefining) {
    using Entry = RefinableMines::Entry;
    ItemData::get().itemFormulas = {{.targetId = 51111, .needId = 51110, .count = 3}};
    RefinableMines mines;
    mines.replace(json("[[900, 1], [51110, 6]]"));
    // As text "51110" sorts before "900". No formula leads to 51112, so it is added at the end and
    // the 51110 stay at 6.
    mines.refine(51110, 51112, 1);
    EXPECT_THAT(mines.entries(), ElementsAre(Entry{51110, 6}, Entry{900, 1}, Entry{51112, 1}));
    // Two of 51111 need 2 × 3 = 6 of 51110, which uses up that entry and removes it.
    mines.refine(51110, 51111, 2);
    EXPECT_THAT(mines.entries(), ElementsAre(Entry{900, 1}, Entry{51112, 1}, Entry{51111, 2}));
}

} // namespace
} // namespace velbor
