/*
 * Plays the map screens through a simulated `Game`: a test signs in a fixed account, moves the
 * player by taps, pushed server messages or direct calls on the loader, then checks the stage, the
 * shared data singletons and the requests the sandbox server received. A normal map change sends
 * `MSG_NET_AIM`, holds `isChangeMap` while the answer is awaited, and ends when `MSG_NET_TO_TOWN`
 * arrives. Recorded requests pile up across steps, so tests that compare the whole list of aims
 * call `clearRequests` first.
 */
#include "contracts/map.h"
#include "data/map/map_data.h"
#include "data/reply_state.h"
#include "data/role/role_data.h"
#include "data/tasks/extension_task_data.h"
#include "data/tasks/task_data.h"
#include "net/requests/map.h"
#include "platform/files.h"
#include "sandbox/game/events.h"
#include "screens/map/figures/one_move_class.h"
#include "screens/map/map_loader.h"
#include "screens/map/open_new_map_ui_com.h"
#include "shell/modules.h"
#include "stage/picture.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

using namespace CProtocol;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Root of the talk window's node paths: its parts are reached by appending to it, as in `window +
// "/answer0"`.
const QString window = "showNpcTalk";

// One registered module serves several interfaces, and the template argument picks the one to call
// through; plain `map()` gives `IMapLoader`. The pointer is dereferenced unchecked, so a `Game` is
// built before the first call.
template <class Contract = IMapLoader>
Contract& map() {
    return *getDataByName<Contract>(ModuleDictionary::MAPLOADER);
}

// The body of a `MSG_NET_AIM` request: a map and a place on it. Leaving area 3 by its exit gives
// `aim(3, 99)`, and asking for npc 5 on the base gives `aim(2, 5)`.
Value aim(int id, int pos) {
    return Value::object({{"id", id}, {"pos", pos}});
}

// Waits on the window itself rather than for a fixed time, so a route over several maps may take
// as long as it needs.
void waitForTalk(Game& game) {
    game.waitUntil([&] { return game.shows(window); });
}

// Reports a won fight straight to the sandbox world, so no fight screen has to be played. `settle`
// then lets the results reach the client before the caller checks them.
void beat(Game& game, int team) {
    game.player().world.raise(game.player(), sandbox::FightEnded{.won = true, .opponent = team});
    game.settle();
}

TEST(MapJourney, FirstMainTaskLeadsFromTheBaseToItsReward) {
    Game game{Account::newcomer};
    game.approach(Npc::commissar);
    game.shot("map/npc_opening");
    game.tap(window + "/'接受主线任务'");
    EXPECT_THAT(game.textOf(window + "/_talkMsg").toStdString(), HasSubstr(RoleData::get().name.toStdString()));
    game.shot("map/npc_task_talk");
    // The guide's frame goes round the answer's words, which is where the answer takes taps.
    QRectF frame;
    // The frame is made of several nodes, so its extent is their union. A null `QRectF` adds
    // nothing to a union, so the first piece sets the bounds instead of stretching them from (0,
    // 0).
    for (const Node* piece : game.get("showXSMC/kuang").childNodes())
        frame |= piece->areaOnStage();
    const QRectF answer = game.get(window + "/answer0").areaOnStage();
    EXPECT_TRUE(frame.contains(answer));
    // The 16 covers both ends together, which is 8 on each side when the frame is centred on the
    // answer.
    EXPECT_LE(frame.width() - answer.width(), 16) << "the ink of its two ends";
    EXPECT_LE(frame.height() - answer.height(), 16);

    // The answer sends the player across two maps to the elder, and his sends him on to the bandit.
    game.clearRequests();
    game.tap(window + "/answer0");
    EXPECT_TRUE(game.shows("_findRoadMC"));
    EXPECT_EQ(game.get("_findRoadMC").areaOnStage().center(), QPointF(280, 295));
    game.shot("map/route");
    waitForTalk(game);
    // The route in order: out of the base by its exit, from the world map into area 3, then to npc
    // 1 there. World map places run one below the map they lead to, so place 2 leads to map 3 and
    // place 1 to the base, map 2.
    EXPECT_THAT(game.requests(MSG_NET_AIM), ElementsAre(aim(2, 99), aim(1, 2), aim(3, 1)));
    EXPECT_FALSE(game.shows("_findRoadMC"));
    // First half of a pair: `npc5` is absent while the task is under way and shows once it has
    // been handed in.
    EXPECT_FALSE(game.shows("MapLoader/npc5"));
    game.tap(window + "/function13");
    game.tap(window + "/answer0");
    waitForTalk(game);
    game.shot("map/npc_foe");

    beat(game, Npc::bandit);
    // Read after the fight, so that the difference of 1000 is the hand-in's reward alone.
    const int copper = game.player().copper;
    game.talkTo(Npc::elder, Function::mainTask);
    game.tap(window + "/answer0");
    EXPECT_EQ(game.player().copper, copper + 1000);
    EXPECT_EQ(game.player().level, 2);
    EXPECT_EQ(TaskData::get().currBigTaskId, 2);
    EXPECT_TRUE(game.shows("MapLoader/npc5"));
    EXPECT_TRUE(game.shows("MapLoader/npc1/taskMarker"));
}

