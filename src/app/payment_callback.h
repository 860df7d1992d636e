#pragma once

#include <QString>

namespace velbor {

/// Tells the account server of an order placed at the channel. Whatever it credits arrives from the game server.
void KelvoPayBack(const QString& orderId);

} // namespace velbor
