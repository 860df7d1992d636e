/*
 * Follows the players around the role, the spots of the area maps and the start of a journey. The
 * map data keeps two lists: everyone whose details were ever received, and those present now.
 * Someone present but unknown leads to a request for details, while the map screen draws and
 * removes figures. The fixture stands in for that screen and records what is sent to the server.
 */
#include "data/map/map_data.h"

#include "contracts/map.h"
#include "data/map/map_requests.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "net/connection.h"
#include "tests/data/sheet_of.h"
#include "tests/support/fake_module.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

using testing::FieldsAre, testing::Pair;

struct MapScreen : Module, IBasePlayers {
    void createOtherPlayer(int uid) override { drawn.insert(uid); }
    void deleteOtherPlayer(int uid) override { drawn.erase(uid); }
    void hiderPlayers() override {}
    std::set<int> drawn;
};

struct MapDataTest : testing::Test, Owner {
    MapDataTest() {
        // The role itself is user 1, which the tests put into replies to see that it is never
        // listed, drawn or asked about.
        RoleData::get().id = 1;
        // The handler captures this fixture, so it is registered with the fixture as its Owner.
        GNetIns::get().gm_socket.requested.add(
            *this, [this](int id, const Value& content) { requests.emplace_back(id, content); });
    }

    std::vector<int> listed() const {
        return recordsOf(map.currBasePlayers, [](const MapPlayer& player) { return player.uid; });
    }

    MapData& map = MapData::get();
    MapScreen& screen = loadFake<MapScreen>(ModuleDictionary::MAPLOADER);
    std::vector<std::pair<int, Value>> requests;
};

TEST_F(MapDataTest, AsksOnlyAboutStrangers) {
    // Player 3's row stops after the name; the other fields take 0 or empty text.
    map.getBasePlayerInfo(json(R"([[1, "我"], [2, "石头", 3, 12, 8, "青岚"], [3, "小满"]])"));
    EXPECT_THAT(
        map.allMapPlayer, ElementsAre(FieldsAre(2, "石头", 3, 12, 8, "青岚"), FieldsAre(3, "小满", 0, 0, 0, "")));
    EXPECT_THAT(screen.drawn, ElementsAre(2, 3));

    // The list replaces those present, so player 2 drops out although its details stay known. Only
    // 4 and 5 are unknown, and they are asked for in one request.
    map.getAllPlayer(json("[1, 3, 4, 5]"));
    // Only a second value of 2 counts as an arrival, so 7 is passed over.
    for (const char* arrival : {"[6, 2]", "[7, 3]", "[1, 2]"})
        map.handlePlayerInto(json(arrival));
    EXPECT_THAT(listed(), ElementsAre(3));
    EXPECT_THAT(requests, ElementsAre(Pair(229, json(R"({"uid": [4, 5]})")), Pair(229, json(R"({"uid": [6]})"))));
}

TEST_F(MapDataTest, APlayerAnnouncedTwiceLeavesNoGhost) {
    map.getBasePlayerInfo(json(R"([[2, "石头"]])"));
    // Player 2 is already present, and a second entry would survive the single removal below.
    // Leaving has the same rule as arriving: the message with 3 does nothing and the one with 2
    // removes.
    map.handlePlayerInto(json("[2, 2]"));
    map.handlePlayerOut(json("[2, 3]"));
    EXPECT_THAT(listed(), ElementsAre(2));
    map.handlePlayerOut(json("[2, 2]"));
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_THAT(screen.drawn, IsEmpty());

    // Details sent again for a player met before: drawn, listed once, and known as first met.
    map.getBasePlayerInfo(json(R"([[2, "石头二"], [2, "石头三"]])"));
    EXPECT_THAT(listed(), ElementsAre(2));
    EXPECT_THAT(screen.drawn, ElementsAre(2));
    EXPECT_EQ(map.findPlayer(2)->name, "石头");
}

TEST_F(MapDataTest, SortsSpotsIntoAreasPastTitlesAndGaps) {
    // A row that ends after one number gives no spot, whether it holds titles or not, and an empty
    // cell before the spot's numbers is skipped.
    map.getAllAreaMapBtn(sheetOf({"citybtnList0|titles|1", "citybtnList0|岭|99|CityExit|10|20",
        "citybtnList11|关||4|MapNPC2|30|40|哨兵", "citybtnList12|外|1"}));
    EXPECT_THAT(map.getAreaMapLastData[0], ElementsAre(FieldsAre(99, "CityExit", 10, 20, "")));
    // The list number and the map id differ: the spots of list 11 are found under map 14. The size
    // is asserted first because the next line reads the first element.
    ASSERT_EQ(map.spotsOf(14).size(), 1u);
    EXPECT_THAT(map.spotsOf(14)[0], FieldsAre(4, "MapNPC2", 30, 40, "哨兵"));
    EXPECT_TRUE(map.spotsOf(2).empty());
    EXPECT_TRUE(map.spotsOf(15).empty());
}

TEST_F(MapDataTest, TravellingBeginsAMapChangeOrAWalk) {
    for (const auto& [id, pos, changesMap] : {std::tuple{1, 5, true}, {3, 99, true}, {3, 5, false}}) {
        // Both flags outlive a journey, so they are cleared before each one; afterwards exactly
        // one of them must be set.
        map.isChangeMap = TextMoveData::get().isMoving = false;
        CToS::CToS_ClickWorld_Map(id, pos);
        EXPECT_EQ(map.isChangeMap, changesMap);
        EXPECT_NE(TextMoveData::get().isMoving, changesMap);
        EXPECT_THAT(requests.back(), Pair(96, Value::object({{"id", id}, {"pos", pos}})));
    }
}

} // namespace
} // namespace velbor
