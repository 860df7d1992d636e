#include "screens/heroes/roster/attribute_changes.h"

#include "data/heroes/hero_data.h"
#include "data/items/item_data.h"
#include "data/records.h"

namespace velbor {
namespace {

using Changes = std::vector<AttributeChange>;

/// Null for an attribute that the screen does not show.
HeroData::Attribute* fieldOf(const QString& name) {
    // As the strengthening sheet spells them.
    static const QStringList names{"生命", "速度", "攻击", "防御", "命中", "闪避"};
    const auto index = names.indexOf(name);
    return index < 0 ? nullptr : shownAttributes()[index];
}

bool isUnshown(const AttributeChange& change) {
    return !fieldOf(change.name);
}

/// Adds or takes away what a piece gives. Fractions are cut off first, so that on and off cancel out.
Changes getArmShuXing(int itemId, bool isLoss) {
    const StrengthenInfo* info = ItemData::get().getStrInfo(ItemId::baseOf(itemId));
    if (!info)
        return {};
    Changes changes;
    for (const AttributeBonus& bonus : info->bonuses) {
        if (bonus.attr.isEmpty())
            continue;
        const int value = truncated(bonus.atLevel(ItemId::levelOf(itemId)));
        if (HeroData::Attribute* field = fieldOf(bonus.attr))
            *field = clampedSum(field->value().value_or(0), (isLoss ? -1.0 : 1.0) * value);
        changes.push_back({bonus.attr, value, isLoss});
    }
    return changes;
}

/// One line for an attribute that both pieces have: the old piece's attributes first, then those that are new.
Changes netOf(Changes losses, Changes gains) {
    for (AttributeChange& line : losses)
        if (const auto gain = takeBy(gains, &AttributeChange::name, line.name)) {
            line.value = gain->value - line.value;
            line.isLoss = line.value < 0;
        }
    std::ranges::remove_copy_if(gains, std::back_inserter(losses), isUnshown);
    return losses;
}

} // namespace

std::array<HeroData::Attribute*, heroAttributeCount> shownAttributes() {
    HeroData& hero = HeroData::get();
    return {&hero.heroLife, &hero.heroSpeed, &hero.heroAttack, &hero.heroDef, &hero.heroMingZhong, &hero.heroShanBi};
}

std::vector<AttributeChange> exchangePiece(int takenOff, int putOn) {
    Changes losses = getArmShuXing(takenOff, true);
    if (putOn == 0)
        return losses;
    const Changes gains = getArmShuXing(putOn, false);
    std::erase_if(losses, isUnshown);
    return losses.empty() ? gains : netOf(losses, gains);
}

} // namespace velbor
