#pragma once

#include "stage/clip.h"

namespace velbor {

/// Holds one clip and shows named frames of it. The events that the clip sends its parent arrive here.
class GameSprite : public Node {
public:
    using Options = Clip::Options;

    explicit GameSprite(const ClipClass& clipClass = {}) : mc(add<Clip>("mc", clipClass)) { mc.setTaps(Taps::none); }
    explicit GameSprite(const Options& options) : GameSprite(options.of) { place(options); }

    bool hasAnimation(const QString& ani) const { return mc.hasLabel(ani); }
    /// Stops at the label. One that the clip lacks changes nothing and gives false.
    bool changeLabel(const QString& label) { return goTo(label, &Clip::gotoAndStop); }
    /// The same, but plays from it.
    bool changeAni(const QString& label) { return goTo(label, &Clip::gotoAndPlay); }

    /// Stops the clip and takes the sprite away for good.
    virtual void destroy();

    /// Without a class it shows nothing and ignores everything.
    Clip& mc;
    QString currLabel;

private:
    bool goTo(const QString& label, bool (Clip::*jump)(const QString&));
};

} // namespace velbor