TEST(MapJourney, EveryMapCanBeEnteredAndLeft) {
    Game game{Account::veteran};
    game.wait(2s);
    game.shot("map/base");
    EXPECT_GT(MapData::get().currBasePlayers.size(), 15u);
    // Every figure of the base is drawn to stand beneath its name, which keeps its place in the avatar's grid.
    int figures = 0;
    // Walks the siblings of the player's own figure; the cast passes over nodes that are not a
    // `OneMoveClass`.
    for (Node* unit : game.get("MapLoader/velborPlayer").parentNode()->childNodes()) {
        if (const auto* avatar = dynamic_cast<OneMoveClass*>(unit); avatar && avatar->isVisible()) {
            const QString path = "MapLoader/" + unit->nodeName();
            const QRectF name = game.get(path + "/name").areaOnStage();
            // The name's top stands 130 × 1.5 = 195 above the figure's position: for a figure at y
            // 450 that is y 255.
            EXPECT_EQ(name.top(), avatar->scenePos().y() - 130 * 1.5) << path;
            EXPECT_LE(name.bottom(), game.get(path + "/figure").areaOnStage().top()) << path;
            ++figures;
        }
    }
    // Keeps the checks in the loop from passing merely because no figure was found.
    EXPECT_GT(figures, 15);
    game.approach(Npc::innkeeper);
    game.tap(window + "/_closeBtn");
    game.wait(3s);
    game.shot("map/base_east");
    // Beside the innkeeper, the own group would be printed over her name.
    EXPECT_TRUE(game.shows("MapLoader/velborPlayer/name"));
    EXPECT_FALSE(game.shows("MapLoader/velborPlayer/group"));
    game.goToMap(1);
    EXPECT_EQ(game.get("MapLoader/smallPlayer").pos(), QPointF(1019, 364));
    game.wait(2s);
    game.shot("map/world");
    for (int id = 3; id <= 14; ++id) {
        game.goToMap(id);
        game.shot("map/area" + twoDigits(id));
    }
    game.goToMap(2);
    EXPECT_EQ(map<IMapPlayer>().getPlayerPos(), QPointF(100, 420));
}

/// The two wear one figure on their maps.
TEST(MapJourney, ElderAndVillageHeadHaveFacesOfTheirOwn) {
    constexpr int villageHead = 401;
    Game game{Account::veteran};
    QStringList faces;
    for (const auto& [npc, name] : {std::pair{Npc::elder, "elder"}, std::pair{villageHead, "village_head"}}) {
        game.approach(npc);
        const auto& head = game.get<Picture>(window + "/_npcHead");
        // The window can show before its picture has a source, and two sources read too early
        // would both be empty and compare equal.
        game.waitUntil([&] { return !head.source().isEmpty(); });
        game.shot("map/npc_" + QString(name));
        faces << head.source();
    }
    EXPECT_NE(faces[0], faces[1]);
}

