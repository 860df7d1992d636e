#include "data/fight/fighting_data.h"
#include "screens/fight/result/fight_score_ui_com.h"
#include "stage/label.h"
#include "stage/picture.h"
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
        {"_hero6", {135, 60}}, {"_hero1/_name", {73, 20}}, {"_hero1/_ex", {89, 20}}, {"_reward3", {147, 54}},
        {"_sureBtn", {120, 40}}, {"_rePlay", {60, 35}}};
    for (const auto& [path, size] : measures)
        EXPECT_EQ(get(path).size(), size) << path;

    // Drawn 1.6 times as large.
    const auto onStage = [&](const QString& path) { return get(path).areaOnStage(); };
    EXPECT_NEAR(onStage("_hero1").width(), 135 * 1.6, 0.01);
    for (const char* line : {"_hero1", "_hero2", "_hero3", "_hero4", "_hero5", "_hero6"}) {
        EXPECT_TRUE(onStage(line).contains(onStage(QString{line} + "/frame"))) << line;
        EXPECT_LE(onStage(line).top(), onStage("_hero6").top()) << line;
    }
    EXPECT_LE(onStage("_hero2").bottom(), onStage("_hero4").top()) << "a row for each pair";
    EXPECT_LE(onStage("_hero6").bottom(), onStage("_reward1").top());
    EXPECT_GE(onStage("_hero2").top(), onStage("_descore").bottom());
    EXPECT_LE(onStage("_reward1").bottom(), onStage("_sureBtn").top());
    EXPECT_LE(onStage("_reward3").right(), onStage("_score/background").right());
    EXPECT_LE(onStage("_sureBtn").bottom(), 650);

    // The hint's lines stand 18 apart.
    const auto& hint = get<Label>("_hint");
    EXPECT_GT(hint.textSize().height(), 18) << "more than one line";
    EXPECT_DOUBLE_EQ(std::fmod(hint.textSize().height(), 18), 0);
}

/// The unit lines are `_hero2` to `_hero6`: seven units show the first five, all with the same experience.
TEST_F(ResultWindow, ShowsTheFirstFiveUnitsOnLinesTwoToSix) {
    auto& fight = FightingData::get();
    fight.heroExp = 9;
    for (int unit = 1; unit <= 7; ++unit)
        fight.attackHeros.push_back({.id = unit, .shape = 2600 + unit, .name = "unit" + str(unit)});
    window.showInfo();
    for (int line = 2; line <= 6; ++line) {
        EXPECT_TRUE(shows("_score/_hero" + str(line))) << line;
        EXPECT_EQ(textOf("_score/_hero" + str(line) + "/_name"), "unit" + str(line - 1));
        EXPECT_EQ(textOf("_score/_hero" + str(line) + "/_ex"), "经验 +9");
    }
    EXPECT_FALSE(find("_score/_hero0") || find("_score/_hero7"));
    EXPECT_FALSE(shows("_score/_hint"));

    fight.attackHeros.resize(1);
    window.showInfo();
    EXPECT_TRUE(shows("_score/_hero2"));
    EXPECT_FALSE(shows("_score/_hero3"));
}

/// 50 fills a bar, 174 wide for the attack and 175 for the defence; a score above fills it too, and the bar stops at
/// the end of its frame.
TEST_F(ResultWindow, ScoreBarsGrowWithTheScoreUpToTheEndOfTheirFrames) {
    for (const auto& [attack, defence, attackWidth, defenceWidth] :
        std::initializer_list<std::tuple<int, int, double, double>>{
            {20, 30, 69.6, 105}, {50, 50, 174, 175}, {60, 70, 174, 175}, {900, 1, 174, 3.5}, {1, 100000, 3.48, 175}}) {
        FightingData::get().attackScore = attack;
        FightingData::get().defenseScore = defence;
        window.showInfo();
        EXPECT_DOUBLE_EQ(get("_score/_atscore").width(), attackWidth) << attack;
        EXPECT_DOUBLE_EQ(get("_score/_descore").width(), defenceWidth) << defence;
        // The attack's frame, then the defence's.
        std::vector<QRectF> frames;
        for (const Node* part : get("_score/scoreFrames").childNodes())
            if (part->nodeName() == u"frame")
                frames.push_back(part->areaOnStage());
        ASSERT_THAT(frames, SizeIs(2));
        EXPECT_TRUE(frames[0].contains(get("_score/_atscore").areaOnStage())) << attack;
        EXPECT_TRUE(frames[1].contains(get("_score/_descore").areaOnStage())) << defence;
    }
}

/// The titles `_title0` to `_title2` stand at one place and show one for each of the results 2 to 4, with the
/// comrades who take that outcome; any other result shows none, nor the role's line.
TEST_F(ResultWindow, ShowsTheTitleAndTheComradesOfItsOutcome) {
    const QPointF place = get("_score/_title0").pos();
    for (const char* title : {"_score/_title1", "_score/_title2"})
        EXPECT_EQ(get(title).pos(), place) << title;
    EXPECT_FALSE(find("_score/_title3"));
    const struct {
        int result;
        int title;
        const char* squad;
    } outcomes[] = {{2, 0, "victors"}, {3, 1, "vanquished"}, {4, 2, "standoff"}, {9, -1, ""}, {3, 1, "vanquished"}};
    for (const auto& [result, title, squad] : outcomes) {
        FightingData::get().fightResult = result;
        window.showInfo();
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(shows("_score/_title" + str(index)), index == title) << result << ": title " << index;
        EXPECT_EQ(shows("_score/squad"), title >= 0) << result;
        EXPECT_EQ(shows("_score/_hero1"), title >= 0) << result;
        if (title >= 0) {
            EXPECT_EQ(get<Picture>("_score/squad").source(), "images/score/" + QString{squad} + ".png") << result;
        }
    }
}

/// The reward slots are `_reward1` to `_reward3`. With no reward all three hide, and nothing shows in their place.
TEST_F(ResultWindow, ShowsItsRewardsOnSlotsOneToThreeAndNothingWithoutThem) {
    auto& fight = FightingData::get();
    fight.awardItems = {14050, 14051};
    fight.awardTB = 300;
    window.showInfo();
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_TRUE(shows("_score/_reward" + str(slot))) << slot;
    EXPECT_THAT(textsOf("_score/_reward3"), Contains("+300")) << "the copper after the items";
    EXPECT_FALSE(find("_score/_reward0") || find("_score/_reward4"));

    fight.awardItems.clear();
    fight.awardTB = 0;
    window.showInfo();
    const QRectF row = get("_score/_reward1").areaOnStage().united(get("_score/_reward3").areaOnStage());
    QStringList standing;
    const auto look = [&](const auto& self, const Node& node) -> void {
        for (const Node* child : node.childNodes())
            if (child->isVisible() && child != &get("_score/background")) {
                if (!child->areaOnStage().isEmpty() && child->areaOnStage().intersects(row))
                    standing << child->nodeName();
                self(self, *child);
            }
    };
    look(look, get("_score"));
    EXPECT_THAT(standing, IsEmpty()) << "in the row of the slots";
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_FALSE(shows("_score/_reward" + str(slot))) << slot;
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
