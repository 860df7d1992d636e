/*
 * Runs whole fights in the game and checks the field, the result window, the sounds and the
 * requests against the battle that the sandbox has worked out. The client asks for the rounds one
 * by one and plays them, and at the end its units must match the sandbox's in life and place.
 * Chance is seeded before such a fight starts, so that it runs the same way each time. Other tests
 * push a start message without rounds, which leads straight to a chosen result and awards.
 * FightingData is shared by them all and tells which fight is on and where it was expected from.
 */
#include "core/random.h"
#include "data/fight/fighting_data.h"
#include "platform/files.h"
#include "sandbox/game/fights.h"
#include "sandbox/game/world.h"
#include "screens/fight/field/field_geometry.h"
#include "screens/fight/field/fight_field.h"
#include "shell/game_signal_manager.h"
#include "stage/clip.h"
#include "stage/label.h"
#include "stage/picture.h"
#include "tests/support/fights.h"
#include "tests/support/game.h"
#include "widgets/icons.h"

#include <numeric>

namespace velbor {
namespace {

using namespace CProtocol;

FightField& fieldOf(Game& game) {
    return game.get<FightField>("FightNewEx/centerField");
}

// The battle found is dereferenced at once, so this is for fights that the sandbox itself started
// and whose start has already reached FightingData; a fight made by pushFight is not looked up
// here.
const sandbox::Battle& battleOf(Game& game) {
    return *sandbox::findBattle(game.sandbox.world, FightingData::get().fightId);
}

/// Each unit stands where the server left it and with as much life; the fallen are falling or gone.
void expectFieldAsTheServerLeftIt(Game& game) {
    const FightField& field = fieldOf(game);
    for (const auto& expected : battleOf(game).units) {
        // A unit missing from the field counts as one with no life: that agrees with a fallen unit
        // and fails for one that the server left alive. Its place is then compared with itself,
        // which passes.
        const HeroInFieldEx* unit = field.findUnit(expected.id);
        EXPECT_EQ(unit ? unit->dataInfo().hp : 0, expected.life) << "unit " << expected.id;
        EXPECT_EQ(unit ? unit->dataInfo().pos : expected.place, expected.place) << "unit " << expected.id;
    }
}

/// A fight with no rounds, between the given attackers and nobody.
void pushFight(Game& game, int result, const char* awards, const char* base = "[]", int background = 1) {
    // The awards and the base are JSON texts, the base holding one array for each unit. In the fid
    // array the background comes second and the result last: 2 shows the victors, 3 the
    // vanquished, and 9 leaves every title hidden.
    game.push(MSG_FIGHT_EX_START, Value::object({{"fid", Value::array({1, background, 1, 2, result})},
                                      {"aad", json(awards)}, {"base", json(base)}}));
}

/// Whether a clip, as it stands, would draw anything if it were shown.
bool drawsSomething(const Clip& clip) {
    // A clip counts by its own area or by a child that would be seen. A child clip must itself
    // draw something, so nested empty clips do not count, while a child of another kind counts by
    // being visible and not fully transparent.
    return !clip.area().isEmpty() || std::ranges::any_of(clip.childNodes(), [&](const Node* child) {
        const auto* inner = dynamic_cast<const Clip*>(child);
        return child->isVisibleTo(&clip) && child->opacity() > 0 && (!inner || drawsSomething(*inner));
    });
}

/// The frame of the attacking side's score bar, on the stage.
QRectF attackFrameOf(Game& game) {
    // The list is kept in a variable because the iterator found in it is used afterwards. There
    // has to be a child named frame, as the result is dereferenced without a check.
    const auto parts = game.get("_score/scoreFrames").childNodes();
    return (*std::ranges::find(parts, "frame", &Node::nodeName))->areaOnStage();
}

// The device keeps a record of the sounds, stopped ones and single ones included, so only those
// that loop and have not been stopped count as music. Two tunes at once give a joined text that
// differs from either, and silence gives an empty one.
QString musicOf(Game& game) {
    QStringList playing;
    for (const auto& sound : game.device->sounds)
        if (sound.times == Audio::forever && !sound.isStopped)
            playing << sound.path;
    return playing.join(' ');
}

TEST(Fight, ANameStaysWhileANumberOrMissRisesOverIt) {
    Game game{Account::member};
    chance::seed(3);
    game.command("/fight 906");
    // Copied, because the list is walked at every step of the fight; a unit that has left the
    // field is simply not found there any more.
    const auto units = battleOf(game).units;
    // What a number or a miss prints: its digits, or the whole sign.
    const auto printed = [&](const Node& unit) {
        std::vector<QRectF> areas;
        // Signs under a hidden parent print nothing, so they are left out before their own
        // visibility is asked.
        if (const Node* numbers = game.find(unit.nodeName() + "/headAni"); numbers && numbers->isVisible()) {
            for (const Node* sign : numbers->childNodes()) {
                if (!sign->isVisible())
                    continue;
                if (sign->nodeName() == u"MissHeadAni")
                    areas.push_back(sign->areaOnStage());
                else
                    for (const Node* digit : sign->childNodes())
                        if (digit->isVisible())
                            areas.push_back(digit->areaOnStage());
            }
        }
        return areas;
    };
    int crossings = 0;
    int hiddenNames = 0;
    // Looks at the field every 16 ms, about once a frame, until the result window appears, so that
    // a name hidden for a moment only is still caught.
    while (!game.shows("_score")) {
        game.wait(16ms);
        std::vector<QRectF> numbers;
        std::vector<const Node*> names;
        for (const auto& each : units)
            if (const Node* unit = game.find("unit" + str(each.id)); unit && unit->isVisible()) {
                std::ranges::copy(printed(*unit), std::back_inserter(numbers));
                names.push_back(&game.get(unit->nodeName() + "/name"));
            }
        // Names are compared after all the numbers are gathered, since a number may rise over the
        // name of a neighbour as well as over that of its own unit.
        for (const Node* name : names) {
            hiddenNames += name->isVisible() ? 0 : 1;
            crossings += static_cast<int>(std::ranges::count_if(
                numbers, [&](const QRectF& number) { return number.intersects(name->areaOnStage()); }));
        }
    }
    // Without a single crossing the check for hidden names would pass and prove nothing.
    EXPECT_GT(crossings, 0) << "numbers rose over names";
    EXPECT_EQ(hiddenNames, 0);
}

TEST(Fight, TheFieldStandsAboveTheMiddleAndEveryUnitOnTheStageInFrontOfTheBands) {
    Game game{Account::member};
    pushFight(game, 1, "[]",
        R"([[1, 12601, "高远征", 1, 30, 100, 0, 1, 1], [2, 12601, "花向阳", 1, 30, 100, 0, 7, 1],
            [3, 13501, "", 2, 30, 100, 0, 8, 1], [4, 13501, "", 2, 30, 100, 0, 14, 1],
            [5, 12601, "石敢当", 1, 30, 100, 0, 1, 5], [6, 13501, "", 2, 30, 100, 0, 14, 5]])");
    game.waitUntil([&] { return game.shows("FightNewEx/centerField/unit6"); });
    // Centred across, its middle 24 above the stage's.
    EXPECT_EQ(game.get("FightNewEx/centerField").areaOnStage(), QRectF(205, 151, 840, 300));
    const Node& bands = game.get("FightNewEx/_bg");
    // The lower band's upper edge is the limit for the shadows, the lowest part of a figure that
    // is measured here.
    const double bottom = game.get("_bottomMask").areaOnStage().top();
    for (int id = 1; id <= 6; ++id) {
        const QString unit = "unit" + str(id);
        // The first row's names stand over the top band: the field is drawn in front of it.
        EXPECT_TRUE(Stage::bounds.contains(game.get(unit + "/name").areaOnStage())) << unit.toStdString();
        EXPECT_GE(game.get(unit + "/hp").areaOnStage().top(), 0) << unit.toStdString();
        EXPECT_LE(game.get(unit + "/shadow").areaOnStage().bottom(), bottom) << unit.toStdString();
    }
    const auto layers = game.get("FightNewEx").childNodes();
    const Node* field = &game.get("FightNewEx/centerField");
    // The field has to come later among the children and also have the higher z value, so the
    // order does not rest on one of the two alone.
    EXPECT_LT(std::ranges::find(layers, &bands), std::ranges::find(layers, field));
    EXPECT_GT(field->zValue(), bands.zValue());
}

TEST(Fight, IsWatchedToItsResultReplayedAndLeft) {
    Game game{Account::member};
    // Noted before the fight starts: the music must change during it and be the same again once
    // the fight is left.
    const QString mapMusic = musicOf(game);
    chance::seed(3);
    game.command("/fight 906");
    EXPECT_NE(musicOf(game), mapMusic);
    game.wait(300ms);
    game.shot("fight/opening");
    EXPECT_TRUE(game.get("MapLoader").isUnderCover()) << "the map is not painted under the fight";
    EXPECT_EQ(game.get("MapLoader").effectiveOpacity(), 0);
    // The rounds are asked for only when the opening has ended, and here it is still playing.
    EXPECT_THAT(game.requests(MSG_FIGHT_EX_ROUND_DATA), IsEmpty());

    game.waitUntil([&] { return game.shows("blast"); });
    game.wait(100ms);
    game.shot("fight/mine");
    watchFight(game);
    expectFieldAsTheServerLeftIt(game);
    // The number of rounds comes from the sandbox's battle. One request for each is expected after
    // the first showing and twice as many after the replay, which asks for all of them again.
    const auto rounds = battleOf(game).rounds.size();
    EXPECT_THAT(game.requests(MSG_FIGHT_EX_ROUND_DATA), SizeIs(rounds));
    EXPECT_THAT(game.textsOf("_score"), AllOf(Contains("周青山"), Contains("经验 +136"), Contains("+1160")));
    game.shot("fight/victory");
    game.hold("_score/_reward1/_wp", 1100ms);
    EXPECT_TRUE(game.shows("tips/itemTip"));
    game.release();

    game.tap("_score/_rePlay");
    EXPECT_FALSE(game.shows("_score"));
    // The mines belong to the start of the fight, so the replay has to set them out again before
    // its first round.
    EXPECT_TRUE(game.shows("mine18"));
    watchFight(game);
    expectFieldAsTheServerLeftIt(game);
    EXPECT_THAT(game.requests(MSG_FIGHT_EX_ROUND_DATA), SizeIs(2 * rounds));

    int ends = 0;
    // Counted from here on, after the replay, to show that leaving announces the end exactly once.
    GameSignalManager::get()._fightEnd.add(game.sandbox, [&] { ++ends; });
    leaveFight(game);
    EXPECT_FALSE(game.shows("FightNewEx") || game.shows("_score"));
    EXPECT_EQ(game.get("MapLoader").opacity(), 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(musicOf(game), mapMusic);
}

/// The opening clip rests on its last frame through the fight and on its first before the next one: neither leaves
/// anything over the field.
void openingLeavesNothingOverTheField(QSize window, const QString& shot) {
    Game game{Account::member, {.window = window}};
    chance::seed(3);
    game.command("/fight 906");
    // Both references are used through the replay and into the second fight, so they rely on the
    // window keeping this holder and this clip.
    const Node& holder = game.get("FightNewEx/startAni");
    const Clip& opening = game.get<Clip>("FightNewEx/startAni/mc");
    game.waitUntil([&] { return holder.isVisible() && opening.isPlaying(); });
    game.wait(200ms);
    // Shows that the measure does find something while the clip plays; the later checks for
    // nothing would mean little without it.
    EXPECT_TRUE(drawsSomething(opening));
    // The first request for a round marks the end of the opening.
    game.waitUntil([&] { return !game.requests(MSG_FIGHT_EX_ROUND_DATA).empty(); });
    game.shot(shot);
    // The holder is not hidden afterwards, so the field stays clear only because the last frame
    // itself is empty.
    EXPECT_TRUE(holder.isVisible()) << "it stays on its last frame";
    EXPECT_EQ(opening.currentFrame(), opening.totalFrames());
    EXPECT_FALSE(opening.isPlaying());
    // Three looks, 700 ms apart, so that something drawn only now and then would also be noticed.
    for (int moment = 0; moment < 3; ++moment) {
        EXPECT_FALSE(drawsSomething(opening)) << moment;
        game.wait(700ms);
    }

    // A replay does not play it; a new fight does, from its first frame, which draws nothing either.
    skipFight(game);
    game.tap("_score/_rePlay");
    game.wait(1s);
    EXPECT_TRUE(holder.isVisible());
    EXPECT_EQ(opening.currentFrame(), opening.totalFrames());
    leaveFight(game);
    game.command("/fight 906");
    // Read directly after the command, before any waiting, while the clip is back on its first
    // frame and has not started.
    EXPECT_EQ(opening.currentFrame(), 1);
    EXPECT_FALSE(drawsSomething(opening)) << "on its first frame";
    game.waitUntil([&] { return opening.isPlaying(); });
}

TEST(Fight, TheOpeningLeavesNothingOverTheField) {
    openingLeavesNothingOverTheField({Stage::width, Stage::height}, "fight/after_the_opening");
}

TEST(Fight, TheOpeningLeavesNothingOverTheFieldOnAPhone) {
    openingLeavesNothingOverTheField({2400, 1080}, "fight/after_the_opening_on_a_phone");
}

/// A replay chosen while the opening still plays lets it play on to its last frame, and the fight is played again from
/// its first round to its end, each round asked for once: the opening's end asks for none.
TEST(Fight, AReplayDuringTheOpeningLetsItPlayOnAndAsksEachRoundOnce) {
    Game game{Account::member};
    chance::seed(3);
    game.command("/fight 906");
    const Node& holder = game.get("FightNewEx/startAni");
    const Clip& opening = game.get<Clip>("FightNewEx/startAni/mc");
    // Skipped right after the start, so the result window is up while the opening still plays. The
    // assertion below stops the test if that is not so, as all the rest depends on it.
    skipFight(game);
    ASSERT_TRUE(opening.isPlaying());
    // Requests made before the replay are counted here and stepped over below, where only the
    // later ones are compared.
    const auto askedBefore = game.requests(MSG_FIGHT_EX_ROUND_DATA).size();
    game.tap("_score/_rePlay");
    const int frame = opening.currentFrame();
    game.wait(200ms);
    EXPECT_TRUE(holder.isVisible());
    EXPECT_GT(opening.currentFrame(), frame) << "it plays on";

    watchFight(game);
    EXPECT_EQ(opening.currentFrame(), opening.totalFrames());
    EXPECT_TRUE(holder.isVisible());
    expectFieldAsTheServerLeftIt(game);
    const auto asked = game.requests(MSG_FIGHT_EX_ROUND_DATA);
    std::vector<int> rounds;
    for (auto request = asked.begin() + static_cast<std::ptrdiff_t>(askedBefore); request != asked.end(); ++request)
        rounds.push_back((*request)["idx"].toInt());
    // The expected list runs from 1 to the number of rounds, for four rounds 1, 2, 3, 4. Comparing
    // the lists whole catches a round that is missing, repeated or out of order.
    std::vector<int> eachOnce(static_cast<std::size_t>(FightingData::get().totalRound));
    std::iota(eachOnce.begin(), eachOnce.end(), 1);
    EXPECT_EQ(rounds, eachOnce);
}

/// Heroes against another player's heroes wear one uniform: each figure wears the ring of the side that it started
/// on, the attackers' or the defenders', from its stand-in's figure to its own and wherever it walks.
void eachFigureWearsTheMarkOfItsSide(QSize window, const QString& shot) {
    Game game{Account::veteran, {.window = window}};
    // Says where the next fight comes from, so it has to be set before the fight starts.
    FightingData::get().expectFight(FightingData::Origin::arena);
    chance::seed(1);
    sandbox::fight(game.player(), {.defenders = armyOf(*game.sandbox.world.findPlayer(2001)), .background = 13});
    game.settle();
    const FightField& field = fieldOf(game);
    const auto units = battleOf(game).units;
    // If no unit started on the defending side, the label defender would never be looked for and
    // half of the test would be empty.
    ASSERT_TRUE(
        std::ranges::any_of(units, [](const auto& unit) { return FieldGeometry::isDefendingSide(unit.start); }));
    const auto expectSides = [&](const char* when) {
        // The side is taken from the place where a unit started. Its present place will not do, as
        // units cross the field in the course of the fight.
        for (const auto& unit : units) {
            const Node* mark = game.find("unit" + str(unit.id) + "/side");
            // One that has fallen is gone.
            if (!mark && !field.findUnit(unit.id))
                continue;
            ASSERT_TRUE(mark) << when << ", unit " << unit.id;
            const Clip& side = *dynamic_cast<const Clip*>(mark);
            EXPECT_EQ(side.currentLabel(), FieldGeometry::isDefendingSide(unit.start) ? "defender" : "attacker")
                << when << ", unit " << unit.id;
            EXPECT_TRUE(drawsSomething(side)) << when << ", unit " << unit.id;
        }
    };
    expectSides("in the stand-in's figure");
    game.waitUntil([&] {
        return std::ranges::none_of(units, [&](const auto& unit) { return field.findUnit(unit.id)->isDefault(); });
    });
    expectSides("in its own figure");
    game.wait(1200ms);
    game.shot(shot);
    watchFight(game);
    expectSides("at the end");
}

TEST(Fight, EachFigureWearsTheMarkOfItsSide) {
    eachFigureWearsTheMarkOfItsSide({Stage::width, Stage::height}, "fight/two_sides");
}

TEST(Fight, EachFigureWearsTheMarkOfItsSideOnAPhone) {
    eachFigureWearsTheMarkOfItsSide({2400, 1080}, "fight/two_sides_on_a_phone");
}

TEST(Fight, TwoHundredSeededFightsEndAsTheServerSays) {
    Game game{Account::veteran};
    sandbox::Player& player = game.player();
    player.bag.add({51110, 900});
    // Stops at the first failing seed, and the trace names it, so that the one fight can be played
    // again by itself.
    for (int seed = 0; seed < 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        chance::seed(seed);
        // Each hero takes the current cell and the next lies one to three further on: starting at
        // 2 with steps of 3 and 1 gives cells 2, 5 and 6. The numbers only rise, so no two heroes
        // share a cell.
        for (int cell = chance::between(1, 3); sandbox::Hero * hero : player.formation())
            hero->cell = std::exchange(cell, cell + chance::between(1, 3));
        std::vector<sandbox::Troop> troops(chance::between(1, 7));
        // Values in braces are evaluated from left to right, so a seed gives the same troops each
        // time.
        for (auto& troop : troops)
            troop = {chance::between(20, 45), chance::between(1, 7), chance::between(40, 100)};
        // The backgrounds go round from 1 to 13: seed 12 takes 13 and seed 13 takes 1 again.
        sandbox::fight(player, {.defenders = enemyArmy(player.world.catalogue, troops), .background = 1 + seed % 13});

        game.settle();
        // The result window is already there, hidden, when the fight starts, so this one reference
        // serves for the whole wait.
        const Node& result = game.get("_score");
        // The clock is moved on a second at a time, for at most 600 seconds, so a fight that hangs
        // fails the assertion below instead of running for ever.
        for (int seconds = 0; seconds < 600 && !result.isVisible(); ++seconds) {
            Clock::get().advance(1s);
            game.settle();
        }
        ASSERT_TRUE(result.isVisible());
        expectFieldAsTheServerLeftIt(game);
    }
}

TEST(Fight, ASkipPlaysNothingMoreAndANewFightTakesOverFromTheOldOne) {
    Game game{Account::veteran};
    FightingData::get().expectFight(FightingData::Origin::arena); // A challenge that was refused.
    game.talkTo(Npc::bandit, Function::fight);
    skipFight(game);
    // The expectation of an arena fight set above is still there when this other fight starts, and
    // must not lend it its reward.
    EXPECT_THAT(game.textsOf("_score"), Not(Contains("+5000")));
    game.wait(5s);
    // Five seconds after the skip the unit still stands where it started, so no round was played
    // behind the result window.
    EXPECT_EQ(fieldOf(game).findUnit(9001)->dataInfo().pos, battleOf(game).units.front().start);

    // The replay's request stays unanswered while a new fight begins. On release the late answer
    // arrives in the middle of the new fight, whose field must still end as its own battle did.
    game.sandbox.server.mute(MSG_FIGHT_EX_ROUND_DATA);
    game.tap("_score/_rePlay");
    chance::seed(1);
    const auto foes = armyOf(*game.sandbox.world.findPlayer(2001));
    sandbox::fight(game.player(), {.defenders = foes, .background = 13});
    game.wait(1s);
    game.sandbox.server.release(MSG_FIGHT_EX_ROUND_DATA);
    game.waitUntil([&] { return game.shows("HeadCutHp") && game.shows("unit9006/HeadCutHp"); });
    game.wait(100ms);
    game.shot("fight/full_field");
    watchFight(game);
    expectFieldAsTheServerLeftIt(game);
    game.shot("fight/defeat");
    EXPECT_TRUE(game.shows("_score/_title1"));
    EXPECT_EQ(game.get<Picture>("_score/squad").source(), "images/score/vanquished.png") << "a defeat downcast";
}

/// On a phone's screen a defeat shows its comrades downcast, and a huge score fills its bar to the end of its frame.
TEST(FightResult, OnAPhoneADefeatIsDowncastAndAHugeScoreStaysInItsFrame) {
    Game game{Account::member, {.window = {2400, 1080}}};
    const char* heroes =
        R"([[9001, 12601, "关大山", 2, 1, 900, 0, 3, 2], [9002, 12603, "秦洪涛", 3, 1, 900, 0, 3, 4]])";
    // The awards open with the scores of the two sides, here 18 against 41, and then the
    // experience; the list at the end holds the rewards.
    pushFight(game, 3, "[18, 41, 9, []]", heroes);
    skipFight(game);
    EXPECT_TRUE(game.shows("_score/_title1"));
    EXPECT_EQ(game.get<Picture>("_score/squad").source(), "images/score/vanquished.png");
    game.shot("fight/defeat_on_a_phone");
    leaveFight(game);

    // A bar is full at 50, so a score of 900 would run far out of its frame if its width simply
    // followed the number.
    pushFight(game, 2, "[900, 1, 30, [14050]]", heroes);
    skipFight(game);
    EXPECT_TRUE(attackFrameOf(game).contains(game.get("_atscore").areaOnStage()));
    EXPECT_EQ(game.get<Picture>("_score/squad").source(), "images/score/victors.png");
    game.shot("fight/huge_score_on_a_phone");
}

TEST(Fight, AMissingBackgroundOrEffectDoesNotHoldItUp) {
    Game game{Account::member};
    // The files are taken away before the first fight, as each is looked for when a fight needs
    // it.
    for (const char* file : {"/assets/BG/XiaoShanCun.svg", "assets/BG/XiaoShanCun.svg", "/assets/BG/gucheng.svg",
             "assets/FightAni/Bomb51.clip", "assets/player/EnemyMC0.clip"})
        Files::get().substitute(file, std::nullopt);
    game.command("/fight 304");
    // Without its own picture the fight takes the plain ground, and it still has to run to the
    // right end.
    EXPECT_THAT(game.get<Picture>("_FBLoader").source(), HasText("plainGround"));
    game.wait(1s);
    watchFight(game);
    expectFieldAsTheServerLeftIt(game);

    // The drawn version of this background is taken away too, but a jpg of it is there and is used
    // instead of the plain ground.
    game.command("/fight 404");
    EXPECT_TRUE(game.get<Picture>("_FBLoader").source().startsWith("assets/BG/gucheng.jpg?v="));
}

/// The field draws a hero as his troop kind's model; the result window shows his own head.
TEST(FightResult, HeroesOfOneKindShareTheirFigureAndKeepTheirHeads) {
    Game game{Account::member};
    FightingData::get().expectFight(FightingData::Origin::arena);
    pushFight(game, 2, "[60, 70, 9, [14050]]",
        R"([[9001, 12601, "关大山", 2, 1, 900, 0, 3, 2], [9002, 12603, "秦洪涛", 3, 1, 900, 0, 3, 4],
            [1, 3501, "拦路土匪", 1, 20, 300, 0, 12, 3]])");
    const FightField& field = fieldOf(game);
    game.waitUntil([&] { return field.findUnit(9001) && !field.findUnit(9001)->isDefault(); });
    game.wait(300ms);
    game.shot("fight/one_kind");
    // The base gives these two different numbers, 12601 and 12603, and yet one model is expected
    // for both.
    for (const int hero : {9001, 9002})
        EXPECT_EQ(field.findUnit(hero)->modelName(), "heroMC1") << hero;
    skipFight(game);
    game.shot("fight/one_kind_result");
    // The head follows the hero's own number without its first digit: 12601 gives 2601_1 and 12603
    // gives 2603_1. The heroes' rows begin at _hero2.
    EXPECT_EQ(game.get<HeadIcon>("_score/_hero2/_heroImg").sprite()->currLabel, "2601_1");
    EXPECT_EQ(game.get<HeadIcon>("_score/_hero3/_heroImg").sprite()->currLabel, "2603_1");
}

TEST(FightResult, ShowsNothingOfTheFightBefore) {
    Game game{Account::member};
    FightingData::get().expectFight(FightingData::Origin::arena);
    // The first fight fills as much of the window as it can, so that the sparse one after it shows
    // whatever was not cleared.
    pushFight(game, 4, "[60, 70, 9, [14050, 14050, 14051]]", R"([[9001, 12601, "关大山", 2, 1, 100, 0, 1, 1]])");
    skipFight(game);
    EXPECT_THAT(game.textsOf("_score/_reward1"), ElementsAre("铜币", "+2000"));
    EXPECT_THAT(game.textsOf("_score/_reward2"), ElementsAre("战功", "+200"));
    EXPECT_EQ(game.textOf("_hero1/_ex"), "经验 +0");
    EXPECT_EQ(game.textOf("_score/_hero2/_ex"), "经验 +9");
    EXPECT_DOUBLE_EQ(game.get("_atscore").width(), 174) << "a score above 50 fills its bar and stops";
    // Each point is worth 175 / 50 = 3.5 on this bar, so 70 would reach 245 but stops at the full
    // 175.
    EXPECT_DOUBLE_EQ(game.get("_descore").width(), 175);
    EXPECT_EQ(game.get<Clip>("_fightscore/num1").currentFrame(), 3 + 1);
    game.shot("fight/stalemate");
    leaveFight(game);

    FightingData::get().expectFight(FightingData::Origin::arenaLog);
    // A sparse result: no heroes, a score of 0 against 7, and a reward whose number has no name,
    // which leaves the label empty and does not keep the earlier text.
    pushFight(game, 9, "[0, 7, 0, [12345]]", "[]", 99);
    skipFight(game);
    EXPECT_EQ(game.get<Label>("_reward1/_name").text(), "");
    for (const char* gone : {"_score/_title0", "_score/_title1", "_score/_title2", "_score/squad", "_score/_hero1",
             "_score/_hero2", "_score/_reward2", "_fightscore/num0"})
        EXPECT_FALSE(game.shows(gone)) << gone;
    // Seven points at 3.5 each give 24.5. The other side has no points, so its bar is hidden
    // altogether.
    EXPECT_DOUBLE_EQ(game.get("_descore").width(), 24.5);
    EXPECT_FALSE(game.shows("_atscore"));
    EXPECT_TRUE(game.shows("_score/_hint"));
    game.shot("fight/no_heroes");

    // Both are set before this fight is left, since leaving is the step that looks at them.
    game.device->hasHostPage = true;
    FightingData::get().FightHeroCopyState = 1;
    leaveFight(game);
    // The awards end after the two scores, without experience or rewards, and the window must
    // still open with its buttons.
    pushFight(game, 2, "[900, 1]", "[]");
    skipFight(game);
    EXPECT_DOUBLE_EQ(game.get("_atscore").width(), 174) << "a huge score fills its bar and stops at its frame";
    EXPECT_TRUE(attackFrameOf(game).contains(game.get("_atscore").areaOnStage()));
    EXPECT_TRUE(game.shows("_sureBtn") && game.shows("_rePlay"));
    game.shot("fight/huge_score");
    leaveFight(game);
    // Leaving the fight puts these two back to 0, so that the next one does not inherit them.
    EXPECT_EQ(FightingData::get().LinkFight, 0);
    EXPECT_EQ(FightingData::get().FightHeroCopyState, 0);
    // Two fights were left with the host page present, yet only one call to it is expected.
    EXPECT_THAT(game.device->hostPageCalls, SizeIs(1));
}

} // namespace
} // namespace velbor