TEST(MapJourney, GroundTapsWalkOnlyWhereThereIsGround) {
    Game game{Account::member};
    map<IBasePlayers>().hiderPlayers();
    const Node& figure = game.get("MapLoader/velborPlayer");
    // `mousePrompt` marks a tap that was taken as a walk, so its absence means that the ground was
    // refused.
    game.tapAt({850, 384});
    EXPECT_FALSE(game.shows("MapLoader/mousePrompt"));
    game.tapAt({1000, 450});
    EXPECT_TRUE(game.shows("MapLoader/mousePrompt"));
    game.wait(5s);
    EXPECT_EQ(figure.scenePos(), QPointF(1000, 450));
    EXPECT_TRUE(game.shows("MapLoader/npc9/duihuaKuang"));
    // This tap and the one before it lie on either side of a limit: a target of x 1000 leaves the
    // figure at 1000, while 1001 ends with it at x 125 on the stage.
    game.tapAt({1001, 450});
    game.wait(4s);
    EXPECT_EQ(figure.scenePos(), QPointF(125, 450));

    // A switch that skips the world map sets up its whole scene.
    map<IBasePlayers>().hiderPlayers();
    game.push(MSG_NET_TO_TOWN, 3);
    EXPECT_EQ(game.get("MapLoader/smallPlayer").scenePos(), QPointF(1152, 483));
    EXPECT_FALSE(figure.isVisible());
    // `find` is used because these nodes should be gone altogether, not just hidden, and it can
    // answer with nothing.
    EXPECT_FALSE(game.find("MapLoader/player2001") || game.find("MapLoader/npc9"));
    game.tapAt({450, 20});
    EXPECT_EQ(game.noticeText(), "那里过不去，换个地方吧。");

    // New tasks that show more of the area find the small figure standing.
    const Clip& small = game.get<Clip>("MapLoader/smallPlayer/figure");
    game.tapAt({700, 500});
    game.wait(300ms);
    // Proves that the figure is still under way after 300 ms; otherwise `_stand` below could mean
    // only that it had arrived.
    EXPECT_EQ(small.currentLabel(), "_move");
    map<IMapNpcs>().freshMap(3);
    EXPECT_EQ(small.currentLabel(), "_stand");
}

TEST(MapJourney, TheWorldButtonLeadsFromAnAreaMapToTheWorldMap) {
    Game game{Account::veteran};
    game.goToMap(5);
    game.clearRequests();
    game.tap("MainUI/worldMapBtn");
    game.waitUntil([] { return !MapData::get().isChangeMap; });
    // The first is the client's idea of the current map and the second the sandbox server's; both
    // have to agree once the switch is over.
    EXPECT_EQ(MapData::get().currentMapID, MapName::WORLD_ID);
    EXPECT_EQ(game.player().map, MapName::WORLD_ID);
    // The button names the home base's exit whichever map it leaves, as the main screen always has.
    EXPECT_THAT(game.requests(MSG_NET_AIM), ElementsAre(aim(2, 99)));
}

TEST(MapJourney, CancelledWorldWalkSendsNothingLater) {
    Game game{Account::veteran};
    game.push(MSG_NET_TO_TOWN, 1);
    game.clearRequests();
    // Starts a walk on the world map that would send an aim on arrival. The pushed switch
    // interrupts it, and the ground tap then starts another walk, which must not set off the old
    // one's request.
    game.tap("MapLoader/worldMap/map10");
    game.push(MSG_NET_TO_TOWN, 3);
    game.tapAt({900, 500});
    game.wait(5s);
    EXPECT_TRUE(game.requests(MSG_NET_AIM).empty());

    // Back in the exit's cell, but not on its very spot: a walk of no length still arrives.
    game.get<OneMoveClass>("MapLoader/smallPlayer").placeAt({1152, 480});
    game.tap("MapLoader/exit");
    game.wait(100ms);
    EXPECT_THAT(game.requests(MSG_NET_AIM), ElementsAre(aim(3, 99)));
}

