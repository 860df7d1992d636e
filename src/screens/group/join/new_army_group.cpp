/*
 * Runs the screen for a player without a group, with one form that serves both founding and
 * joining. changePanel() is where the form switches, and it ends in showApplication(), which
 * redraws what depends on a pending application; server answers and cancelling call that same
 * method. The pending application is kept in ArmyGroupData, and so is the flag that tells whether
 * the list of groups is open.
 */
#include "screens/group/join/new_army_group.h"

#include "data/role/role_data.h"
#include "net/requests/group.h"
#include "widgets/step_arrow.h"
#include "widgets/tab_lettering.h"

namespace velbor {
namespace {

constexpr auto foundingPrice = "200000";
constexpr Rgb chosenColour = 0xDDE4AD;

constexpr StepArrow guide{GuideStep::armyGroup};
constexpr QPointF promptAtJoinTab{245, 18};
constexpr QPointF promptAtListButton{323, 86};

QString rulesText(bool forJoining) {
    constexpr auto indent = "\n  ";
    if (forJoining)
        return groupLines(
            {"ArmyGroupString98", "ArmyGroupString99", "ArmyGroupString100", "ArmyGroupString101"}, indent);
    return groupLines({"ArmyGroupString103", "ArmyGroupString93", "ArmyGroupString94", "ArmyGroupString95",
                          "ArmyGroupString96", "ArmyGroupString97"},
        indent);
}

} // namespace

OneInvitition::OneInvitition() : GroupLine(columns) {
    addLink(*this, "_accept", {500, 0}, "ArmyGroupAcc", theme::good.colour, [this] { acceptJoin(); });
    addLink(*this, "_refuse", {590, 0}, "ArmyGroupRef", theme::warning.colour, [this] { refuseJoin(); });
}

void OneInvitition::setInviteInfo(int id, const QString& name, const QString& group) {
    gid = id;
    cells[0]->setMarkup(
        Markup{name}.coloured(theme::yellow) + groupText("ArmyGroupString60") + Markup{group}.coloured(theme::yellow));
}

void OneInvitition::acceptJoin() const {
    CToS::CToS_AcceptToJoinGroup(gid);
}

void OneInvitition::refuseJoin() {
    // Unlike acceptJoin(), which leaves the line as it is, a refusal drops it without waiting for
    // an answer.
    CToS::CToS_RefuseToJoinGroup(gid);
    drop();
}

NewArmyGroup::NewArmyGroup() {
    window.add<Picture>("emblem", {.at = {34, 20}, .size = {48, 48}, .source = groupPicture("flag")});
    window.add<Label>(
        "title", {.at = {90, 20}, .size = {120, 48}, .text = groupText("Title"), .style = theme::title.sized(30)});
    form.add<Label>(
        "nameCaption", {.at = {20, 76}, .size = {100, 48}, .text = groupText("FactName"), .style = theme::caption});
}

void NewArmyGroup::init() {
    open();
    guide.showAt(promptAtJoinTab);
}

void NewArmyGroup::open() {
    Dialog::open();
    showInvitations();
    showCreate();
}

void NewArmyGroup::close() {
    groupList.onClose();
    Dialog::close();
    // Placed after Dialog::close() because changePanel() plays its sound while the screen is
    // shown.
    showCreate();
    guide.finish(RoleData::get().currentLevel <= XinShouYinDaoData::showTargetLevel);
}

void NewArmyGroup::showJoin() {
    changePanel(joinPanel);
    guide.showAt(promptAtListButton);
}

void NewArmyGroup::changePanel(Panel next) {
    panel = next;
    const bool isJoining = panel == joinPanel;
    if (isShown())
        playEffect(AllGameSound::SELECT);
    showSelectedTab(tabs, panel, chosenColour);

    poster.setSource(groupPicture(isJoining ? "joinPoster" : "createPoster"));
    _rules.setText(rulesText(isJoining));
    slogan.setText(groupText(isJoining ? "JoinSlogan" : "CreateSlogan"));
    slogan.setX(isJoining ? 194 : 20);
    valueCaption.setText(groupText(isJoining ? "PendingCaption" : "PriceCaption"));
    // Both tabs share this input, so a name typed for founding must not linger as one to apply to.
    _name.setText({});
    _createBut.setVisible(!isJoining);
    _joinBut.setVisible(isJoining);
    _listBut.setVisible(isJoining);
    // Needs `panel` already set, since the caption and the value depend on it.
    showApplication();
}

void NewArmyGroup::showApplication() {
    const bool isPending = isApplicationPending();
    _joinBut.setLabel(groupText(isPending ? "ArmyGroupString89" : "ArmyGroupString59"));
    // The founding tab always shows the price; the join tab shows the caption and a group's name
    // only while an application is pending.
    valueCaption.setVisible(panel == createPanel || isPending);
    if (panel == createPanel)
        _value.setText(foundingPrice);
    else
        _value.setText(isPending ? ArmyGroupData::get().applyingName : QString{});
}

void NewArmyGroup::showInvitations() {
    invitations.showEach(ArmyGroupData::get().allInvitation, [](OneInvitition& line, const Invitation& invitation) {
        line.setInviteInfo(invitation.gid, invitation.invitor, invitation.gname);
    });
}

void NewArmyGroup::applySuccess() {
    showApplication();
    groupList.onClose();
}

void NewArmyGroup::createArmyGroup() {
    // A refusal is the text key of a notice; null means that the name and the level will do.
    if (const char* refusal = foundingRefusal(_name.text(), RoleData::get().currentLevel))
        return showGroupNotice(refusal);
    CToS::CToS_CreateArmyGroup(_name.text());
}

void NewArmyGroup::applyJoin() {
    if (auto& data = ArmyGroupData::get(); isApplicationPending()) {
        // The stored id has to be read before dropApplication() gives the application up. The
        // button turns back without waiting for an answer.
        CToS::CToS_CancelApply(data.applyingId);
        data.dropApplication();
        showApplication();
    } else if (!_name.text().isEmpty()) {
        // Reached only with a name typed and nothing pending; an empty input sends nothing.
        CToS::CToS_ApplyToJoinEx(_name.text());
    }
}

void NewArmyGroup::requestGroupList() {
    // The list does not open here but when the page arrives in setListInfo(); while it is open, a
    // tap asks for nothing.
    if (!ArmyGroupData::get().showGroupList)
        GroupList::requestPageInfo(1);
    guide.finish();
}

} // namespace velbor
