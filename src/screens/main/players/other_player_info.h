#pragma once

#include "stage/label.h"
#include "stage/picture.h"
#include "widgets/icons.h"

namespace velbor {

/// The card of another player whose figure was tapped on the home base.
class OtherPlayerInfo final : public Node {
public:
    OtherPlayerInfo();

    /// An unknown player leaves the card as it is.
    void showPlayerInfo(int uid);
    void hidePlayerInfo() { hide(); }

private:
    void addLink(const QString& name, QPoint cell, const char* key, Action action);

    int pid = 0;
    QString playerName;
    Picture& background = add<Picture>("background", {.size = size(), .source = "tip"});
    Label& _name =
        add<Label>("_name", {.at = {10, 6}, .size = {230, 30}, .style = theme::heading, .align = Align::centre});
    HeadIcon& _headPic = add<HeadIcon>("_headPic", {.at = {12, 40}, .size = {70, 70}});
    Picture& frame = add<Picture>("frame", {.at = {9, 37}, .source = "images/zhujiemian/playerFrame"});
    Label& _level = add<Label>(
        "_level", {.at = {25, 110}, .size = {44, 22}, .style = theme::overlay.bold(), .align = Align::centre});
};

} // namespace velbor
