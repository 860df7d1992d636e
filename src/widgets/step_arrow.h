#pragma once

#include "contracts/guide.h"
#include "data/xin_shou_yin_dao_data.h"
#include "shell/tell.h"

#include <QPointF>

namespace velbor {

/// The newbie guide's arrow, which a screen may move only while the guide is at that screen's step.
struct StepArrow {
    GuideStep step;

    bool isLeading() const { return XinShouYinDaoData::get().xsPromptStep == step; }

    /// Shows it where it stands, without its frame and above every screen.
    void show() const {
        if (!isLeading())
            return;
        tell(ModuleDictionary::MAINUI, &IGuide::showMCVisible, false, 1, false);
        tell(ModuleDictionary::MAINUI, &IGuide::setChildrenIndexFun);
    }

    void showAt(QPointF place) const {
        if (isLeading())
            tell(
                ModuleDictionary::MAINUI, &IGuide::setXSMCSize, place.x(), place.y(), IGuide::defaultFrameWidth, false);
        show();
    }

    void hide() const {
        if (isLeading())
            tell(ModuleDictionary::MAINUI, &IGuide::showMCVisible, false, 0, false);
    }

    /// Ends the step. The prompt goes back to its place beside the task tracker, or else out of sight.
    void finish(bool keepsPrompt = true) const {
        if (!isLeading())
            return;
        XinShouYinDaoData::get().xsPromptStep = GuideStep::none;
        if (auto* prompt = getDataByName<IGuide>(ModuleDictionary::MAINUI)) {
            if (keepsPrompt)
                prompt->setXSMCSize(IGuide::restX, XinShouYinDaoData::showPromptPosY);
            prompt->showMCVisible(keepsPrompt, 0);
        }
    }
};

} // namespace velbor
