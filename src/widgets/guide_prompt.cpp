/*
 * Supplies the guide's prompt clips and returns the prompt to its resting place on the main
 * screen. `backToTracker` does nothing when the main screen offers no guide or the role has
 * outgrown it.
 */
#include "widgets/guide_prompt.h"

#include "contracts/guide.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "shell/modules.h"

namespace velbor {
namespace {

constexpr auto promptName = "XinShouPromptMC";

} // namespace

ClipClass GuidePrompt::promptClip() {
    return builtinClip(promptName);
}

ClipClass GuidePrompt::turnedPointer(const QString& name) {
    return requireClip(QString{"assets/builtin/"} + promptName, name);
}

bool GuidePrompt::isGuided() {
    // Inclusive: a role exactly at the target level is still guided.
    return RoleData::get().currentLevel <= XinShouYinDaoData::showTargetLevel;
}

void GuidePrompt::backToTracker() {
    if (auto* guide = getDataByName<IGuide>(ModuleDictionary::MAINUI); guide && isGuided()) {
        guide->setXSMCSize(IGuide::restX, XinShouYinDaoData::showPromptPosY);
        guide->showMCVisible(true);
    }
}

} // namespace velbor
