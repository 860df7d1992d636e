#pragma once

#include "stage/clip.h"
#include "stage/controls/button.h"

namespace velbor {

/// The prologue (XuYan) that a new role sees once, over the main screen. It removes itself when it has faded out.
class VelborXuYan final : public Node {
public:
    /// The event that it sends just before it goes.
    static constexpr auto DELETED = "deleteXuYan";

    VelborXuYan();

    /// Fades in; only then does the start button take a tap.
    void initPlay();

private:
    void tellStory();
    void fadeIn();
    void fadeOut();

    Node& bgimg = add<Node>("bgimg");
    Button& _btn;
};

} // namespace velbor
