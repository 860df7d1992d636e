#include "sandbox/feature.h"
#include "sandbox/game/purchases.h"

// Learning, upgrading and speeding up skills. A request with "hid" and "skid" means a hero's skill, one with "sid" a
// work skill of the role.
namespace velbor::sandbox {
namespace {

using namespace CProtocol;

constexpr int topLevel = 10;
constexpr int copperPerLevel = 500;
constexpr int secondsPerLevel = 3600;

struct Skill {
    /// 0 until it has been learned.
    int level = 0;
    /// When the running upgrade ends; 0 while there is none.
    std::int64_t upgradedAt = 0;

    int upgradeCost() const { return level * copperPerLevel; }
};

struct Skills {
    /// By hero and skill; the role's own are under hero 0.
    std::map<std::pair<int, int>, Skill> known;
};

bool isForHero(const Request& request) {
    return request.content.has("hid");
}

int skillIdOf(const Request& request) {
    return request[isForHero(request) ? "skid" : "sid"].toInt();
}

/// The skill that a request names, brought up to date; null when the player has no such hero.
Skill* skillOf(const Request& request) {
    const int heroId = request["hid"].toInt();
    if (isForHero(request) && !request.player.hero(heroId))
        return nullptr;
    Skill& skill = request.player.state<Skills>().known[{heroId, skillIdOf(request)}];
    if (skill.upgradedAt != 0 && skill.upgradedAt <= request.world.seconds())
        skill = {.level = skill.level + 1};
    return &skill;
}

Skill* learnable(const Request& request) {
    if (Skill* skill = skillOf(request); skill && skill->level == 0)
        return skill;
    tell(request.player, "无法学习这个技能");
    return nullptr;
}

Skill* upgradable(const Request& request) {
    if (Skill* skill = skillOf(request); skill && skill->level > 0 && skill->level < topLevel && skill->upgradedAt == 0)
        return skill;
    tell(request.player, "这个技能现在不能升级");
    return nullptr;
}

/// A work skill's answer is the bare list; a hero's names the hero too.
void answer(const Request& request, const Value& list) {
    request.reply(isForHero(request) ? Value::object({{"hid", request["hid"]}, {"need", list}}) : list);
}

void offerLearning(const Request& request) {
    if (learnable(request))
        answer(request, bookOffer(request.player, book::skill, {}, {skillIdOf(request)}));
}

void learn(const Request& request) {
    if (Skill* skill = learnable(request); skill && spendBook(request.player, book::skill)) {
        skill->level = 1;
        answer(request, Value::array({skillIdOf(request)}));
    }
}

void offerUpgrade(const Request& request) {
    if (const Skill* skill = upgradable(request))
        answer(request, Value::array({skillIdOf(request), skill->level, skill->upgradeCost()}));
}

void upgrade(const Request& request) {
    if (Skill* skill = upgradable(request); skill && payOrRefuse(request.player, {.copper = skill->upgradeCost()})) {
        const int seconds = skill->level * secondsPerLevel;
        skill->upgradedAt = request.world.seconds() + seconds;
        answer(request, Value::array({skillIdOf(request), skill->level, seconds}));
    }
}

std::int64_t* upgradeDeadline(const Request& request) {
    Skill* skill = skillOf(request);
    return skill ? &skill->upgradedAt : nullptr;
}

} // namespace

void installSkills(World& world) {
    world.on(MSG_LEARN_WORK_SKILL, offerLearning);
    world.on(MSG_LEARN_WORK_SKILL_OK, learn);
    world.on(MSG_UP_GRADE_WORK_SKILL, offerUpgrade);
    world.on(MSG_UP_GRADE_WORK_SKILL_OK, upgrade);
    offerSpeedup(world, {MSG_GET_WORK_SKILL_SPEED_INF, MSG_SPEED_UP_WORK_SKILL, upgradeDeadline});

    world.on(MSG_LEARN_HERO_SKILL, offerLearning);
    world.on(MSG_LEARN_HSKILL_OK, learn);
    world.on(MSG_UPGRADE_HERO_SKILL, offerUpgrade);
    world.on(MSG_UPGRADE_HSKILL_OK, upgrade);
    offerSpeedup(world, {MSG_GET_HERO_SKILL_SPEED_INF, MSG_SPEED_UP_HERO_SKILL, upgradeDeadline});
}

} // namespace velbor::sandbox
