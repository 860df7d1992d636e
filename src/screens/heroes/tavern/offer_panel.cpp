/*
 * Fills one card of the tavern from an offer. showOffer sets everything on it: name, grade
 * colours, arm type, head and talent ratings. showPhoto may follow to swap the head for one from
 * the album; it renames the arm type too, but leaves name, grade and ratings as they were.
 */
#include "screens/heroes/tavern/offer_panel.h"

#include "shell/assets/all_person_head_manage.h"
#include "shell/assets/game_pic_loader.h"

namespace velbor {
namespace {

/// The tavern's own, by grade.
constexpr std::array<Rgb, HeroOffer::highestGrade> nameColorList{
    0xe5e5e5, 0x0DB70C, 0x279AF3, 0xEFD520, 0xE50706, 0xB91AE6, 0xEE5603};

constexpr int lastBasicArmType = 9;
constexpr double photoSide = 40;

/// Only the basic arm types, the odd ones, have their talents rated.
QStringList AttributeArr(int armType) {
    // Types 1, 3, 5, 7 and 9 pass, and halving them as integers picks lists HeroParam0 to
    // HeroParam4. The rest get an empty list.
    const bool isBasic = armType >= 1 && armType <= lastBasicArmType && armType % 2 == 1;
    return isBasic ? Bundle{"HeroShop"}.list("HeroParam" + str(armType / 2)) : QStringList{};
}

} // namespace

OfferPanel::OfferPanel() {
    _buyBtn.isMouseOver = true;
    // Within the frame's trim, a caption and its stars a line.
    for (int line = 0; Label & talent : talents.all()) {
        talent.setSize({cardSize.width() - 2 * frameInset - captionWidth, 24});
        talent.setStyle(theme::overlay.coloured(theme::yellow));
        add<Label>("caption", {.at = {frameInset, talents.y() + talent.y()},
                                  .size = {captionWidth, 24},
                                  .text = text("HeroShop" + str(line++)),
                                  .style = theme::note});
    }
}

void OfferPanel::showOffer(const HeroOffer& offer) {
    renName.setText(offer.Name);
    SetPinJieColorFun(offer.PJ);
    SetHeroTypeNameGirlFun(offer.head, offer.BZ);
    const QStringList ratings = AttributeArr(offer.BZ);
    for (int line = 0; line < talents.count(); ++line)
        talents[line].setText(ratings.value(line));
}

void OfferPanel::SetPinJieColorFun(int grade) {
    // Grades count from 1 and the array from 0, so grade 7 takes entry 6. A grade outside 1 to 7
    // makes at() throw.
    renName.setColour(nameColorList.at(grade - 1));
    _filterBG.getMC().gotoAndStop(grade);
}

void OfferPanel::SetHeroTypeNameGirlFun(int head, int armType) {
    showArmType(armType);
    _imgSource.showHead(head);
}

void OfferPanel::showPhoto(int head, int armType) {
    showArmType(armType);
    auto photo = std::make_unique<GameSprite>(GamePicLoader::get().getHeadClass("AllHeadPhotosMC"));
    photo->changeLabel(AllPersonHeadManage::getPhotoName(head, "_1"));
    _imgSource.setSprite(std::move(photo), photoSide);
}

void OfferPanel::showArmType(int armType) {
    // Type 1 names the first entry; a type beyond the list leaves the name empty.
    _typeName.setText(text.list("heroTypeList").value(armType - 1LL));
}

} // namespace velbor
