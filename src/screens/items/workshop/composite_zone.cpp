/*
 * Turns a chosen source mine and tier into a refining request, with the costs worked out in
 * between. showItemInfo sets the source and fills the tiers from its family, chooseTier sets the
 * target and the limit of the count, and a change of the count redraws the costs. needId and
 * targetId carry the choice between these steps, and refine sends nothing while targetId is none.
 */
#include "screens/items/workshop/composite_zone.h"

#include "data/items/item_data.h"
#include "data/role/role_data.h"
#include "net/requests/workshop.h"
#include "shell/alert_show.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

constexpr int levelsPerTier = 10;

} // namespace

CompositeZone::Place::Place(int index) {
    add<Picture>("well", {.size = placeSize, .source = "panel"});
    add<Picture>("lock", {.at = {53, 20}, .source = "images/icons/lock.png"});
    add<Label>("opensAt", {.at = {0, 58},
                              .size = {placeSize.width(), 24},
                              .text = text("BombWorkshop_kaifang" + str(index)),
                              .style = theme::note,
                              .align = Align::centre});
}

CompositeZone::CompositeZone() {
    for (int column = 0; const QString& heading : text.list("costHeadings"))
        addCost("heading", column++, 0, theme::caption).setText(heading);
    add<Label>("countCaption", {.at = {20, 478},
                                   .size = {100, 44},
                                   .text = text("batchSize"),
                                   .style = theme::caption,
                                   .align = Align::right});
    for (int index = 0; index < tiers.count(); ++index) {
        tiers[index].onTap([this, index] { chooseTier(index); });
        attachItemTip(tiers[index], [this, index] { return tiers[index].slot.itemid; });
    }
    resetShow();
}

void CompositeZone::resetShow() {
    needId = targetId = none;
    count.setCount(1);
    _selItem.destroy();
    _selName.setText({});
    hint.setText(text("chooseSource"));
    for (Tier& tier : tiers.all())
        tier.hide();
    clearCosts();
}

void CompositeZone::showItemInfo(int itemid, int owned) {
    // A repeat of the source on show keeps the chosen tier and its costs. resetShow forgets the
    // source, so the same id is drawn afresh after it.
    if (itemid == needId)
        return;
    needId = itemid;
    hasNeedCount = owned;
    targetId = none;
    count.setLimit(hasNeedCount / maxUse);
    _selItem.ShowObject(itemid, 0, 1);
    _selName.setText(ItemData::get().getItemPicName(itemid));
    hint.setText(text("chooseTier"));
    for (int index = 0; index < tiers.count(); ++index) {
        const int mine = MineTier::inFamilyOf(itemid, index + 1);
        tiers[index].slot.ShowObject(mine, 0, 1);
        tiers[index].name.setText(ItemData::get().getItemPicName(mine));
        // At level 25 the indexes 0 to 2 show, since 25 reaches 20 but not 30. A hidden tier
        // uncovers its Place, which tells when it opens.
        tiers[index].setVisible(RoleData::get().currentLevel >= levelsPerTier * index);
    }
    highlightTier(none);
    clearCosts();
}

void CompositeZone::selectBom() {
    // The test for none is needed, as -1 gives 1 from inFamilyOf and would pass the comparison. Of
    // real ids, one ending in 0 passes: 1230 gives 1231, while 1231 gives itself.
    if (needId != none && MineTier::inFamilyOf(needId, 1) > needId)
        chooseTier(0);
}

Label& CompositeZone::addCost(const QString& name, int column, int line, const TextStyle& style) {
    return costs.add<Label>(name,
        {.at = {20.0 + 180 * column, 8.0 + 33 * line}, .size = {180, 33}, .style = style, .align = Align::centre});
}

void CompositeZone::chooseTier(int index) {
    const int mine = MineTier::inFamilyOf(needId, index + 1);
    // From 1232, index 4 gives 1235, three tiers up, so maxUse is 3 * 3 * 3 = 27 and 100 owned
    // allow 3 targets. A tier at or below the source leaves no target and a maxUse of 1.
    targetId = mine > needId ? mine : none;
    maxUse = MineTier::unitsPerTarget(needId, mine);
    count.setLimit(hasNeedCount / maxUse);
    highlightTier(index);
    showCosts();
    if (targetId == none)
        AlertShow::info(text("BombWorkshopNotJL"));
}

void CompositeZone::highlightTier(int chosen) {
    for (int index = 0; index < tiers.count(); ++index)
        tiers[index].highlight.setVisible(index == chosen);
}

void CompositeZone::showCosts() {
    const ItemFormula* formula = ItemData::get().getItemFormula(targetId, needId);
    if (!formula)
        return clearCosts();
    _needItem.setText(ItemData::get().getItemPicName(needId));
    // Widening to qint64 before the product keeps a large count from overflowing int.
    _consumeItem.setText(str(qint64{formula->count} * count.count()));
    _hasItem.setText(str(hasNeedCount));
    _needMoney.setText(text("BombWorkshop_money") + " ");
    _consumeMoney.setText(str(qint64{formula->money} * count.count()));
    _hasMoney.setText(str(RoleData::get().currTB.value()));
}

void CompositeZone::clearCosts() {
    for (Label* cost : {&_needItem, &_consumeItem, &_hasItem, &_needMoney, &_consumeMoney, &_hasMoney})
        cost->setText({});
}

void CompositeZone::refine() const {
    if (targetId == none)
        AlertShow::info(text("BombWorkshopNoSelected"));
    else
        CToS::CToS_WorkshopComposite(needId, targetId, count.count());
}

} // namespace velbor
