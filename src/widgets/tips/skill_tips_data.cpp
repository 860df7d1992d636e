/*
 * Words the tips of skills and fight statuses from one constant table, with names looked up by id
 * in the skill data. Both public tip functions go through `tipOf`, which prefers a written row,
 * falls back to a bare name, and gives nothing for an id without either. A skill's tip then adds
 * level, morale cost, type and effect, while a status shows its effect alone.
 */
#include "widgets/tips/skill_tips_data.h"

#include "core/text.h"
#include "data/heroes/skill_data.h"
#include "data/records.h"
#include "widgets/tips/tips_utils.h"

namespace velbor::SkillTipsData {
namespace {

// The values index `skillType`, so both lists must keep the same order.
enum Type { command, troop, general, passive, craft };
constexpr const char* skillType[] = {"指挥技能", "兵种技能", "通用技能", "被动技能", "军工技能"};

constexpr int plainAttack = 0;
// From this id on, a tip has no line for morale cost.
constexpr int firstCraft = 49000;
constexpr int highestLevel = 10;

/// An amount that grows evenly with a skill's level.
struct ByLevel {
    int base = 0;
    int step = 0;

    // The step counts from level 0, so {20, 5} gives 25 at level 1 and 35 at level 3.
    int at(int level) const { return truncated(base + static_cast<double>(step) * level); }
};

/// By morale kind.
constexpr ByLevel moraleCosts[] = {{}, {20, 5}, {40, 10}, {10, 5}, {50, 10}, {20, 10}, {65, 15}, {10, 0}};

/// The name comes from the skill or status table of the same id.
struct SkillTip {
    int id = 0;
    Type type = craft;
    int sqtype = 0;
    /// Without one, the name says it all.
    const char* des = nullptr;
    /// What the effect text ends in.
    std::optional<ByLevel> desex{};

