#pragma once

#include "screens/main/functions/function_table.h"
#include "screens/main/panels/menu_button.h"
#include "stage/clip.h"

namespace velbor {

/// The row of icons (tubiao) along the bottom, with the markers of a full bag and of new mail.
class FunctionBar final : public Node {
public:
    FunctionBar();

    MenuButton& icon(GameFunction function) const { return *_tubiao.at(static_cast<std::size_t>(function)); }
    /// Where an icon stands while the pointer is not lifting it.
    QPointF placeOf(GameFunction function) const;

    /// Shows the icons that are open at a level, each on its slot.
    void layOut(int level);
    /// Slides the icons that show to their slots of that level, which leaves a gap for those to come.
    void makeRoom(int level);

    void setBagFull(bool isFull);
    void setNewMail(bool hasNew) { newMail.setVisible(hasNew); }

private:
    std::array<MenuButton*, functionIconCount> _tubiao{};
    Clip& beibao = add<Clip>("beibao", {.of = builtinClip("beibaomc")});
    Clip& newMail = add<Clip>("newMail", {.at = {1177, 565}, .of = builtinClip("NewMail"), .visible = false});
};

/// A marker rests unseen on its first frame, and blinks from the second on.
void setBlinking(Clip& marker, bool blinks);

} // namespace velbor
