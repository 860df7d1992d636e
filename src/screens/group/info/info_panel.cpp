/*
 * Keeps the first tab in step with the shared group record that ownGroup() returns. Server answers
 * change that record and then the labels, while button taps send requests and open dialogs. An
 * upgrade lives in the record's currTime: a positive value means it is running, and either the
 * one-second tick() or speedupResult() finishes it on reaching zero. Donation gains and upgrade
 * costs are worked out here from numbers that the two dialogs hold, so those must still be the
 * ones from before the answer.
 */
#include "screens/group/info/info_panel.h"

#include "data/records.h"
#include "data/role/role_data.h"
#include "net/requests/group.h"
#include "shell/alert_show.h"
#include "shell/tell.h"
#include "widgets/dialogs/common_dialog_manager.h"

namespace velbor {
namespace {

constexpr int constructionPerGoods = 10;
constexpr double textsTop = 200;

// Returns a reference into the shared record: the edit link reads through it, and storeSentText()
// writes through it.
QString& textOfKind(ChangeContent::Kind kind) {
    return kind == ChangeContent::Kind::introduction ? ownGroup().des : ownGroup().ad;
}

} // namespace

InfoPanel::InfoPanel() {
    banner.add<Label>("leaderCaption", {.at = {152, 76},
                                           .size = {70, 32},
                                           .text = groupText("ArmyGroupString65"),
                                           .style = theme::heading.outlined()});
    onMessage(*this, CProtocol::MSG_GET_ALL_CORPS_NAME, [this](const Value& names) { demiseDialog.getAllName(names); });
    countdown.start();
}

Label& InfoPanel::addText(const QString& name, double x, const char* key) {
    return addScrollingText(addWell(*this, {x, textsTop, 502, 160}, key), name);
}

Button& InfoPanel::addEditLink(const QString& name, double x, ChangeContent::Kind kind) {
    return addLink(*this, name, {x, textsTop}, "ArmyGroupChange", theme::good.colour, [this, kind] {
        editor.open();
        // Read at the tap, not when the link is built, so the editor starts from the text now in
        // the record.
        editor.setType(kind, textOfKind(kind));
    });
}

Button& InfoPanel::addAction(const QString& name, int slot, const char* label, Action onTap) {
    // Buttons 136 wide at every 146 leave gaps of 10: slot 3 starts at 438, and slot 6 ends at
    // 1012.
    return add<PublicButton>(
        name, {.at = {slot * 146.0, 436}, .size = {136, 50}, .label = groupText(label), .onTap = std::move(onTap)});
}

void InfoPanel::setBasicInfo() {
    const BasicInfo& group = ownGroup();
    RoleData::get().groupName = group.name;
    _name.setText(group.name);
    _leader.setText(group.leader);
    _rank.setText(str(group.rank));
    _honor.setText(str(group.honor));
    _build.setText(constructionText(group.build));
    showTexts();
    showUpgrade();
    for (Button* leadersOwn : {&_demise, &_invite, &_accept, &_dismiss, &_changeIntro, &_changeAn})
        leadersOwn->setVisible(isGroupLeader());
    _quit.setVisible(!isGroupLeader());
}

void InfoPanel::closeDialogs() {
    closePopUps({&memListDialog, &eventDialog, &donateDialog, &upgradeDialog, &acceptDialog, &inviteDialog,
        &demiseDialog, &editor});
}

void InfoPanel::construct(int value) {
    ownGroup().build = value;
    _build.setText(str(value));
}

void InfoPanel::showTexts() {
    _intro.setText(ownGroup().des);
    _announce.setText(ownGroup().ad);
}

void InfoPanel::showUpgrade() {
    const BasicInfo& group = ownGroup();
    _level.setText(str(group.level));
    _members.setText(membersText(group.memCount, group.level));
    if (group.currTime > 0)
        return showUpgradeRunning();
    _timeLabel.hide();
    _leftTime.hide();
    _upgradeShow.setFilledWidth(0);
    _upgrade.setVisible(isGroupLeader());
    _speedup.hide();
}

void InfoPanel::showUpgradeRunning() {
    _timeLabel.show();
    _leftTime.show();
    _upgrade.hide();
    _speedup.setVisible(isGroupLeader());
}

void InfoPanel::showUpgradeDone() {
    _timeLabel.hide();
    _leftTime.hide();
    _speedup.hide();
    _upgradeShow.setFilledWidth(0);
    _level.setText(str(ownGroup().level));
    _upgrade.setVisible(isGroupLeader());
}

void InfoPanel::tick() {
    BasicInfo& group = ownGroup();
    // The timer runs from construction on, so ticks without an upgrade must leave the controls
    // alone.
    if (group.currTime <= 0)
        return;
    setUpgradeTimeLeft(group, group.currTime - 1);
    _leftTime.setText(upgradeTimeText(group.currTime));
    _upgradeShow.setFilledWidth(upgradeBarWidth(group.currTime, group.maxTime, int(_upgradeShow.width())));
    // showUpgradeDone() may follow only on the tick that reaches zero: from 2 the text and bar
    // just move on, from 1 the upgrade ends.
    if (group.currTime > 0)
        return _upgrade.hide();
    // The member line keeps its text until the next fill.
    showUpgradeDone();
    // Has to come after showUpgradeDone(), which has just shown the button to the leader again.
    if (group.level >= topGroupLevel)
        _upgrade.hide();
}

void InfoPanel::showMemberList(const Value& content) {
    memListDialog.showMemberList(content);
    playEffect(AllGameSound::OPEN);
}

void InfoPanel::showApplyList(const Value& content) {
    acceptDialog.showApplyList(content);
    playEffect(AllGameSound::OPEN);
}

void InfoPanel::getDonateResult(const Value& content) {
    if (!content["item"][0].isPresent())
        return;
    BasicInfo& group = ownGroup();
    const int goodsLeft = content["item"][0].toInt();
    // Goods spent times ten: 50 before and 20 left give 300. The old stock must be read before
    // setOwnGoods() replaces it, and the 1.0 moves the arithmetic to double, where int overflow
    // cannot occur.
    const int gain = truncated((1.0 * donateDialog.ownGoods() - goodsLeft) * constructionPerGoods);
    group.item = content["item"][1].toInt();
    donateDialog.setOwnGoods(goodsLeft);
    if (gain <= 0)
        return;
    group.build = clampedSum(group.build, gain);
    _build.setText(constructionText(group.build));
    if (goodsLeft > 0)
        AlertShow::info(groupText("ArmyGroupString48") + str(gain) + groupText("ArmyGroupString49"));
}

void InfoPanel::getUpgradeTime(const Value& content) {
    // An answer without a time counts as a refusal and leaves the record and the controls
    // untouched.
    if (!content["time"].isPresent())
        return showGroupNotice("UpgradeRefused");
    BasicInfo& group = ownGroup();
    showGroupNotice("ArmyGroupString51");
    // An upgrade that takes no time still ends by way of the countdown.
    group.currTime = group.maxTime = std::max(content["time"].toInt(), 1);
    // The cost is the need from the last offer, not part of this answer: 1000 in the record and a
    // need of 800 leave 200.
    construct(clampedSum(group.build, -1.0 * upgradeDialog.curneedCon));
    showUpgradeRunning();
}

void InfoPanel::speedupResult(const Value& content) {
    BasicInfo& group = ownGroup();
    // An answer that comes after the countdown has ended is dropped, or the upgrade would be
    // finished twice.
    if (!content["left"].isPresent() || group.currTime <= 0)
        return;
    // Text and bar follow at the next tick; an upgrade that ends here rewrites the member line at once.
    setUpgradeTimeLeft(group, content["left"].toInt());
    if (group.currTime > 0)
        return;
    // With currTime at zero tick() returns early from now on, so the closing display must be done
    // here.
    showUpgradeDone();
    _members.setText(membersText(group.memCount, group.level));
}

void InfoPanel::storeSentText(const Value& content, ChangeContent::Kind kind) {
    // The record changes only if the editor has a sent text of this kind and the server answers
    // with flag 1; otherwise the old text stays on show.
    if (const auto& sent = editor.sentText(kind); sent && content["flag"].toInt() == 1) {
        textOfKind(kind) = *sent;
        showTexts();
    }
}

void InfoPanel::openUpgrade() {
    // The dialog opens without waiting for the answer; until showUpgradeInfo() runs it still holds
    // the previous offer, if there was one.
    CToS::CToS_GetUpgradeInfo(ownGroup().id);
    upgradeDialog.open(AllGameSound::OPEN);
}

void InfoPanel::speedUp() {
    CommonDialogManager::get().setSpeedupType(SpeedUpType::GROUP);
    CToS::CToS_RequestGroupSpeedup(ownGroup().id);
    playEffect(AllGameSound::OPEN);
}

void InfoPanel::openMembers() {
    memListDialog.requestPage(1);
    memListDialog.open(AllGameSound::OPEN);
}

void InfoPanel::openDonation() {
    donateDialog.askForBasics();
    donateDialog.open(AllGameSound::OPEN);
}

void InfoPanel::openApplications() {
    acceptDialog.requestPage(1);
    acceptDialog.open(AllGameSound::OPEN);
}

void InfoPanel::openHandOver() {
    demiseDialog.open();
    // The names come back in MSG_GET_ALL_CORPS_NAME, which the constructor's listener hands to the
    // dialog.
    CToS::CToS_GetAllGroupMemName(ownGroup().id);
}

// After both questions, the label over the player's figure goes only with the server's confirmation.

void InfoPanel::askToQuit() {
    confirm("ArmyGroupString10", [] { CToS::CToS_ExitGroup(ownGroup().id); });
}

void InfoPanel::askToDismiss() {
    confirm("ArmyGroupString12", [] {
        CToS::CToS_DemiseGroup(ownGroup().id);
        tell(ModuleDictionary::ARMYGROUP, &IDialog::close);
    });
}

void InfoPanel::confirm(const char* question, Action onSure) {
    const auto agree = [onSure = std::move(onSure)] {
        onSure();
        playEffect(AllGameSound::SELECT);
    };
    AlertShow::pop(groupText(question), {.sureLabel = groupText("ArmyGroupString11"), .onSure = agree, .owner = this});
    playEffect(AllGameSound::SURE);
}

} // namespace velbor
