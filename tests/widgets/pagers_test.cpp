/*
 * Taps the buttons of two page controls and collects the page numbers they send with CERTAIN_PAGE.
 * The fixture listens on the screen, the pagers' parent, so the event has to reach it from there.
 */
#include "widgets/pagers.h"

#include "tests/support/stage_rig.h"
#include "widgets/game_comp_event.h"

namespace velbor {
namespace {

struct Pagers : testing::Test, StageRig {
    Pagers() {
        screen.on(GameCompEvent::CERTAIN_PAGE, [this](const Event& event) { pages.push_back(event.param.toInt()); });
    }

    Node& screen = Stage::get().content().add<Node>("screen");
    std::vector<int> pages;
};

TEST_F(Pagers, MoveOnlyToAnotherPageThatExists) {
    struct Case {
        int curr, total;
        const char* button;
        // The page expected in the event, or 0 when the tap must send nothing.
        int sent;
    };
    auto& pager = screen.add<Arrow>("pager");
    for (const auto [curr, total, button, sent] : {Case{1, 1, "_nextPage", 0}, {1, 5, "_maxPre", 0},
             {1, 5, "_prePage", 0}, {1, 5, "_nextPage", 2}, {1, 5, "_maxNext", 5}, {5, 5, "_nextPage", 0},
             {5, 5, "_prePage", 4}, {0, 0, "_nextPage", 1}, {7, 5, "_prePage", 0}, {7, 5, "_maxPre", 1}}) {
        SCOPED_TRACE(str(curr) + "/" + str(total) + " " + button);
        pages.clear();
        pager.setPageInfo(curr, total);
        tap(button);
        EXPECT_EQ(pages, sent ? std::vector{sent} : std::vector<int>{});
        // The pager shows the new page at once, without another setPageInfo, and counts a total of
        // 0 as 1; so 0/0 moves on to 1/1.
        EXPECT_EQ(textOf("_pageInfo"), str(sent ? sent : curr) + "/" + str(std::max(total, 1)));
    }
}

TEST_F(Pagers, JumpToTheTypedPage) {
    auto& pager = screen.add<PageControl>("pager");
    pager.setPageInfo(1, 5);
    // 0 and 6 lie outside 1 to 5, 1 is the current page, and 99999999999 does not fit an int; only
    // 3 is sent.
    for (const char* typed : {"0", "6", "1", "", "99999999999", "3"}) {
        type("_inputPage", typed);
        tap("_jumpBut");
    }
    EXPECT_THAT(pages, ElementsAre(3));

    pager.clearPageInfo();
    EXPECT_EQ(textOf("_inputPage"), "");
    pager.setPageInfo(1, 0);
    // Unlike Arrow, this one shows a total of 0 as it is.
    EXPECT_EQ(textOf("_pageInfo"), "1/0");
    pager.init(true);
    EXPECT_FALSE(shows("_jumpBut"));
}

} // namespace
} // namespace velbor
