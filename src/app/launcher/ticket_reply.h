#pragma once

#include "core/value.h"

namespace velbor {

/// Copies the values of the account server's reply into a ticket, as they stand: they are not URL-decoded.
void readTicketReply(const QString& reply, Value& ticket);

} // namespace velbor
