#pragma once

#include <QString>

namespace velbor {

/// The newbie guide (XS, xinshou), which the main screen owns: its prompt, a text frame with an arrow, and its talk.
class IGuide {
public:
    virtual ~IGuide() = default;
    static constexpr int defaultFrameWidth = 162;
    /// The prompt's resting place beside the task tracker.
    static constexpr int restX = 690;

    /// Moves the prompt; within the guided levels, or for the tavern's step, it also sizes and shows it.
    virtual void setXSMCSize(double x, double y, int middleWidth = defaultFrameWidth, bool isHeroShop = false) = 0;
    /// Shows or hides the whole prompt (index 0), its frame alone (1) or its arrow alone (2).
    virtual void showMCVisible(bool shown, int index = 0, bool isHeroShop = false) = 0;
    /// Raises the prompt above every module.
    virtual void setChildrenIndexFun() = 0;
    /// Points at the set-army (buzhen) button, with or without the frame.
    virtual void XSPromptBuZheng(bool withFrame = false) = 0;
    /// Opens the talk whose link walks the player to the tavern.
    virtual void createNpcTalkWnd() = 0;
    /// A head picture has arrived that the talk may be waiting for.
    virtual void loadNpcPhotoComplete(const QString& name) = 0;
};

} // namespace velbor
