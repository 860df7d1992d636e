/*
 * Draws the card of a place on the caravan map, with a row of goods it produces above a row of
 * goods it receives. The constructor builds both rows once, and each update finds the place by its
 * key and refills the same slots. Goods are not listed singly but counted up from a first id by a
 * step.
 */
#include "widgets/tips/transport_tips.h"

#include "data/items/item_data.h"
#include "shell/assets/game_embed_icon_manager.h"
#include "shell/bundle.h"
#include "widgets/wupin.h"

namespace velbor {
namespace {

constexpr QSizeF cardSize{305, 170};
constexpr int goodsInARow = 3;

// The row {13110, 10} stands for 13110, 13120 and 13130. Without a step the ids follow each other.
struct GoodsRow {
    int first;
    int step = 1;
};

struct Place {
    GoodsRow produced;
    GoodsRow received;
};

// The position is the key: the first entry answers to "map1" and the last to "map13". An entry put
// in between would renumber those after it.
constexpr Place places[] = {
    {{10000}, {19000}},
    {{17030}, {17033}},
    {{17040}, {17043}},
    {{17010}, {17020}},
    {{17000}, {16010}},
    {{16000}, {14050}},
    {{13000}, {13003}},
    {{13100}, {13103}},
    {{13110, 10}, {51110, 100}},
    {{51410, 100}, {51710, 100}},
    {{10000}, {19000}},
    {{17030}, {17033}},
    {{13000}, {17043}},
};

} // namespace

/// One kind of goods, over the label of its price. The client knows no price for it until a caravan has bought
/// some, so the label names the goods.
class TransportTips::GoodsSlot final : public Node {
public:
    void showGoods(int itemId) {
        slot.ShowObject(itemId, 0, 0);
        price.setText(ItemData::get().getItemPicName(itemId));
    }

    // An inset of 13 centres the 48 wide slot over the 74 wide label.
    wupin& slot = add<wupin>("slot", {.at = {13, 0}, .size = {48, 48}});
    Label& price =
        add<Label>("price", {.at = {0, 50}, .size = {74, 14}, .style = theme::value.sized(10), .align = Align::centre});
};

TransportTips::TransportTips() {
    const Bundle text{"utils"};
    setSize(cardSize);
    // Twice the size at half the scale covers the card exactly. The divider does the same: 285 * 2
    // at half scale leaves 10 free on either side.
    add<Picture>("ground", {.size = cardSize * 2, .source = GameEmbedIconManager::TipsBg, .scale = 0.5});
    // The price labels are numbered from 0 above and from 1 below.
    produced = &addGoodsRow("_item", "_production", text("UtilsTips70"), 12, "_pri", 0);
    add<Picture>(
        "divider", {.at = {10, 84}, .size = {(cardSize.width() - 20) * 2, 4}, .source = "divider", .scale = 0.5});
    received = &addGoodsRow("item", "_receive", text("UtilsTips71"), 96, "pri", 1);
}

Row<TransportTips::GoodsSlot>& TransportTips::addGoodsRow(const QString& name, const QString& captionName,
    const QString& caption, double top, const QString& priceName, int firstPrice) {
    add<Label>(captionName, {.at = {8, top},
                                .size = {60, 48},
                                .text = caption,
                                .style = theme::value.sized(20).bold().outlined(),
                                .align = Align::centre});
    // Slots 74 wide at a pitch of 76 leave 2 between them, and the third ends at 70 + 152 + 74 =
    // 296, inside the card's 305.
    return add<Row<GoodsSlot>>(
        name, {.at = {70, top}, .count = goodsInARow, .pitch = 76, .each = [&](GoodsSlot& goods, int index) {
                   goods.price.setName(priceName + str(firstPrice + index));
               }});
}

void TransportTips::updateShow(const TipContent& param) {
    const QString key = textOf(param).plainText();
    // A key that matches no place leaves `placeIndex` alone, so the card shows the place it had
    // before. The comparison is with the whole key, so "map1" does not match "map11".
    for (int index = 0; index < std::ssize(places); ++index)
        if (key == "map" + str(index + 1))
            placeIndex = index;

    const Place& place = places[placeIndex];
    for (int index = 0; index < goodsInARow; ++index) {
        (*produced)[index].showGoods(place.produced.first + index * place.produced.step);
        (*received)[index].showGoods(place.received.first + index * place.received.step);
    }
}

void TransportTips::setPosition(QPointF pos) {
    // Near the foot of the stage the card jumps above the pointer. It is not pulled in at the
    // right.
    setPos(pos.x(), fittedTop(pos.y(), height(), pos.y()));
}

} // namespace velbor
