/*
 * Builds the rich-text tips for items, bombs, skills, statuses and panels, and compares their
 * plain text, and in places the colour of the first run, with literal strings. The equipment test
 * hands its own local tables to the builder. The server-record and panel tests instead write to
 * the shared ArmyData, RoleData and HeroCopyData objects first, because the builders there take no
 * table argument. Those writes are not undone here, so a test that depends on such a value has to
 * set it itself.
 */
#include "data/challenges/hero_copy_data.h"
#include "data/heroes/army_data.h"
#include "data/heroes/skill_table.h"
#include "data/items/item_data.h"
#include "data/role/role_data.h"
#include "tests/support/testing.h"
#include "widgets/tips/copy_data.h"
#include "widgets/tips/item_tip_texts.h"
#include "widgets/tips/item_tips_data.h"
#include "widgets/tips/skill_tips_data.h"
#include "widgets/tips/tips_utils.h"

namespace velbor {
namespace {

std::uint32_t titleColour(const Markup& tip) {
    // A first run without a colour gives 1, which differs from the colours compared below, so a
    // lost colour fails the check. The tip must have at least one run.
    return tip.runs().at(0).colour.value_or(1);
}

TEST(TipTexts, EquipmentShowsItsLevelWearersBonusesAndPrice) {
    ArmyData troops;
    troops.AllArmyData = {{.id = 1, .cat = "刀"}, {.id = 2, .cat = "刀"}, {.id = 3, .cat = "枪"}};
    ItemData items;
    items.allItemsInfo = {{.id = 20100, .name = "棉帽", .des = "暖和"}, {.id = 20800, .name = "钢盔"}, {.id = 20200}};
    // Armies 1 and 2 share the category 刀, so the list 1, 3, 2 has to print 刀 once and then 枪. The
    // single entry 0 stands for all armies. Item 20200 gets no row here, and its tip is therefore
    // empty.
    items.allStrInfo = {{.id = 20100, .needArmy = {1, 3, 2}, .bodyPos = 1, .bonuses = {{{"生命", 30, 2.5}}}},
        {.id = 20800, .needArmy = {0}, .bodyPos = 1}};

    const Markup cap = comboEquipTips(20105, items, troops);
    // 20105 is found under the row 20100 and its last digits give the + 5. The bonus grows by 2.5
    // a level: 5 × 2.5 = 12.5, shown as 12 after the base 30.
    EXPECT_EQ(cap.plainText(), "棉帽 + 5\n\n需要等级：20\n装备部位：帽子\n适用兵种：刀 枪 \n\n"
                               "装备属性：\n  生命  30+12\n\n出售价格：1394铜币\n\n暖和");
    EXPECT_EQ(titleColour(cap), 0x00ff51u);

    const Markup helmet = comboEquipTips(20800, items, troops);
    EXPECT_THAT(helmet.plainText(), AllOf(Not(HasText("需要等级")), HasText("全部兵种")));
    EXPECT_EQ(titleColour(helmet), 0xf3610eu);
    EXPECT_TRUE(comboEquipTips(20200, items, troops).isEmpty());
}

TEST(TipTexts, OtherItemsLeaveOutWhatTheyLack) {
    const ItemInfo full{.id = 14052, .name = "强化石", .des = "硬", .type = 3, .sellPrice = 40, .needLvl = 9};
    EXPECT_EQ(comboItemTips(full).plainText(), "强化石\n\n物品类型：材料\n\n需要等级：9\n\n出售价格：40铜币\n\n硬");
    EXPECT_EQ(comboItemTips({.name = "信", .des = "密"}).plainText(), "信\n\n密");
    // The pair supplies the 12 in stock and the unit price 30. The item's own sell price of 40 and
    // its type must not appear in this tip.
    EXPECT_EQ(
        comboGoodsTips(full, {12, 30}).plainText(), "强化石\n\n货物数量：12\n\n需要等级：9\n\n货物单价：30铜币\n\n硬");

    const Markup mine = comboBombTips(62710, 480);
    EXPECT_EQ(mine.plainText(), "七阶水魔珠\n\n爆炸效果: 冰封\n爆炸范围: 横向\n\n爆炸威力：480");
    EXPECT_EQ(titleColour(mine), 0xfaaf00u);
    EXPECT_THAT(comboBombTips(89999, 1).plainText(), HasText("爆炸威力：1"));
}

TEST(TipTexts, AServerRecordKeepsWhatALaterOneOmitsAndIsNeverMarkup) {
    // The record prints the army's name, where the equipment tip above prints its category.
    ArmyData::get().AllArmyData = {{.id = 3, .name = "枪将"}};
    ItemTipsData record;
    record.initData(json(R"({"id": 30002, "name": "<b>刀", "des": "<a href='event:x'>快</a>", "type": 2, "hpos": 4,
        "lv": 10, "job": [0], "att": 12, "attadd": 3, "in": 5, "sq": 20, "price": 99})"));
    // Only the keys present are overwritten: attack becomes 15 while the earlier attadd of 3
    // stays, giving 15+3, and job 3 replaces 0. Name, level and price remain from the first call.
    record.initData(json(R"({"job": [3], "att": 15})"));

    EXPECT_EQ(record.getInfoString().plainText(),
        "<b>刀\n\n武将装备: 武器\n需要等级: 10\n适用兵种: 枪将 \n\n"
        "攻击 15+3\n命中 5\n恢复士气：20\n\n价格: 99\n\n<a href='event:x'>快</a>");
    EXPECT_EQ(titleColour(record.getInfoString()), 0x00d4feu);

    // The id alone moves the record to the bomb tip, although the equipment fields from the
    // earlier calls are still held.
    record.initData(json(R"({"id": 51110, "lmpow": 77})"));
    EXPECT_EQ(record.getInfoString(), comboBombTips(51110, 77));
}

TEST(TipTexts, ASkillShowsItsLevelAndMoraleWhereItHasThem) {
    // Each string is a fragment that the tip must contain, not the whole tip. Level 0 reads as not
    // learned, and the ordinary attack, id 0, goes straight from its name to its type with no
    // level or morale line, even at level 4.
    const std::tuple<int, int, const char*> cases[] = {
        {41100, 3, "力劈华山\n\n技能等级: 3\n士气消耗: 35\n技能类型: 兵种技能\n\n技能效果\n奋力"},
        {41105, 0, "冲锋\n\n未学习\n士气消耗: 0\n"},
        {41117, 9, "士气消耗: 10\n"},
        {0, 4, "普通攻击\n\n技能类型"},
        {49003, 2, "技能等级: 2\n技能类型: 军工技能\n\n技能效果\n刀棍拆解术"},
        {43100, 10, "提升体质120"},
        {43102, 99, "提升所有能力55"},
    };
    for (const auto& [skill, level, part] : cases)
        EXPECT_THAT(SkillTipsData::getSkillTips(skill, level).plainText(), HasText(part));
    // At level 0 the effect ends without a number, where level 10 above ends in 120.
    EXPECT_TRUE(SkillTipsData::getSkillTips(43100, 0).plainText().endsWith("提升体质"));
    EXPECT_TRUE(SkillTipsData::getSkillTips(41121, 1).isEmpty());
    EXPECT_EQ(SkillTipsData::getStatusTips(85014).plainText(), "速度降低");
}

TEST(TipTexts, EverySkillAndStatusHasATipUnderItsOwnName) {
    for (const SkillInfo& skill : AllSkillData())
        EXPECT_TRUE(SkillTipsData::getSkillTips(skill.id, 1).plainText().startsWith(QString{skill.name} + "\n"))
            << skill.id;
    for (const FightStatusInfo& status : HeroFightStatus())
        EXPECT_FALSE(SkillTipsData::getStatusTips(status.id).isEmpty()) << status.id;
    EXPECT_TRUE(SkillTipsData::getSkillTips(85001, 1).plainText().startsWith("晕眩\n"));
    EXPECT_EQ(SkillTipsData::getStatusTips(85013).plainText(), "速度增加")
        << "a status without words is told by its name";
    EXPECT_TRUE(SkillTipsData::getSkillTips(12345, 1).isEmpty()) << "no tip for what the skill table does not know";
    EXPECT_EQ(TipsUtils::BombSkill.size(), 10);
    EXPECT_EQ(TipsUtils::BombSkill.value(44003), "刀棍拆解术");
    EXPECT_EQ(TipsUtils::BombSkill.value(44009), "控制器合成术");
}

TEST(TipTexts, ArenaRewardsFollowTheBandsOfRanks) {
    // Copper is three times the merit at each rank, so one number per case is enough. The ranks
    // sit at band edges, such as 10 and 11 with 56000 and 55000, and 521 and 522 show the amount
    // levelling out at 1000.
    const std::pair<int, int> merits[] = {{0, 100000}, {1, 90000}, {4, 65000}, {10, 56000}, {11, 55000}, {51, 37000},
        {101, 22000}, {521, 1000}, {522, 1000}};
    for (const auto& [rank, merit] : merits)
        EXPECT_EQ(CopyData::getArenaPerBoxTips(rank).plainText(),
            QString{"     战功+%1\n      铜币+%2"}.arg(merit).arg(3 * merit));
    EXPECT_THAT(CopyData::getArenaBoxTips(0).plainText(), HasText("\n 战功 +70000~90000\n 铜币 +210000~270000"));
    EXPECT_THAT(CopyData::getArenaBoxTips(2).plainText(), HasText("\n 战功 +37450~55000\n 铜币 +112350~165000"));
}

TEST(TipTexts, PanelTipsReadTheGameAsItIsNow) {
    RoleData::get().currTB = 250;
    HeroCopyData::get().maxTowerLevel = 17;
    EXPECT_EQ(CopyData::getZhangong(1).plainText(), "铜币：250");
    EXPECT_EQ(CopyData::getMessage(2).plainText(), "藏宝塔最高层数:  17");
    EXPECT_EQ(CopyData::getKeyTips(3).plainText(), "背包 快捷键:B");
    EXPECT_THAT(CopyData::getHeroCopyTips(7).plainText(), AllOf(HasText("65级"), HasText("60级的补给")));

    // Drops the first line and keeps the rest, so that two floors can be compared by their prizes
    // alone.
    const auto prizes = [](int floor) { return CopyData::getReward(floor).plainText().section(u'\n', 1); };
    EXPECT_EQ(prizes(65), prizes(95));
    EXPECT_EQ(prizes(70), prizes(100));
    EXPECT_NE(prizes(55), prizes(65));
    EXPECT_EQ(prizes(5).count("、"), 6);
    EXPECT_EQ(prizes(10).count("、"), 5);
}

TEST(TipTexts, EveryEntryHasItsTextAndNoOtherNumberDoes) {
    using namespace CopyData;
    // Each builder is paired with its number of entries, numbered from 0. For 11 the entries 0 to
    // 10 must have text, while -1 and 11 must give an empty tip. Adding an entry to a builder
    // means raising its count here.
    const std::pair<Markup (*)(int), int> builders[] = {{getZhangong, 13}, {otherInfo, 1}, {getKeyTips, 11},
        {friendInfo, 3}, {getPanelTips, 5}, {getMaterial, 9}, {getArenaBoxTips, 4}, {getHeroCopyTips, 8}};
    for (const auto& [build, count] : builders)
        for (int entry = -1; entry <= count; ++entry)
            EXPECT_EQ(build(entry).isEmpty(), entry == -1 || entry == count) << entry << " of " << count;
}

} // namespace
} // namespace velbor
