#pragma once

#include "screens/main/main_texts.h"
#include "screens/main/panels/currency_label.h"
#include "screens/main/panels/menu_button.h"
#include "shell/assets/game_sprite.h"
#include "stage/controls/bar.h"

namespace velbor {

struct RoleBaseValues;

/// The top left corner of the main screen: who the role is, its experience, its stamina and its money.
class RolePanel final : public Node {
public:
    RolePanel();

    /// The first fill, from what the login said.
    void getHeroMessage(const RoleBaseValues& role);
    void showLevel(int level) { _playLevelText.setText(str(level)); }
    void showMerit();
    /// Redraws the experience bar.
    void refreshSupplyShow();
    /// Redraws the stamina bar.
    void updateXDL();
    /// Shows or hides the head, the level, the name and the merit.
    void setIdentityVisible(bool visible);

private:
    void addTipZones();

    Picture& plate = add<Picture>("plate", {.source = "images/zhujiemian/rolePlate.png"});
    GameSprite& _roleHead = add<GameSprite>("_roleHead", {.at = {15, 10}, .scale = 74.0 / 70});

public:
    Button& headBtn = add<Button>("headBtn", {.at = {4, 3}, .skin = "images/zhujiemian/001_36.png"});
    MenuButton& topUpBtn = add<MenuButton>(
        "topUpBtn", {.at = {302, 1}, .label = mainText("topUp"), .skin = "images/zhujiemian/topUp.png"});
    Button& staminaBtn = add<Button>("staminaBtn", {.at = {264, 57}, .skin = "tl"});
    CurrencyLabel& _currYY = add<CurrencyLabel>("_currYY", {.at = {42, 94}, .size = {76, 26}});
    CurrencyLabel& _currLJ = add<CurrencyLabel>("_currLJ", {.at = {160, 94}, .size = {76, 26}});
    CurrencyLabel& _currTB = add<CurrencyLabel>("_currTB", {.at = {278, 94}, .size = {94, 26}});

private:
    Label& _playNameText = add<Label>("_playNameText",
        {.at = {100, 6}, .size = {196, 28}, .style = theme::heading.outlined(), .align = Align::centre});
    Label& _playLevelText = add<Label>("_playLevelText",
        {.at = {8, 62}, .size = {28, 26}, .style = theme::overlay.sized(18).bold(), .align = Align::centre});
    /// The merit (zhangong) and its caption.
    Label& _zitizhangong =
        add<Label>("_zitizhangong", {.at = {44, 132}, .text = "战功:", .style = theme::overlay, .visible = false});
    Label& _zhangongText = add<Label>("_zhangongText", {.at = {86, 132}, .style = theme::overlay, .visible = false});
    /// The bars (xingdongli) of experience and of stamina, and their figures.
    Bar& _XingDongLiCon1 =
        add<Bar>("_XingDongLiCon1", {.at = {126, 37}, .size = {162, 18}, .skin = "barBlue", .track = ""});
    Bar& _XingDongLiCon = add<Bar>("_XingDongLiCon", {.at = {126, 64}, .size = {138, 18}, .track = ""});
    Label& _XingDong11 = add<Label>("_XingDong11",
        {.at = {126, 35}, .size = {162, 22}, .style = theme::overlay, .align = Align::centre, .visible = false});
    Label& _XingDong12 = add<Label>("_XingDong12",
        {.at = {126, 62}, .size = {138, 22}, .style = theme::overlay, .align = Align::centre, .visible = false});
};

} // namespace velbor
