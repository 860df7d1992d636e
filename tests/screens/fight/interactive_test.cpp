/*
 * Drives heroes, cells and items on a battle field by pointer gestures, dropped events and direct
 * calls, and compares what comes out with exact lists. The fixture writes the events that reach
 * the field into the same lines as the requests sent, so one list shows both in their order. A
 * unit works on the fixture's own record, where the tests read its health back. Cells count their
 * places from 0, the record and the requests from 1.
 */
#include "data/fight/fighting_data.h"
#include "data/heroes/skill_data.h"
#include "screens/fight/field/field_cell.h"
#include "screens/fight/interactive/hero_in_field.h"
#include "screens/fight/interactive/item_in_field.h"
#include "tests/replies/replies_fixture.h"

namespace velbor {
namespace {

using namespace FightingEvent;

class InteractiveField : public RepliesFixture {
protected:
    InteractiveField() {
        for (const char* type : {SELECT_HERO, DRAG_START, DRAG_FINISH, SHOW_RANGE, CLEAR_RANGE, NPC_MOVE_FINISH,
                 SKILL_ANI_FINISH, PLAYER_DEAD})
            field.on(type, [](const Event& event) {
                ReplyEffects::get().lines
                    << event.type + (event.param.isPresent() ? ' ' + QString{event.param.toJson()} : QString{});
            });
        record.id = 9001;
        record.type = FightUnitInfo::TYPE_HERO;
        record.bz = 1;
        record.pos = {2, 3};
        record.hp = record.hpmax = 50;
        record.sight = {{-1, 0}, {-2, 0}, {1, 0}};
    }

