#pragma once

#include "core/value.h"

namespace velbor {

/// Whether a reply that lets the player into the game (the login, the role's creation) holds a role to enter with:
/// a role id above 0 and a name no longer than any that a player can take, and every other member that the role's data
/// reads of the type it is read as. What is missing takes its default; what is there with the wrong type is no role,
/// and the way in is refused. A number without a fraction, or text that spells one: the server may send either.
bool isWholeNumber(const Value& value);

bool isRoleRecord(const Value& record);

} // namespace velbor
