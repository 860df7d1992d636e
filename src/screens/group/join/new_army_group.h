/*
 * Declares the screen that founds or joins a group, with its invitations and the list of groups as
 * a pop-up. Taps go to the private methods, which send requests; answers come in through the
 * overridden interface methods, which pass pages and details on to `groupList`. Both tabs use the
 * same form, so some controls share a place and are shown in turn.
 */
#pragma once

#include "contracts/army_group.h"
#include "screens/group/join/group_list.h"
#include "shell/module.h"
#include "stage/controls/tabs.h"
#include "stage/controls/text_input.h"

namespace velbor {

/// An invitation into a group.
class OneInvitition final : public GroupLine {
public:
    // The second column carries no text. It spans 496 to 686, and the accept and refuse links
    // stand in it at 500 and 590.
    static constexpr GroupColumn columns[] = {{"_words", "InvitationsTitle", 496}, {.width = 190}};

    OneInvitition();

    void setInviteInfo(int id, const QString& name, const QString& group);

private:
    void acceptJoin() const;
    void refuseJoin();

    // The group that both answers refer to; zero until setInviteInfo() fills the line.
    int gid = 0;
};

/// The screen of a player without an army group: founds one, applies to one, or answers an invitation.
/// The join tab and the list button stand where the newbie guide points.
class NewArmyGroup final : public Dialog, public INewArmyGroup {
public:
    NewArmyGroup();

    void init() override;
    void open() override;
    void close() override;

    void applySuccess() override;
    // Redraws from the stored application alone; an open list of groups stays open, unlike after a
    // success.
    void applyFailure() override { showApplication(); }
    void showGroupList(const Value& content) override { groupList.setListInfo(content); }
    void getOtherInfo(const Value& content) override { groupList.groupInfo.setAdditionInfo(content); }

private:
    // The values double as tab indices, 0 and 1, so they must keep the order of the tab labels.
    enum Panel { createPanel, joinPanel };
    static constexpr int rulesSize = groupTextSize(12);

    void showCreate() { changePanel(createPanel); }
    void showJoin();
    void changePanel(Panel next);
    void showApplication();
    void showInvitations();

    void createArmyGroup();
    void applyJoin();
    void requestGroupList();

    Panel panel = createPanel;
    GroupList& groupList = addPopUp<GroupList>("groupList");
    Window& window = add<Window>("window", {.at = {40, 14}, .size = {1170, 622}, .onClose = [this] { close(); }});
    // Joining goes by way of showJoin(), not straight to changePanel(), so that the guide's prompt
    // moves on to the list button.
    TabBar& tabs = window.add<TabBar>(
        "_tab", {.at = {222, 22},
                    .size = {150, 44},
                    .labels = {groupText("ArmyGroupString85"), groupText("ArmyGroupString86")},
                    .onSelect = [this](int index) { index == joinPanel ? showJoin() : showCreate(); }});
    Picture& poster = window.add<Picture>("poster", {.at = {Window::margin, 76}});
    Label& _rules = addWell(window, {Window::margin, 382, 414, 216})
                        .add<Label>("_rules", {.at = {16, 12},
                                                  .size = {386, 192},
                                                  .style = theme::body.sized(rulesSize),
                                                  .wrap = true,
                                                  .middle = true});

    Picture& form = addWell(window, {448, 76, 698, 204});
    // changePanel() moves it: at 194 it clears the list button, which ends at 174; without that
    // button it starts at 20.
    Label& slogan = form.add<Label>("slogan", {.at = {0, 14}, .size = {490, 44}, .style = theme::heading});
    Button& _listBut = form.add<PublicButton>(
        "_listBut", {.at = {14, 14}, .size = {160, 44}, .label = groupText("ArmyGroupString87"), .onTap = [this] {
                         requestGroupList();
                     }});
    TextInput& _name = form.add<TextInput>(
        "_name", {.at = {124, 76}, .size = {330, 48}, .prompt = groupText("NamePrompt"), .maxChars = 6});
    Label& valueCaption =
        form.add<Label>("valueCaption", {.at = {20, 140}, .size = {100, 44}, .style = theme::caption});
    Label& _value =
        form.add<Label>("_value", {.at = {124, 140}, .size = {330, 44}, .style = theme::highlight.sized(22)});
    Button& _createBut = form.add<ButtonBigSizePublic>("_createBut",
        {.at = {500, 104}, .label = groupText("ArmyGroupString88"), .onTap = [this] { createArmyGroup(); }});
    // Takes the place of `_createBut` on the join tab. It gets no label here because
    // showApplication() picks one by whether an application is pending.
    Button& _joinBut = form.add<ButtonBigSizePublic>("_joinBut", {.at = {500, 104}, .onTap = [this] { applyJoin(); }});

    GroupTable<OneInvitition>& invitations = window.add<GroupTable<OneInvitition>>(
        "invitations", {.at = {448, 292}, .lineName = "_invite", .count = 6, .whenEmpty = "NoInvitations"});
};

} // namespace velbor
