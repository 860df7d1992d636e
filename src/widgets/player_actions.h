#pragma once

#include <QString>

namespace velbor {

// What can be done with another player, wherever that player's name shows.

inline constexpr int mostFriends = 50;

bool isFriendListFull();
bool isFriend(const QString& name);
/// Sends a friend request, or shows the notice that says why not.
void askForFriendship(const QString& name, const QString& listIsFull, const QString& isFriendAlready);
/// Opens the mail dialog's writing view, addressed to that player.
void writeMailTo(const QString& name);
/// Asks for the player's heroes; the reply opens their screen.
void showHeroesOf(int playerId);

} // namespace velbor
