/*
 * Plays the short animations for money received: gold spilling at a slot, a queue of income
 * banners, and a rising amount at the tapped point. Banners wait in `pending` and are released one
 * by one by events of the clip before them. Each animation removes its own node when it ends.
 */
#include "screens/caravan/slots/income_floats.h"

#include "data/caravan/slot_record.h"
#include "stage/clip.h"
#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {
namespace {

constexpr std::array<QPointF, parkingSlotCount> goldPoints{{{515, 85}, {515, 163}, {515, 240}, {515, 315}, {515, 393}}};
constexpr QPointF floatPoint{430, 310};
constexpr TextStyle amountStyle = theme::highlight.sized(24).bold().outlined();

constexpr int opaqueTicks = 24;
constexpr int fadingTicks = 5;

} // namespace

SettlementLayer::SettlementLayer() {
    // The layer takes no taps itself, so its animations don't get in the way of the controls.
    setTaps(Taps::none);
}

void SettlementLayer::spillGold(int slotIndex) {
    auto& gold = add<Clip>("getYuanbao", {.at = goldPoints.at(slotIndex), .of = builtinClip("getYuanbao")});
    gold.on("yuanbaoend", [&gold](const Event&) { gold.remove(); });
}

void SettlementLayer::addIncome(const Value& entry) {
    pending.push_back(entry);
    // Of three entries added at once, the first starts and two wait for its "xiayige" event.
    if (holding == 0)
        startFloat();
}

// Needs at least one pending entry, which both callers make sure of.
void SettlementLayer::startFloat() {
    const Value entry = pending.front();
    pending.pop_front();
    ++holding;

    auto& harvest = add<Clip>("shouhuo", {.at = floatPoint, .of = builtinClip("shouhuo")});
    if (Clip* banner = harvest.child("banner")) {
        banner->add<Label>(
            "sname", {.at = {-104, -18}, .size = {116, 34}, .text = entry[0].toString(), .style = theme::button});
        banner->add<Label>("stxt", {.at = {14, -18},
                                       .size = {116, 34},
                                       .text = "+" + entry[1].toString(),
                                       .style = amountStyle,
                                       .align = Align::right});
    }
    // "xiayige": the next one may start.
    harvest.on("xiayige", [this](const Event&) {
        // The count drops before the next float starts and never goes below 0. The old clip plays
        // on until "playend", so two banners can overlap.
        holding = std::max(holding - 1, 0);
        if (!pending.empty())
            startFloat();
    });
    harvest.on("playend", [&harvest](const Event&) { harvest.remove(); });
    // Started only after both handlers are attached, so neither event can be missed.
    harvest.gotoAndPlay(2);
}

ShowAddMoney::ShowAddMoney(int amount, QPointF tapped) : Node({.at = tapped - QPointF{30, 50}, .size = {108, 36}}) {
    add<Picture>("coin", {.at = {0, 2}, .source = "images/icons/copper.png"});
    add<Label>("txt", {.at = {34, 0}, .size = {74, 36}, .text = "+" + str(amount), .style = amountStyle});
    timer.start();
}

void ShowAddMoney::step() {
    ++ticks;
    moveBy(0, -1);
    // Ticks 1 to 24 are opaque, 25 to 28 fade through 0.8, 0.6, 0.4 and 0.2, and tick 29 removes
    // the node after it has risen 29 in all.
    if (ticks == opaqueTicks + fadingTicks)
        remove();
    else if (ticks > opaqueTicks)
        setOpacity(1 - double(ticks - opaqueTicks) / fadingTicks);
}

} // namespace velbor
