#include "data/fight/fighting_data.h"
#include "screens/fight/result/fight_score_ui_com.h"
#include "stage/label.h"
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

/// Its lines, slots and buttons have the measures of its layout, and stand one below the other within the stage.
TEST_F(ResultWindow, StandsAtTheMeasuresOfItsLayout) {
    const std::pair<const char*, QSizeF> measures[] = {{"_score", {558, 425}}, {"_hero1", {135, 60}},
        {"unitLine4", {135, 60}}, {"_hero1/_name", {73, 20}}, {"_hero1/_ex", {89, 20}}, {"_reward2", {147, 54}},
        {"_sureBtn", {120, 40}}, {"_rePlay", {60, 35}}};
    for (const auto& [path, size] : measures)
        EXPECT_EQ(get(path).size(), size) << path;

    // Drawn 1.6 times as large.
    const auto onStage = [&](const QString& path) { return get(path).areaOnStage(); };
    EXPECT_NEAR(onStage("_hero1").width(), 135 * 1.6, 0.01);
    for (const char* line : {"_hero1", "unitLine0", "unitLine1", "unitLine2", "unitLine3", "unitLine4"}) {
        EXPECT_TRUE(onStage(line).contains(onStage(QString{line} + "/frame"))) << line;
        EXPECT_LE(onStage(line).top(), onStage("unitLine4").top()) << line;
    }
    EXPECT_LE(onStage("unitLine0").bottom(), onStage("unitLine2").top()) << "a row for each pair";
    EXPECT_LE(onStage("unitLine4").bottom(), onStage("_reward0").top());
    EXPECT_GE(onStage("unitLine0").top(), onStage("_descore").bottom());
    EXPECT_LE(onStage("_reward0").bottom(), onStage("_sureBtn").top());
    EXPECT_LE(onStage("_reward2").right(), onStage("_score/background").right());
    EXPECT_LE(onStage("_sureBtn").bottom(), 650);

    // The hint's lines stand 18 apart.
    const auto& hint = get<Label>("_hint");
    EXPECT_GT(hint.textSize().height(), 18) << "more than one line";
    EXPECT_DOUBLE_EQ(std::fmod(hint.textSize().height(), 18), 0);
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