    Node& field = Stage::get().content().add<Node>("field", {.at = {100, 100}});
    FightHeroInfo record;
};

TEST_F(InteractiveField, AHeroIsSelectedAndDraggedWithAPauseBetweenDrags) {
    field.add<FieldCell>("cell", 4, 1);
    auto& hero = field.add<HeroInField>("hero", record);
    const auto dragHero = [&] { return effectsOf([&] { drag("hero", "cell"); }); };
    // The record's place 2, 3 is 1, 2 when counted from 0. Its sight offsets lead to 0, 2 and 2,
    // 2, while the offset of -2 ends at row -1 and drops out.
    const QString selected = R"(select_hero {"id":9001,"type":1,"range":[[0,2],[2,2]]})";

    EXPECT_THAT(dragHero(), ElementsAre(selected, DRAG_START, "show_range [[3,1],[2,1],[5,1]]",
                                R"(send 273 {"id":9001,"or":2,"oc":3,"nr":5,"nc":2})", CLEAR_RANGE, DRAG_FINISH));
    // This drag follows at once, within the pause, so it selects the hero but starts nothing.
    EXPECT_THAT(dragHero(), ElementsAre(selected));

    wait(500ms);
    hold("hero", 20ms);
    moveTo({600, 400});
    // A hero destroyed in mid-drag must still end the drag, or fieldDragging would stay set after
    // it has gone.
    EXPECT_THAT(effectsOf([&] { hero.destroy(); }), ElementsAre(DRAG_FINISH));
    EXPECT_FALSE(FightingData::get().fieldDragging);
    release();
}

TEST_F(InteractiveField, ACellTakesWhatSuitsItsContents) {
    enum Holds { nothing, hero, mine };
    // The same kind of drop can suit one cell and not another: item 13504 needs a mine, target 1
    // needs a hero, and target 2 takes an empty cell and sends hero 0. A drop without a type sends
    // nothing.
    const struct {
        Holds holds;
        const char* drag;
        QString request;
    } cases[] = {
        {hero, R"({"type": 1, "id": 5, "pos": [1, 1]})", ""},
        {nothing, R"({"type": 3, "id": 7})", R"(send 280 {"mid":7,"row":12,"col":5})"},
        {mine, R"({"type": 3, "id": 7})", ""},
        {nothing, R"({"type": 6, "id": 7, "pos": [0, 1]})", R"(send 281 {"mid":7,"or":1,"oc":2,"nr":12,"nc":5})"},
        {mine, R"({"type": 4, "id": 13504})", R"(send 340 {"p":[12,5]})"},
        {nothing, R"({"type": 4, "id": 13504, "target": 2})", ""},
        {hero, R"({"type": 4, "id": 8, "target": 1})", R"(send 286 {"iid":8,"hid":9001})"},
        {nothing, R"({"type": 4, "id": 8, "target": 1})", ""},
        {nothing, R"({"type": 4, "id": 8, "target": 2})", R"(send 286 {"iid":8,"hid":0})"},
        {nothing, R"({"id": 8})", ""},
    };
    auto& cell = field.add<FieldCell>("cell", 11, 4);
    cell.heroType = FightUnitInfo::TYPE_HERO;
    for (const auto& each : cases) {
        cell.ownerId = each.holds == hero ? 9001 : FieldCell::nobody;
        cell.itemId = each.holds == mine ? 7 : FieldCell::nothing;
        cell.ownerType = each.holds == mine ? FightFieldConst::FIELDBOMB : FightFieldConst::NONE;
        const auto effects = effectsOf([&] { cell.dispatch({.type = Event::drop, .param = json(each.drag)}); });
        // value(0) of an empty list is an empty string, so a row with no request also passes when
        // nothing happens at all.
        EXPECT_EQ(effects.value(0), each.request) << each.drag;
    }

    field.add<ItemInField>("item").initShow(14050, 6, 0);
    EXPECT_THAT(effectsOf([&] { tap("item"); }), ElementsAre(R"(send 342 {"p":[7,1],"iid":14050})"));
}

TEST_F(InteractiveField, AUnitWalksSuffersHealsAndDies) {
    auto& hero = field.add<HeroInField>("hero", record);
    hero.moveToDes(7, 1);
    EXPECT_THAT(effectsOf([&] { wait(1100ms); }), ElementsAre(NPC_MOVE_FINISH));
    EXPECT_EQ(hero.pos(), QPointF(365, 0));

    record.skillStatus = {{.id = 85001, .end = 1}, {.id = 85002, .hp = -20, .sq = -5}};
    // Only two animations come of these four calls: the repeated 85001 adds none, nor does 85006,
    // which the record does not hold.
    for (const int status : {85001, 85001, 85002, 85006})
        hero.addStatusAni(status);
    EXPECT_THAT(get("statusAnis").childNodes(), SizeIs(2));
    record.healHP = 5;
    // One update applies the status and the healing together, 50 - 20 + 5 = 35, and uses the
    // healing up.
    hero.updateStatusShow();
    EXPECT_THAT(get("statusAnis").childNodes(), SizeIs(1));
    EXPECT_THAT((std::array{record.hp, record.sq, record.healHP}), ElementsAre(35, 0, 0));
    // Negative damage heals, but only up to hpmax: 35 + 30 would be 65 and stays at 50.
    hero.getDamage(-30);
    EXPECT_EQ(record.hp, 50);

    hero.showSkill({}, SKILL_ANI_TYPE_REPLACE);
    EXPECT_FALSE(hero.mc.isShown());
    EXPECT_THAT(effectsOf([&] { get("skillClone").dispatch({.type = "SkillEnd"}); }),
        ElementsAre(R"(ani_finish {"id":9001,"type":1})"));
    for (const char* standIn : {SkillData::DefaultAtt, SkillData::DefaultDef}) {
        hero.showSkill(builtinClip(standIn), SKILL_ANI_TYPE_REPLACE);
        EXPECT_THAT(effectsOf([] { Clock::get().advanceFrames(19); }), IsEmpty()) << standIn;
        EXPECT_THAT(effectsOf([] { Clock::get().advanceFrames(1); }), ElementsAre(R"(ani_finish {"id":9001,"type":1})"))
            << standIn;
    }
    hero.clearSkill();

    hero.getDamage(80);
    EXPECT_THAT(effectsOf([&] { wait(5s); }), ElementsAre("player_dead 9001"));
}

} // namespace
} // namespace velbor
