#pragma once

#include "contracts/module.h"
#include "stage/clip.h"
#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {

/// Shows how far a load has come: either as a small plate over the game, or on a picture that covers the stage.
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

    /// Chooses the bar on the picture, or the small one. Until a login's first screens stand, the picture stays.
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
    Picture& backdrop = onStage.add<Picture>("backdrop", {.source = "images/login/loading"});
    Clip& load1 = onStage.add<Clip>("load1", builtinClip("LoadingProcessBar"));
    Label& _numValue = add<Label>(
        "_numValue", {.size = {160, 20}, .style = theme::value.sized(12).outlined(), .align = Align::centre});
    Clip* load = &load1;
    bool isInitStage = false;
};

} // namespace velbor
