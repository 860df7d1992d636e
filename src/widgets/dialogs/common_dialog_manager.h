#pragma once

#include "core/markup.h"
#include "core/value.h"
#include "stage/stage.h"
#include "widgets/dialogs/dialog_kinds.h"

namespace velbor {

class AddCapacityDialog;
class HeroUseItem;
class LearnSkill;
class QuickBuyDialog;
class ShopBuySell;
class SimpleComsumeDialog;
class SpeedupDialog;
class UpgradeSkill;
class UseBooks;

/// The one instance of a dialog, which is built in the pop-up layer when it is first used.
template <class T>
class SharedDialog {
public:
    explicit SharedDialog(const char* name) : name(name) {}
    SharedDialog(const SharedDialog&) = delete;
    ~SharedDialog() {
        if (node)
            node->remove();
    }

    T* operator->() {
        if (!node)
            node = &Stage::get().popUps().add<T>(name);
        return static_cast<T*>(node.get());
    }

    /// Null until it has been used.
    T* ifBuilt() const { return static_cast<T*>(node.get()); }

private:
    const char* name;
    Weak<Node> node;
};

/// Opens the purchase and consume dialogs that many screens share, and remembers which kind of speed-up and of quick
/// buy was started last: the server's answers do not say.
class CommonDialogManager : public PerLogin<CommonDialogManager> {
public:
    /// Asks whether to make a purchase in the arena or in caravan trade.
    void showSimpleDialog(SimpleBuyData::Kind type, const Markup& text, const std::optional<SimpleBuyOrder>& data = {});

    /// Opens the speed-up dialog, still without prices: send the kind's price request next.
    void setSpeedupType(SpeedUpType type);
    void handleSpeedupInfo(const Value& data);
    /// Chooses coupons (liquan) in the speed-up dialog, for the newbie guide (XSYD).
    void XSYDSelectedLiQuan();

    void setQuickBuyType(QuickBuyType type);
    /// Sets the kind and asks for the price; the answer opens the quick-buy dialog.
    void startQuickBuy(QuickBuyType type, int itemId, int count = 1);
    /// The same for the item that a learn or use-item dialog needs: once bought, it is used for what that dialog
    /// offered, even if the dialog has been closed meanwhile.
    void startDialogPurchase(QuickBuyType type, int itemId);
    void showQuickBuyDialog(const Value& data);

    /// The price is in gold. `param` is the workshop's production line.
    void showAddCapacity(AddCapacityType type, int price, int param = 0);
    /// Offers to use the item `bid`, of which the player `has` so many.
    void showUseBooks(int bid, int has, UseBookType type, const UseBookParam& pa = {});
    /// Offers to learn a skill with the item `pic`.
    void showSkillLearn(int skill, int pic, int has, int hero = noHero);
    /// Offers to raise a skill from its level for `tq` copper.
    void showSkillUpgrade(int skill, int lvl, int tq, int hero = noHero);
    /// See `ShopBuySell::showData`; the player is taken to own one.
    void showShopBuySell(int iid, int pos, int price, bool buy, int type);
    /// Offers a list of [anything, item id, count] for use on the hero `HeroUseItem::currHeroId`.
    void showUseItemBar(const Value& items);

    // Neither has anything to redraw.
    void showDesOnBuy();
    void freshHeroUI() {}

    // Neither is cleared when its dialog closes.
    SpeedUpType speedType = SpeedUpType::none;
    QuickBuyType quickBuyType = QuickBuyType::none;
    /// Whether the pending purchase was started by a dialog's buy link, and is not yet used.
    bool isDialogPurchase = false;

    SharedDialog<LearnSkill> learnSkillComp{"learnSkill"};
    SharedDialog<UpgradeSkill> upgradeSkillComp{"upgradeSkill"};
    SharedDialog<UseBooks> useBook{"useBook"};
    SharedDialog<ShopBuySell> shopBuySell{"shopBuySell"};
    SharedDialog<AddCapacityDialog> addCapacity{"addCapacity"};
    SharedDialog<SimpleComsumeDialog> simpleDialog{"simpleDialog"};

private:
    SharedDialog<HeroUseItem> heroUseItem{"heroUseItem"};
    SharedDialog<QuickBuyDialog> quickBuy{"quickBuy"};
    SharedDialog<SpeedupDialog> speedup{"speedup"};
};

} // namespace velbor
