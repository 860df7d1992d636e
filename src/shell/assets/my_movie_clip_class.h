#pragma once

#include "shell/assets/figure_parts.h"

namespace velbor {

/// Holds one clip that takes no taps, with an HP bar on request.
class MyMovieClipClass : public Node {
public:
    using Options = Clip::Options;

    explicit MyMovieClipClass(const ClipClass& clipClass = {});
    explicit MyMovieClipClass(const Options& options) : MyMovieClipClass(options.of) { place(options); }

    Clip& getMC() const { return mc; }

    bool hasAnimation(const QString& label) const { return mc.hasLabel(label); }
    /// The label itself, or "" when the clip lacks it.
    QString searchFrameLabel(const QString& label) const { return hasAnimation(label) ? label : QString{}; }
    void MCGotoAndStop(const QString& label) { mc.gotoAndStop(label); }
    void changeToward(double tx);
    void removeMySelf() { remove(); }

    void addHpView();
    /// Null until `addHpView`.
    HpBar* hpMC() const { return hpBar; }
    void setHp(int value);
    /// Lets "- <hurt>" rise from the clip until it has left the stage.
    void MakeLabelShowHp(int hurt);

    PlayerDirection direction = PlayerDirection::RIGHT;
    int maxHp = 0;
    /// The last value given to `setHp`.
    int HpWidth = 0;

private:
    Clip& mc;
    HpBar* hpBar = nullptr;
};

} // namespace velbor
