#include "screens/challenges/guided_visit.h"

#include "contracts/guide.h"
#include "shell/tell.h"

namespace velbor {

void GuidedVisit::promptAt(QPointF place) const {
    auto* guide = getDataByName<IGuide>(ModuleDictionary::MAINUI);
    if (!guide || !(XinShouYinDaoData::get().*flag))
        return;
    // Moved first: beside a folded tracker the prompt would refuse to show.
    guide->setXSMCSize(place.x(), place.y());
    guide->showMCVisible(true);
    guide->setChildrenIndexFun();
}

void GuidedVisit::end() const {
    if (std::exchange(XinShouYinDaoData::get().*flag, false))
        tell(ModuleDictionary::MAINUI, &IGuide::showMCVisible, false, 0, false);
}

} // namespace velbor
