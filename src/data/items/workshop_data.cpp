/*
 * Keeps the workshop's state as the server reports it and counts its timers down. Replies are
 * parsed by the helpers above the methods and mostly stored by key, so a repeated reply replaces
 * its record instead of adding a second. Data is changed before the screen is told, so a redraw
 * that reads it back finds the new state. The two countdowns end differently: a finished buffer is
 * removed, while a finished skill stays and gains a level.
 */
#include "data/items/workshop_data.h"

#include "contracts/role_card.h"
#include "contracts/workshop.h"
#include "data/records.h"
#include "shell/tell.h"

namespace velbor {
namespace {

using ModuleDictionary::WORKSHOP;

FormulaEntry materialOf(const Value& entry) {
    return {.id = entry[0].toInt(), .need = entry[1].toInt(), .has = entry[2].toInt()};
}

// A part arrives as [name, count, id], a material as [id, needed, owned]; `has` stays 0 for a
// part.
FormulaEntry partOf(const Value& entry) {
    return {.id = entry[2].toInt(), .need = entry[1].toInt(), .name = entry[0].toString()};
}

// The item id alone is not enough, since one item can have a formula for each kind.
std::pair<int, int> itemAndKind(const FormulaData& formula) {
    return {formula.id, formula.type};
}

/// A buffer's four numbers, from index `first` on.
BufferTime bufferOf(const Value& entry, int first) {
    BufferTime buffer;
    buffer.init(entry[first].toInt(), entry[first + 1].toInt(), entry[first + 2].toInt(), entry[first + 3].toInt());
    return buffer;
}

BreakItemData breakItemOf(const Value& entry) {
    BreakItemData item;
    item.init(entry);
    return item;
}

// The three targets are plain references, so callers must pass them in this order; the compiler
// would not notice a swap.
void setForKind(int kind, int value, int& dismantling, int& refining, int& assembly) {
    if (kind == WorkshopData::DISMANTLING)
        dismantling = value;
    else if (kind == WorkshopData::COMPOSITEL)
        refining = value;
    else if (kind == WorkshopData::ASSEMBLY)
        assembly = value;
}

// Reaching 0 completes the upgrade: level 3 with 1 second left becomes level 4 on the next tick.
// Each call with 0 or less adds a level, so it must not be repeated for a finished skill.
void setUpgradeTime(WorkShopSkill& skill, int secondsLeft) {
    skill.upgradeTime = secondsLeft;
    if (secondsLeft <= 0)
        skill.currLevel = clampedSum(skill.currLevel, 1);
}

} // namespace

void WorkshopData::setCapacity(int kind, int total) {
    setForKind(kind, total, disCapacity, comCapacity, assCapacity);
}

void WorkshopData::setProficiency(int kind, int proficiency) {
    setForKind(kind, proficiency, disProficient, comProficient, assProficient);
}

void WorkshopData::getFormula(const Value& content, int kind) {
    const int id = content["id"].toInt();
    storeBy(AllFormulas, itemAndKind,
        FormulaData{
            .id = id,
            .type = kind,
            .money = content["other"][0].toInt(),
            .cdTime = content["other"][1].toInt(),
            .formulas = kind == DISMANTLING ? recordsOf(content["break"].items(), partOf)
                                            : recordsOf(content["need"].items(), materialOf),
        });
    tell(WORKSHOP, &IWorkShop::getRLFormual, id);
}

const FormulaData* WorkshopData::findFormula(int itemId, int kind) const {
    return findBy(AllFormulas, itemAndKind, std::pair{itemId, kind});
}

void WorkshopData::quickBuyUpdateFormula(const Value& content) {
    for (const Value& bought : content.items()) {
        // Each formula keeps its own count of what is owned, so a purchase goes into all that use
        // the material: 3 owned and 5 bought make 8. Dismantling formulas are passed over because
        // their entries are yields, not stock.
        for (FormulaData& formula : AllFormulas) {
            FormulaEntry* material = findBy(formula.formulas, &FormulaEntry::id, bought[0].toInt());
            if (material && formula.type != DISMANTLING)
                material->has = clampedSum(material->has, bought[1].toInt());
        }
    }
    tell(WORKSHOP, &IWorkShop::handleQuickBuy);
}

void WorkshopData::updatePageInfo(const Value& content) {
    for (const Value& entry : content["buff"].items())
        storeBy(AllBufferTime, &BufferTime::id, bufferOf(entry, 0));
    tell(WORKSHOP, &IWorkShop::updateBufferTime);
}

void WorkshopData::addBufferTime(const Value& buf) {
    // A push without a buffer stores nothing but still redraws. Here the four numbers begin at
    // index 1, where page info has them at 0.
    if (buf.isPresent())
        storeBy(AllBufferTime, &BufferTime::id, bufferOf(buf, 1));
    tell(WORKSHOP, &IWorkShop::updateBufferTime);
}

void WorkshopData::bufferCountDown() {
    for (BufferTime& buffer : AllBufferTime)
        buffer.seconds = clampedSum(buffer.seconds, -1);
    // The screen is told when at least one buffer has run out, not on each tick.
    if (std::erase_if(AllBufferTime, [](const BufferTime& buffer) { return buffer.seconds <= 0; }) > 0)
        tell(WORKSHOP, &IWorkShop::updateBufferTime);
}

void WorkshopData::speedUpBuffer(int bufferId, int secondsLeft) {
    // An id that is not in the list changes nothing in either branch.
    if (secondsLeft <= 0)
        std::erase_if(AllBufferTime, [&](const BufferTime& buffer) { return buffer.id == bufferId; });
    else if (BufferTime* buffer = findBy(AllBufferTime, &BufferTime::id, bufferId))
        buffer->seconds = secondsLeft;
}

void BreakItemData::init(const Value& entry) {
    id = entry[0].toInt();
    count = entry[1].toInt();
    pic = entry[2].toInt();
    name = entry[3].toString();
    type = entry[4].toInt();
}

void WorkshopData::upgradeWorkSkill(int skillId, int level, int seconds) {
    WorkShopSkill skill;
    skill.init(skillId, level, seconds);
    // Overwrites the whole record, including any time left. The values are stored directly and not
    // through `setUpgradeTime`, so learning a skill with 0 seconds leaves it at level 1.
    storeBy(AllWorkSkill, &WorkShopSkill::id, skill);
    tell(WORKSHOP, &IWorkShop::updateAllNeed, 0);
    tell(ModuleDictionary::ROLEINFO, &IRoleDialog::updateSkillData, skillId);
}

const WorkShopSkill* WorkshopData::findWorkSkill(int skillId) const {
    return findBy(AllWorkSkill, &WorkShopSkill::id, skillId);
}

void WorkshopData::skillCountDown() {
    for (WorkShopSkill& skill : AllWorkSkill)
        if (skill.upgradeTime > 0)
            setUpgradeTime(skill, skill.upgradeTime - 1);
}

void WorkshopData::speedUpWorkSkill(int skillId, int secondsLeft) {
    if (WorkShopSkill* skill = findBy(AllWorkSkill, &WorkShopSkill::id, skillId))
        setUpgradeTime(*skill, secondsLeft);
}

void WorkshopData::getBreakItems(const Value& content) {
    AllBreakItems = recordsOf(content.items(), breakItemOf);
    tell(WORKSHOP, &IWorkShop::showBreakItems);
}

void WorkshopData::updateBreakItems(const Value& content) {
    const auto item = std::ranges::find(AllBreakItems, content[0].toInt(), &BreakItemData::id);
    // An item that is not listed leaves the screen as it is.
    if (item == AllBreakItems.end())
        return;
    item->count = truncated(item->count - content[1].toNumber());
    // A used-up stack disappears: taking 5 from 5 removes the entry, taking 3 leaves it with 2.
    if (item->count <= 0)
        AllBreakItems.erase(item);
    tell(WORKSHOP, &IWorkShop::showBreakItems);
}

} // namespace velbor
