#pragma once

#include "screens/heroes/tavern/offer_list.h"
#include "shell/assets/my_movie_clip_class.h"
#include "shell/bundle.h"
#include "stage/row.h"
#include "widgets/buttons.h"
#include "widgets/icons.h"

namespace velbor {

/// One hero on offer: a card framed by grade, over the button that recruits.
class OfferPanel final : public Node {
public:
    OfferPanel();

    void showOffer(const HeroOffer& offer);
    /// The other style of head, from the photo album.
    void showPhoto(int head, int armType);
    Button& buyButton() { return _buyBtn; }

    /// The card is 77 by 164 of a layout drawn 1.55 times as large; the name stands above it and the button below.
    static constexpr QSizeF cardSize{118, 252};
    /// How far in from the card's edges its frame's trim runs.
    static constexpr double frameInset = 8;
    static constexpr double captionWidth = 30;

private:
    static constexpr double cardTop = 77;

    /// Colours the name and the frame by the grade (pinjie).
    void SetPinJieColorFun(int grade);
    /// Shows the head, and names the arm type.
    void SetHeroTypeNameGirlFun(int head, int armType);
    void showArmType(int armType);

    Bundle text{"HeroShop"};

    MyMovieClipClass& _filterBG = add<MyMovieClipClass>(
        "_filterBG", MyMovieClipClass::Options{.at = {0, cardTop}, .of = builtinClip("HeroPinJieMC")});
    /// The hero's (ren) name.
    Label& renName = add<Label>("renName", {.at = {0, cardTop - 36},
                                               .size = {cardSize.width(), 32},
                                               .style = theme::title.sized(21).outlined(),
                                               .align = Align::centre});
    HeadIcon& _imgSource = add<HeadIcon>("_imgSource", {.at = {21, cardTop + 16}, .size = {76, 76}});
    Picture& headFrame = add<Picture>(
        "headFrame", {.at = {17, cardTop + 12}, .size = {84, 84}, .source = "images/HeroSystemImg/0410.png"});
    Label& _typeName = add<Label>("_typeName",
        {.at = {14, cardTop + 106}, .size = {90, 24}, .style = theme::button.sized(17), .align = Align::centre});
    /// Attack, constitution, agility and intelligence.
    Row<Label>& talents =
        add<Row<Label>>("talent", {.at = {frameInset + captionWidth, cardTop + 138}, .count = 4, .rowPitch = 24});
    PublicButton& _buyBtn =
        add<PublicButton>("_buyBtn", {.at = {1, 333}, .size = {116, 44}, .label = text("HeroShop11")});
};

} // namespace velbor
