/*
 * Shows what contribution buys and what the held cities add, and sends the request that collects
 * the reward. Replies come in through showWelfareInfo, getRewardResult and fightCityMes, which
 * write the labels; the first two also keep the contribution that collect compares with the amount
 * needed. A tap on the button changes no figure here, since the new contribution comes with the
 * reply.
 */
#include "screens/group/welfare_panel.h"

#include "net/requests/group.h"

namespace velbor {
namespace {

// Indexed by level - 1, so level 3 reads 22'000. If topGroupLevel grows without new figures here,
// the array still compiles and the added levels show 0.
constexpr std::array<int, topGroupLevel> coinsByLevel{
    10'000, 15'000, 22'000, 32'000, 45'000, 60'000, 80'000, 100'000, 120'000, 150'000};

} // namespace

welfarePanel::welfarePanel() {
    cities.add<Picture>("picture", {.at = {16, 54}, .source = groupPicture("town")});
    addWell(*this, {0, 348, 612, 138}, "WelfareRules")
        .add<Label>("_intro", {.at = {16, 52},
                                  .size = {580, 80},
                                  .text = groupLines({"ArmyGroupString77", "ArmyGroupString78", "ArmyGroupString79"}),
                                  .wrap = true});
    addWell(*this, {620, 348, 392, 138}, "MoreWelfare")
        .add<Label>("_tip0", {.at = {16, 44},
                                 .size = {360, 88},
                                 .text = groupText("ArmyGroupString50"),
                                 .style = theme::caption,
                                 .align = Align::centre});
    setCollectable(false);
    fightCityMes({});
}

// Runs in the initialisers of _tb, _items0 and _items1, so gifts must stay declared before them.
Label& welfarePanel::addGift(const QString& name, double x, const char* picture) {
    auto& card = gifts.add<Picture>("gift", {.at = {x, 54}, .source = groupPicture("giftCard")});
    card.add<Picture>("picture", {.at = {36, 24}, .size = {112, 112}, .source = groupPicture(picture)});
    return card.add<Label>(
        name, {.at = {8, 154}, .size = {168, 36}, .style = theme::highlight.sized(21).bold(), .align = Align::centre});
}

void welfarePanel::showWelfareInfo(const Value& content) {
    const int level = ownGroup().level;
    _tb.setText(str(coinsByLevel[std::clamp(level, 1, topGroupLevel) - 1]));
    _items0.setText(groupText("ArmyGroupString82") + str(level));
    _items1.setText(groupText("ArmyGroupString83") + str(level));

    // Presence decides, not the amount: a needgx of 0 still counts as an offer.
    const bool isOnOffer = content["needgx"].isPresent();
    needed = content["needgx"].toInt();
    _need.setText(isOnOffer ? str(needed) : QString{});
    setCollectable(isOnOffer);
    setContribution(content["curgx"].toInt());
}

void welfarePanel::getRewardResult(const Value& content) {
    // Only the contribution that was taken tells that the welfare has been paid out.
    const int left = content["gx"].toInt();
    // Must be compared before setContribution overwrites the old figure: from 500 held, a reply of
    // 300 disables the button and one of 500 leaves it alone.
    if (left < contribution)
        setCollectable(false);
    setContribution(left);
}

void welfarePanel::fightCityMes(const Value& content) {
    // One percent a town: three entries in otown give "3" and "+3%".
    const QString held = str(content["otown"].size());
    _city.setText(held);
    _precent.setText("+" + held + "%");
}

void welfarePanel::setContribution(int value) {
    contribution = value;
    _currHas.setText(str(value));
}

void welfarePanel::setCollectable(bool collectable) {
    _getBonus.setEnabled(collectable);
    _getBonus.setLabel(groupText(collectable ? "ArmyGroupString81" : "ArmyGroupString80"));
}

void welfarePanel::collect() {
    // Holding exactly the needed amount is enough: 300 needed and 300 held goes on to the request.
    if (needed > contribution)
        return showGroupNotice("ArmyGroupString84");
    CToS::CToS_GetGroupReward(ownGroup().id);
    playEffect(AllGameSound::SELECT);
}

} // namespace velbor
