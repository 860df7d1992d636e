#pragma once

#include "screens/caravan/caravan_parts.h"
#include "screens/caravan/map/sport_tips_data.h"
#include "stage/row.h"
#include "widgets/wupin.h"

namespace velbor {

/// One kind of goods on a town's tip, with its price and name.
class oneWareTipCon final : public Node {
public:
    oneWareTipCon() { setSize({side, side}); }

    /// Takes a row [goods id, name, price].
    void addDataToList(const Value& row);
    /// Takes the goods away and hides the cell; the price keeps its text.
    void destroy();

    /// The goods shown (ware id).
    int saveWareID = 0;

    /// 43 by 43 on a card drawn at twice its size.
    static constexpr double side = 86;

private:
    wupin& picture = add<wupin>("picture", {.at = {4, 4}, .size = {side - 8, side - 8}});
    Label& priceValue = add<Label>("priceValue",
        {.at = {4, 58}, .size = {side - 8, 22}, .style = theme::highlight.bold().outlined(), .align = Align::centre});
    Label& wareName =
        add<Label>("wareName", {.at = {0, side}, .size = {side, 20}, .style = theme::note, .align = Align::centre});
};

/// The card that tells what a town sells and what it buys.
class sportTipUICom final : public Node {
public:
    /// Asks the server through the store of answers, which pairs each answer with its town.
    sportTipUICom(int cityId, sportTipsData& answers);

    int city() const { return cityID; }
    /// Shows that town with the answer given, or asks the server for it.
    void getNetTipsData(int cityId, const Value& answer = {});
    void addDataToList(const Value& answer);
    /// Empties the headers and the cells, and forgets the town.
    void clearData();
    /// Stands at the right of a town's button, within the stage.
    void standBeside(const QRectF& button);

private:
    Row<oneWareTipCon>& addGoodsRow(const QString& name, const char* captionKey, double y);

    int cityID;
    sportTipsData& answers;

    Picture& card = add<Picture>("card", {.source = "images/Transport/4007.png"});
    Label& _orName = add<Label>("_orName", {.at = {86, 12}, .size = {290, 34}, .style = theme::title.sized(24)});
    Label& _parson = add<Label>("_parson", {.at = {86, 46}, .size = {290, 26}, .style = theme::highlight});
    Row<oneWareTipCon>& outCon = addGoodsRow("outCon", "tipSells", 82);
    Row<oneWareTipCon>& inCon = addGoodsRow("inCon", "tipBuys", 216);
};

} // namespace velbor
