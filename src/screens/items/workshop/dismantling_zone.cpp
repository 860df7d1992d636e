/*
 * Runs the assembly page: a formula scaled to the batch size, and below it the production slots
 * with their clock. showFormula picks the product, showItemInfo draws it from WorkshopData, and a
 * change of the count field leads back to showItemInfo. The slots are filled by showTimeInfo and
 * redrawn by tick every second, or by speedupResult when a batch is shortened. Resetting the
 * formula leaves the slots and the timer alone.
 */
#include "screens/items/workshop/dismantling_zone.h"

#include "data/items/item_data.h"
#include "net/requests/workshop.h"
#include "shell/alert_show.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/tips/tips.h"

namespace velbor {

DismantlingZone::Material::Material() {
    attachItemTip(slot);
}

DismantlingZone::DismantlingZone() {
    add<Label>("countCaption", {.at = {100, 292},
                                   .size = {100, 44},
                                   .text = text("batchSize"),
                                   .style = theme::caption,
                                   .align = Align::right});
    add<Label>("queue", {.at = {4, 394}, .size = {200, 30}, .text = text("queue"), .style = theme::heading});
    attachItemTip(_RLItem);
    init();
}

void DismantlingZone::init() {
    resetShow();
    factoryTimer.start();
}

void DismantlingZone::resetShow() {
    // The product is forgotten before the count is set, so that a redraw from the count field
    // finds noProduct and returns at once.
    itemId = noProduct;
    count.setCount(1);
    for (Label* figure : {&_needMoney, &_cdTime, &_success})
        figure->setText({});
    for (Material& material : _item.all())
        material.hide();
    _RLItem.hide();
    _quickBuy.hide();
    hint.show();
}

void DismantlingZone::showFormula(int iid) {
    // std::exchange stores the new id and hands back the old one. For another product the redraw
    // comes from the count field's onChange, with itemId already in place.
    if (std::exchange(itemId, iid) == iid)
        showItemInfo();
    else
        count.setCount(1);
}

void DismantlingZone::showItemInfo() {
    const FormulaData* formula = WorkshopData::get().findFormula(itemId, WorkshopData::ASSEMBLY);
    if (itemId == noProduct || !formula)
        return;
    // With 3 needed each and a batch of 5, forBatch gives 15; owning 12 is short, which marks the
    // figure as a warning and brings up _quickBuy.
    const auto forBatch = [this](int each) { return qint64{each} * currCount(); };
    const auto isShort = [&](const FormulaEntry& entry) { return forBatch(entry.need) > entry.has; };

    hint.hide();
    _RLItem.ShowObject(itemId, 0, 1);
    _RLItem.show();
    _item.showEach(formula->formulas, [&](Material& material, const FormulaEntry& entry) {
        material.slot.ShowObject(entry.id, 0, entry.has, true);
        material.name.setText(ItemData::get().getItemPicName(entry.id));
        material.need.setText(str(forBatch(entry.need)));
        material.need.setStyle((isShort(entry) ? theme::warning : theme::good).sized(20).bold());
    });
    _needMoney.setText(str(forBatch(formula->money)));
    _cdTime.setText(str(forBatch(formula->cdTime)));
    _success.setText("100%");
    _quickBuy.setVisible(std::ranges::any_of(formula->formulas, isShort));
}

void DismantlingZone::showTimeInfo(int type) {
    // Slots beyond the last batch must be left at a buffertime of -1, or they would keep showing
    // an old batch.
    for (CapacityBuffer& slot : buffer.all())
        slot.clear();
    buffer.showEach(WorkshopData::get().getTimeByType(type),
        [type](CapacityBuffer& slot, const BufferTime& batch) { slot.setData(batch, type); });
}

void DismantlingZone::speedupResult(const Value& data) {
    WorkshopData::get().speedUpBuffer(data["bid"].toInt(), data["left"].toInt());
    for (CapacityBuffer& slot : buffer.all())
        slot.countDown();
}

Label& DismantlingZone::addFigure(const QString& name, int column, const QString& captionKey) {
    const double x = 196.0 * column;
    add<Label>("caption",
        {.at = {x, 254}, .size = {104, 32}, .text = text(captionKey), .style = theme::caption, .align = Align::right});
    return add<Label>(name, {.at = {x + 106, 254}, .size = {80, 32}, .style = theme::highlight.sized(20)});
}

void DismantlingZone::assemble() const {
    if (itemId == noProduct)
        AlertShow::info(text("BombWorkshopPopMsg"));
    else
        CToS::CToS_BombAssembly(itemId, currCount());
}

void DismantlingZone::quickBuy() const {
    CommonDialogManager::get().startQuickBuy(QuickBuyType::WORKSHOP, itemId, currCount());
}

void DismantlingZone::tick() {
    // The shared data counts down once for all slots, and before them, since each slot then just
    // copies its seconds.
    WorkshopData::get().bufferCountDown();
    for (CapacityBuffer& slot : buffer.all())
        slot.countDown();
}

} // namespace velbor
