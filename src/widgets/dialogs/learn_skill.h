#pragma once

#include "widgets/dialogs/needed_item_dialog.h"

namespace velbor {

/// Offers to learn a hero's skill, or a work skill of the role, with the item that it needs.
class LearnSkill final : public NeededItemDialog {
public:
    LearnSkill();

    /// `pic` is the needed item.
    void setInfo(int skill, int pic, int has, int hero);
    /// Opens it among the screens, just beneath the newbie guide, which has to reach over it.
    void openBeneath(Node& guide);

private:
    void sendUse() const override;
    QuickBuyType purchaseKind() const override { return QuickBuyType::LEARNSKILL; }

    int heroId = noHero;
    /// A work skill belongs to no hero.
    bool isHeroSkill = false;
    /// Nothing until the first opening.
    std::optional<int> skillId;
};

} // namespace velbor
