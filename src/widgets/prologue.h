#pragma once

#include "stage/clip.h"
#include "stage/controls/button.h"

namespace velbor {

/// The prologue (XuYan) that a new role sees once, over the main screen. It removes itself when it has faded out.
class VelborXuYan final : public Node {
public:
    /// The event that it sends just before it goes.
    static constexpr auto DELETED = "deleteXuYan";

    /// It covers the stage at any place and scale: what it shows is laid out on the stage's own grid.
    explicit VelborXuYan(const Options& options = {});

    /// Fades in; only then does the start button take a tap.
    void initPlay();

private:
    void tellStory();
    void fadeIn();
    void fadeOut();

    /// Undoes its own place and scale.
    Node& onStage = add<Node>("onStage");
    Node& bgimg = onStage.add<Node>("bgimg");
    Button& _btn;
};

} // namespace velbor
