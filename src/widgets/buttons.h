#pragma once

#include "stage/controls/button.h"

// The buttons that every screen has. Each takes a Button's options and brings its own skin.
namespace velbor {

class CloseBtn : public Button {
public:
    explicit CloseBtn(const Options& options = {});

    /// Hides the button's parent.
    void onClickClose();
};

class HelpButton : public Button {
public:
    explicit HelpButton(const Options& options = {});
};

/// The button for what a screen is mainly there to do.
class ButtonBigSizePublic : public Button {
public:
    explicit ButtonBigSizePublic(const Options& options = {});
};

/// The standard button, whose label changes colour under the pointer.
class PublicButton : public Button {
public:
    explicit PublicButton(const Options& options = {});

    /// When set, the label keeps its colour.
    bool isMouseOver = false;
};

} // namespace velbor
