/*
 * Runs the army group's window: three tabs over a stack of panels, with the server's replies
 * passed on to the panel or dialog concerned. Choosing the welfare or war tab sends a request. The
 * handlers do not check which tab is in front, so a reply also reaches a panel that is hidden by
 * then. The group's construction is shown by two panels, and `updateCount` keeps them in step.
 */
#include "screens/group/army_group.h"

#include "data/game_time_manager.h"
#include "net/requests/group.h"
#include "screens/group/info/info_panel.h"
#include "screens/group/war/battle_panel.h"
#include "screens/group/welfare_panel.h"
#include "widgets/tab_lettering.h"

namespace velbor {
namespace {

// One index picks the tab, its label and its panel, so this order must match both the labels and
// the order in which the constructor adds the panels to the stack.
enum Tab { infoTab, welfareTab, warTab, tabCount };

constexpr QSizeF tabSize{150, 33};
/// The chosen tab stands a little higher than the others: 35 against their 33.
constexpr double chosenRise = 2;

} // namespace

ArmyGroup::ArmyGroup()
    : window(add<Window>("window",
          {.size = {1060, 620}, .title = groupText("Title"), .onClose = [this] { close(); }, .centred = true})),
      _label(window.add<TabBar>("_label",
          {.at = {Window::margin, 108 - tabSize.height()},
              .size = tabSize,
              .labels = {groupText("ArmyGroupMess"), groupText("ArmyGroupWealf"), groupText("ArmyGroupFight")},
              .onSelect = [this](int index) { selectTab(index); }})),
      stack(window.add<ViewStack>("stack", {.at = {Window::margin, 108}, .size = groupPanelSize})),
      _infoPanel(stack.add<InfoPanel>("_infoPanel")),
      _warefarePanel(stack.add<welfarePanel>("_warefarePanel")),
      _battlePanel(stack.add<BattlePanel>("_battlePanel")) {
    // A change that comes from the battle panel's own dialog takes the same way as any other, so
    // the info panel learns of it too.
    _battlePanel.applycity.constructionChanged.add(*this, [this](int construction) { updateCount(construction); });
    GameTimeManager::get().registerComp(*this, *this);
}

void ArmyGroup::open() {
    Dialog::open();
    // The wish to start on the war tab holds for one opening: reading it resets it, and the next
    // opening starts on the info tab.
    selectTab(std::exchange(ArmyGroupData::get().showGroupBattle, false) ? warTab : infoTab);
    // Needed here because `selectTab` loads nothing for the info tab. It is done even when the war
    // tab is in front, so that the panel is filled when the player changes over.
    _infoPanel.setBasicInfo();
}

void ArmyGroup::close() {
    // The panels' dialogs are closed before the window, so that none is left open without it.
    _infoPanel.closeDialogs();
    _battlePanel.closeDialogs();
    Dialog::close();
}

void ArmyGroup::selectTab(int index) {
    showSelectedTab(_label, index);
    raiseSelectedTab(_label, index, tabSize.height(), tabSize.height() + chosenRise, tabSize.height());
    stack.setSelectedIndex(index);
    // The requests go out at every choice of the tab, not just the first, so coming back to a tab
    // asks for its data again.
    if (index == welfareTab) {
        CToS::CToS_GetWelfareInfo(ownGroup().id);
    } else if (index == warTab) {
        _battlePanel.setBasicInfo();
        CToS::CToS_FightCityMessage(ownGroup().id);
    }
}

void ArmyGroup::updateServerTime(int hour, int minute, int second) {
    _battlePanel.updateServerTime(hour, minute, second);
}

void ArmyGroup::speedupResult(const Value& content) {
    _infoPanel.speedupResult(content);
}

// A new construction value must go through here; giving it to one panel alone would let the two
// show different numbers.
void ArmyGroup::updateCount(int construction) {
    _infoPanel.construct(construction);
    _battlePanel.construct(construction);
}

void ArmyGroup::showApplyList(const Value& content) {
    _infoPanel.showApplyList(content);
}

void ArmyGroup::showMemberList(const Value& content) {
    _infoPanel.showMemberList(content);
}

void ArmyGroup::kickOutMem(int uid) {
    // Only the id is needed: the member is taken off the list at hand, and no new list is asked
    // for.
    _infoPanel.memListDialog.kickMember(uid);
}

void ArmyGroup::showEventList(const Value& content) {
    _infoPanel.eventDialog.showEvents(content);
}

void ArmyGroup::changeDesResult(const Value& content) {
    _infoPanel.handleDesResult(content);
}

void ArmyGroup::changeAdResult(const Value& content) {
    _infoPanel.handleAdResult(content);
}

void ArmyGroup::showDonateBasic(const Value& content) {
    _infoPanel.donateDialog.showDonateBasic(content);
}

void ArmyGroup::showDonateList(const Value& content) {
    _infoPanel.donateDialog.processDonateList(content);
}

void ArmyGroup::getDonateResult(const Value& content) {
    // The result goes to the panel itself, while the basics and the list of donations go straight
    // to its donate dialog.
    _infoPanel.getDonateResult(content);
}

void ArmyGroup::refreshDonation(const Value& content) {
    _infoPanel.donateDialog.refreshDonation(content);
}

void ArmyGroup::showWelfareInfo(const Value& content) {
    _warefarePanel.showWelfareInfo(content);
}

void ArmyGroup::refreshGroupZG(const Value& content) {
    // The panel takes the bare number here, whereas the other welfare handlers pass the whole
    // reply.
    _warefarePanel.refreshGroupZG(content["ZG"].toInt());
}

void ArmyGroup::getRewardResult(const Value& content) {
    _warefarePanel.getRewardResult(content);
}

void ArmyGroup::showUpgradeInfo(const Value& content) {
    _infoPanel.upgradeDialog.showUpgradeInfo(content);
}

void ArmyGroup::getUpgradeTime(const Value& content) {
    _infoPanel.getUpgradeTime(content);
}

void ArmyGroup::FightCityMessage(const Value& content) {
    // One reply feeds two panels. The request is sent when the war tab is chosen, so the welfare
    // panel is brought up to date while it is hidden.
    _battlePanel.fightCityMes(content);
    _warefarePanel.fightCityMes(content);
}

void ArmyGroup::RegediteMessage(const Value& content) {
    _battlePanel.checkregedit.regediteMess(content);
}

void ArmyGroup::RegeditByOne(const Value& content) {
    _battlePanel.getStateByone(content);
}

void ArmyGroup::ApplyCityPanelMesssge(const Value& content) {
    _battlePanel.regeditCityMes(content);
}

void ArmyGroup::getMasterApplyCity(const Value& content) {
    _battlePanel.getMasterApplyCity(content);
}

// There is no content to read: the call itself means success, so the panel is set to unregistered
// outright.
void ArmyGroup::cancelFightSuccess() {
    showGroupNotice("ArmyGroupCancel");
    _battlePanel.setRegistered(false);
}

void ArmyGroup::getFightResult(const Value& content) {
    _battlePanel.checkresult.getResult(content);
}

} // namespace velbor
