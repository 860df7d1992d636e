#pragma once

#include "screens/main/functions/function_bar.h"
#include "screens/main/panels/activity_panel.h"

namespace velbor {

class IGuide;

/// Shows the buttons that the role's level has opened, and presents each new one: a prompt, an effect, the guide.
class FunctionUnlocking final : public Node {
public:
    FunctionUnlocking(FunctionBar& bar, ActivityPanel& panel, IGuide& guide);

    /// Lays the buttons out for the role's level.
    void visibleFunction();
    /// After a level-up: puts the prompt up if that has opened a function.
    void playMove();

    MenuButton& buttonOf(GameFunction function) const;

private:
    void showPrompt(const FunctionUnlock& unlock);
    /// Takes the prompt off the stage, and keeps the picture that may have stood in it.
    void takeDownPrompt();
    /// The prompt was tapped.
    void moveFunction(const FunctionUnlock& unlock);
    /// The activity panel stands open for a new button.
    void effectOverEvent(const FunctionUnlock& unlock);
    /// Plays the effect, and then shows the new button.
    void playOpening(QPointF at);
    void pointGuide(int level);

    FunctionBar& bar;
    ActivityPanel& panel;
    IGuide& guide;
    /// The functions up to this level have been announced, or were there at login.
    int announcedLevel;
    Weak<Node> prompt;
    Owner panelOpening;
    /// It stands in for the prompt's clip while that has not been loaded, lifted onto the prompt's layer.
    Picture& _openFunc =
        add<Picture>("_openFunc", {.at = {450, 300}, .source = "images/zhujiemian/newFunction.png", .visible = false});
};

} // namespace velbor
