#pragma once

#include "screens/items/workshop/refinable_mines.h"
#include "shell/bundle.h"
#include "stage/row.h"
#include "widgets/buttons.h"
#include "widgets/count_field.h"
#include "widgets/wupin.h"

namespace velbor {

/// The workshop's refining page: turns several of one mine into one of a higher tier.
class CompositeZone final : public Node {
public:
    CompositeZone();

    void resetShow();
    /// Shows a source, of which the player owns `owned`.
    void showItemInfo(int itemid, int owned);
    /// Chooses the first tier, if that lies above the source.
    void selectBom();

private:
    static constexpr Bundle text{"BombWorkshop"};
    static constexpr int none = -1;
    static constexpr QSizeF placeSize{139, 96};

    /// Where a tier will stand, with the level at which it opens.
    struct Place : Node {
        explicit Place(int index);
    };

    /// A tier that can be chosen. It covers its place.
    struct Tier : Node {
        Tier() : Node({.size = placeSize}) {}
        Picture& plate = add<Picture>("plate", {.size = placeSize, .source = "card"});
        wupin& slot = add<wupin>("_Item", {.at = {40, 7}, .size = {60, 60}});
        Label& name =
            add<Label>("name", {.at = {6, 67}, .size = {127, 22}, .style = theme::overlay, .align = Align::centre});
        Picture& highlight = add<Picture>("_it", {.size = placeSize, .source = "images/shop/glow.png"});
    };

    Label& addCost(const QString& name, int column, int line, const TextStyle& style = theme::value);
    void chooseTier(int index);
    void highlightTier(int index);
    void showCosts();
    void clearCosts();
    void refine() const;

    int needId = none;
    int hasNeedCount = 0;
    int targetId = none;
    /// The units of the source that one target takes.
    int maxUse = 1;

    Picture& furnace = add<Picture>("furnace", {.source = "images/workshop/furnace.png"});
    wupin& _selItem = furnace.add<wupin>("_selItem", {.at = {34, 24}, .size = {84, 84}});
    Label& _selName = furnace.add<Label>(
        "_selName", {.at = {136, 28}, .size = {240, 38}, .style = theme::heading.sized(24).outlined()});
    Label& hint = furnace.add<Label>("hint", {.at = {136, 68}, .size = {250, 32}, .style = theme::body.outlined()});
    Row<Place>& places =
        add<Row<Place>>("place", {.at = {0, 140}, .count = 8, .pitch = 147, .rowPitch = 102, .columns = 4});
    Row<Tier>& tiers =
        add<Row<Tier>>("Item", {.at = {0, 140}, .count = MineTier::count, .pitch = 147, .rowPitch = 102, .columns = 4});

    Picture& costs = add<Picture>("costs", {.at = {0, 346}, .size = {580, 116}, .source = "panel"});
    Label& _needItem = addCost("_needItem", 0, 1);
    Label& _consumeItem = addCost("_consumeItem", 1, 1, theme::highlight);
    Label& _hasItem = addCost("_hasItem", 2, 1);
    Label& _needMoney = addCost("_needMoney", 0, 2);
    Label& _consumeMoney = addCost("_consumeMoney", 1, 2, theme::highlight);
    Label& _hasMoney = addCost("_hasMoney", 2, 2);
    CountField& count =
        add<CountField>("count", {.at = {83, 478},
                                     .onChange = [this](int) { showCosts(); },
                                     .names = {.toOne = nullptr, .field = "_count", .toLimit = nullptr}});
    Button& certain = add<ButtonBigSizePublic>(
        "certain", {.at = {390, 474}, .label = text("BombWorkshop_jingLian"), .onTap = [this] { refine(); }});
};

} // namespace velbor
