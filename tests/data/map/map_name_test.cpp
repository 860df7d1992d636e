/*
 * Checks the route finder and the two tables of map pictures and names. A route lists the steps
 * still to take, ending with the goal, and leaves out the start.
 */
#include "data/map/map_name.h"

#include "tests/support/testing.h"

namespace velbor::MapName {

TEST(MapName, RoutesLeadAcrossTheWorldMap) {
    const struct {
        MapPos from;
        std::vector<MapPos> steps;
    } routes[]{
        {{3, 5}, {{3, 5}}},
        {{3, 5}, {{3, 8}}},
        {{1, 4}, {{1, 5}, {6, 2}}},
        {{3, 5}, {{3, 99}, {1, 5}, {6, 2}}},
        {{3, 99}, {{1, 5}, {6, 2}}},
        {{3, 5}, {{3, 99}, {1, 4}}},
    };
    for (const auto& [from, steps] : routes)
        EXPECT_EQ(getAutoPath(from, steps.back()), steps);
}

TEST(MapName, AnUnknownMapHasNoPictureAndNoName) {
    EXPECT_EQ(mapDic(8), "xinye.jpg");
    EXPECT_EQ(mapDic(24), mapDic(20));
    EXPECT_EQ(allMapNames(24), "平阳城");
    for (const int id : {-1, 0, 25})
        EXPECT_EQ(mapDic(id) + allMapNames(id), "") << id;
}

} // namespace velbor::MapName
