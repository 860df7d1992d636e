#include "widgets/dialogs/quick_buy_dialog.h"

#include "contracts/guide.h"
#include "contracts/tutorial.h"
#include "core/clock.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/requests/items.h"
#include "shell/sound.h"
#include "shell/tell.h"
#include "widgets/dialogs/item_caption.h"
#include "widgets/guide_marks.h"
#include "widgets/tips/tips.h"
#include "widgets/wupin.h"

namespace velbor {
namespace {

/// In the order of preference.
constexpr std::array priceKeys{
    std::pair{Currency::gold, "yy"}, std::pair{Currency::coupons, "lj"}, std::pair{Currency::copper, "tb"}};

constexpr double slotSide = 80;
constexpr double slotPitch = 106;
/// Where the first slot stands in a row of one to four.
constexpr std::array firstSlotX{180.0, 140.0, 90.0, 30.0};
/// More slots than that would be too small to read; the rest are bought unseen.
constexpr int mostSlots = 8;
constexpr double settledButtonWidth = 158;
constexpr QPointF buyPlace{158, 374};
/// Where the tick and the icon of a currency box stand: gold at the left; coupons at the right beside gold, and in the
/// middle without it; copper in the middle.
struct BoxPlace {
    double tick;
    double icon;
};
constexpr BoxPlace leftPlace{168, 220};
constexpr BoxPlace middlePlace{210, 268};
constexpr BoxPlace rightPlace{350, 414};

/// Whether the purchase stands by itself, or is followed at once by the item's use.
bool isPlainPurchase(QuickBuyType kind) {
    return kind == QuickBuyType::WORKSHOP || kind == QuickBuyType::STRENGTHEN || kind == QuickBuyType::COPY_BOOK;
}

const char* shortageKey(Currency currency) {
    return currency == Currency::gold      ? "quickbuydialog5"
           : currency == Currency::coupons ? "quickbuydialog6"
                                           : "quickbuydialog7";
}

} // namespace

QuickBuyDialog::QuickBuyDialog()
    : CommonDialog({.at = QPointF{375, 150}, .size = {648, 448}, .title = "quickBuy"}),
      payType(add<CurrencyChoice>("pay", {.at = {0, 244}, .size = {width(), 44}, .onChoose = [this](Currency) {
                                              playEffect(AllGameSound::SELECT);
                                              showTotal();
                                          }})) {
    add<Label>(
        "caption", {.at = {244, 306}, .size = {72, 44}, .text = text("total"), .style = theme::caption.sized(21)});
    // The buy button stands where the newbie guide's frame marks it.
    _buyBut.place(Node::Options{.at = buyPlace, .size = buttonSize});
    _cancel.place(Node::Options{.at = buyPlace + QPointF{buttonSize.width() + 12, 0}, .size = buttonSize});
}

void QuickBuyDialog::showBuyInfo(const Value& data) {
    itemsData.clear();
    for (const Value& entry : data["items"].items())
        itemsData.push_back({entry[0].toInt(), entry[1].toInt()});
    showItems();

    totals.clear();
    std::vector<Currency> accepted;
    for (const auto& [currency, key] : priceKeys)
        if (data[key].isPresent()) {
            accepted.push_back(currency);
            totals[currency] = data[key].toInt();
        }
    payType.offer(accepted);
    placeCurrencies();
    showTotal();
    _buyBut.setLabel(text(isPlainPurchase(buyType) ? "quickbuydialog3" : "quickbuydialog4"));
}

void QuickBuyDialog::showItems() {
    itemContainer.removeChildren();
    const int shown = std::min<qint64>(std::ssize(itemsData), mostSlots);
    const int fitting = std::min<int>(shown, firstSlotX.size());
    for (int index = 0; index < shown; ++index) {
        // A longer row shrinks into the room of four.
        const double shrink = 1.0 * fitting / shown;
        const auto [itemId, count] = itemsData[index];
        auto& slot = itemContainer.add<wupin>(
            "item" + str(index), {.at = {firstSlotX[fitting - 1] + index * slotPitch * shrink, 12},
                                     .size = QSizeF{slotSide, slotSide} * shrink});
        slot.ShowObject(itemId, 0, count, true);
        attachItemTip(slot);
        showItemName(itemContainer.add<Label>(
                         "name" + str(index), {.at = {slot.x() - (slotPitch * shrink - slot.width()) / 2, 98},
                                                  .size = {slotPitch * shrink, 28},
                                                  .style = theme::note,
                                                  .align = Align::centre}),
            itemId);
    }
}

void QuickBuyDialog::placeCurrencies() {
    const auto accepts = [this](Currency currency) { return totals.contains(currency); };
    // Copper beside another currency would share a place with it; the row that `offer` centred keeps them apart.
    if (accepts(Currency::copper) && totals.size() > 1)
        return;
    const auto stand = [this](Currency currency, BoxPlace at) { payType.placeBox(currency, at.tick, at.icon); };
    stand(Currency::gold, leftPlace);
    stand(Currency::coupons, accepts(Currency::gold) ? rightPlace : middlePlace);
    stand(Currency::copper, middlePlace);
}

void QuickBuyDialog::showTotal() {
    if (payType.chosen() != Currency::none)
        _totalPay.setPrice(payType.chosen(), totals[payType.chosen()]);
}

void QuickBuyDialog::onBuy() {
    if (XinShouYinDaoData::get().isGongFang)
        finishGuideStep();
    closeConfirmed();
    const Currency currency = payType.chosen();
    if (checkFunds(currency, totals[currency], text(shortageKey(currency))))
        CToS::CToS_QuickBuyItems(itemsData, payCode(currency));
}

void QuickBuyDialog::firstShowing() {
    Clock::get().after(*this, 1s, [this] {
        for (Button* button : {&_buyBut, &_cancel})
            button->setSize({settledButtonWidth, button->height()});
    });
    if (XinShouYinDaoData::get().isGongFang) {
        _cancel.setEnabled(false);
        marks = &add<GuideMarks>("guideMarks");
        marks->pointAt(_buyBut);
    }
}

void QuickBuyDialog::finishGuideStep() {
    auto& guide = XinShouYinDaoData::get();
    if (marks)
        marks->stopBlinking();
    guide.isGongFang = false;
    tell(ModuleDictionary::XINSHOUYINDAO, &ITutorial::onClickSureBuyEnd);
    if (guide.hechengIndex == 2 && marks) {
        marks->remove();
        _cancel.setEnabled(true);
    }
}

} // namespace velbor
