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

private:
    /// Colours the name and the frame by the grade (pinjie).
    void SetPinJieColorFun(int grade);
    /// Shows the head, and names the arm type.
    void SetHeroTypeNameGirlFun(int head, int armType);
    void showArmType(int armType);

    Bundle text{"HeroShop"};
    MyMovieClipClass& _filterBG = add<MyMovieClipClass>("_filterBG", builtinClip("HeroPinJieMC"));
    /// The hero's (ren) name.
    Label& renName = add<Label>(
        "renName", {.at = {14, 20}, .size = {116, 32}, .style = theme::title.sized(23), .align = Align::centre});
    HeadIcon& _imgSource = add<HeadIcon>("_imgSource", {.at = {24, 66}, .size = {96, 96}});
    Picture& headFrame =
        add<Picture>("headFrame", {.at = {19, 61}, .size = {106, 106}, .source = "images/HeroSystemImg/0410.png"});
    Label& _typeName = add<Label>(
        "_typeName", {.at = {22, 174}, .size = {100, 28}, .style = theme::button.sized(19), .align = Align::centre});
    /// Attack, constitution, agility and intelligence.
    Row<Label>& talents = add<Row<Label>>("talent", {.at = {52, 212}, .count = 4, .rowPitch = 24});
    PublicButton& _buyBtn =
        add<PublicButton>("_buyBtn", {.at = {14, 333}, .size = {116, 44}, .label = text("HeroShop11")});
};

} // namespace velbor
