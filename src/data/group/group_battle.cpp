/*
 * Keeps the state of a group battle's team in step with the server's messages. Each handler
 * updates the members, heroes or enemies first and then tells the preparation or fight screen, so
 * that a screen that reads the data back finds it current. Joining as the player goes through
 * ProcessPreData, while changes to the members alone go through ProcessRefreshData.
 */
#include "data/group/group_battle.h"

#include "contracts/army_group.h"
#include "contracts/fight.h"
#include "data/fight/fighting_data.h"
#include "data/records.h"
#include "shell/tell.h"

namespace velbor {
namespace {

constexpr int staminaToFight = 10;

void tellFightOfLeaver(int playerId) {
    tellIfShowing(ModuleDictionary::FIGHTPVE, &IFightPVE::handleLeaveTeam, playerId);
}

} // namespace

void BTeamMemInfo::init(const Value& row) {
    id = row[0].toInt();
    name = row[1].toString();
    // Code 11 is a host who is ready, 10 a host who is not, and 1 a ready member who is not the
    // host.
    const int code = row[2].toInt();
    host = code / 10 == 1;
    ready = code % 10 == 1;
    shape = row[3].toInt();
    level = row[4].toInt();
}

void EnemyInfo::init(const Value& row) {
    *this = {row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt()};
}

void GroupBattle::ProcessPreData(int tid, int bid, const Value& heros, const Value& enemys) {
    teamId = tid;
    battleId = bid;
    EnemyInfos = recordsOf<EnemyInfo>(enemys);
    RestingHero = recordsOf<HeroInfo>(heros);
    // Drops the heroes chosen for an earlier battle, so that none is both fighting and resting.
    FightingHero.clear();
    sortHeroes();
    loadModule(ModuleDictionary::GROUPBATTLEPRE);
    FightingData::get().fightType = FightingData::TYPE_GROUP;
}

void GroupBattle::ProcessJoinData(const Value& data) {
    // A battle id comes along only when the player is the one who joined. The members are stored
    // before ProcessPreData because that call opens the screen.
    if (data["id"].isPresent()) {
        memberInfos = recordsOf<BTeamMemInfo>(data["usr"]);
        isHost = false;
        ProcessPreData(data["tid"].toInt(), data["id"].toInt(), data["hero"], data["enemy"]);
    } else {
        ProcessRefreshData(data["usr"]);
        FightingData::get().fightType = FightingData::TYPE_GROUP;
    }
}

void GroupBattle::ProcessFlushData(const Value& data) {
    teamId = data["tid"].toInt();
    battleId = data["id"].toInt();
    // Each row is [hero id, hp, stamina].
    for (const Value& row : data["hero"].items())
        restIfSpent(row[0].toInt(), row[1].toInt(), row[2].toInt());
    sortHeroes();
    memberInfos = recordsOf<BTeamMemInfo>(data["usr"]);
    tell(ModuleDictionary::GROUPBATTLEPRE, &IGroupBattlePrepare::FlushTeamInfo);
}

void GroupBattle::ProcessLeaveData(const Value& data) {
    const Value remaining = data["usr"];
    if (!remaining.isPresent()) {
        const BTeamMemInfo* host = findBy(memberInfos, &BTeamMemInfo::host, true);
        tellFightOfLeaver(host ? host->id : 0);
        if (auto* screen = getDataByName<IDialog>(ModuleDictionary::GROUPBATTLEPRE))
            return screen->close();
    }
    // Must run before the refresh, which replaces the old member list that firstLeaver compares
    // against.
    tellFightOfLeaver(firstLeaver(recordsOf<BTeamMemInfo>(remaining)));
    ProcessRefreshData(remaining);
}

void GroupBattle::ProcessRefreshData(const Value& data) {
    memberInfos = recordsOf<BTeamMemInfo>(data);
    tell(ModuleDictionary::GROUPBATTLEPRE, &IGroupBattlePrepare::ShowTeamMember);
}

void GroupBattle::restIfSpent(int heroId, int hp, int stamina) {
    // Stamina 10 is still enough and 9 is not. A hero who can fight on keeps its place and its
    // recorded values.
    if (hp > 0 && stamina >= staminaToFight)
        return;
    // Comes before the lookup, which searches the resting heroes only.
    GotoRest(heroId);
    if (HeroInfo* hero = findBy(RestingHero, &HeroInfo::id, heroId)) {
        hero->hp = hp;
        hero->tl = stamina;
    }
}

int GroupBattle::firstLeaver(const std::vector<BTeamMemInfo>& remaining) const {
    // With members 3, 5 and 8 held and 3 and 8 remaining, the answer is 5. If several are gone,
    // only the first is named.
    for (const auto& member : memberInfos)
        if (!findBy(remaining, &BTeamMemInfo::id, member.id))
            return member.id;
    return 0;
}

} // namespace velbor
