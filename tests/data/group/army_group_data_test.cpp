/*
 * Feeds server replies to the group data and checks both the state they leave and the calls that
 * reach the screens. A battle starts with joinBattle, which fills the members and the resting
 * heroes; heroes then move to the fighting list and back, and leave replies shrink the team until
 * the preparation screen closes. The recorded calls are used up by reading them, so the order of
 * the calls() lines matters.
 */
#include "data/fight/fighting_data.h"
#include "data/group/army_group_data.h"
#include "tests/data/watched_screens.h"

namespace velbor {
namespace {

using testing::FieldsAre;

class GroupData : public WatchedScreens {
protected:
    void joinBattle() {
        watch(ModuleDictionary::GROUPBATTLEPRE);
        // Each member's third value packs two flags: a tens digit of 1 marks the host and a ones
        // digit of 1 marks readiness. So 21 is a ready member who isn't host, and 12 a host who
        // isn't ready.
        group.ProcessJoinData(json(R"({"id": 40, "tid": 2, "enemy": [[51, 1, 9, 3]],
            "usr": [[7, "甲", 22, 1, 9], [8, "乙", 11, 1, 9], [9, "丙", 21, 1, 9], [10, "丁", 12, 1, 9]],
            "hero": [[1, 0, "", 1, 1, 1, 10, 80, 80], [2, 0, "", 1, 2, 1, 12, 80, 80], [3, 0, "", 1, 3, 1, 12, 80, 80]]})"));
    }

    static std::vector<int> ids(const std::vector<HeroInfo>& heroes) {
        return recordsOf(heroes, std::mem_fn(&HeroInfo::id));
    }

    ArmyGroupData& group = ArmyGroupData::get();
};

TEST_F(GroupData, OnlyAContestedCityIsFoughtOver) {
    // A row holds the city, its holder and its challenger. A holds city 4, which nobody
    // challenges, so only city 5 counts for A, as it does for its holder B. City 6 has no holder
    // but still counts for its challenger C.
    group.handleApplyInfo(json(R"([[4, "A", "", 0], [5, "B", "A", 900], [6, "", "C", 100]])"));
    const std::pair<QString, std::vector<int>> cases[] = {{"A", {5}}, {"B", {5}}, {"C", {6}}, {"D", {}}};
    for (const auto& [name, cities] : cases) {
        group.basicInfo.name = name;
        EXPECT_EQ(group.getFightCity(), cities) << name;
    }
}

TEST_F(GroupData, EachReplyReplacesTheApplicationAndTheInvitations) {
    group.getApplyAndInvite(json(R"({"name": [3, "铁军"], "inf": [[4, "先锋", "甲"]]})"));
    EXPECT_EQ(group.applyingId, 3);
    EXPECT_EQ(group.applyingName, "铁军");
    EXPECT_THAT(group.allInvitation, ElementsAre(FieldsAre(4, "先锋", "甲")));

    // A reply without the keys clears what the former one set, and -1 stands for no application.
    group.getApplyAndInvite(json("{}"));
    EXPECT_EQ(group.applyingId, -1);
    EXPECT_EQ(group.applyingName, "");
    EXPECT_THAT(group.allInvitation, IsEmpty());
}

TEST_F(GroupData, JoiningABattleOpensItsPreparation) {
    // Set beforehand so that the reset made by joining can be seen.
    group.isHost = true;
    joinBattle();
    EXPECT_FALSE(group.isHost);
    EXPECT_EQ(FightingData::get().fightType, FightingData::TYPE_GROUP);
    EXPECT_THAT(ids(group.RestingHero), ElementsAre(3, 2, 1));
    // The hero's row holds no 100, so this is the value a hero starts with until a flush reports
    // another.
    EXPECT_EQ(group.getRestHeroTL(1), 100);
    EXPECT_THAT(recordsOf(group.memberInfos,
                    [](auto& member) {
                        return std::pair{member.host, member.ready};
                    }),
        ElementsAre(FieldsAre(false, false), FieldsAre(true, true), FieldsAre(false, true), FieldsAre(true, false)));

    // A second reply without an id keeps battle 40, and the screen isn't opened a second time.
    group.ProcessJoinData(json(R"({"usr": [[7]]})"));
    EXPECT_THAT(calls(), ElementsAre("GroupBattlePre.open[]", "GroupBattlePre.ShowTeamMember[]"));
    EXPECT_EQ(group.battleId, 40);
}

TEST_F(GroupData, SpentHeroesGoToRest) {
    joinBattle();
    // Hero 77 isn't in the resting list, so sending it to the fight must change nothing.
    for (const int id : {1, 2, 3, 77})
        group.GotoFight(id);
    EXPECT_THAT(ids(group.FightingHero), ElementsAre(3, 2, 1));

    // Each row gives the hero's id, hp and TL. Hero 1 rests because its hp is 0 and hero 3 because
    // its TL of 9 is below 10; hero 2, with exactly 10, fights on.
    group.ProcessFlushData(json(R"({"id": 41, "tid": 2, "hero": [[1, 0, 20], [2, 50, 10], [3, 50, 9]], "usr": []})"));
    EXPECT_THAT(ids(group.RestingHero), ElementsAre(3, 1));
    EXPECT_EQ(group.getRestHeroHp(3), 50);
    EXPECT_EQ(group.getRestHeroTL(1), 20);
    // The flush sent 0 or 50 for every hero, so 80 shows that the hp of a hero still fighting is
    // left as it was.
    EXPECT_EQ(group.FightingHero.at(0).hp, 80);
    EXPECT_THAT(calls(), Contains("GroupBattlePre.FlushTeamInfo[]"));
}

TEST_F(GroupData, TheFightLearnsWhoLeft) {
    joinBattle();
    watch(ModuleDictionary::FIGHTPVE);
    // Throws away the calls made by joining, so that the lists below hold only what leaving
    // causes.
    calls();
    // The reply names those who stay, so 9 and 10 have left. The fight hears only of 9, who was
    // ready; in the empty reply below it hears of 8 but not of 7, who wasn't.
    group.ProcessLeaveData(json(R"({"usr": [[7, "甲", 22], [8, "乙", 11]]})"));
    EXPECT_THAT(calls(), ElementsAre("FightPVE.handleLeaveTeam[9]", "GroupBattlePre.ShowTeamMember[]"));
    group.ProcessLeaveData(json("{}"));
    EXPECT_THAT(calls(), ElementsAre("FightPVE.handleLeaveTeam[8]", "GroupBattlePre.close[]"));
}

} // namespace
} // namespace velbor
