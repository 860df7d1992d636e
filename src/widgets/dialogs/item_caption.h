#pragma once

namespace velbor {

class Label;

/// Writes an item's name in the colour of its grade; nothing for an unknown item.
void showItemName(Label& label, int itemId);

} // namespace velbor
