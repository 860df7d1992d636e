#include "data/fight/fighting_data.h"
#include "screens/fight/result/fight_score_ui_com.h"
#include "stage/stage.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

struct ResultWindow : testing::Test, StageRig {
    FightScoreUICom& window = Stage::get().content().addPopUp<FightScoreUICom>("_score");
    int closes = 0;

    ResultWindow() {
        window.closeChosen.add(window, [this] { ++closes; });
        window.show();
        window.showInfo();
    }
};

/// The OK button narrows by one a second after the window first shows, and not once it has been pressed.
TEST_F(ResultWindow, OkButtonNarrowsASecondAfterTheFirstShowing) {
    auto& ok = get("_score/_sureBtn");
    EXPECT_EQ(ok.size(), QSizeF(120, 40));
    wait(999ms);
    EXPECT_EQ(ok.width(), 120);
    wait(1ms);
    EXPECT_EQ(ok.size(), QSizeF(119, 40));

    ok.setSize({120, 40});
    window.showInfo();
    wait(2s);
    EXPECT_EQ(ok.width(), 120) << "its set-up runs once";
}

TEST_F(ResultWindow, OkPressedBeforeTheSecondCancelsTheNarrowing) {
    tap("_score/_sureBtn");
    EXPECT_EQ(closes, 1);
    window.show();
    wait(2s);
    EXPECT_EQ(get("_score/_sureBtn").width(), 120);
}

} // namespace
} // namespace velbor
