/*
 * Fills the card beside a town with the goods that it sells and buys. TradeMap creates and places
 * the card, then calls getNetTipsData(): a stored answer is drawn at once, otherwise the town is
 * asked for and TradeMap passes the reply to addDataToList(). The town id kept here lets TradeMap
 * tell whether a late reply still belongs to the card.
 */
#include "screens/caravan/map/sport_tip.h"

#include "data/caravan/queryinfo.h"
#include "stage/stage.h"

namespace velbor {

void oneWareTipCon::addDataToList(const Value& row) {
    saveWareID = row[0].toInt();
    show();
    // Goods with no known item, marked by 0, lose the picture but still get a name and price.
    if (const int item = Queryinfo::itemOfGoods(row[0].toInt()))
        picture.ShowObject(item, 0, 0);
    else
        picture.destroy();
    wareName.setText(row[1].toString());
    priceValue.setText(row[2].toString());
    // A price below 1 stays hidden, while the goods themselves are shown.
    priceValue.setVisible(row[2].toNumber() >= 1);
}

void oneWareTipCon::destroy() {
    picture.destroy();
    wareName.setText({});
    saveWareID = 0;
    hide();
}

sportTipUICom::sportTipUICom(int cityId, sportTipsData& answers) : cityID(cityId), answers(answers) {
    setSize(card.size());
    // standBeside() lets the card overlap the town's button, so the card itself takes no taps.
    setTaps(Taps::none);
}

Row<oneWareTipCon>& sportTipUICom::addGoodsRow(const QString& name, const char* captionKey, double y) {
    add<Label>(
        captionKey, {.at = {24, y}, .size = {200, 22}, .text = caravanText(captionKey), .style = theme::caption});
    return add<Row<oneWareTipCon>>(
        name, {.at = {17, y + 22}, .count = 4, .pitch = 92, .each = [](oneWareTipCon& cell, int) { cell.hide(); }});
}

void sportTipUICom::getNetTipsData(int cityId, const Value& answer) {
    cityID = cityId;
    if (answer.isPresent())
        addDataToList(answer);
    else
        answers.ask(cityId);
}

void sportTipUICom::clearData() {
    _orName.setText({});
    _parson.setText({});
    for (Row<oneWareTipCon>* cells : {&outCon, &inCon})
        for (oneWareTipCon& cell : cells->all())
            cell.destroy();
    cityID = 0;
}

void sportTipUICom::addDataToList(const Value& answer) {
    const Value sold = answer["citys"]["out"];
    const Value bought = answer["citys"]["rece"];
    // Checked before anything is drawn, so an answer that lacks either list leaves the card as it
    // was.
    if (!sold.isPresent() || !bought.isPresent())
        return;
    outCon.showEach(sold.items(), std::mem_fn(&oneWareTipCon::addDataToList));
    inCon.showEach(bought.items(), std::mem_fn(&oneWareTipCon::addDataToList));
    _orName.setText(answer["own_attr"][0].toString());
    _parson.setText(answer["own_attr"][1].toString() + caravanText("sporttipuicom1"));
}

void sportTipUICom::standBeside(const QRectF& button) {
    constexpr double inset = 13;
    // A card that would pass the limit is set 13 inside it, not flush: with a limit of 900, a
    // wanted 950 gives 887, while 900 stays. Negative positions become 0.
    const auto within = [](double wanted, double most) { return wanted > most ? most - inset : std::max(wanted, 0.0); };
    setPos(within(button.right() - inset, Stage::width - width()), within(button.top(), Stage::height - height()));
}

} // namespace velbor
