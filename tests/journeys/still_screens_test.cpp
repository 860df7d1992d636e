#include "core/random.h"
#include "core/text.h"
#include "screens/map/figures/one_move_class.h"
#include "stage/clip.h"
#include "stage/covering.h"
#include "tests/support/fights.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

using namespace CProtocol;

/// Fills the base with players who walk all the while.
class WanderingCrowd {
public:
    explicit WanderingCrowd(Game& game) : game(game) {
        Value rows = Value::array();
        for (int index = 0; index < 12; ++index)
            rows.append(
                Value::array({9000 + index, "路人" + str(index), index % 6 + 1, 20, index % 40 + 1, "青岚支队"}));
        game.push(MSG_GET_SCENE_UID_INF, rows);
        game.wait(1s);
    }

    /// Sends whoever stands still on to another place.
    void walkOn() {
        for (OneMoveClass* figure : figures())
            if (!figure->isMoving())
                figure->goToTarget(QPoint{chance::below(Stage::width), chance::between(385, 589)});
    }

    std::vector<QPointF> places() {
        std::vector<QPointF> places;
        for (const OneMoveClass* figure : figures())
            places.push_back(figure->pos());
        return places;
    }

private:
    std::vector<OneMoveClass*> figures() {
        std::vector<OneMoveClass*> found;
        for (Node* unit : game.get("MapLoader/uiPlayer").childNodes())
            if (auto* figure = dynamic_cast<OneMoveClass*>(unit); figure && unit->nodeName().startsWith("player"))
                found.push_back(figure);
        return found;
    }

    Game& game;
};

std::vector<const Veil*> veilsShowing() {
    std::vector<const Veil*> showing;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (const auto* veil = dynamic_cast<const Veil*>(&node); veil && veil->isVisible() && veil->isShowing())
            showing.push_back(veil);
        for (const Node* child : node.childNodes())
            self(self, *child);
    };
    visit(visit, Stage::get().root());
    return showing;
}

/// Paints frame by frame, sending the crowd on each second, and counts the paints.
int paintsWhileTheCrowdWalks(Game& game, WanderingCrowd& crowd, int seconds) {
    int paints = 0;
    for (int second = 0; second < seconds; ++second) {
        crowd.walkOn();
        paints += game.paintsOver(1s);
    }
    return paints;
}

/// The clips that are not visible, as in a closed screen or a talk bubble put away, and what each draws.
std::map<const Clip*, QRectF> clipsPutAway() {
    std::map<const Clip*, QRectF> found;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (const auto* clip = dynamic_cast<const Clip*>(&node); clip && !clip->isVisible())
            found.emplace(clip, clip->area());
        for (const Node* child : node.childNodes())
            self(self, *child);
    };
    visit(visit, Stage::get().root());
    return found;
}

/// How many times a second the program wakes over seconds stepped frame by frame, while the crowd wanders by itself
/// and nothing is painted.
double wakeUpsASecond(Game& game, int seconds) {
    const std::int64_t before = Clock::get().wakeUps();
    EXPECT_EQ(game.paintsOver(1s * seconds), 0);
    return static_cast<double>(Clock::get().wakeUps() - before) / seconds;
}

TEST(StillScreens, TheWanderingBaseRepaintsLittleMoreThanWhatMoves) {
    // The window of a phone, on which the stage stands between black margins.
    Game game{Account::veteran, {.window = {2400, 1080}}};
    chance::seed(5);
    WanderingCrowd crowd{game};
    // The crowd wanders by itself: each stands a while, walks, and stands again.
    game.wait(10s);
    const StageRig::Repaints repaints = game.repaintsOver(5s);
    EXPECT_GT(repaints.paints, 5 * 30) << "the crowd walks on the base, in view";
    // The rectangle round all that moves spans about half of the window.
    EXPECT_LT(repaints.share, 0.16) << "a frame repaints what moved, not what lies between";
}

TEST(StillScreens, BoxesOverTheWanderingBaseShowOneVeilAndPaintNothing) {
    Game game{Account::veteran};
    chance::seed(5);
    WanderingCrowd crowd{game};
    EXPECT_GT(paintsWhileTheCrowdWalks(game, crowd, 1), 30) << "the crowd walks on the base, in view";

    for (const char* question : {"出发吗？", "再走一趟？", "真的吗？"})
        game.push(MSG_NET_ASK,
            Value::object({{"type", 7}, {"title", ""}, {"msg", question}, {"lst", Value::array({"確定", "取消"})}}));
    EXPECT_EQ(veilsShowing().size(), 1U);
    game.shot("still/questions_stacked");
    EXPECT_EQ(paintsWhileTheCrowdWalks(game, crowd, 2), 0) << "under a box the base stands still";
    game.push(MSG_NET_KICKED);
    game.shot("still/boxes_stacked");
    EXPECT_EQ(veilsShowing().size(), 1U) << "stacked boxes dim the stage once";

    const auto before = crowd.places();
    EXPECT_EQ(paintsWhileTheCrowdWalks(game, crowd, 3), 0) << "under the thrown-out box the base stands still";
    EXPECT_NE(crowd.places(), before) << "though its crowd walks on";
    // Its figures' clips loop on by their own arithmetic: a frame wakes the program only when something happens.
    EXPECT_LT(wakeUpsASecond(game, 10), 15) << "no frame is stepped while nothing that shows moves";
}

