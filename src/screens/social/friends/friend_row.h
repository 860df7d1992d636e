/*
 * A reusable card, hidden at first, that shows whichever friend it was last given. Its parts are
 * created once; later calls change only their texts, colours and effects.
 */
#pragma once

#include "data/social/friend_data.h"
#include "stage/controls/button.h"

namespace velbor {

/// A friend's card, with its buttons for a private chat, a mail and parting.
class OneFriendInfo final : public Node {
public:
    OneFriendInfo();

    void setShowInfo(const FriendInfo& info);

private:
    void addIcon(const QString& name, int index, const QString& picture, Action action);
    void askToDelete() const;

    // The friend now shown, 0 before the first one.
    int pid = 0;
    // The name as received, for chat and mail; the label gets it through oneLine().
    QString pname;
    Picture& plate = add<Picture>("plate", {.size = size(), .source = "card"});
    Picture& badge = add<Picture>("badge", {.at = {10, 6}, .size = {72, 72}, .source = "images/friends/badge"});
    Label& _lvl = add<Label>(
        "_lvl", {.at = {26, 24}, .size = {40, 32}, .style = theme::overlay.sized(22).bold(), .align = Align::centre});
    Label& _name = add<Label>("_name", {.at = {92, 12}, .size = {172, 32}, .style = theme::overlay.sized(22).bold()});
    Label& _status = add<Label>("_status", {.at = {92, 46}, .size = {172, 26}, .style = theme::overlay.sized(18)});
};

} // namespace velbor
