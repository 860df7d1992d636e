#pragma once

#include "contracts/army_group.h"
#include "contracts/purchases.h"
#include "shell/module.h"

namespace velbor {

class BattlePanel;
class InfoPanel;
class TabBar;
class ViewStack;
class Window;
class welfarePanel;

/// The screen of a player who belongs to an army group: three tabs, to which it hands the group's replies.
class ArmyGroup final : public Dialog,
                        public IServerTime,
                        public ISpeedUp,
                        public IGroupMembers,
                        public IGroupGrowth,
                        public IGroupCityWar {
public:
    ArmyGroup();

    void open() override;
    /// Takes its dialogs along: the server closes the screen too, on a player who is no longer a member.
    void close() override;
    void updateServerTime(int hour, int minute, int second) override;
    void speedupResult(const Value& content) override;
    /// Shows the group's new construction on every tab.
    void updateCount(int construction);

    void showApplyList(const Value& content) override;
    void showMemberList(const Value& content) override;
    void kickOutMem(int uid) override;
    void showEventList(const Value& content) override;
    void changeDesResult(const Value& content) override;
    void changeAdResult(const Value& content) override;

    void showDonateBasic(const Value& content) override;
    void showDonateList(const Value& content) override;
    void getDonateResult(const Value& content) override;
    void refreshDonation(const Value& content) override;
    void showWelfareInfo(const Value& content) override;
    void refreshGroupZG(const Value& content) override;
    void getRewardResult(const Value& content) override;
    void showUpgradeInfo(const Value& content) override;
    void getUpgradeTime(const Value& content) override;

    /// Team battles have no tab.
    void showBattleInfo(const Value&) override {}
    void FightCityMessage(const Value& content) override;
    void RegediteMessage(const Value& content) override;
    void RegeditByOne(const Value& content) override;
    void ApplyCityPanelMesssge(const Value& content) override;
    void getMasterApplyCity(const Value& content) override;
    void cancelFightSuccess() override;
    void getFightResult(const Value& content) override;

private:
    void selectTab(int index);

    Window& window;
    TabBar& _label;
    ViewStack& stack;
    InfoPanel& _infoPanel;
    welfarePanel& _warefarePanel;
    BattlePanel& _battlePanel;
};

} // namespace velbor
