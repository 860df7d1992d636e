/*
 * Checks the figures that walk on a map, their labels, the crowd and the camera by stepping a test
 * clock and reading places on the stage. Walks, glides and wandering all run on that shared clock,
 * so a test sets something going, advances frames or waits, and then looks. Several tests put a
 * cover over part of the stage, because what is hidden sleeps and must still end up where a
 * visible twin does.
 */
#include "core/random.h"
#include "data/map/map_data.h"
#include "screens/map/figures/base_crowd.h"
#include "screens/map/figures/name_tags.h"
#include "screens/map/map_config.h"
#include "screens/map/scene/map_view_port.h"
#include "tests/support/stage_rig.h"

#include <cmath>

namespace velbor {
namespace {

class MapFigures : public ::testing::Test, public StageRig {
protected:
    // Counts the frames until the figure stands still, so a walk that never starts gives 0.
    int framesOfWalk() {
        int frames = 0;
        for (; figure.isMoving(); ++frames)
            Clock::get().advanceFrames(1);
        return frames;
    }

    Node& layer = Stage::get().content().add<Node>("layer", {.at = {300, 0}});
    OneMoveClass& figure = Stage::get().content().add<OneMoveClass>("avatar", 7, 5, OneMoveClass::Build::big);
};

// A frame covers more than 12.5 pixels and less than 15, as the counts show: 25 take two frames,
// and so do 15. The last step is cut short to end on the target.
TEST_F(MapFigures, WalksEndExactlyOnTheirTargetWithOneArrival) {
    int arrivals = 0;
    figure.on(SimpleAutoMoveEvent::MOVEFINISH, [&](const Event&) { ++arrivals; });
    figure.goToTarget({0, 0});
    EXPECT_EQ(framesOfWalk(), 0);
    figure.goToTarget({3, 0});
    EXPECT_EQ(framesOfWalk(), 1);
    figure.goToTarget({28, 0});
    EXPECT_EQ(framesOfWalk(), 2);
    // The path starts at its first point without a walk there from 28,0. Its legs take 3 frames
    // for about 37.5 pixels, 1 for the repeated point and 2 for the last 15.
    figure.moveToByArray({{0, 0}, {28, 25}, {28, 25}, {13, 25}});
    EXPECT_EQ(framesOfWalk(), 3 + 1 + 2);
    EXPECT_EQ(figure.pos(), QPointF(13, 25));
    // The two walks and the whole path give one arrival each. Being sent to where it already stood
    // gave none.
    EXPECT_EQ(arrivals, 3);
    EXPECT_TRUE(get("avatar/figure").isMirrored());
    EXPECT_EQ(get<Clip>("avatar/figure").currentLabel(), "_stand");
}

TEST_F(MapFigures, AStraightWalkFacesLeftOnlyWhereItLeadsLeftAndAPathKeepsItsFacingUpAndDown) {
    const auto facesLeft = [this] { return get("avatar/figure").isMirrored(); };
    figure.placeAt({500, 400});
    // Each walk starts facing the other way from the one before, or the same way, and ends where the next begins.
    for (const auto& [target, isLeft] : {std::pair{QPointF{400, 400}, true}, {QPointF{400, 500}, false},
             {QPointF{300, 450}, true}, {QPointF{300, 450}, true}, {QPointF{600, 450}, false},
             {QPointF{590, 300}, true}, {QPointF{590, 480}, false}}) {
        figure.goToTarget(target);
        EXPECT_EQ(facesLeft(), isLeft) << target.x() << "," << target.y();
        framesOfWalk();
    }

    // The last leg leads straight up after one to the left. As a walk of its own it would turn the
    // figure to the right, as from 400,400 to 400,500 above.
    figure.moveToByArray({{590, 480}, {500, 480}, {500, 400}});
    EXPECT_TRUE(facesLeft());
    framesOfWalk();
    EXPECT_TRUE(facesLeft()) << "a segment straight up keeps the facing";
}

TEST_F(MapFigures, ATurnMirrorsTheFigureAloneAndATapOnItReachesItsClip) {
    figure.createPlayerName("周青山");
    figure.createPlayerJunxian(7);
    figure.creatPlayerJuntuan("青岚支队");
    figure.placeAt({500, 400});
    const auto places = [this] {
        std::vector<QRectF> areas;
        for (const char* part : {"avatar/shadow", "avatar/name", "avatar/rank", "avatar/group", "avatar/tags"})
            areas.push_back(get(part).areaOnStage());
        return areas;
    };
    const auto facingRight = places();
    const QRectF figureRight = get("avatar/figure").areaOnStage();
    figure.faceLeft(true);
    EXPECT_EQ(places(), facingRight) << "the shadow and the labels stay as they were";
    for (const char* part : {"avatar/shadow", "avatar/name", "avatar/rank", "avatar/group", "avatar/tags"})
        EXPECT_FALSE(get(part).sceneTransform().m11() < 0) << part;
    const QRectF figureLeft = get("avatar/figure").areaOnStage();
    EXPECT_LT(get("avatar/figure").sceneTransform().m11(), 0);
    // The figure stands at 500, so the mirrored picture's centre must lie as far to the left of it
    // as it lay to the right.
    EXPECT_DOUBLE_EQ(figureLeft.center().x() - 500, 500 - figureRight.center().x());
    // The shadow lies beneath the figure, and the labels' picture above both; the figure paints the shadow.
    EXPECT_LT(get("avatar/shadow").zValue(), get("avatar/figure").zValue());
    // Painting has to happen first, since pictures are baked then. The shadow still has none of
    // its own afterwards.
    screenshot();
    EXPECT_TRUE(get<Drawn>("avatar/shadow").bakedPixmap().isNull());
    EXPECT_TRUE(get("avatar/figure").sceneBoundingRect().contains(get("avatar/shadow").areaOnStage()))
        << "the figure's picture reaches over its shadow";
    EXPECT_LT(get("avatar/figure").zValue(), get("avatar/tags").zValue());
    EXPECT_TRUE(std::ranges::equal(figure.labels(), get<DrawnTogether>("avatar/tags").parts()));
    // A tap on the mirrored half must find the clip and not the shadow or a label.
    EXPECT_EQ(Stage::get().root().nodeAt(figureLeft.center()), &get("avatar/figure"));
}

TEST_F(MapFigures, AHiddenWalkArrivesWhenAndWhereASeenOneDoesAndSleepsMeanwhile) {
    // Walkers stand in front of one another by their feet, within a layer of their own.
    auto& unseen = layer.add<OneMoveClass>("unseen", 7, 5, OneMoveClass::Build::big);
    // The cover hides the layer that was added before it, while the node added after it stays in
    // view.
    Stage::get().content().add<Node>("cover").setCoversStage(true);
    auto& seen = Stage::get().content().add<Node>("shown").add<OneMoveClass>("seen", 7, 5, OneMoveClass::Build::big);
    // One frame lets the cover take effect before the walkers are asked whether they are hidden.
    Clock::get().advanceFrames(1);
    ASSERT_TRUE(unseen.isHidden());
    ASSERT_FALSE(seen.isHidden());

    using Arrival = std::tuple<std::int64_t, QString, QPointF>;
    std::map<const OneMoveClass*, std::vector<Arrival>> arrivals;
    for (OneMoveClass* each : {&seen, &unseen})
        for (const char* type : {SimpleAutoMoveEvent::AUTOARRMOVEOVER, SimpleAutoMoveEvent::MOVEFINISH})
            each->on(type, [each, type, &arrivals](const Event&) {
                // Frame, kind and place are all noted, so a hidden walk that arrives a frame late
                // or a pixel off would differ.
                arrivals[each].emplace_back(Clock::get().frameCount(), type, each->pos());
            });
    const std::vector<QPointF> path{{40, 400}, {40, 400}, {333.3, 451.7}, {101.9, 587}, {640, 402.5}};
    for (OneMoveClass* each : {&seen, &unseen}) {
        each->placeAt(path[0]);
        each->moveToByArray(path);
    }
    Clock::get().advanceFrames(300);
    EXPECT_FALSE(unseen.isMoving());
    // The path has four legs, the first of no length. Each gives an arrival of its own, and
    // MOVEFINISH closes the whole walk, which makes five.
    ASSERT_EQ(arrivals[&unseen].size(), 5U);
    EXPECT_EQ(arrivals[&unseen], arrivals[&seen]);

    // With nothing seen moving, the clock sleeps until the hidden walker next arrives.
    seen.remove();
    unseen.moveTo({900, 500});
    Clock::get().advanceFrames(2);
    const auto due = Clock::get().nextDue();
    ASSERT_TRUE(due);
    // The next wake-up lies beyond the coming frame, which shows that the hidden walk is not
    // stepped frame by frame.
    EXPECT_GT(*due, Clock::timeOfFrame(Clock::get().frameCount() + 1));
    EXPECT_TRUE(unseen.isMoving());
    EXPECT_EQ(unseen.destination(), QPointF(900, 500));
    get("cover").remove();
    Clock::get().advanceFrames(1);
    EXPECT_NE(unseen.pos(), QPointF(640, 402.5)) << "once seen, it stands where its steps have brought it";
    Clock::get().advanceFrames(100);
    EXPECT_EQ(unseen.pos(), QPointF(900, 500));
}

TEST_F(MapFigures, LabelsTellRankAndGroup) {
    figure.placeAt({600, 400});
    // Five ranks share a title and count up its stars: 5 is the fifth star of the first title and
    // 6 the first star of the second. A rank beyond the table stays at the highest, and 0 shows
    // nothing.
    for (const auto& [rank, shown] : {std::pair{1, "列兵1★"}, {5, "列兵5★"}, {6, "班长1★"}, {999, "师长5★"}, {0, ""}}) {
        figure.createPlayerJunxian(rank);
        EXPECT_EQ(get<Label>("avatar/rank").text(), shown);
    }
    figure.creatPlayerJuntuan("一二三四五六七八");
    EXPECT_EQ(get<Label>("avatar/group").text(), "【一二三四五六七八】");
    // Eight characters are the longest group name shown; a ninth empties the label instead of
    // cutting the name.
    figure.creatPlayerJuntuan("一二三四五六七八九");
    EXPECT_EQ(get<Label>("avatar/group").text(), "");

    // They stand at their places in the avatar's grid, which the home base draws one and a half times as high.
    const auto onStage = [](double x, double y, double width) { return QRectF{600 + x, 400 + 1.5 * y, width, 27}; };
    // The name's -130 becomes -195 on the stage, so it starts at 205 for a figure at 400. Places
    // across and widths are not stretched.
    EXPECT_EQ(get("avatar/name").areaOnStage(), onStage(-50, -130, 100));
    EXPECT_EQ(get("avatar/rank").areaOnStage(), onStage(-50, -148, 100));
    EXPECT_EQ(get("avatar/group").areaOnStage(), onStage(-120, -168, 250));
    EXPECT_EQ(get("avatar/name").effects(), theme::blackGlow);
}

TEST_F(MapFigures, CrowdIsLimitedAndWandersOnlyWhileShown) {
    BaseCrowd crowd{layer};
    // The call switches between hidden and shown, so the crowd gathers unseen here and the second
    // call brings it into view.
    crowd.hiderPlayers();
    for (int uid = 1; uid <= 52; ++uid) {
        MapData::get().allMapPlayer.push_back({.uid = uid, .shape = 1});
        crowd.createOtherPlayer(uid);
    }
    // The 52nd player is in the map's data but gets no figure until another one leaves.
    EXPECT_EQ(layer.childNodes().size(), 51u);
    crowd.deleteOtherPlayer(1);
    crowd.createOtherPlayer(52);

    // This one was created while the crowd was hidden, so it has to start hidden too and stay on
    // its spot.
    const Node& latecomer = get("player52");
    const QPointF spawned = latecomer.pos();
    wait(12s);
    EXPECT_FALSE(latecomer.isVisible());
    EXPECT_EQ(latecomer.pos(), spawned);
    crowd.hiderPlayers();
    wait(12s);
    EXPECT_NE(latecomer.pos(), spawned);
}

TEST_F(MapFigures, CrowdAppearsAndWandersAtRandomPointsOfItsZones) {
    // A point is random × width by random × height from the zone's corner, in whole pixels.
    chance::seed(29);
    const double across = chance::fraction(), down = chance::fraction();
    // The same seed replays the two draws. The one across must be taken first, or the two would
    // change places.
    chance::seed(29);
    EXPECT_EQ(randomSpot({0, 385, 2500, 205}), QPointF(std::floor(across * 2500), std::floor(down * 205) + 385));

    BaseCrowd crowd{layer};
    for (int uid = 1; uid <= 51; ++uid) {
        MapData::get().allMapPlayer.push_back({.uid = uid, .shape = 1});
        crowd.createOtherPlayer(uid);
    }
    // Newcomers appear as far as 35 below the street, and their walks keep to it.
    const QRectF spawnZone{0, 385, 2500, 240};
    double lowest = 0;
    for (const OneMoveClass* one : crowd.shownFigures()) {
        EXPECT_TRUE(spawnZone.contains(one->pos())) << one->pos().x() << " " << one->pos().y();
        EXPECT_EQ(one->pos(), one->pos().toPoint().toPointF());
        lowest = std::max(lowest, one->y());
    }
    EXPECT_GE(lowest, MapConfig::walkZone.bottom()) << "some of 51 appear below the street";
    for (int round = 0; round < 3; ++round) {
        wait(12s);
        for (const OneMoveClass* one : crowd.shownFigures()) {
            // A figure that has not set out may still stand below the street, so only the ends of
            // walks are checked.
            if (one->isMoving()) {
                EXPECT_TRUE(MapConfig::walkZone.contains(one->destination()))
                    << one->destination().x() << " " << one->destination().y();
            }
        }
    }
}

TEST_F(MapFigures, LabelsGiveWayFromTheTopDown) {
    auto& other = Stage::get().content().add<OneMoveClass>("other", 8, 1, OneMoveClass::Build::big);
    for (OneMoveClass* one : {&figure, &other}) {
        one->createPlayerName("周青山");
        one->createPlayerJunxian(1);
        one->creatPlayerJuntuan("青岚支队");
    }
    figure.placeAt({600, 400});
    // Without an NPC's name the empty rectangle covers nothing, and the two figures are tidied
    // against each other alone.
    const auto linesShown = [&](QPointF otherAt, const QRectF& npcName = {}) {
        other.placeAt(otherAt);
        tidyNameTags({npcName}, figure, {&other});
        const auto count = [](const OneMoveClass& one) {
            return static_cast<int>(std::ranges::count_if(one.labels(), &Label::isShown));
        };
        return std::pair{count(figure), count(other)};
    };
    // The other's group label starts at 460 - 252 = 208 and runs into the name at 205 to 232. Its
    // rank starts at 238 and is clear, so two lines stay.
    EXPECT_EQ(linesShown({610, 460}), std::pair(3, 2));
    EXPECT_EQ(linesShown({610, 400}), std::pair(3, 0));
    EXPECT_EQ(linesShown({800, 400}), std::pair(3, 3));
    // An NPC's name comes before the lines of both figures, the player's own included.
    EXPECT_EQ(linesShown({800, 400}, {500, 180, 400, 30}), std::pair(1, 0));
    other.goToTarget({0, 400});
    // The same place cost the other figure all its lines while it stood. On its way it keeps them.
    EXPECT_EQ(linesShown({610, 400}), std::pair(3, 3));
}

TEST(MapViewPort, AGlideThatReachesAnEdgeStopsThere) {
    StageRig rig;
    Node& base = Stage::get().content().add<Node>("base");
    mapViewPort camera{base};
    // A camera at rest asks for no frames, which the last check of this test relies on.
    ASSERT_FALSE(Clock::get().nextDue());
    camera.follow(1100);
    rig.wait(1s);
    EXPECT_LT(base.x(), 0);
    EXPECT_GT(base.x(), -1000) << "still on its way to centre 1600";
    rig.wait(2500ms);
    // The stage shows 1250 pixels, so a centre of 1600 puts the map's left edge at 625 - 1600 =
    // -975.
    EXPECT_EQ(base.x(), -975);

    // The map has been scrolled by 975, so this figure stands at 1500 on the screen, past its
    // right edge. The camera can go no further than -1250.
    camera.follow(1500 + 975);
    rig.wait(400ms);
    EXPECT_EQ(base.x(), -1250) << "the edge of the map";
    EXPECT_FALSE(Clock::get().nextDue()) << "the glide toward 2975 ended at the edge";
}

TEST(MapViewPort, AWalkThatEndsWhileTheMapIsHiddenStepsTheCameraFromWhereItsGlideHasBroughtIt) {
    StageRig rig;
    LayersAroundACover layers;
    Node& hidden = layers.beneath.add<Node>("base");
    Node& shown = layers.above.add<Node>("base");
    mapViewPort camera{hidden};
    // The twin does the same in full view and gives the places that the hidden camera has to
    // match.
    mapViewPort twin{shown};
    camera.follow(1100);
    twin.follow(1100);
    // Both glides begin in view; the cover then falls in the middle of them.
    rig.wait(200ms);
    layers.cover();
    rig.wait(1s);
    ASSERT_NE(hidden.x(), shown.x()) << "the hidden glide sleeps";
    // By now the camera's centre has come to 1249: the figure at 800 stands at 176 on the screen, and the camera steps
    // back to the map's left edge.
    camera.follow(800);
    twin.follow(800);
    rig.wait(1s);
    layers.uncover();
    // A moment in view is enough for the hidden map to catch up with its twin, before either has
    // finished its glide.
    rig.wait(100ms);
    EXPECT_EQ(hidden.x(), shown.x());
    rig.wait(3s);
    EXPECT_EQ(shown.x(), 0);
    EXPECT_EQ(hidden.x(), shown.x());
}

} // namespace
} // namespace velbor
