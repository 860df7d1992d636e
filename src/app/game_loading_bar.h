#pragma once

#include "stage/clip.h"
#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {

/// Shows how far a load has come: either as a small plate over the game, or on a picture that covers the stage.
class GameLoadingBar final : public Node {
public:
    GameLoadingBar();

    /// `progress` runs from 0 to 1.
    void CurrentLoadingData(double progress, const QString& name = {});
    Clip& CurrentMC() const { return *load; }
    void reset();

    /// Chooses the bar on the picture, or the small one. Until a login's first screens stand, the picture stays.
    void showLoadingBg(bool flag);
    void enterInitStage();
    void quitInitStage() { isInitStage = false; }

private:
    Clip& load0 = add<Clip>("load0", builtinClip("MyProcessBar"));
    Picture& backdrop = add<Picture>("backdrop", {.source = "images/login/loading"});
    Clip& load1 = add<Clip>("load1", builtinClip("LoadingProcessBar"));
    Label& _numValue =
        add<Label>("_numValue", {.size = {210, 28}, .style = theme::value.outlined(), .align = Align::centre});
    Clip* load = &load1;
    bool isInitStage = false;
};

} // namespace velbor