TEST(MapJourney, SwitchThatDoesNotComeReleasesTheInput) {
    Game game{Account::veteran};
    // With aims unanswered, a switch that has begun stays pending until one of the endings below
    // releases it.
    game.sandbox.server.mute(MSG_NET_AIM);
    // Four ways out of a pending switch: time runs out, the server names map 15, which lies past
    // the areas 3 to 14 entered above, another goal is set, or the connection is lost. They run in
    // turn in one game, so each has to leave the base usable for the next.
    const std::function<void()> endings[] = {[&] { game.wait(10s); }, [&] { game.push(MSG_NET_TO_TOWN, 15); },
        [&] {
            map().gotoDesPos({3, 77});
        },
        [&] {
            game.sandbox.server.cutConnections();
            game.settle();
            // The next request finds the connection gone, and remakes it.
            CToS::CToS_RequestBasePlayer(2);
            game.wait(2s);
        }};
    for (const auto& end : endings) {
        map().gotoDesPos({3, 1});
        map<IMapWalking>().clickGoToWorldMap();
        game.wait(1s);
        // An `ASSERT`, since without a pending switch the ending would have nothing to release and
        // the checks after it would prove nothing.
        ASSERT_TRUE(MapData::get().isChangeMap);
        end();
        EXPECT_FALSE(MapData::get().isChangeMap);
        EXPECT_TRUE(game.shows("MapLoader/velborPlayer"));
        EXPECT_EQ(map().CurrMapID(), 2);
    }
}

TEST(MapJourney, AnOpeningForTheMadeMapShowsAtOnceAndIsNotKept) {
    Game game{Account::member};
    const int kept = NetMapLoader::get().mapIndex;
    game.push(MSG_OPEN_MAPID, 12);
    EXPECT_EQ(NetMapLoader::get().mapIndex, kept);
    const Node& world = game.get("MapLoader/worldMap");
    // Button numbers run one below map numbers, so opening map 12 reveals `map11` and leaves
    // `map12` hidden. `isVisibleTo` asks only up to the world map, which is itself not on show
    // while the player is in the base.
    EXPECT_TRUE(game.get("MapLoader/worldMap/_map/map11").isVisibleTo(&world));
    EXPECT_FALSE(game.get("MapLoader/worldMap/_map/map12").isVisibleTo(&world));
}

TEST(MapJourney, TheWaysHomeWithoutTheServerTakeTheFurthestBaseOpenedBeforeTheMapWasMade) {
    Game game{Account::member};
    auto& loader = game.get<MapLoader>("MapLoader");
    game.clearRequests();
    NetMapLoader::get().mapIndex = 2;
    loader.directToBase();
    EXPECT_EQ(loader.CurrMapID(), MapName::BASE_ID);
    NetMapLoader::get().mapIndex = 14;
    // `mapIndex` stays 14 throughout, yet the result depends on where the player stands: from 2 he
    // goes to 14, from 14 to 8, and from 8 back to 14.
    for (const int base : {14, 8, 14}) {
        loader.directToBase();
        game.settle();
        EXPECT_EQ(loader.CurrMapID(), base);
    }
    loader.setPlayerVisibleAndPosition(false);
    game.settle();
    EXPECT_EQ(loader.CurrMapID(), 3);
    EXPECT_FALSE(game.shows("MapLoader/playerHeadPos"));
    // These moves are made by the client alone: no aim is sent, so no answer is waited for either.
    EXPECT_TRUE(game.requests(MSG_NET_AIM).empty());
    EXPECT_FALSE(MapData::get().isChangeMap);
}

TEST(MapJourney, AWorldTapThatNamesNoButtonLeadsHome) {
    Game game{Account::member};
    // Passing through area 3 first tells "home" apart from "back to the map just left": the aim
    // below is place 1, the base, and not place 2.
    game.goToMap(3);
    game.goToMap(1);
    game.clearRequests();
    // Called directly, without a tap on any of the world map's buttons.
    game.get<MapLoader>("MapLoader")._MyWorldMap.ClickGoToMapArea();
    game.wait(5s);
    EXPECT_THAT(game.requests(MSG_NET_AIM), ElementsAre(aim(1, 1)));
    EXPECT_EQ(map().CurrMapID(), MapName::BASE_ID);
}

