#pragma once

#include "contracts/guide.h"
#include "screens/main/guide/arrow_aim.h"
#include "screens/main/guide/guide_arrow.h"

namespace velbor {

class FunctionBar;
class TaskPanel;
class TutorialTalk;

/// Leads a young role: one arrow that every screen moves to the control to tap next, and that rests at the tracker in
/// between; and a second, at the task panel's handle, for when the first is out of sight.
class NewbieGuide final : public Node, public IGuide {
public:
    NewbieGuide(TaskPanel& taskPanel, FunctionBar& bar);

    /// Lifts the arrow onto the layer of the modules, and puts it to rest.
    void start(Node& gameLayer);
    /// Follows the role to a new level. Past the guided levels only the bare arrow is left, and it is hidden.
    void reachLevel(int level);

    void setXSMCSize(double x, double y, int middleWidth = defaultFrameWidth, bool isHeroShop = false) override;
    void showMCVisible(bool shown, int index = 0, bool isHeroShop = false) override;
    void setChildrenIndexFun() override { mcGroup.bringToFront(); }
    void XSPromptBuZheng(bool withFrame = false) override;
    void createNpcTalkWnd() override;
    void loadNpcPhotoComplete(const QString& name) override;
    /// Whether the talk that leads to the tavern is open.
    bool isHeroShopPrompt() const;

private:
    bool isAtTracker() const { return arrowAim.place().x() == restX; }
    /// Whether it is turned to its target: unless it frames words or rests at the tracker.
    bool isAimed() const;
    /// Turns the arrow to its target, once more when the screen that it points into has settled, and then keeps it
    /// there for as long as it shows.
    void aim();
    void aimNow();
    /// A link of a talk takes taps on its words alone: a frame that the caller put around one goes round them.
    void fitFrame();
    bool isTrackerOpen() const;
    void followTracker();
    void showStyled(bool shown, int index);
    void showClickPrompt(bool shown);

    TaskPanel& taskPanel;
    FunctionBar& bar;
    Node& mcGroup = addPopUp<Node>("mcGroup");
    GuideArrow& showXSMC = mcGroup.add<GuideArrow>("showXSMC", {.scale = 1.5, .visible = false});
    /// From where the last caller put the arrow.
    ArrowAim arrowAim{showXSMC};
    Owner aiming;
    /// It lasts as long as the guided levels, and owns the listeners that end with them.
    Weak<GuideArrow> clickPrompt;
    Weak<TutorialTalk> npcTalkWnd;
};

} // namespace velbor
