#pragma once

#include "screens/heroes/parts/hero_texts.h"
#include "widgets/count_field.h"
#include "widgets/window.h"
#include "widgets/wupin.h"

namespace velbor {

/// The box in which the player chooses how many of an item (ware) to use on the selected hero. Either button removes
/// it.
class useWareUICom final : public Window {
public:
    /// `onUse` runs when a use has been sent.
    explicit useWareUICom(Action onUse);

    void addDateToLiat(int itemId, int held);

private:
    void use();
    void leave();

    Action onUse;
    Picture& well = add<Picture>("well", {.at = {margin, top}, .size = {432, 124}, .source = "panel"});
    wupin& _wareImgCon = well.add<wupin>("_wareImgCon", {.at = {18, 18}, .size = {88, 88}});
    Label& wareName = well.add<Label>("wareName", {.at = {122, 14}, .size = {294, 30}, .style = theme::heading});
    Label& _wareMsgAreaText = well.add<Label>("_wareMsgAreaText", {.at = {122, 48}, .size = {294, 66}, .wrap = true});
    CountField& count = add<CountField>("count", {.at = {108, 200},
                                                     .typable = false,
                                                     .names = {.toOne = nullptr,
                                                         .less = "_prevHeroBtn",
                                                         .field = "_inputPage",
                                                         .more = "_nextHeroBtn",
                                                         .toLimit = nullptr}});
    Button& _sureBut = add<ButtonBigSizePublic>(
        "_sureBut", {.at = {64, 264}, .label = heroText("confirm"), .onTap = [this] { use(); }});
    Button& _cancelBut = add<PublicButton>(
        "_cancelBut", {.at = {256, 264}, .size = {160, 52}, .label = heroText("cancel"), .onTap = [this] { leave(); }});
};

} // namespace velbor
