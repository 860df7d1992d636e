#pragma once

#include "stage/controls/text_input.h"
#include "widgets/buttons.h"

// Two boxes that the role card holds. No control leads to either.
namespace velbor {

/// Asks whether to take a piece of equipment off.
class SureCutEquipUICom final : public Node {
public:
    SureCutEquipUICom();

private:
    Picture& ground = add<Picture>("ground", {.size = {172, 132}, .source = "tip"});

public:
    Button& _sureCutBtn;
    Button& _cancelCut;
};

/// Asks for a new name.
class ChangeNameUICom final : public Node {
public:
    ChangeNameUICom();

private:
    Picture& ground = add<Picture>("ground", {.size = {400, 210}, .source = "tip"});

public:
    CloseBtn& _closeBtn = add<CloseBtn>("_closeBtn", {.at = {344, 8}});
    TextInput& _inputName = add<TextInput>("_inputName", {.at = {40, 72}, .size = {320, 48}});
    Button& _sureBtn;
    Button& kuaisuBuyBtn;
};

} // namespace velbor
