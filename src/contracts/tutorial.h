#pragma once

namespace velbor {

/// The separate tutorial, "XinShouYinDao". No such module is shipped.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    /// The player has confirmed the server's question at which the tutorial pointed.
    virtual void showCloseHeroXunLian() = 0;
    /// The player has made the guided quick buy.
    virtual void onClickSureBuyEnd() = 0;
};

} // namespace velbor
