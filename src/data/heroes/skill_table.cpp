/*
 * Holds the built-in skills and fight statuses as constant arrays and hands them out as spans, so
 * nothing has to be loaded before a lookup. `SkillData` searches them by id or by name. What marks
 * a work skill is its `lvlimit`, which points at one of the level arrays; other rows leave it
 * empty and so get -1 from the work skill queries.
 */
#include "data/heroes/skill_table.h"

namespace velbor {
namespace {

constexpr auto instead = SKILL_ANI_TYPE_REPLACE;
constexpr auto over = SKILL_ANI_TYPE_ADD;

// In these lists, entry i is the role level for skill level i + 1, and the length is the highest
// skill level. Keep them ascending, because the limit is found by binary search.
constexpr int everyFifthLevel[]{1, 5, 10, 15, 20, 25, 30, 35, 40, 45};
constexpr int antiTankLevels[]{40, 45, 50, 55, 60};
// Role level 59 allows skill level 0 here, 60 allows 1, and 65 or more allows 2.
constexpr int antiAirLevels[]{60, 65};
// Three dismantling skills share this list, so an edit changes them all. The last step is a wide
// one: role level 60 still allows only skill level 9.
constexpr int dismantlingLevels[]{1, 10, 20, 30, 35, 40, 45, 50, 55, 65};

// Active skills, passive skills, work skills.
constexpr SkillInfo skills[]{
    {41100, "力劈华山", "AttBDZ", over, "DefBDZ", over},
    {41101, "霸刀斩", "AttLPHS", over, "DefLPHS", over},
    {41102, "击晕", "badaozhan", instead, "DefJY", over},
    {41103, "迷惑", "badaozhan", instead, "DefMH", over},
    {41104, "突击", "AttTJ", over, "testSkillHurt", over},
    {41105, "冲锋", "AttCF", instead, "testSkillHurt", over},
    {41106, "狙杀", "badaozhan", instead, "DefJS", over},
    {41107, "横扫千军", "badaozhan", over, "DefHSQJ", over, "41107"},
    {41108, "牵制", "badaozhan", instead, "DefQZ", over},
    {41109, "火力压制", "badaozhan", instead, "DefHLYZ", over},
    {41110, "治疗", "badaozhan", instead, "DefZL", over, "41110"},
    {41111, "鼓舞", "badaozhan", instead, "DefGW", over, "41110"},
    {41112, "军械补给", "badaozhan", instead, "DefJXBJ", over},
    {41113, "物资补给", "badaozhan", instead, "DefWZBJ", over},
    {41114, "毁灭", "badaozhan", over, "DefHM", over},
    {41115, "轰炸", "badaozhan", instead, "DefHZ", over, "41115"},
    {41116, "空袭", "badaozhan", instead, "testSkillHurt", over},
    {41117, "徒手排雷", "AttTSPL", over, "DefTSPL", over},
    {41118, "装甲排雷", "AttTSPL", over, "DefTSPL", over},
    {41119, "芥子毒气", "badaozhan", instead, "DefJZDQ", over},
    {41120, "兵员补充"},
    {41200, "火攻"},
    {41201, "滚木"},
    {41202, "落石"},

    {43100, "体质强化"},
    {43101, "敏捷强化"},
    {43102, "整体强化"},
    {43103, "智力强化"},
    {43104, "力量强化"},
    {43205, "连击", "badaozhan", instead, "testSkillHurt", over},
    {43206, "掠夺"},
    {43207, "折射"},
    {43208, "幸运"},
    {43209, "活力"},
    {43210, "反击"},
    {43211, "自信"},
    {43212, "鹰眼"},
    {43213, "智慧"},
    {43214, "破坏"},
    {43215, "坚韧"},
    {43216, "生机"},
    {43217, "矫捷"},
    {43218, "滑溜"},

    {.id = 49000, .name = "防步兵地雷组装术", .lvlimit = everyFifthLevel},
    {.id = 49001, .name = "反坦克地雷组装术", .lvlimit = antiTankLevels},
    {.id = 49002, .name = "防飞机地雷组装术", .lvlimit = antiAirLevels},
    {.id = 49003, .name = "刀棍拆解术", .lvlimit = dismantlingLevels},
    {.id = 49004, .name = "枪炮拆解术", .lvlimit = dismantlingLevels},
    {.id = 49005, .name = "弹药地雷拆解术", .lvlimit = dismantlingLevels},
    {.id = 49006, .name = "车辆拆解术", .lvlimit = everyFifthLevel},
    {.id = 49007, .name = "外壳合成术", .lvlimit = everyFifthLevel},
    {.id = 49008, .name = "炸药合成术", .lvlimit = everyFifthLevel},
    {.id = 49009, .name = "控制器合成术", .lvlimit = everyFifthLevel},
};

// Rows without a third value have no clip, and `getStatusAni` gives "" for them. The names are
// also search keys for `getStatusIdByName`.
constexpr FightStatusInfo statuses[]{
    {85001, "晕眩", "StatusXY"},
    {85002, "中毒", "StatusZD"},
    {85003, "混乱", "StatusHL"},
    {85004, "麻痹", "StatusMB"},
    {85005, "攻击降低"},
    {85006, "攻击提升"},
    {85007, "防御降低"},
    {85008, "防御提升"},
    {85009, "命中下降"},
    {85010, "命中提升"},
    {85011, "闪避提升"},
    {85012, "闪避降低"},
    {85013, "速度增加"},
    {85014, "速度降低"},
};

} // namespace

// The span and the strings and level lists inside its records point to static data, so copies of a
// record stay valid.
std::span<const SkillInfo> AllSkillData() {
    return skills;
}

std::span<const FightStatusInfo> HeroFightStatus() {
    return statuses;
}

} // namespace velbor
