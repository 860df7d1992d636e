#pragma once

#include <QRectF>

#include <vector>

namespace velbor {

class OneMoveClass;

/// Keeps the labels of standing figures from printing over each other and over the NPCs' names, which lie at `taken`
/// on the stage. The own figure has the first claim, then the others from the front to the back.
void tidyNameTags(std::vector<QRectF> taken, OneMoveClass& own, std::vector<OneMoveClass*> others);

} // namespace velbor
