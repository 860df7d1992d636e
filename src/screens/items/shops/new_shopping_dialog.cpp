/*
 * Draws the shop's stock as a grid of cells when the dialog opens, and opens the buy pop-up on the
 * goods of a tapped cell.
 */
#include "screens/items/shops/new_shopping_dialog.h"

#include "data/items/shopping_data.h"
#include "screens/items/backpack/new_backpack.h"
#include "screens/items/shops/goods_cell.h"
#include "shell/sound.h"
#include "shell/tell.h"

namespace velbor {
namespace {

constexpr int columns = 3;
constexpr QSizeF pitch{178, 88};

} // namespace

void NewShoppingDialog::open() {
    Dialog::open();
    showShopItems();
}

void NewShoppingDialog::close() {
    _buyUICom.close();
    Dialog::close();
    tellIfShowing(ModuleDictionary::NEWBACKPACK, &NewBackpack::close2);
}

void NewShoppingDialog::showShopItems() {
    // A copy, so that the sort leaves the stock in ShoppingData in its own order.
    auto articles = ShoppingData::get().shopData.sell;
    // Ids sort as text: 10010 comes before 1002.
    std::ranges::stable_sort(articles, {}, [](const ShopStock::Article& article) { return str(article.itemId); });

    // The old cells go first and the view returns to the top; otherwise reopening would append to
    // the last list.
    sellContainer.content.removeChildren();
    sellContainer.scrollTo(0);
    for (int index = 0; const auto& article : articles) {
        auto& cell = sellContainer.content.add<NewShopUi>("goods" + str(index));
        // Three cells to a row: index 4 lands in column 1 of row 1, at (178, 88).
        cell.setPos(index % columns * pitch.width(), index / columns * pitch.height());
        cell.init(article.itemId, article.itemId, article.price);
        cell.onTap([this, &cell] { BuyItem(cell); });
        ++index;
    }
    emptyNote.setVisible(articles.empty());
}

void NewShoppingDialog::BuyItem(const NewShopUi& cell) {
    playEffect(AllGameSound::SELECT);
    _buyUICom.showData(cell.wupinId, 1, cell.wupinPri, true, 1, 1);
    _buyUICom.open();
}

} // namespace velbor
