#pragma once

#include "stage/controls/button.h"

namespace velbor {

/// The handle that slides its parent, a panel, out of the screen's edge and back. Its owner says what a tap does.
class ScaleUpOrRightUI final : public Button {
public:
    /// Dispatched on a top panel that has finished sliding into view.
    static constexpr auto EFFECTED_OVER = "EffectedOver";
    static constexpr double openX = 840;
    static constexpr double openY = 0;

    explicit ScaleUpOrRightUI(const Options& options);

    /// Each brings the panel in when it stands at its away position, and otherwise sends it there.
    void setDirectTop(double moveY);
    void setDirectRight(double moveX);

    /// Whether the panel is in view, or on its way there.
    bool isOpen() const { return _inImg.isShown(); }
    /// The same for a right-edge panel, as the newbie guide asks it.
    bool isShouXSPrompt = false;

private:
    void showArrow(bool open);

    Picture& _outImg = add<Picture>("_outImg", {.source = "images/Transport/4018.png"});
    Picture& _inImg = add<Picture>("_inImg", {.source = "images/Transport/4017.png", .visible = false});
};

} // namespace velbor
