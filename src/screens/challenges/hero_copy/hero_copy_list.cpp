/*
 * Switches the page to a hero, and leaves it either by quitting the copy or by closing the whole
 * dialog.
 */
#include "screens/challenges/hero_copy/hero_copy_list.h"

#include "net/requests/challenges.h"
#include "screens/challenges/hero_copy/hero_list.h"
#include "shell/tell.h"

namespace velbor {

void HeroCopyList::showHero(int hero) {
    // Only the title key is clamped: hero 9 takes arr7, while the grid gets 9 as it is.
    window.setTitle(copyText("arr" + str(std::clamp(hero, 1, HeroList::heroCount) - 1)));
    grid.getHeroID(hero);
    grid.updateAllLevelShow(hero);
    show();
}

void HeroCopyList::onAbandon() {
    CToS::CToS_QuitCopyFight();
    hide();
}

void HeroCopyList::onClose() {
    // Opening the dialog does not hide this page, so it would still cover the heroes next time.
    hide();
    tell(ModuleDictionary::HEROCOPY, &IDialog::close);
}

} // namespace velbor
