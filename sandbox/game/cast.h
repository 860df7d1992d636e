#pragma once

#include "sandbox/game/hero.h"

// Who lives in the world when the sandbox starts.
namespace velbor::sandbox {

struct Player;
class World;

/// The invented players' ids run on from here, the strongest first.
constexpr int firstInventedId = 2001;

/// Adds the three accounts and the invented players.
void populate(World& world);

/// What a new role begins with.
void giveStartingKit(Player& player);

/// A hero of a basic troop kind, with no id yet. The same number, from 0 up, always gives the same name, face and
/// troop.
Hero inventHero(int number, int grade, int level);

} // namespace velbor::sandbox
