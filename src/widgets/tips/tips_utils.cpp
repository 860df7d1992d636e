/*
 * Holds the vocabularies of item tips and builds the names and blast lines of bombs from the
 * digits of their ids. Small helpers cut out one digit each, and each digit is looked up in its
 * own vocabulary. A code that a vocabulary lacks adds an empty piece, so an odd id gives a shorter
 * text and no failure.
 */
#include "widgets/tips/tips_utils.h"

#include "core/text.h"
#include "data/heroes/skill_table.h"
#include "shell/bundle.h"

#include <algorithm>

namespace velbor::TipsUtils {
namespace {

const Vocabulary bombLevel{{1, "一阶"}, {2, "二阶"}, {3, "三阶"}, {4, "四阶"}, {5, "五阶"}, {6, "六阶"}, {7, "七阶"}};
const Vocabulary bombType{{1, "火"}, {2, "水"}, {3, "木"}, {4, "金"}};
const Vocabulary bombExtraEffect{{1, "伤害加深"}, {2, "冰封"}, {3, "中毒"}, {4, "麻痹"}};
const Vocabulary bombMaterial{{5, "神珠"}, {6, "魔珠"}};
const Vocabulary bombRange{{5, "纵向"}, {6, "横向"}};

constexpr std::uint32_t tierColours[] = {
    0x000000, 0xffffff, 0x00ff51, 0x00d4fe, 0xf5fd00, 0xfa0000, 0xa603f2, 0xfaaf00};

// The id 53412 has material 5, element 3 and tier 4. It is thus named 四阶木神珠, with the effect 中毒
// and the range 纵向.
int materialOf(int id) {
    return id / 10000;
}

int elementOf(int id) {
    return id / 1000 % 10;
}

int tierOf(int id) {
    return id / 100 % 10;
}

/// The skill table numbers the workshop's skills from 49000, and `BombSkill` from 44000.
constexpr int firstWorkSkill = 49000;
constexpr int firstBombSkill = 44000;

// Skills below 49000 are left out and the rest are moved down by 5000, so skill 49003 is found
// under 44003.
Vocabulary workSkillNames() {
    Vocabulary names;
    for (const SkillInfo& skill : AllSkillData())
        if (skill.id >= firstWorkSkill)
            names.insert(skill.id - firstWorkSkill + firstBombSkill, skill.name);
    return names;
}

} // namespace

const Vocabulary ItemType{{1, "药品"}, {2, "装备"}, {3, "材料"}, {4, "地雷"}, {5, "道具"}};
const Vocabulary ItemPlayerType{
    {1, "配枪"}, {2, "军装"}, {3, "勋章"}, {4, "军帽"}, {5, "手表"}, {6, "鞋子"}, {7, "座驾"}};
const Vocabulary ItemHeroType{
    {1, "帽子"}, {2, "护胸"}, {3, "裤子"}, {4, "武器"}, {5, "上衣"}, {6, "护腿"}, {7, "护手"}, {8, "鞋子"}};
const Vocabulary BombComposition{{13300, "黑火药"}, {13301, "黄炸药"}, {13302, "TNT"}, {13303, "纳达"},
    {13400, "陶土壳"}, {13401, "石料壳"}, {13402, "铁壳"}, {13404, "钢壳"}, {13206, "轻量压爆器"},
    {13207, "重量压爆器"}, {13500, "引发器"}, {13502, "遥控器"}, {13503, "感应器"}};
// This is filled during static initialisation, so `AllSkillData` has to work that early.
const Vocabulary BombSkill = workSkillNames();

QString getBombSimpleName(int id) {
    return bombLevel[tierOf(id)] + bombType[elementOf(id)] + bombMaterial[materialOf(id)];
}

Markup getBombName(int id) {
    // A tier digit may be 8 or 9, but the colours end at 7. The clamp gives both the last colour
    // and keeps the index inside the array.
    const int colour = std::clamp<int>(tierOf(id), 0, std::size(tierColours) - 1);
    return Markup{getBombSimpleName(id)}.sized(14).coloured(tierColours[colour]);
}

Markup getBombAttri(int id) {
    return "爆炸效果: " + bombExtraEffect[elementOf(id)] + "\n爆炸范围: " + bombRange[materialOf(id)] + "\n\n";
}

QString tipLabel(int number) {
    return Bundle{"data"}("DataTips" + str(number));
}

Markup lightBlue(const Markup& text) {
    return text.coloured(0x66ccff);
}

} // namespace velbor::TipsUtils
