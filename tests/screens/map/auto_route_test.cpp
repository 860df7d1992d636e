/*
 * Checks a route by standing in for both the walking figure and the server. The route asks for a
 * walk through setOut, sends a spot through request and waits for the next map, and the fixture
 * notes these steps as text. playOut answers until nothing is pending and returns the notes, so a
 * whole journey is compared with one string.
 */
#include "screens/map/route/auto_route.h"

#include "core/text.h"
#include "data/map/map_data.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

/// Writes down a route's steps, and plays the figure and the server.
class AutoRouteTest : public ::testing::Test, public RouteWalker {
protected:
    AutoRouteTest() {
        for (auto& area : MapData::get().getAreaMapLastData)
            area = {{.id = 99}, {.id = 1}};
    }

    // False means that the figure already stands at the leg's end, so the route sends its request
    // at once. True is followed by walkEnded from playOut.
    bool setOut(const RouteLeg& leg) override {
        if (standsAtEveryEnd)
            return false;
        steps += "walk";
        walkedOn = leg.request.map;
        return true;
    }
    void request(MapPos spot) override {
        steps += str(spot.map) + "," + str(spot.spot);
        // From map 1, spot n leads to map n + 1, so 1,6 opens map 7. Spot 99 leads back to map 1.
        if (spot.map == 1 || spot.spot == 99)
            nextMap = spot.map == 1 ? spot.spot + 1 : 1;
    }
    void changeAutoFindRoadMC(bool shown) override { showsSign = shown; }

    QString playOut() {
        for (int turn = 0; turn < 9; ++turn) {
            // Each mark is cleared before the call, which may set it again for the next step. Nine
            // turns outlast the longest case, three walks and two map changes.
            if (std::exchange(walkedOn, 0))
                route.walkEnded();
            else if (nextMap)
                route.loadBGComplete(std::exchange(nextMap, 0));
        }
        return std::exchange(steps, {}).join(' ');
    }

    AutoRoute route{*this};
    QStringList steps;
    bool standsAtEveryEnd = false;
    bool showsSign = false;
    int walkedOn = 0;
    int nextMap = 0;
};

TEST_F(AutoRouteTest, SendsWhatThePlayersTapsWould) {
    const std::tuple<int, MapPos, const char*> cases[] = {
        {1, {2, 5}, "walk 1,1 walk 2,5"},
        {1, {7, 1}, "walk 1,6 walk 7,1"},
        {2, {2, 5}, "walk 2,5"},
        {2, {7, 1}, "2,99 walk 1,6 walk 7,1"},
        {7, {2, 5}, "walk 7,99 walk 1,1 walk 2,5"},
        {7, {7, 1}, "walk 7,1"},
        {7, {14, 1}, "walk 7,99 walk 1,13 walk 14,1"},
    };
    for (const auto& [from, destination, expected] : cases) {
        ASSERT_TRUE(route.gotoDesPos(from, destination));
        EXPECT_TRUE(showsSign);
        EXPECT_EQ(playOut(), expected);
        EXPECT_FALSE(showsSign || route.isFindRoad());
    }
}

TEST_F(AutoRouteTest, SkipsTheWalkToWhereTheFigureStands) {
    standsAtEveryEnd = true;
    route.gotoDesPos(7, {2, 5});
    EXPECT_EQ(playOut(), "7,99 1,1 2,5");
    EXPECT_FALSE(showsSign);
}

TEST_F(AutoRouteTest, RefusesUnknownSpots) {
    for (const MapPos spot : {MapPos{1, 1}, {2, 3}, {2, 99}, {7, 2}, {15, 1}})
        EXPECT_FALSE(route.gotoDesPos(2, spot));
    EXPECT_EQ(playOut(), "");
}

TEST_F(AutoRouteTest, EndsWhenCancelledOrTurnedAway) {
    route.gotoDesPos(1, {7, 1});
    route.cancel();
    EXPECT_EQ(playOut(), "walk");

    route.gotoDesPos(1, {7, 1});
    // The walk is ended by hand so that the answer to 1,6 can be changed from map 7 to 1, which
    // ends the route.
    walkedOn = 0;
    route.walkEnded();
    nextMap = 1;
    EXPECT_EQ(playOut(), "walk 1,6");
    EXPECT_FALSE(route.isFindRoad());
}

TEST_F(AutoRouteTest, BeginsAnewWhenTheMapChangesInMidWalk) {
    route.gotoDesPos(7, {2, 5});
    route.loadBGComplete(1);
    EXPECT_EQ(playOut(), "walk walk 1,1 walk 2,5");
}

} // namespace
} // namespace velbor
