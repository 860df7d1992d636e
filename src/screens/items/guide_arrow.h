#pragma once

#include "contracts/guide.h"
#include "data/xin_shou_yin_dao_data.h"
#include "shell/tell.h"

#include <QPointF>

namespace velbor {

/// The newbie guide's arrow, which a screen may move only while the guide is at that screen's step.
struct GuideArrow {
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
};

} // namespace velbor
