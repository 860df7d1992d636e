#pragma once

#include "stage/clip.h"
#include "widgets/buttons.h"

namespace velbor {

/// The earlier, smaller form of the NPC talk window. The map opens its successor, PlayerAndNpcTalkWindow2.
class PlayerAndNpcTalkWindow final : public Node {
public:
    PlayerAndNpcTalkWindow();

    void onCloseThis();
    /// Adds the tutorial's green arrow (jiantou).
    Clip& createGreenJianTou();

    Picture& panel = add<Picture>("panel", {.at = {164, 117}, .size = {610, 183}});
    Label& _title = add<Label>("_title", {.at = {478, 100}, .style = theme::value.sized(16), .visible = false});
    Picture& _image = add<Picture>("_image", {.at = {368, 97}});
    Label& _npcName = add<Label>("_npcName", {.at = {260, 122}, .style = theme::value.sized(14).coloured(0xFFFF00)});
    Label& _talkMsg =
        add<Label>("_talkMsg", {.at = {277, 143}, .size = {448, 53}, .style = theme::value.sized(12), .wrap = true});
    Picture& _npcHead = add<Picture>("_npcHead", {.at = {30, 0}});
    CloseBtn& closeBtn =
        add<CloseBtn>("closeBtn", {.at = {733, 122}, .size = {34, 34}, .onTap = [this] { onCloseThis(); }});
    Button& _linkBtn = add<Button>("_linkBtn", {.at = {270, 252}, .label = "点击继续", .visible = false});

    int LinkBtnID = 0;
    bool isOpenBoolean = false;
};

} // namespace velbor