TEST(MapJourney, TheNpcsShowTheirBubblesMarkersAndThemselvesWhenAsked) {
    Game game{Account::member};
    VelborNpcManage& npcs = game.get<MapLoader>("MapLoader")._MyWorldMap.velborNpc;
    const auto& npc = game.get<NewSwcASManage>("MapLoader/npc9");
    npcs.visibleTalk(3);
    EXPECT_TRUE(game.shows("MapLoader/npc9/duihuaKuang"));
    npcs.visibleTalk1(3);
    EXPECT_FALSE(game.shows("MapLoader/npc9/duihuaKuang"));
    npcs.setShowPlayerOrVisible(false);
    EXPECT_FALSE(game.shows("MapLoader/npc9"));
    EXPECT_TRUE(game.get("MapLoader/exit").isVisible());
    npcs.setShowPlayerOrVisible(true);
    EXPECT_TRUE(game.shows("MapLoader/npc9"));

    // Under the pointer a colour matrix adds 50 to its red, green and blue, its name and marks included.
    game.hover("MapLoader/npc9");
    EXPECT_EQ(npc.effects(), (Effects{.offset = {50, 50, 50}}));
    EXPECT_EQ(game.get("MapLoader/npc9/duihuaKuang").effects(), (Effects{.offset = {50, 50, 50}}));
    game.moveTo({20, 620});
    EXPECT_EQ(npc.effects(), Effects{});

    // `{2, 9}` is npc 9 on map 2. The later call with status 1 and `false` leaves status 3
    // standing, and so does `resetTaskAni(3)`; `resetTaskAni(2)` clears it, so the argument of a
    // reset is not the status to be removed.
    npcs.showTaskAni({2, 9}, 3, true);
    npcs.showTaskAni({2, 9}, 1, false);
    npcs.resetTaskAni(3);
    EXPECT_EQ(npc.currTaskStatus, 3);
    npcs.resetTaskAni(2);
    EXPECT_EQ(npc.currTaskStatus, NewSwcASManage::noTask);
    EXPECT_FALSE(game.get<Clip>("MapLoader/npc9/taskMarker").clipClass());

    game.clearRequests();
    npcs.clickNpcOpenWnd(5);
    game.settle();
    EXPECT_THAT(game.requests(MSG_NET_AIM), ElementsAre(aim(2, 5)));

    game.goToMap(3);
    game.tapAt({700, 500});
    game.wait(300ms);
    // Showing the area again in the middle of a walk puts the small figure back at the arrival
    // spot, standing.
    npcs.showAreaMapBtn(3);
    EXPECT_EQ(game.get("MapLoader/smallPlayer").scenePos(), QPointF(1152, 483));
    EXPECT_EQ(game.get<Clip>("MapLoader/smallPlayer/figure").currentLabel(), "_stand");
    EXPECT_TRUE(game.shows("MapLoader/exit"));
}

TEST(MapJourney, MissingBackgroundLeavesPlainGround) {
    Game game{Account::member};
    // The file is withheld under both spellings of its folder, with and without the leading slash,
    // and before the world map is first entered.
    for (const char* folder : {"/assets/BG/", "assets/BG/"})
        Files::get().substitute(folder + QString{"World.svg"}, std::nullopt);
    game.goToMap(1);
    EXPECT_TRUE(game.shows("MapLoader/plainGround"));
    game.goToMap(3);
    EXPECT_FALSE(game.shows("MapLoader/plainGround"));
}

