#pragma once

#include "stage/label.h"
#include "widgets/currency.h"
#include "widgets/wupin.h"

namespace velbor {

/// One good on a shelf: its picture, name and unit price. It takes the pointer as one piece.
class GoodsCell : public Node {
public:
    /// Releases the pictures.
    void destroy() { _maiImg.destroy(); }

    int wupinId = 0;
    int wupinPic = 0;
    int wupinPri = 0;

protected:
    GoodsCell(QSizeF size, int textSize);
    /// The currencies' icons follow the price.
    void showGood(int id, int pic, const QString& name, int price, std::initializer_list<Currency> currencies);

private:
    Picture& plate = add<Picture>("plate", {.size = size(), .source = "card"});
    /// The picture and the caption of what is to be bought (mai).
    wupin& _maiImg = add<wupin>("_maiImg");
    Label& _clickMai = add<Label>("_clickMai");
    Label& _itemName = add<Label>("_itemName");
    Label& _itemPrice = add<Label>("_itemPrice");
    Picture& glowImg = add<Picture>("glowImg", {.size = size(), .source = "images/shop/glow.png", .visible = false});
};

/// An article of an NPC's shop.
class NewShopUi final : public GoodsCell {
public:
    NewShopUi() : GoodsCell({176, 86}, 16) {}
    /// Name and picture come from the item table, whatever `pic` says.
    void init(int id, int pic, int price);
};

/// A good of the mall. It shows both currencies, whichever it is sold for.
class ShopMessageUICom final : public GoodsCell {
public:
    /// 147 by 71 in the mall's layout, drawn 1.6 times as large.
    ShopMessageUICom() : GoodsCell({147 * 1.6, 71 * 1.6}, 20) {}
    void init(int id, int pic, const QString& name, int price, int type);

    /// 1 gold, 2 coupons, 3 either.
    int buyType = 0;
    /// As the server names it.
    QString name{};
};

} // namespace velbor
