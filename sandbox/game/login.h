#pragma once

namespace velbor::sandbox {

struct Player;
class World;

/// Answers an accepted login: with the role's record, or with the word that there is no role yet.
void logIn(Player& player);

void setOnline(Player& player, bool online);

/// Role creation, and the main screen's first request.
void installLogin(World& world);

} // namespace velbor::sandbox
