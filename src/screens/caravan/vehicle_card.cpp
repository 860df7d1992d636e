/*
 * Fits the plate to the card and writes a vehicle's figures into the picture and labels, replacing
 * those shown before.
 */
#include "screens/caravan/vehicle_card.h"

namespace velbor {

VehicleCard::VehicleCard(double height) {
    setSize({cardWidth, height});
    plate.setSize(size());
}

void VehicleCard::showVehicle(const Figures& vehicle) {
    carImg.showKind(vehicle.kind);
    carname.setText(vehicle.name);
    sudu.setText(str(vehicle.speed));
    rongliang.setText(str(vehicle.capacity));
    naijiu.setText(str(vehicle.durability));
}

} // namespace velbor
