/*
 * Shows a hero's levels and sends the request for a fight. The hero decides the pictures and
 * names, the level in progress decides what is locked, and the two are set independently.
 * `couldFight`, shared with the dialog, lets one request through until the dialog sets it back to
 * 0.
 */
#include "screens/challenges/hero_copy/level_list.h"

#include "data/challenges/hero_copy_data.h"
#include "data/fight/fighting_data.h"
#include "net/requests/challenges.h"
#include "screens/challenges/guided_visit.h"
#include "screens/challenges/hero_copy/hero_list.h"

namespace velbor {

OneLevelInfo::OneLevelInfo() : CopyTile({210, 222}, "images/heroCopy/02215.png") {}

void OneLevelInfo::initShow(const ClipClass& create, int level) {
    index = level;
    picture.setClass(create);
    picture.gotoAndStop(heroId);
    number.setText(str(index + 1));
}

void OneLevelInfo::updateLevel(int hero) {
    constexpr int firstNameKey = 14;
    heroId = std::clamp(hero, 1, HeroList::heroCount);
    picture.gotoAndStop(heroId);
    // The names lie in runs of six, hero after hero: hero 2's first level is 14 + 6 * 1 + 0 = 20.
    caption.setText(copyText("HeroCopyDialog_as" + str(firstNameKey + levelsOfAHero * (heroId - 1) + index)));
}

void OneLevelInfo::showProgress(int levelInProgress) {
    const int level = index + 1;
    // With level 3 in progress, 1 and 2 are cleared, 3 is open and 4 to 6 are locked. A value of 7
    // clears them all.
    const bool isLocked = level > levelInProgress;
    const bool isCleared = level < levelInProgress;
    lockCover.setVisible(isLocked);
    namePlate.setVisible(!isLocked);
    passedMark.setVisible(isCleared);
    // Of the cleared levels, only the first can be asked for again.
    setTaps(isLocked || (isCleared && level > 1) ? Taps::none : Taps::listening);
}

LevelList::LevelList() {
    for (int index = 0; index < levels.count(); ++index) {
        levels[index].initShow(builtinClip("level" + str(index + 1)), index);
        levels[index].onTap([this, index] { onLevelTapped(index + 1); });
    }
    showProgress(1);
}

void LevelList::updateAllLevelShow(int hero) {
    for (OneLevelInfo& tile : levels.all())
        tile.updateLevel(hero);
}

void LevelList::showProgress(int levelInProgress) {
    for (OneLevelInfo& tile : levels.all())
        tile.showProgress(levelInProgress);
}

void LevelList::onLevelTapped(int level) {
    // `selectLevel` starts at 1, so the first tap also has a valid tile to deselect.
    levels[selectLevel - 1].setSelected(false);
    selectLevel = level;
    levels[selectLevel - 1].setSelected(true);

    // The flag is raised in the same step as it is read, so a second tap moves the selection but
    // asks for no second fight.
    if (std::exchange(HeroCopyData::get().couldFight, 1) == 0) {
        FightingData::get().expectFight();
        CToS::CToS_EnterCopyFightScene(heroID, level);
    }
    heroCopyVisit.end();
}

} // namespace velbor
