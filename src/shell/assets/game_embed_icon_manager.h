#pragma once

/// Five small pictures that are always at hand, as sources for a `Picture`.
namespace velbor::GameEmbedIconManager {

/// The rings, 64 by 30, that the player's own heroes and a comrade's heroes stand in during a shared fight.
inline constexpr auto SelfHero = "images/embedded/SelfHero";
inline constexpr auto TeamHero = "images/embedded/TeamHero";
/// The grounds of a text tip and of the hero card; both stretch.
inline constexpr auto TipsBg = "images/skins/tip";
inline constexpr auto heroTipsBg = "images/embedded/heroTipsBg";
inline constexpr auto FarmSun = "images/embedded/FarmSun";

} // namespace velbor::GameEmbedIconManager
