/*
 * Composes the texts of item tips from table records, one builder for each sort of item. The small
 * helpers fix the layout: `title` opens with the coloured name, `line` ends a labelled value with
 * one break, and `paragraph` adds a blank line after it. The builders append these parts in
 * display order and leave out those that do not apply to the item.
 */
#include "widgets/tips/item_tip_texts.h"

#include "core/text.h"
#include "data/game_const_data.h"
#include "data/heroes/army_data.h"
#include "data/items/item_data.h"
#include "widgets/tips/tips_utils.h"

namespace velbor {
namespace {

using TipsUtils::lightBlue;
using TipsUtils::tipLabel;

/// The numbers of the labels in the bundle.
enum TipLabel {
    levelNeeded = 3,
    troopKinds = 4,
    everyTroop = 5,
    blastPowerLabel = 18,
    bodyPosition = 19,
    attributes = 20,
    sellPrice = 21,
    copper = 22,
    itemKind = 23,
    goodsCount = 24,
    unitPrice = 25,
};

Markup yellow(const QString& value) {
    return Markup{value}.coloured(0xffff99);
}

Markup title(const QString& name, int itemId) {
    return Markup{name}.bold().sized(14).coloured(GameConstData::itemColour(itemId)) + "\n\n";
}

Markup line(TipLabel label, const Markup& value) {
    return tipLabel(label) + "：" + value + "\n";
}

Markup paragraph(TipLabel label, const Markup& value) {
    return line(label, value) + "\n";
}

Markup priceParagraph(int price) {
    return paragraph(sellPrice, yellow(str(price)) + tipLabel(copper));
}

// Several troops can belong to one category, so repeats are removed. Each entry carries its own
// trailing space, which is why the join adds no separator.
QString wearers(const StrengthenInfo& piece, const ArmyData& troops) {
    if (piece.fitsEveryTroop())
        return tipLabel(everyTroop);
    QStringList categories;
    for (const int troop : piece.needArmy)
        categories << troops.getCatById(troop) + " ";
    categories.removeDuplicates();
    return categories.join(QString{});
}

// The base value and the gain from strengthening stay apart: a value of 10 with a step of 2 at
// level 3 reads "10+6". Bonuses without a name are skipped.
Markup bonusLines(const StrengthenInfo& piece, int level) {
    Markup lines;
    for (const auto& [attr, value, step] : piece.bonuses)
        if (!attr.isEmpty())
            lines +=
                "  " + Markup{attr + "  " + str(value) + "+" + str(truncated(step * level))}.coloured(0x66ff33) + "\n";
    return lines;
}

} // namespace

// The id carries the level as well, so it is split first: both tables and the price are looked up
// by the base id. Without a record in both tables the text is empty.
Markup comboEquipTips(int id, const ItemData& items, const ArmyData& troops) {
    const int baseId = ItemId::baseOf(id);
    const int level = ItemId::levelOf(id);
    const ItemInfo* item = items.getItemInfo(baseId);
    const StrengthenInfo* piece = items.getStrInfo(baseId);
    if (!item || !piece)
        return {};

    // The colour is taken from the full id, not from the base id.
    Markup tip = title(item->name + " + " + str(level), id);
    // The hundreds digit sets the level needed: id 12345 gives grade 3 and level 60, and grade 0
    // gives 1 rather than 0. From grade 5 on the line is left out.
    if (const int grade = id / 100 % 10; grade < 5)
        tip += line(levelNeeded, yellow(str(std::max(1, 20 * grade))));
    tip += line(bodyPosition, yellow(ItemData::EquipBodyName(piece->bodyPos)));
    if (!piece->needArmy.empty())
        tip += paragraph(troopKinds, yellow(wearers(*piece, troops)));
    // The attributes label gets an empty value because it heads the bonus lines below it.
    return tip + line(attributes, {}) + bonusLines(*piece, level) + "\n" +
           priceParagraph(items.getEquitmentPrice(baseId, level)) + lightBlue(item->des);
}

Markup comboBombTips(int id, int blastPower) {
    return TipsUtils::getBombName(id) + "\n\n" + TipsUtils::getBombAttri(id) + lightBlue(tipLabel(blastPowerLabel)) +
           Markup{str(blastPower)}.coloured(0xe26b0a);
}

Markup comboGoodsTips(const ItemInfo& item, const CaravanGoods& goods) {
    // The name's colour follows the last digit of the id, unlike the other titles: id 1203 takes
    // grade 3.
    Markup tip = Markup{item.name}.coloured(GameConstData::gradeColour(item.id % 10)) + "\n\n" +
                 paragraph(goodsCount, str(goods.goodsnum));
    if (item.needLvl >= 1)
        tip += paragraph(levelNeeded, str(item.needLvl));
    return tip + paragraph(unitPrice, str(goods.price) + tipLabel(copper)) + lightBlue(item.des);
}

// Kind, level and price appear only when above zero, so an item with none of them shows just its
// name and description.
Markup comboItemTips(const ItemInfo& item) {
    Markup tip = title(item.name, item.id);
    if (item.type > 0)
        tip += paragraph(itemKind, yellow(ItemData::ItemTypeName(item.type)));
    if (item.needLvl >= 1)
        tip += paragraph(levelNeeded, yellow(str(item.needLvl)));
    if (item.sellPrice > 0)
        tip += priceParagraph(item.sellPrice);
    return tip + lightBlue(item.des);
}

} // namespace velbor
