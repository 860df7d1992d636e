/*
 * Lays out the tab and declares the handlers that feed it. The controls are built by member
 * initialisers in declaration order, so a container such as the banner or the upgrade strip has to
 * stand above what is placed in it. Public handlers take the server's answers and private methods
 * serve the buttons; both sides meet in the group record, from which the show methods redraw. The
 * timer at the end drives the upgrade's countdown.
 */
#pragma once

#include "core/timer.h"
#include "screens/group/info/change_content.h"
#include "screens/group/info/donation_dialog.h"
#include "screens/group/info/group_event_list.h"
#include "screens/group/info/group_upgrade_dialog.h"
#include "screens/group/members/member_dialogs.h"
#include "screens/group/members/member_lists.h"
#include "stage/controls/bar.h"

namespace velbor {

/// The first tab of the members' screen: the group's record, its running upgrade, and the ways into its dialogs.
class InfoPanel final : public Node {
public:
    InfoPanel();

    // Redraws from the group record and picks the buttons for a leader or a plain member. It has
    // to run again after the leader changes, since the row of action buttons is set nowhere else.
    void setBasicInfo();
    void closeDialogs();
    /// Stores the group's construction and shows all its digits.
    void construct(int value);

    void showMemberList(const Value& content);
    void showApplyList(const Value& content);
    // Takes {item: [goods left, a value for the record]}; without the first it does nothing.
    void getDonateResult(const Value& content);
    // Takes {time: the seconds the upgrade lasts}; a missing time means a refusal.
    void getUpgradeTime(const Value& content);
    // Takes {left: the seconds still to go}; zero ends the upgrade at once.
    void speedupResult(const Value& content);
    /// Opens the paid speed-up of the running upgrade.
    void speedUp();
    void handleDesResult(const Value& content) { storeSentText(content, ChangeContent::Kind::introduction); }
    void handleAdResult(const Value& content) { storeSentText(content, ChangeContent::Kind::announcement); }

    MemberList& memListDialog = addPopUp<MemberList>("memListDialog");
    GroupEventList& eventDialog = addPopUp<GroupEventList>("eventDialog");
    DonationDialog& donateDialog = addPopUp<DonationDialog>("donateDialog");
    GroupUpgradeDialog& upgradeDialog = addPopUp<GroupUpgradeDialog>("upgradeDialog");

private:
    // This builder and the two below run while members are still being initialised, so they must
    // not use a member declared further down than their caller.
    Label& addText(const QString& name, double x, const char* key);
    Button& addEditLink(const QString& name, double x, ChangeContent::Kind kind);
    Button& addAction(const QString& name, int slot, const char* label, Action onTap);

    void showTexts();
    /// The level, the members and the upgrade's controls, as a fill leaves them; the countdown's text and bar take
    /// their values at the next tick.
    void showUpgrade();
    // For the leader the speed-up takes the place of the upgrade button; others see the countdown
    // alone.
    void showUpgradeRunning();
    /// The upgrade has ended: its countdown goes, and the level shows one more.
    void showUpgradeDone();
    // Runs once a second and takes one second off a running upgrade.
    void tick();
    void storeSentText(const Value& content, ChangeContent::Kind kind);

    void openUpgrade();
    void openMembers();
    void openDonation();
    void openApplications();
    void openHandOver();
    void askToQuit();
    void askToDismiss();
    void confirm(const char* question, Action onSure);

    AcceptList& acceptDialog = addPopUp<AcceptList>("acceptDialog");
    InvitationDialog& inviteDialog = addPopUp<InvitationDialog>("inviteDialog");
    DemiseDialog& demiseDialog = addPopUp<DemiseDialog>("demiseDialog");
    ChangeContent& editor = addPopUp<ChangeContent>("editor");

    Picture& banner = add<Picture>("banner", {.source = groupPicture("banner")});
    Label& _name = banner.add<Label>("_name", {.at = {150, 16}, .size = {330, 56}, .style = theme::title.sized(40)});
    Label& _leader =
        banner.add<Label>("_leader", {.at = {224, 76}, .size = {220, 32}, .style = theme::overlay.sized(22)});
    // Four facts 247 wide with gaps of 8 stand at 0, 255, 510 and 765 and end at 1012, like the
    // strip below.
    Label& _rank = addFact(*this, "_rank", {{0, 134}, 247, "rank", "FactRank"});
    Label& _members = addFact(*this, "_members", {{255, 134}, 247, "members", "FactMembers"});
    Label& _honor = addFact(*this, "_honor", {{510, 134}, 247, "honour", "FactHonour"});
    Label& _build = addFact(*this, "_build", {{765, 134}, 247, "build", "FactConstruction"});

    Label& _intro = addText("_intro", 0, "ArmyGroupIntro");
    Label& _announce = addText("_announce", 510, "ArmyGroupAnnounce");
    Button& _changeIntro = addEditLink("_changeIntro", 406, ChangeContent::Kind::introduction);
    // Each link sits 406 into its well, hence 510 + 406 = 916.
    Button& _changeAn = addEditLink("_changeAn", 916, ChangeContent::Kind::announcement);

    Label& _level = addFact(*this, "_level", {{0, 368}, 247, "level", "FactLevel"});
    Picture& upgradeStrip = addWell(*this, {255, 368, 757, 58});
    Bar& _upgradeShow = upgradeStrip.add<Bar>("_upgradeShow", {.at = {20, 18}, .size = {253, 22}, .skin = "barBrass"});
    Label& _timeLabel = upgradeStrip.add<Label>("_timeLabel",
        {.at = {290, 0}, .size = {130, 58}, .text = groupText("ArmyGroupTimeLabel"), .style = theme::caption});
    Label& _leftTime =
        upgradeStrip.add<Label>("_leftTime", {.at = {420, 0}, .size = {200, 58}, .style = theme::highlight.sized(20)});
    Button& _speedup =
        addLink(upgradeStrip, "_speedup", {644, 7}, "ArmyGroupSpeedup", theme::good.colour, [this] { speedUp(); });
    // Overlaps `_speedup`, so the code that shows one has to hide the other.
    Button& _upgrade = upgradeStrip.add<ButtonBigSizePublic>(
        "_upgrade", {.at = {622, 7}, .size = {126, 44}, .label = groupText("ArmyGroupUpgrade"), .onTap = [this] {
                         openUpgrade();
                     }});

    Button& _mems = addAction("_mems", 0, "ArmyGroupMems", [this] { openMembers(); });
    Button& _donate = addAction("_donate", 1, "ArmyGroupDonate", [this] { openDonation(); });
    Button& _news = addAction("_news", 2, "ArmyGroupNews", [] { showGroupNotice("ArmyGroupString50"); });
    Button& _invite = addAction("_invite", 3, "ArmyGroupInvite", [this] { inviteDialog.open(AllGameSound::OPEN); });
    Button& _accept = addAction("_accept", 4, "ArmyGroupAccept", [this] { openApplications(); });
    Button& _demise = addAction("_demise", 5, "ArmyGroupDemise", [this] { openHandOver(); });
    Button& _dismiss = addAction("_dismiss", 6, "ArmyGroupDismiss", [this] { askToDismiss(); });
    // Shares slot 6 with `_dismiss`: setBasicInfo() shows the leader that one and everybody else
    // this one.
    Button& _quit = addAction("_quit", 6, "ArmyGroupQuit", [this] { askToQuit(); });

    // Declared last, so that it is destroyed first and the controls that tick() uses outlive it.
    Timer countdown{*this, 1s, [this] { tick(); }};
};

} // namespace velbor
