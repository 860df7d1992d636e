/*
 * Declares a card of fixed width whose height the owner chooses. The member initialisers build its
 * parts, and `showVehicle` then fills them from one set of figures, as often as needed.
 */
#pragma once

#include "screens/caravan/caravan_parts.h"

namespace velbor {

/// A vehicle with its name and figures, as the shop and the picker present it.
class VehicleCard : public Node {
public:
    // The parts below are centred on this width: the name takes 12 + 232 + 12 and the picture 34 +
    // 188 + 34, both 256. A new width means moving them too.
    static constexpr double cardWidth = 256;

    struct Figures {
        QString kind;
        QString name;
        int speed;
        int capacity;
        qint64 durability;
    };

    explicit VehicleCard(double height);

    void showVehicle(const Figures& vehicle);

private:
    Picture& plate = add<Picture>("plate", {.source = "card"});
    Picture& scene = add<Picture>("scene", {.at = {12, 44}, .source = "images/Transport/roadside.png"});
    VehiclePicture& carImg = add<VehiclePicture>("carImg", {.at = {34, 54}, .size = {188, 108}});
    Label& carname =
        add<Label>("carname", {.at = {12, 8}, .size = {232, 34}, .style = theme::heading, .align = Align::centre});
    Label& sudu = addFact(*this, "sudu", "factSpeed", {22, 172}, 212);
    Label& rongliang = addFact(*this, "rongliang", "factCapacity", {22, 200}, 212);
    Label& naijiu = addFact(*this, "naijiu", "factDurability", {22, 228}, 212);
};

} // namespace velbor