TEST(MapJourney, TalkGoesOnAfterAnyAnswer) {
    Game game{Account::member};
    // Of two rows the first is shown, with a colon added to its name. Its head is a path where the
    // other rows give a number, and no head is shown for it.
    game.push(MSG_NET_OPEN_NPC, R"([[201, "甲", "../../images/roles/1", [2], 0], [202, "乙", 2307, [7], 0]])");
    EXPECT_EQ(game.textOf(window + "/_npcName"), "甲:");
    EXPECT_FALSE(game.shows(window + "/_npcHead"));

    game.push(MSG_NET_OPEN_NPC, R"([[201, "方政委", 2303, [2], 0]])");
    game.tap(window + "/function2");
    game.push(MSG_NPC_TALK,
        R"({"ask": "AAAA，AAAA是谁？", "oid": 7, "ans": [["再说一遍。", 5], ["是AAAA。", 6], ["告辞。", -2]],
        "reward": {"tq": 16000, "zg": 2892, "lj": 20, "exp": 3120, "item": [["磨石", 5], ["干粮", 1]]}})");
    game.shot("map/npc_answers");
    // Only the first `AAAA` gives way to the player's name; the second stays as sent. The text is
    // also indented by four spaces.
    EXPECT_EQ(game.textOf(window + "/_talkMsg"), "    周青山，AAAA是谁？");
    for (const char* text : {"/_npcName", "/_talkMsg"})
        EXPECT_EQ(game.get(window + text).effects(), theme::blackGlow) << text;

    // Under the pointer an answer's plate turns grey, and its words keep their colour.
    game.hover(window + "/answer1");
    EXPECT_EQ(game.get(window + "/answer1/plate").effects(), (Effects{.tint = 0x7F7F7F, .tintAmount = 1}));
    EXPECT_EQ(game.get<Label>(window + "/answer1/label").style().colour, 0x8DB4E3U);
    EXPECT_EQ(game.get(window + "/answer0/plate").effects(), Effects{});
    EXPECT_TRUE(game.shows(window + "/answer1/plate"));
    EXPECT_FALSE(game.shows(window + "/answer0/plate"));
    game.shot("map/npc_answer_under_pointer");
    const auto labels = game.get(window + "/_con").childNodes();
    // Compares each label with each other one. Shrinking one of the two by 1 on every side lets
    // neighbours touch without counting as an overlap.
    for (const Node* one : labels)
        for (const Node* other : labels)
            EXPECT_TRUE(one == other || !one->areaOnStage().intersects(other->areaOnStage().adjusted(1, 1, -1, -1)))
                << one->nodeName() << " covers " << other->nodeName();

    game.tap(window + "/answer0");
    // The request joins the number of the chosen answer, 5, with the `oid` of the talk it belongs
    // to, 7.
    EXPECT_EQ(game.lastRequest(MSG_NPC_ANSWER), json(R"({"tid": 5, "oid": 7})"));
    // This answer carries -2 and closes the window. The next talk opens it again, even though it
    // brings neither answers nor an `oid`.
    game.tap(window + "/answer2");
    EXPECT_FALSE(game.shows(window));
    game.push(MSG_NPC_TALK, R"({"ask": "且慢！"})");
    EXPECT_THAT(game.textsOf(window), Contains("    且慢！"));
}

TEST(MapJourney, SideTaskIsTakenDroppedAndHandedIn) {
    const auto offerHens = [](sandbox::Player& player) {
        // Puts side task 1001 on offer before the game starts. The entry holds the address of the
        // task in the world's own story, not a copy.
        player.state<sandbox::StoryProgress>().side = {{1001, {&player.world.state<sandbox::Story>().sideTasks[1001]}}};
    };
    Game game{Account::member, {.prepare = offerHens}};
    // Serves both for taking the task and for handing it in, since either is the first answer of
    // the same npc's side task talk.
    const auto talk = [&] {
        game.talkTo(303, Function::sideTask);
        game.tap(window + "/answer0");
        game.wait(5s);
    };
    const auto& tasks = ExtensionTaskData::get();
    talk();
    // Handed straight to the sandbox server, without a control on the stage. The dropped task has
    // to come back as available so that it can be taken again.
    game.player().world.handle(game.player(), MSG_DROP_SUB_TASK, json(R"({"tid": 1001})"));
    game.settle();
    EXPECT_THAT(tasks.availableTask, ElementsAre(1001));
    talk();
    beat(game, Npc::bandit);
    // Beating the bandit leaves the task in hand at step 100101; the win over 305 comes before the
    // hand-in that pays.
    EXPECT_THAT(tasks.currTask, ElementsAre(SideTaskProgress{1001, 100101}));
    beat(game, 305);
    const int copper = game.player().copper;
    talk();
    EXPECT_EQ(game.player().copper, copper + 900);
    EXPECT_TRUE(tasks.currTask.empty() && tasks.availableTask.empty());
}

} // namespace
} // namespace velbor
