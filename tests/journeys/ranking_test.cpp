/*
 * Opens the ranking from the main screen, jumps to its last page, closes and reopens it, then
 * feeds it a pushed list and closes it through the same button that opened it.
 */
#include "core/text.h"
#include "data/xin_shou_yin_dao_data.h"
#include "shell/modules.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

TEST(Ranking, PagesComeFromTheServerAndStayAsTheyWereLeft) {
    Game game{Account::veteran};
    game.tap("MainUI/_scaleBtn");
    game.wait(1100ms);
    game.tap("MainUI/_openRank");
    EXPECT_THAT(game.textsOf("Ranking/_infoself"), UnorderedElementsAre("4", "赵铁军", "60", "团长一星", "青岚义军"));
    EXPECT_EQ(game.textOf("Ranking/_info0/_name"), "霍长城");
    game.shot("social/ranking");
    game.tap("Ranking/_maxNext");
    // Rank 24 on the fourth row of page three means ten rows to a page: 2 * 10 + 4.
    EXPECT_EQ(game.textOf("Ranking/_info3/_rank"), "24");
    EXPECT_FALSE(game.shows("Ranking/_info4"));

    closeAllDialog();
    XinShouYinDaoData::get().xsPromptStep = GuideStep::ranking;
    game.tap("Ranking/closeBtn");
    EXPECT_EQ(XinShouYinDaoData::get().xsPromptStep, GuideStep::none);
    game.tap("MainUI/_openRank");
    EXPECT_EQ(game.textOf("Ranking/_pageInfo"), "3/3");
    EXPECT_THAT(game.requests(CProtocol::MSG_GET_USR_RANK), SizeIs(2));

    game.push(
        CProtocol::MSG_GET_USR_RANK, R"({"inf": [[1, "a", 1, 0], [2, "b", 1, 5], [3, "c", 1, 40], [4, "d", 1, 41]]})");
    // The last number of each pushed row picks the title: 5 and 40 have one, while 0 and 41 lie
    // outside and leave the text empty.
    for (int row = 0; const char* expected : {"", "列兵五星", "师长五星", ""})
        EXPECT_EQ(game.textOf("Ranking/_info" + str(row++) + "/_param0"), expected);

    // The window lies over the main screen's button, so the tap is handed to the button itself.
    game.get("MainUI/_openRank").dispatch({.type = Event::tap});
    EXPECT_FALSE(game.shows("Ranking"));
}

} // namespace
} // namespace velbor
