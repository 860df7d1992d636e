/*
 * Draws the posters from `maxHeroId` and turns a tap into a selection and an event for the dialog
 * above. Posters count from 1 as heroes and from 0 as indices, and the constructor's handlers
 * convert between the two.
 */
#include "screens/challenges/hero_copy/hero_list.h"

#include "data/challenges/hero_copy_data.h"
#include "shell/alert_show.h"
#include "widgets/game_comp_event.h"
#include "widgets/tips/copy_data.h"
#include "widgets/tips/tips.h"

namespace velbor {

CopyHeroPic::CopyHeroPic() : CopyTile({180, 222}, "images/heroCopy/02206.png") {
    picture.setClass(builtinClip("Criminals"));
}

void CopyHeroPic::setPicContent(bool open, bool flag, int hero) {
    heroId = hero;
    picture.gotoAndStop("hero" + str(hero) + (open ? "" : "b"));
    caption.setText(open ? copyText("arr" + str(hero - 1)) : QString{});
    clearedSign.setVisible(flag);
}

HeroList::HeroList() {
    for (int index = 0; index < heroCount; ++index) {
        heroes[index].onTap([this, index] { onHeroTapped(index + 1); });
        attachTextTip(heroes[index], [index] { return CopyData::getHeroCopyTips(index); });
    }
}

void HeroList::setDefaultSelect(int id) {
    const int reached = HeroCopyData::get().maxHeroId;
    // With 3 reached, heroes 1 and 2 are stamped as cleared, 3 is open, and 4 to 8 are shadows.
    for (int hero = 1; hero <= heroCount; ++hero)
        heroes[hero - 1].setPicContent(hero <= reached, hero < reached, hero);
    // Selecting compares `heroId`, which is 0 until setPicContent() has filled the poster, so it
    // comes last.
    select(id);
}

void HeroList::throughLevel() {
    // Passing the eighth hero raises `maxHeroId` to 9, one more than there are posters, hence the
    // bound.
    for (int index = 0; index < std::min(heroCount, HeroCopyData::get().maxHeroId); ++index)
        heroes[index].unlock();
}

void HeroList::select(int id) {
    for (CopyHeroPic& poster : heroes.all())
        poster.setSelected(poster.heroId == id);
}

void HeroList::onHeroTapped(int id) {
    if (id > HeroCopyData::get().maxHeroId)
        AlertShow::info(copyText("HeroCopyDialog_as12"));
    select(id);
    dispatch({.type = GameCompEvent::SELECT_COPY_HERO, .param = id, .bubbles = true});
}

} // namespace velbor
