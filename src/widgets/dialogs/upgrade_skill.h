#pragma once

#include "widgets/dialogs/common_dialog.h"
#include "widgets/dialogs/dialog_kinds.h"
#include "widgets/price_tag.h"

namespace velbor {

/// Offers to raise a hero's skill, or a work skill of the role, by one level. The server checks the copper.
class UpgradeSkill final : public CommonDialog {
public:
    UpgradeSkill();

    /// `lvl` is the present level and `tq` the cost in copper (tongqian).
    void setInfo(int skill, int lvl, int tq, int hero);

private:
    void onSure();

    int heroId = noHero;
    int skillId = 0;
    /// A work skill belongs to no hero.
    bool isHeroSkill = false;

    Picture& well = addWell(top + 4, 130);
    Picture& icon = well.add<Picture>("icon", {.at = {22, 21}, .size = {88, 88}});
    Label& _skillInfo =
        well.add<Label>("_skillInfo", {.at = {134, 22}, .size = {270, 36}, .style = theme::heading.sized(24)});
    Label& _nowlv = well.add<Label>("_nowlv", {.at = {134, 68}, .size = {70, 36}, .style = theme::value.sized(24)});
    Label& _nextlv =
        well.add<Label>("_nextlv", {.at = {272, 68}, .size = {110, 36}, .style = theme::good.sized(24).bold()});
    PriceTag& _needs = add<PriceTag>("_needs", {.at = {244, 208}, .size = {180, 36}, .currency = Currency::copper});
};

} // namespace velbor
