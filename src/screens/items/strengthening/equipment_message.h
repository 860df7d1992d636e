#pragma once

#include "screens/items/strengthening/qianghua_layout.h"
#include "shell/bundle.h"
#include "stage/label.h"
#include "stage/row.h"
#include "widgets/wupin.h"

namespace velbor {

inline constexpr int highestStrengthening = 99;

/// The detail panel of the strengthening screen: a piece's attributes now and after the next step, and what that step
/// takes. It asks the server for the cost itself.
class EquipmentMessage final : public Node {
public:
    /// 330 by 331 in the layout, like the piece's picture box of 43 by 43 below.
    static constexpr QSizeF panelSize{330 * qianghuaLayoutPixel, 331 * qianghuaLayoutPixel};
    /// The middle of the piece's picture, on the anvil.
    static constexpr QPointF pictureCentre{panelSize.width() / 2, 62};

    EquipmentMessage();

    /// The position is the piece's in the bag or on its hero; the panel has no use for it.
    void showEquipInfo(int id, int pos, int pic);
    /// The piece on show has been strengthened. A panel that shows no piece gets its figures and asks for its cost,
    /// but shows no picture.
    void updateEquipInfo(int id, int pos, int pic);
    void clearEquipInfo();
    /// Empties every text, and keeps the piece.
    void cleanInfo();
    bool showsEquipment() const { return !_armImg.isEmpty(); }

    /// The piece shown last, and the material of the last cost reply.
    int wupinId = 0;
    int currPic = 0;
    int needID = 0;

private:
    static constexpr Bundle text{"qianghuamodule"};

    static constexpr double column = 148;

    struct AttributeLine : Node {
        Label& name =
            add<Label>("_property", {.size = {column, 30}, .style = theme::body.sized(20), .align = Align::centre});
        Label& now = add<Label>(
            "now", {.at = {column, 0}, .size = {column, 30}, .style = theme::value.sized(20), .align = Align::centre});
        Label& next = add<Label>("next", {.at = {2 * column, 0},
                                             .size = {column, 30},
                                             .style = theme::good.sized(20).bold(),
                                             .align = Align::centre});
    };

    Label& addCondition(const QString& name, QPointF at, const QString& captionKey);
    void showStrInfo();
    /// {sc, need: [[material, needed, owned, copper]]}
    void setmeseeage(const Value& content);

    Picture& forge =
        add<Picture>("forge", {.size = {panelSize.width(), 170}, .source = "images/strengthening/forge.png"});
    static constexpr QSizeF armSize{43 * qianghuaLayoutPixel, 43 * qianghuaLayoutPixel};
    wupin& _armImg =
        add<wupin>("_armImg", {.at = pictureCentre - QPointF{armSize.width(), armSize.height()} / 2, .size = armSize});
    Picture& table = add<Picture>("table", {.at = {0, 176}, .size = {panelSize.width(), 136}, .source = "panel"});
    Row<AttributeLine>& attributes = table.add<Row<AttributeLine>>(
        "_attribute", {.at = {(panelSize.width() - 3 * column) / 2, 38}, .count = 3, .rowPitch = 30});
    Picture& needs = add<Picture>("needs", {.at = {0, 318}, .size = {panelSize.width(), 118}, .source = "panel"});
    Label& _condition0 = addCondition("_condition0", {16, 326}, "copperCost");
    Label& _condition1 = addCondition("_condition1", {16, 360}, "material");
    Label& _currHas = addCondition("_currHas", {16, 394}, "owned");
    /// Clear of the guide's arrow, which stands left of the strengthen button.
    Label& _success = addCondition("_success", {-24, 454}, "successRate");
};

} // namespace velbor
