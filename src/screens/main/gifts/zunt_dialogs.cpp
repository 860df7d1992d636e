/*
 * Builds four windows whose buttons open a payment page, close the window, or close it and then
 * carry out a further action. taking is built on closingFor, so a gift's request goes out after
 * close has been called. The privilege table and the daily gift cut their items with the same
 * shareOf, which keeps the two in step.
 */
#include "screens/main/gifts/zunt_dialogs.h"

#include "data/role/role_data.h"
#include "net/messages.h"
#include "platform/device.h"
#include "shell/settings.h"
#include "stage/clip.h"
#include "widgets/prize_slot.h"

namespace velbor {
namespace {

constexpr int highestLevel = 8;
constexpr int yearlyItem = 11632;

/// A level receives the first two, three or four of the items; a player without a level receives none.
RewardItems shareOf(int level, RewardItems items) {
    // Levels 1 and 2 keep two items, level 3 keeps three, and 4 and above keep four. Level 0 is
    // caught before the clamp, which would raise it to two.
    items.resize(level > 0 ? std::clamp(level, 2, 4) : 0);
    return items;
}

void openPaymentPage(const QString& product) {
    const auto& settings = Settings::get();
    // The product goes in unescaped right behind the application number, so it can bring a
    // parameter of its own, as the yearly one does with paytime.
    Device::get().browser->open(
        settings.paymentSite + "/lirra/index.shtml?aid=game" + str(settings.applicationNumber) + product);
}

} // namespace

void ZuntDialog::openVipPage() {
    openPaymentPage(".op");
}

void ZuntDialog::openYearlyVipPage() {
    openPaymentPage(".yop&paytime=year");
}

Action ZuntDialog::taking(int messageId) {
    return closingFor([messageId] { sendMessage(messageId); });
}

Action ZuntDialog::closingFor(Action next) {
    // The action owns next, because a tap comes after this call has returned. It also holds this,
    // so it must not outlive the window.
    return [this, next = std::move(next)] {
        close();
        next();
    };
}

void ZuntDialog::showNewcomerGift() {
    showRewards(
        add<Row<PrizeSlot>>("_wp", {.at = {83, 298}, .count = 4, .pitch = 100}), {{14105}, {19041}, {19011}, {51112}});
}

NewerNotVip::NewerNotVip(Action showPrivileges) : ZuntDialog({{530, 470}, "zuntNewer", "images/gifts/zuntInvitation"}) {
    showNewcomerGift();
    addButton("gotIt", {95, 400}, closingFor(std::move(showPrivileges)));
    addButton("becomeVip", {285, 400}, openVipPage, true);
}

NewerIsVip::NewerIsVip() : ZuntDialog({{530, 470}, "zuntNewer", "images/gifts/zuntWelcome"}) {
    showNewcomerGift();
    addButton("renewVip", {95, 400}, openVipPage);
    addButton("takeGift", {285, 400}, taking(CProtocolZunt::MSG_TAKE_ZUNT_NEW_LB), true);
}

VipPrivilege::VipPrivilege() : ZuntDialog({{701, 570}, "zuntPrivileges", "images/gifts/zuntPrivileges"}) {
    // The rows lie unevenly, 40 to 44 apart, to suit the picture. Raising highestLevel needs a new
    // entry here, as a missing one would be 0.
    constexpr double rows[highestLevel] = {181, 222, 262, 306, 346, 386, 429, 473};
    constexpr double columns[] = {71, 179, 289, 404};
    // Runs on across the levels to keep the names distinct: level 1 has _wp0 and _wp1, level 2
    // _wp2 and _wp3, level 3 _wp4 to _wp6.
    int slotCount = 0;
    for (int level = 1; level <= highestLevel; ++level)
        for (int column = 0; const RewardItem item : shareOf(level, {{17050}, {14050}, {16000}, {14101}})) {
            auto& slot = add<PrizeSlot>(
                "_wp" + str(slotCount++), {.at = {columns[column++], rows[level - 1]}, .size = {45, 45}, .scale = 0.8});
            slot.ShowObject(item.id, 0, item.count);
        }
    addButton("gotIt", {95, 514}, [this] { close(); });
    addButton("becomeVip", {275, 514}, openVipPage, true);
    addButton("_openYear", {455, 514}, openYearlyVipPage, true);
}

VipDailyReward::VipDailyReward(Action showPrivileges)
    : ZuntDialog({{530, 465}, "zuntDaily", "images/gifts/zuntDaily"}) {
    const auto& role = RoleData::get();
    auto& _viplvl = add<Clip>("_viplvl", {.at = {96, 152}, .of = builtinClip("ZuntVip"), .visible = role.vipLevel > 0});
    _viplvl.gotoAndStop(role.vipLevel);
    showRewards(add<Row<PrizeSlot>>("_wp", {.at = {176, 140}, .count = 4, .pitch = 82}),
        shareOf(role.vipLevel, {{11630}, {11640}, {51110}, {11032}}));

    // The yearly item shows either way; only the lock and the button to the yearly payment page
    // depend on this.
    const bool isLocked = role.isYearVip == 0;
    add<PrizeSlot>("_yearWP", {.at = {176, 302}}).ShowObject(yearlyItem, 0, 1);
    add<Picture>("_lock", {.at = {208, 330}, .size = {40, 40}, .source = "images/icons/lock", .visible = isLocked});
    addButton("_openYear", {330, 311}, openYearlyVipPage).setVisible(isLocked);

    addButton("renewVip", {28, 396}, openVipPage);
    addButton("takeGift", {190, 396}, taking(CProtocolZunt::MSG_TAKE_ZUNT_DAY_LB), true);
    addButton("moreRewards", {352, 396}, closingFor(std::move(showPrivileges)));
}

} // namespace velbor
