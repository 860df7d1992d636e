/*
 * Fills the needed-item dialog for learning a skill, and picks the request by whether the skill
 * belongs to a hero or, with `noHero`, to the role.
 */
#include "widgets/dialogs/learn_skill.h"

#include "data/heroes/skill_data.h"
#include "net/requests/heroes.h"
#include "net/requests/workshop.h"

namespace velbor {

LearnSkill::LearnSkill()
    : NeededItemDialog({}, {.title = "learnSkill", .confirm = "leatnskill2", .buyLink = "leatnskill3"}, "_skillInfo") {}

void LearnSkill::setInfo(int skill, int pic, int has, int hero) {
    heroId = hero;
    isHeroSkill = hero != noHero;
    skillId = skill;
    showNeed(SkillData::getNameById(skill), pic, has);
}

void LearnSkill::openBeneath(Node& guide) {
    setModal(false);
    moveInto(*guide.parentNode());
    open();
    setPos(366, 242);
    // Moving the dialog in and opening it must come first, or it could cover the guide.
    guide.bringToFront();
}

void LearnSkill::sendUse() const {
    // Before the first `setInfo` there is no skill to ask for.
    if (!skillId)
        return;
    if (isHeroSkill)
        CToS::CToS_LearnHeroSkill(heroId, *skillId);
    else
        CToS::CToS_LearnWorkSkillOK(*skillId);
}

} // namespace velbor
