#pragma once

#include "core/timer.h"
#include "screens/items/workshop/capacity_buffer.h"
#include "stage/row.h"
#include "widgets/buttons.h"
#include "widgets/count_field.h"

namespace velbor {

/// The workshop's assembly page, whatever the name says: a mine's formula, and the batches in production.
class DismantlingZone final : public Node {
public:
    DismantlingZone();

    /// Runs once, when the panel is made: empties it and starts the clock of the production slots.
    void init();
    /// Empties the formula; the production slots stay.
    void resetShow();
    /// Another product starts at a count of 1; the one on show is redrawn at its count.
    void showFormula(int iid);
    void showItemInfo();
    void showTimeInfo(int type = WorkshopData::ASSEMBLY);
    /// {bid, left}
    void speedupResult(const Value& data);

private:
    static constexpr Bundle text{"BombWorkshop"};
    static constexpr int noProduct = -1;
    static constexpr int largestBatch = 50;

    /// A material: what the player owns of it, and what the batch needs.
    struct Material : Node {
        Material();
        wupin& slot = add<wupin>("slot");
        Label& name = add<Label>("name", {.at = {70, 4}, .size = {96, 28}, .style = theme::value.outlined()});
        Label& caption =
            add<Label>("caption", {.at = {70, 32}, .size = {40, 28}, .text = text("needs"), .style = theme::caption});
        Label& need = add<Label>("_count", {.at = {112, 32}, .size = {54, 28}});
    };

    Label& addFigure(const QString& name, int column, const QString& captionKey);
    int currCount() const { return count.count(); }
    void assemble() const;
    void quickBuy() const;
    void tick();

    int itemId = noProduct;

    Picture& info = add<Picture>("info", {.source = "images/workshop/blueprint.png"});
    /// The mine that is assembled (RL, ronglian).
    wupin& _RLItem = info.add<wupin>("_RLItem", {.at = {246, 62}, .size = {88, 88}});
    Label& hint = info.add<Label>("hint", {.at = {0, 200},
                                              .size = {580, 36},
                                              .text = text("BombWorkshopPopMsg"),
                                              .style = theme::body.outlined(),
                                              .align = Align::centre});
    Row<Material>& _item =
        info.add<Row<Material>>("_item", {.at = {26, 28}, .count = 4, .pitch = 368, .rowPitch = 100, .columns = 2});
    Button& _quickBuy = info.add<Button>("_quickBuy", {.at = {200, 196},
                                                          .size = {180, 44},
                                                          .label = text("BombWorkshop_Btn2"),
                                                          .skin = "",
                                                          .style = theme::good.sized(20).outlined().underlined(),
                                                          .onTap = [this] { quickBuy(); }});

    Label& _needMoney = addFigure("_needMoney", 0, "assemblyCost");
    Label& _cdTime = addFigure("_cdTime", 1, "assemblyTime");
    Label& _success = addFigure("_success", 2, "successRate");
    CountField& count =
        add<CountField>("count", {.at = {163, 292},
                                     .limit = largestBatch,
                                     .onChange = [this](int) { showItemInfo(); },
                                     .names = {.toOne = nullptr, .field = "_count", .toLimit = nullptr}});
    /// It stands where the guide's arrow points.
    Button& certain = add<ButtonBigSizePublic>(
        "certain", {.at = {215, 341}, .label = text("BombWorkshop_Btn0"), .onTap = [this] { assemble(); }});

    Picture& bays = add<Picture>("bays", {.at = {0, 428}, .source = "images/workshop/bays.png"});
    Row<CapacityBuffer>& buffer = bays.add<Row<CapacityBuffer>>("buffer", {.count = 3, .pitch = 196});
    Timer factoryTimer{*this, 1s, [this] { tick(); }};
};

} // namespace velbor
