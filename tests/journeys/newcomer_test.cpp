// One road through the whole game, by taps alone: from making a role until every function has opened.

#include "contracts/guide.h"
#include "core/text.h"
#include "data/map/map_data.h"
#include "data/role/role_data.h"
#include "screens/main/functions/function_table.h"
#include "screens/main/guide/guide_arrow.h"
#include "screens/map/figures/simple_move_class.h"
#include "shell/module.h"
#include "stage/label.h"
#include "tests/support/game.h"

#include <set>

namespace velbor {
namespace {

/// Somebody who has never seen the game, and does whatever the stage asks for most loudly.
class Newcomer {
public:
    Newcomer(Game& game, QString album) : game(game), album(std::move(album)) {}

    /// False when the stage offers no way on.
    bool takeStep() {
        waitForCalm();
        const bool isGuideResting = arrow.x() == IGuide::restX;
        return endFight() || acknowledge() || followHand() || followArrow("npcTalkPrompt") ||
               (isGuideResting && followCard()) || followArrow("showXSMC") || closeScreen() || talk() || followCard() ||
               followArrow("clickPrompt") || followTracker();
    }

    QStringList diary;
    std::set<int> mapsSeen;
    /// The screens on which something was tapped.
    std::set<QString> screensUsed;

private:
    /// The child of the modules' layer, or else the pop-up, that holds a node.
    const Node& screenOf(const Node& node) const {
        const Node* above = node.parentNode();
        return !above || above == &layer || above->nodeName() == u"popUps" ? node : screenOf(*above);
    }

    void note(const Node& control) {
        const QString screen = screenOf(control).nodeName();
        diary << "level " + str(RoleData::get().currentLevel) + ": " + screen + "/" + control.nodeName();
        if (screensUsed.insert(screen).second)
            game.shot(album + "/" + str(diary.size()).rightJustified(3, u'0') + "_" + screen);
    }

    bool tapIfInReach(const QString& path) {
        if (!game.shows(path) || !game.reach(game.get(path)))
            return false;
        note(game.get(path));
        game.tap(path);
        return true;
    }

    /// Lets the figure arrive, the panels slide and a new function open.
    void waitForCalm() {
        constexpr int ticksOfASlide = 11;
        int calmTicks = 0;
        game.waitUntil(
            [&] {
                calmTicks = MapData::get().isChangeMap || onBase.isMoving() || inArea.isMoving() ? 0 : calmTicks + 1;
                return calmTicks > ticksOfASlide && !game.shows("MainUI/OpenFunction");
            },
            2min);
        mapsSeen.insert(MapData::get().currentMapID);
    }

    bool endFight() { return tapIfInReach("_score/_sureBtn") || tapIfInReach("FightNewEx/skipBtn"); }

    bool acknowledge() {
        EXPECT_FALSE(game.shows("question")) << "The server refused " << diary.last();
        return tapIfInReach("unlockPrompt") || tapIfInReach("alert/_sureBtn") || tapIfInReach("simpleDialog/suerBuy");
    }

    bool followHand() {
        if (!game.shows("dragHandMC"))
            return false;
        // One round of the hand shows where to take hold and where to let go.
        const Node& hand = game.get("dragHandMC");
        std::vector<QPointF> way;
        for (int tick = 0; tick < 100; ++tick) {
            game.wait(20ms);
            way.push_back(hand.scenePos());
        }
        const auto [from, to] = std::ranges::minmax(way, {}, &QPointF::x);
        note(hand);
        game.dragBetween(from, to);
        return true;
    }

    /// The control or link that a finger meets at a point; the map and a window's backdrop are neither.
    const Node* controlAt(QPointF point) const {
        const Node* node = Stage::get().root().nodeAt(point);
        if (const auto* label = dynamic_cast<const Label*>(node); label && tracker.holds(label))
            return label->linkAt(label->mapFromScene(point)) ? label : nullptr;
        while (node && !node->listensFor(Event::tap))
            node = node->parentNode();
        const bool isBackdrop =
            !node || map.holds(node) || node->nodeName() == u"veil" || node->areaOnStage().height() > Stage::height / 2;
        return isBackdrop ? nullptr : node;
    }

    /// Where the first control of a box, from the top, can be tapped.
    std::optional<QPointF> firstControlIn(QRectF box) const {
        constexpr double step = 8;
        for (double y = box.top(); y <= box.bottom(); y += step)
            for (double x = box.left(); x <= box.right(); x += step)
                // Not by its very edge.
                if (const Node* control = controlAt({x, y}); control && control == controlAt({x + 4, y + 4}))
                    return QPointF{x + 2, y + 2};
        return std::nullopt;
    }

    bool tapFirstControlIn(QRectF box) {
        const auto at = firstControlIn(box);
        if (!at)
            return false;
        note(*controlAt(*at));
        game.tapAt(*at);
        return true;
    }

