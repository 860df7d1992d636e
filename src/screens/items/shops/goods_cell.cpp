/*
 * Lays out a shop good's cell in proportion to its size and fills it with picture, name, price and
 * currency icons. The constructor places the parts while the cell is still empty; the `init` of
 * each kind of cell then passes its good through `showGood`. The ids and price kept there serve
 * the tip and whoever handles a tap.
 */
#include "screens/items/shops/goods_cell.h"

#include "data/items/item_data.h"
#include "shell/bundle.h"
#include "widgets/tips/tips.h"

namespace velbor {

GoodsCell::GoodsCell(QSizeF size, int textSize) : Node({.size = size}) {
    const double inset = size.height() / 8;
    const double side = size.height() - 2 * inset;
    _maiImg.setPos(inset - 2, inset);
    _maiImg.setSize({side, side});

    const double left = side + inset + 3;
    const QSizeF line{size.width() - left - 6, side / 3 + 2};
    _itemName.setStyle(theme::value.sized(textSize));
    _itemName.setPos(left, inset - 3);
    _itemName.setSize(line);
    _itemPrice.setStyle(theme::highlight.sized(textSize + 2));
    _itemPrice.setPos(left, (size.height() - line.height()) / 2);
    _clickMai.setStyle(theme::note);
    _clickMai.setText(Bundle{"Shop"}("Shop1"));
    _clickMai.setPos(left, _itemName.y() + 2 * line.height());
    _clickMai.setSize(line);

    // Reads the id when the tip is wanted, so the good may be set after construction.
    attachItemTip(*this, [this] { return wupinId; });
    onRollOver([this] { glowImg.show(); }, [this] { glowImg.hide(); });
}

void GoodsCell::showGood(int id, int pic, const QString& name, int price, std::initializer_list<Currency> currencies) {
    wupinId = id;
    wupinPic = pic;
    wupinPri = price;
    _maiImg.ShowObject(id, 0, 1);
    _maiImg.showPicture(pic);
    _itemName.setText(name);
    _itemPrice.setText(str(price));

    const double side = _itemName.height();
    // Measured after the price is set, as the icons start 4 beyond the end of its text.
    QPointF next = _itemPrice.pos() + QPointF{_itemPrice.textSize().width() + 4, 0};
    for (const Currency currency : currencies) {
        // Pictures are added at each call, so a cell is to be filled once.
        add<Picture>("_image", {.at = next, .size = {side, side}, .source = iconOf(currency)});
        next.rx() += side + 2;
    }
}

void NewShopUi::init(int id, int /*pic*/, int price) {
    const auto& items = ItemData::get();
    // The picture is looked up by the full id, the name by its base id.
    showGood(id, items.getItemPic(id), items.getItemPicName(ItemId::baseOf(id)), price, {Currency::copper});
}

void ShopMessageUICom::init(int id, int pic, const QString& name, int price, int type) {
    buyType = type;
    // The parameter hides the field of the same name, hence `this->`.
    this->name = name;
    showGood(id, pic, name, price, {Currency::gold, Currency::coupons});
}

} // namespace velbor
