#pragma once

#include "screens/main/main_texts.h"
#include "widgets/buttons.h"

namespace velbor {

/// A card that points to something that has become possible. Its link takes the player there.
class promptFunction final : public Node {
public:
    enum Kind { promotion = 1, training, strengthening, workshop, tavern, tavernByRank };

    promptFunction();

    /// Fills the card, and shows it unless it is about a promotion. An unknown kind changes nothing.
    void getPromotion(int id);
    /// The role's military rank, from which the link asks for promotion.
    void updateJx(int jx) { JX = jx; }

private:
    void openFunction();

    /// The kind shown last, on which the link acts.
    int type = 0;
    int JX;

    Picture& background = add<Picture>("background", {.source = "images/publicImage/3350.png"});
    Picture& _image = add<Picture>("_image", {.at = {24, 28}, .source = "images/publicImage/3351.png"});
    Label& heading = add<Label>(
        "heading", {.at = {160, 20}, .text = mainText("promtfunction1"), .style = theme::title.coloured(0xFFFFCC)});
    Label& _promotion = add<Label>("_promotion", {.at = {160, 58},
                                                     .size = {286, 54},
                                                     .text = mainText("promtfunction2"),
                                                     .style = theme::overlay.sized(20).coloured(0xFFFFCC),
                                                     .wrap = true});
    Button& _openFunction =
        add<Button>("_openFunction", {.at = {276, 114},
                                         .size = {170, 44},
                                         .label = mainText("promtfunction3"),
                                         .skin = "",
                                         .style = theme::button.sized(24).coloured(0x1DEA9D).underlined(),
                                         .onTap = [this] { openFunction(); }});
    CloseBtn& closeBtn = add<CloseBtn>("closeBtn", {.at = {416, 5}, .onTap = [this] { hide(); }});
};

} // namespace velbor
