/*
 * Lists the goods of the mall and opens the buy dialog for the one tapped. `init` asks the server
 * for them, `ShangChengText` builds a cell for each from the reply, and `offer` hands a tapped
 * cell's data to the dialog.
 */
#include "screens/items/shops/mall_dialog.h"

#include "net/requests/items.h"
#include "screens/items/shops/goods_cell.h"
#include "shell/sound.h"
#include "widgets/tab_lettering.h"

namespace velbor {
namespace {

constexpr int onlyGoodsTab = 1;
constexpr int columns = 3;

QPointF placeOfCell(int index) {
    constexpr double enlargement = 1.6;
    // Index 4 is column 1 of row 1: (151, 75) before enlargement, (241.6, 120) after.
    return QPointF(index % columns * 148 + 3, index / columns * 73 + 2) * enlargement;
}

} // namespace

void MallDialog::init() {
    showSelectedTab(_stateBtn, 0);
    _textLabel1.followBalance();
    _textLabel2.followBalance();
    // Registered before the request goes out, so that the reply finds its handler.
    onMessage(*this, CProtocol::MSG_NET_SHOP, [this](const Value& content) { ShangChengText(content); });
    CToS::c2s_ShangCheng_Data(onlyGoodsTab);
    playEffect(AllGameSound::OPEN);
}

void MallDialog::close() {
    buyDialog.close();
    // The cells stay, so `open` can show them again without a new request.
    hide();
}

/// {item id: [picture, name, unit price, buy type]}
void MallDialog::ShangChengText(const Value& content) {
    // A new reply replaces the whole list rather than adding to it.
    goods.content.removeChildren();
    for (int index = 0; const auto& [id, good] : content.members()) {
        auto& cell = goods.content.add<ShopMessageUICom>("goods" + str(index));
        // The index moves on only here, after the cell's name has used it, so `goods0` stands in
        // place 0.
        cell.setPos(placeOfCell(index++));
        cell.init(toInt(id), good[0].toInt(), good[1].toString(), good[2].toInt(), good[3].toInt());
        cell.onTap([this, &cell] { offer(cell); });
    }
}

void MallDialog::offer(const ShopMessageUICom& cell) {
    playEffect(AllGameSound::SELECT);
    buyDialog.init(cell.wupinId, cell.wupinPic, cell.wupinPri, cell.buyType, cell.name);
    buyDialog.open();
    buyDialog.focusCount();
}

} // namespace velbor
