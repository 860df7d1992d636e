#pragma once

#include "shell/module.h"

namespace velbor {

/// The chat, the last module of a login.
class ChatUI final : public Module {};

} // namespace velbor
