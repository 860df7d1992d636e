#pragma once

#include "contracts/items.h"
#include "screens/items/backpack/bag_page.h"
#include "screens/items/backpack/open_use_ware_ui_com.h"
#include "shell/module.h"
#include "stage/controls/scroll_area.h"
#include "stage/controls/tabs.h"
#include "widgets/answer_wait.h"
#include "widgets/dialogs/shop_buy_sell.h"
#include "widgets/pagers.h"

namespace velbor {

/// The bag: shows the player's items by tab and page, and uses, drops and sells them. It keeps to the right half of
/// the stage, so that an NPC's shop fits beside it, and within the hero screen, which opens over it when an item is
/// used on a hero.
class NewBackpack final : public Dialog, public IBackpack, public IFlushData {
public:
    NewBackpack();

    void init() override { changeLabel(everything); }
    void open() override;
    /// Closes the NPC shop too; `close2` leaves it alone.
    void close() override;
    void close2();

    void FlushData() override;
    void handleSellResult(int itemId, int count, int position) override;
    /// Applies the change of one stack of the tab shown to the item grid (wupinlan).
    void FlushWuPinLanMsg(const BagChange& change);

private:
    static constexpr Bundle text{"newbackpack"};
    static constexpr int noTab = 0;
    static constexpr int everything = 1;

    void changeLabel(int tab);
    void changePage(int page);
    void showItems(const Value& content);
    void getAddResult(const Value& content);
    void follow(BagPage::Outcome outcome);
    void showPage();
    void addSlot();

    void onMouseClickImg(wupin& slot, QPointF pointer);
    void cancelUse();
    void useItem();
    void dropItem();
    void sellItem();
    /// Offers to expand (kuochong) the bag.
    void kuochong() const;

    int currIndex = noTab;
    BagPage bag;
    /// A page of the tab shown has come: until then its page count is not known.
    bool hasPage = false;
    /// A page of any tab has come, with the slots of the whole bag: until then they are not known.
    bool hasCounts = false;
    /// Of the tab shown: until its answer comes, the page shown may be of another tab, or not the one turned to.
    int askedPage = 1;
    /// By display position.
    std::vector<wupin*> slots;
    wupin* selected = nullptr;

    Window& window = add<Window>(
        "window", {.at = {601, 20}, .size = {604, 530}, .title = text("title"), .onClose = [this] { close(); }});
    TabBar& tabs =
        window.add<TabBar>("tabs", {.at = {22, 56},
                                       .size = {108, 44},
                                       .labels = {text("newbackpackmd1"), text("newbackpackmd2"),
                                           text("newbackpackmd3"), text("newbackpackmd4"), text("newbackpackmd5")},
                                       .onSelect = [this](int index) { changeLabel(index + 1); },
                                       .gap = 5});
    Picture& well = window.add<Picture>("well", {.at = {20, 100}, .size = {564, 356}, .source = "panel"});
    ScrollArea& container = well.add<ScrollArea>("container", {.at = {8, 8}, .size = {554, 342}});
    Picture& selectionGlow = container.content.add<Picture>(
        "selectionGlow", {.size = Icon::defaultSize, .source = "images/shop/glow.png", .visible = false});
    Label& emptyNote = well.add<Label>("emptyNote", {.size = well.size(),
                                                        .text = text("empty"),
                                                        .style = theme::caption.sized(22).outlined(),
                                                        .align = Align::centre,
                                                        .visible = false});
    AnswerWait& wait = well.add<AnswerWait>("wait", {.size = well.size()});
    /// The slots in use (xianyou) and in all (zonggong).
    Label& _xianyou = window.add<Label>(
        "_xianyou", {.at = {20, 462}, .size = {70, 44}, .style = theme::value.sized(22), .align = Align::right});
    Label& _zonggong =
        window.add<Label>("_zonggong", {.at = {90, 462}, .size = {60, 44}, .style = theme::value.sized(22)});
    Arrow& _pageControl =
        window.add<Arrow>("_pageControl", {.at = {170, 462}, .onPage = [this](int page) { changePage(page); }});
    Button& expandBtn = window.add<Button>(
        "expandBtn", {.at = {462, 462}, .label = text("newbackpackmd6"), .onTap = [this] { kuochong(); }});
    openUseWareUICom& useWnd = add<openUseWareUICom>("useWnd");
    ShopBuySell& sale = addPopUp<ShopBuySell>("sale");
};

} // namespace velbor