    QString name() const {
        // The plain attack is named here, before the skill and status tables are asked.
        if (id == plainAttack)
            return "普通攻击";
        const QString skill = SkillData::getNameById(id);
        return skill.isEmpty() ? SkillData::getStatusName(id) : skill;
    }
    QString effect() const { return des ? des : name(); }
};

// The size must follow the rows. More rows than 48 do not compile, and fewer would leave default
// entries whose id 0 is that of the plain attack.
constexpr std::array<SkillTip, 48> AllSkillTips{{
    {plainAttack, troop, 1, "对敌人造成普通伤害。"},
    {41100, troop, 1, "奋力一刀重创敌人，并降低其攻击。攻击越高，伤害越高。"},
    {41101, troop, 2, "势大力沉的一击，使被击中者麻痹。攻击越高，伤害越高。"},
    {41102, troop, 3, "瞄准射击，使敌人晕眩三回合。智力越高，伤害越高。"},
    {41103, troop, 2, "扰乱敌人，大幅降低其命中。智力越高，伤害越高。"},
    {41104, troop, 1, "骑兵突入敌阵，使被击中者混乱。攻击越高，伤害越高。"},
    {41105, troop, 4, "全力冲锋，降低被击中者的防御。攻击越高，伤害越高。"},
    {41106, troop, 5, "用步枪一击命中头部，造成极高伤害。智力越高，伤害越高。"},
    {41107, troop, 4, "用机枪扫射大范围内的敌人。智力越高，伤害越高。"},
    {41108, troop, 2, "牵制敌人，降低其闪避。攻击越高，伤害越高。"},
    {41109, troop, 2, "以炮火压制敌人，降低其速度。攻击越高，伤害越高。"},
    {41110, troop, 3, "恢复友军的生命，恢复量取决于智力、攻击和等级。"},
    {41111, troop, 1, "提升友军的士气，提升量取决于智力、攻击和等级。"},
    {41112, troop, 3, "提升友军的攻击。"},
    {41113, troop, 3, "提升友军的防御。"},
    {41114, troop, 5, "对正前方的敌人造成毁灭性的伤害。"},
    {41115, troop, 5, "轰炸敌人，造成巨大伤害。"},
    {41116, troop, 5, "从空中打击敌人，无法闪避。"},
    {41117, troop, 7, "工兵排除前方一格中的一颗地雷。"},
    {41118, troop, 7, "扫雷车排除前方一片区域内的地雷。"},
    {41119, troop, 5, "毒气兵的专属技能，使敌人中毒。"},
    {41120, troop, 5, "专属技能，随机向战场补充一支友军。"},
    {41200, general, 3, ""},
    {41201, general, 3, ""},
    {41202, general, 3, ""},
    {43100, passive, 0, "提升体质", ByLevel{20, 10}},
    {43101, passive, 0, "提升敏捷", ByLevel{20, 10}},
    {43102, passive, 0, "提升所有能力", ByLevel{5, 5}},
    {43103, passive, 0, "提升智力", ByLevel{20, 10}},
    {43104, passive, 0, "提升力量", ByLevel{20, 10}},
    {43205, passive, 0, "有(5%+2%×等级)的几率再次攻击，造成一半伤害。"},
    {43206, passive, 0, "攻击时恢复生命，恢复量为10+等级×1%×普通攻击的伤害。"},
    {43207, passive, 0, "受到的伤害降低(5%+2%×等级)，并把这部分伤害返还给攻击者，对地雷、火攻等无效。"},
    {43208, passive, 0, "暴击几率提升(5%+1%×等级)。"},
    {43209, passive, 0, "每回合恢复生命，恢复量为等级×1×生命上限。"},
    {43210, passive, 0, "受到普通攻击且够得着攻击者时，有(15%+2%×等级)的几率反击，造成50%的基础伤害。"},
    {43211, passive, 0, "每回合恢复士气，恢复量为等级×1%×士气上限。"},
    {43212, passive, 0, "提升命中。"},
    {43213, passive, 0, "技能失败的几率降低等级×5%，即新成功率=原成功率+(1-原成功率)×等级×5%。"},
    {43214, passive, 0, "提升攻击。"},
    {43215, passive, 0, "提升防御。"},
    {43216, passive, 0, "提升生命。"},
    {43217, passive, 0, "提升速度。"},
    {43218, passive, 0, "提升闪避。"},
    // The fight statuses that need more than their names.
    {85001, craft, 0, "无法移动，也无法攻击。"},
    {85002, craft, 0, "持续损失生命和士气。"},
    {85003, craft, 0, "不听指挥，随机攻击己方。"},
    {85004, craft, 0, "无法移动，数回合后有几率解除。"},
}};

/// A skill or status that the table gives no words of its own is told by its name alone.
std::optional<SkillTip> tipOf(int sid) {
    if (const SkillTip* written = findBy(AllSkillTips, &SkillTip::id, sid))
        return *written;
    // The defaults make such an entry a craft skill of morale kind 0, without an amount.
    const SkillTip plain{sid};
    return plain.name().isEmpty() ? std::nullopt : std::optional{plain};
}

Markup heading(const QString& text) {
    return Markup{text}.sized(14).coloured(0xf177d1);
}

} // namespace

// The range check keeps an unknown kind from reading past the table, and an unlearned skill costs
// 0. Kind 4 at level 2 costs 50 + 10 * 2 = 70.
int getSQConsume(int lv, int sqtype) {
    return lv == 0 || sqtype < 0 || sqtype >= std::ssize(moraleCosts) ? 0 : moraleCosts[sqtype].at(lv);
}

Markup getSkillTips(int sid, int lv) {
    const std::optional<SkillTip> skill = tipOf(sid);
    if (!skill)
        return {};

    Markup tip = heading(skill->name()) + "\n\n";
    // The plain attack is not learned, so its tip has neither a level nor a cost.
    if (sid != plainAttack) {
        tip += lv == 0 ? QString{"未学习\n"} : "技能等级: " + str(lv) + "\n";
        if (sid < firstCraft)
            tip += "士气消耗: " + str(getSQConsume(lv, skill->sqtype)) + "\n";
    }
    // The amount stops growing at level 10: with {20, 10}, level 4 ends the effect in 60, and
    // level 12 in the same 120 as level 10. An unlearned skill shows no amount.
    const QString amount = skill->desex && lv > 0 ? str(skill->desex->at(std::min(lv, highestLevel))) : QString{};
    return tip + "技能类型: " + skillType[skill->type] + "\n\n技能效果\n" +
           TipsUtils::lightBlue(skill->effect() + amount);
}

// The effect is set in the style that a skill's tip keeps for the name.
Markup getStatusTips(int sid) {
    const std::optional<SkillTip> status = tipOf(sid);
    return status ? heading(status->effect()) : Markup{};
}

} // namespace velbor::SkillTipsData
