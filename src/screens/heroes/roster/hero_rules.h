#pragma once

#include <QString>

namespace velbor {

/// Who may wear which piece of equipment (arm), and from which level.
namespace HeroGetUseArmClass {

/// Why the hero may not put the piece on; "" when nothing is against it.
QString isUseArmString(int itemId, int troop, int heroLevel);
/// Whether the piece is offered to the hero.
bool isUseArm(int itemId, int troop, int heroLevel);

} // namespace HeroGetUseArmClass

/// The price from which no more places are sold.
inline constexpr int maxHeroPrice = 540;

/// In gold: one more place for a hero, for a player of that military rank who has so many.
int heroPlacePrice(int places, int rank);

} // namespace velbor
