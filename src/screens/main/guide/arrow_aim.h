#pragma once

namespace velbor {

class GuideArrow;

/// Points the arrow at the control that lies at its tip, or just ahead of it, where its caller put it: with its tip at
/// the control's edge, from a side where it covers no other control and no text and stays within the control's window;
/// where the whole arrow would cover something from every side, it moves along the edge or is drawn shorter. With no
/// such place it takes the one where it covers least. Without a control there it stays where it was put.
void aimAtControlAhead(GuideArrow& arrow);

} // namespace velbor