    /// Between two main tasks the page in view holds only the stage's line, and the way on is on the other page.
    bool isTrackerWithoutLinks() const { return !firstControlIn(tracker.areaOnStage()); }

    bool followArrow(const QString& name) {
        if (!game.shows(name) || !game.get<GuideArrow>(name).isPointing())
            return false;
        const auto& pointer = game.get<GuideArrow>(name);
        // At rest it frames the tracker's first line, whatever that holds.
        if (&pointer == &arrow && arrow.x() == IGuide::restX && isTrackerWithoutLinks())
            return false;
        const QPointF tip = pointer.tipOnStage();
        // An arrow that a screen has covered asks for nothing.
        if (const Node* hit = Stage::get().root().nodeAt(tip - pointer.direction() * 4); hit && &pointer == &arrow)
            if (screenOf(*hit).parentNode() != &layer || screenOf(*hit).zValue() > screenOf(arrow).zValue())
                return false;
        // Ahead of the tip: to the end of the frame, or a little way.
        const double far =
            std::max(60.0, pointer.isFramed() ? game.get(name + "/kuang").areaOnStage().right() - tip.x() : 0);
        const QPointF ahead = pointer.direction();
        const QPointF aside{-ahead.y() * 12, ahead.x() * 12};
        if (tapFirstControlIn(QRectF{tip + ahead * 6 + aside, tip + ahead * far - aside}.normalized()))
            return true;
        game.shot(album + "/astray" + str(diary.size()));
        ADD_FAILURE() << name << " points at nothing after " << diary.last();
        return false;
    }

    /// With no arrow to follow, a screen is looked at and closed.
    bool closeScreen() {
        if (tapIfInReach("popUps/closeBtn"))
            return true;
        for (const Node* screen : layer.childNodes())
            if (screen->isVisible() && screen != &screenOf(tracker) && dynamic_cast<const Module*>(screen))
                for (const char* button : {"/closeBtn", "/returnBtn"})
                    if (tapIfInReach(screen->nodeName() + button))
                        return true;
        return false;
    }

    bool talk() {
        return std::ranges::any_of(std::array{"answer0", "function13", "function1", "function7"},
            [this](const QString& link) { return tapIfInReach("showNpcTalk/" + link); });
    }

    bool followCard() { return tapIfInReach("MainUI/_profun/_openFunction"); }
    bool followTracker() {
        if (tapFirstControlIn(tracker.areaOnStage()))
            return true;
        const bool isFirstPage = game.get<Node>("MainUI/_task/_textArea0").isVisible();
        return tapIfInReach(isFirstPage ? "MainUI/_task/_taskBtn1" : "MainUI/_task/_taskBtn0");
    }

    Game& game;
    QString album;
    const Node& map = game.get("MapLoader");
    const Node& layer = *map.parentNode();
    const Node& tracker = game.get("MainUI/_task/viewstack");
    const GuideArrow& arrow = game.get<GuideArrow>("showXSMC");
    const SimpleMoveClass& onBase = game.get<SimpleMoveClass>("MapLoader/velborPlayer");
    const SimpleMoveClass& inArea = game.get<SimpleMoveClass>("MapLoader/smallPlayer");
};

void playUntilAllIsOpen(Game& game, const QString& album) {
    game.signIn(Account::newcomer);
    game.enterGame();
    Newcomer newcomer{game, album};
    sandbox::Player& player = game.player();
    for (const QStringList& diary = newcomer.diary; player.level <= functionUnlocks.back().level;) {
        ASSERT_TRUE(newcomer.takeStep()) << "There is no way on after " << diary.value(diary.size() - 1);
        ASSERT_LT(diary.count(diary.last()), 8) << "It goes round and round: " << diary.last();
    }

    EXPECT_THAT(newcomer.screensUsed,
        testing::IsSupersetOf({"HeroInfo", "QianghuaModule", "AchievementModule", "HeroShop", "SetArmy", "Workshop",
            "DailyFlushTask", "NewArmyGroup", "HeroXunLianInfo", "Transport", "Arena", "Ranking", "HeroCopy"}));
    EXPECT_GE(newcomer.mapsSeen.size(), 9U);
    EXPECT_GE(player.rank, 8);
    EXPECT_GE(player.formation().size(), 2U) << "a hero was recruited and placed";
    EXPECT_THAT(player.heroes.front().worn, Contains(Not(0)));
    EXPECT_THAT(game.requests(CProtocol::MSG_SET_FIGHT_BOMB), Not(IsEmpty()));
}

TEST(Newcomer, IsLedToEveryFunctionWithTheMouse) {
    Game game{Account::newcomer, {.until = Until::launcher}};
    playUntilAllIsOpen(game, "newcomer");
}

TEST(Newcomer, IsLedToEveryFunctionByTouchOnAPhone) {
    Game game{Account::newcomer, {.window = {2400, 1080}, .until = Until::launcher}};
    game.useFinger();
    playUntilAllIsOpen(game, "phone");
}

} // namespace
} // namespace velbor
