#pragma once

#include "contracts/module.h"
#include "stage/clip.h"
#include "stage/label.h"

namespace velbor {

/// Shows how far a load has come, over the game: on a small plate, or on a long bar along the foot of the stage.
/// Through a login's start-up both stand, the plate behind and still, and the long bar moves.
class GameLoadingBar final : public Node, public IGameModule, public ILoadingData {
public:
    GameLoadingBar();

    /// It is ready from the start.
    void init() override {}
    bool isShowing() const override { return isShown(); }

    /// `progress` runs from 0 to 1.
    void CurrentLoadingData(double progress, const QString& name = {}) override;
    Clip* CurrentMC() const override { return load; }
    void reset();

    /// Chooses the long bar, or the small one. Until a login's first screens stand, the long bar is the one in use.
    void showLoadingBg(bool flag);
    void enterInitStage();
    void quitInitStage() { isInitStage = false; }

    /// It lies over the stage scaled by these.
    static constexpr double across = 1.5;
    static constexpr double down = 1.45;

private:
    /// The bars are drawn on the stage's own grid, so they undo the scale.
    Node& onStage = add<Node>("onStage");
    Clip& load0 = onStage.add<Clip>("load0", builtinClip("MyProcessBar"));
    Clip& load1 = onStage.add<Clip>("load1", builtinClip("LoadingProcessBar"));
    Label& _numValue = add<Label>(
        "_numValue", {.size = {160, 20}, .style = theme::value.sized(12).outlined(), .align = Align::centre});
    Clip* load = &load1;
    bool isInitStage = false;
};

} // namespace velbor
