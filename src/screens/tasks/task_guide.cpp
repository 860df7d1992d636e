/*
 * Steers the newbie guide's arrow through the main UI's module, but only while the given step is
 * the current one; a call for another step changes nothing.
 */
#include "screens/tasks/task_guide.h"

#include "contracts/guide.h"
#include "shell/modules.h"

namespace velbor {

void pointGuideAt(GuideStep step, QPointF place) {
    auto* guide = getDataByName<IGuide>(ModuleDictionary::MAINUI);
    if (!guide || XinShouYinDaoData::get().xsPromptStep != step)
        return;
    guide->setXSMCSize(place.x(), place.y());
    guide->showMCVisible(false, 1);
    guide->setChildrenIndexFun();
}

void endGuideStep(GuideStep step) {
    GuideStep& current = XinShouYinDaoData::get().xsPromptStep;
    if (current != step)
        return;
    if (auto* guide = getDataByName<IGuide>(ModuleDictionary::MAINUI)) {
        guide->setXSMCSize(IGuide::restX, XinShouYinDaoData::showPromptPosY);
        guide->showMCVisible(true, 0);
    }
    // Writes through the reference into the shared guide data, so the step ends even when no guide
    // module was found.
    current = GuideStep::none;
}

} // namespace velbor