TEST(StillScreens, WhatTheBottomBarsScreensLeaveBehindDrawsNothingWhileTheBaseWalksOn) {
    Game game{Account::veteran};
    chance::seed(5);
    // Each screen of the bar, and how it is left; the training's figures and the formation's heroes play while open.
    const std::vector<std::pair<QString, QStringList>> screens{{"HeroInfo", {"closeBtn"}},
        {"AchievementModule", {"closeBtn"}}, {"SetArmy", {"closeBtn"}}, {"Backpack", {"closeBtn"}},
        {"Workshop", {"closeBtn"}}, {"HeroXunLianInfo", {"closeBtn"}}, {"QianghuaModule", {"closeBtn"}},
        {"ArmyGroup", {"closeBtn"}}, {"Transport", {"closeBtn", "returnBtn"}}, {"Mail", {"closeBtn"}},
        {"Mall", {"closeBtn"}}};
    for (int icon = 0; icon < std::ssize(screens); ++icon) {
        const auto& [screen, closes] = screens[static_cast<std::size_t>(icon)];
        game.tap("MainUI/_tubiao" + str(icon));
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(screen + "/closeBtn"); }, 5s)) << screen.toStdString();
        game.wait(1s);
        for (const QString& close : closes)
            game.tap(screen + "/" + close);
        game.wait(500ms);
    }
    const auto putAway = clipsPutAway();
    EXPECT_GT(std::ranges::count_if(putAway, [](const auto& clip) { return clip.first->isPlaying(); }), 5)
        << "the formation's heroes and the bubbles play on, unseen";
    game.paintsOver(2s);
    for (const auto& [clip, area] : putAway)
        EXPECT_EQ(clip->area(), area) << clip->nodeName().toStdString() << " draws frames that no one sees";
}

TEST(StillScreens, AFightsResultWindowPaintsNothingWhileTheBaseWalksOn) {
    Game game{Account::veteran};
    chance::seed(5);
    WanderingCrowd crowd{game};
    game.command("/fight 1406");
    game.waitUntil([&] { return game.shows("FightNewEx/skipBtn"); });
    EXPECT_GT(game.paintsOver(1s), 0) << "the fight plays";
    skipFight(game);
    game.wait(3s);
    ASSERT_TRUE(game.shows("_score"));
    EXPECT_EQ(veilsShowing().size(), 1U);
    game.shot("still/fight_result");

    EXPECT_EQ(paintsWhileTheCrowdWalks(game, crowd, 3), 0) << "the result window stands still";
    EXPECT_LT(wakeUpsASecond(game, 10), 15) << "no frame is stepped while nothing that shows moves";

    game.tap("_score/_sureBtn");
    EXPECT_GT(paintsWhileTheCrowdWalks(game, crowd, 1), 30) << "back on the base, the crowd is painted again";
}

TEST(StillScreens, TheNoticesOfABurstOfChatSleepUnderABoxAndScrollOnFromWhereTheirTimeHasBroughtThem) {
    Game game{Account::veteran};
    chance::seed(5);
    game.tap("MainUI/chatBtn");
    game.command("/chatter 1000");
    game.wait(5s);
    game.tap("ChatUI/closeBtn");
    game.wait(2s);
    std::vector<Node*> strips;
    for (const char* lane : {"_moveCon0", "_moveCon1", "_moveCon2"}) {
        ASSERT_TRUE(game.shows(lane)) << "the burst fills every lane";
        strips.push_back(&game.get(QString{lane} + "/Con/strip"));
    }
    EXPECT_GE(Clock::get().frameHandlers(), 3U) << "their notices scroll";

    const Node& top = *strips.front();
    const double x = top.x();
    const Millis asked = Clock::get().now();
    game.push(MSG_NET_ASK,
        Value::object({{"type", 7}, {"title", ""}, {"msg", "出发吗？"}, {"lst", Value::array({"確定", "取消"})}}));
    game.wait(500ms);
    EXPECT_LT(wakeUpsASecond(game, 4), 15) << "under the box no notice steps on a frame";
    EXPECT_EQ(Clock::get().frameHandlers(), 0U);
    game.tap("question/button0");
    game.paintsOver(100ms);
    // A notice takes 25 ms a pixel, and goes on from where its time has brought it.
    EXPECT_NEAR(top.x(), x - static_cast<double>((Clock::get().now() - asked).count()) / 25, 2);
    EXPECT_GE(Clock::get().frameHandlers(), 3U) << "in view again, they scroll on";

    game.push(MSG_NET_KICKED);
    game.shot("still/thrown_out_after_chat");
    EXPECT_LT(wakeUpsASecond(game, 10), 15) << "the thrown-out box over the lanes lets the program sleep";
}

} // namespace
} // namespace velbor
