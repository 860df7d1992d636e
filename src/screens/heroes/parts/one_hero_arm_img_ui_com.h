#pragma once

#include "screens/heroes/parts/hero_replies.h"
#include "stage/picture.h"
#include "widgets/icons.h"

namespace velbor {

/// The cell of one piece of equipment (arm), hidden while empty. It shows the piece's tip by itself; what a tap does
/// is up to the screen.
class OneHeroArmImgUICom final : public Node {
public:
    OneHeroArmImgUICom();

    void showPiece(const ArmPiece& piece);
    /// Gives it the background and the frame of that item's grade.
    void showItemBG(int id);
    /// Empties and hides it.
    void removeMyChild();

    /// 0 while it is empty.
    int armID = 0;
    int armImage = 0;
    QString armName;
    /// The body position of a worn piece, or the place in the bag.
    int armPosition = 0;

protected:
    void resized() override;

private:
    Icon& bg = add<Icon>("bg");
    Picture& filter = add<Picture>("filter", {.source = "slot_selected", .visible = false});
    Icon& picShow = add<Icon>("picShow");
    Icon& fg = add<Icon>("fg");
};

} // namespace velbor
