/*
 * Carries pieces between the bag and the hero: it sends the requests, remembers them until they
 * are answered, and applies the replies to the hero's cells and attributes. The replies do not say
 * which hero they concern, so the queues `putOns` and `takeOffs` keep that. What the two reply
 * methods return decides whether the bag is asked for again.
 */
#include "screens/heroes/roster/outfitter.h"

#include "screens/heroes/parts/hero_showcase.h"
#include "screens/heroes/roster/hero_rules.h"
#include "screens/heroes/roster/move_num_fade.h"
#include "screens/heroes/roster/own_requests.h"
#include "shell/alert_show.h"

namespace velbor {

void Outfitter::putOn(const OneHeroArmImgUICom& inBag) {
    if (!isAHeroSelected())
        return;
    HeroData& data = HeroData::get();
    const QString refusal = HeroGetUseArmClass::isUseArmString(inBag.armID, data.heroBZIndex, data.heroLevelIndex);
    if (!refusal.isEmpty())
        return AlertShow::info(refusal);

    // A piece leaves the bag only once, however often it is tapped.
    std::erase_if(putOns, [&](const Asked& asked) { return asked.position == inBag.armPosition; });
    // The hero's id is kept because another may be selected before the reply. New requests go to
    // the end, an order that `takeWearerOf` relies on.
    putOns.push_back({data.currHeroID, inBag.armID, inBag.armPosition});
    data.armID = inBag.armID;
    CToS::CToS_YingXiongArm(inBag.armPosition, inBag.armID, data.currHeroID);
}

void Outfitter::takeOff(const OneHeroArmImgUICom& worn) {
    if (!isAHeroSelected())
        return;
    HeroData& data = HeroData::get();
    takeOffs.push_back({data.currHeroID, worn.armID, worn.armPosition});
    data.armID = worn.armID;
    CToS::CToS_CutYingXiongEquip(worn.armPosition, data.currHeroID);
}

bool Outfitter::onPutOn(const Value& content) {
    const Value item = content["iid"];
    const ArmPiece piece{content["pos"].toInt(), item[0].toInt(), item[1].toString(), item[2].toInt()};
    OneHeroArmImgUICom* cell = hero.cellAt(piece.position);
    if (!cell)
        return false;
    // `takeWearerOf` stands first in the condition because it also removes the answered request,
    // which must happen even when no hero is selected.
    if (takeWearerOf(piece.id) == HeroData::get().currHeroID && isAHeroSelected()) {
        // Must come before `showPiece`, while the cell still holds the id of the piece being
        // replaced.
        showExchange(cell->armID, piece.id);
        cell->showPiece(piece);
    }
    return true;
}

bool Outfitter::onTakenOff(const Value& content) {
    if (takeOffs.empty())
        return false;
    // Take-offs are matched to replies in order, and a refusal uses up its request too.
    const Asked asked = takeOffs.front();
    takeOffs.pop_front();
    if (content != 1)
        return false;
    OneHeroArmImgUICom* cell = hero.cellAt(asked.position);
    // If another hero is shown by now, this panel stays as it is, but the bag has still gained a
    // piece, so the result is true.
    if (asked.heroId == HeroData::get().currHeroID && cell->isShown()) {
        showExchange(cell->armID, 0);
        cell->removeMyChild();
    }
    return true;
}

/// A refused put-on gets no reply, so the requests before the answered one are forgotten with it.
int Outfitter::takeWearerOf(int itemId) {
    const auto answered = std::ranges::find(putOns, itemId, &Asked::itemId);
    if (answered == putOns.end())
        return HeroData::get().currHeroID;
    const int wearer = answered->heroId;
    // With pieces A, B and C asked for and B answered, A and B are dropped and C goes on waiting.
    putOns.erase(putOns.begin(), std::next(answered));
    return wearer;
}

void Outfitter::showExchange(int takenOff, int putOn) {
    auto& numbers = hero.addPopUp<MoveNumFade>("attributeChanges");
    numbers.centreOn(panel.areaOnStage().center());
    // `exchangePiece` changes the shown attributes as well as describing the change, so it must
    // run once per exchange.
    numbers.addDataToList(exchangePiece(takenOff, putOn));
}

} // namespace velbor
