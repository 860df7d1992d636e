/*
 * Shows one skill at its present and its next level with the cost, and asks the server for the
 * upgrade on confirmation. `setInfo` must run before the player confirms, since `onSure` sends the
 * ids stored there.
 */
#include "widgets/dialogs/upgrade_skill.h"

#include "data/heroes/skill_data.h"
#include "net/requests/heroes.h"
#include "net/requests/workshop.h"

namespace velbor {

UpgradeSkill::UpgradeSkill() : CommonDialog({.size = {480, 334}, .title = "upgradeSkill", .hasCloseButton = true}) {
    well.add<Picture>("arrow", {.at = {210, 72}, .source = "images/dialogs/becomes.png"});
    add<Label>("caption", {.at = {60, 208},
                              .size = {176, 36},
                              .text = text("upgredeskill3"),
                              .style = theme::caption.sized(20),
                              .align = Align::right});
    addConfirm("sureBtn", Foot::middle, text("upgredeskill2"), [this] { onSure(); });
}

void UpgradeSkill::setInfo(int skill, int lvl, int tq, int hero) {
    heroId = hero;
    skillId = skill;
    isHeroSkill = hero != noHero;
    const QString picture = SkillData::getSkillPic(skill);
    icon.setSource(Picture::exists(picture) ? picture : "slot");
    _skillInfo.setText(SkillData::getNameById(skill));
    _nowlv.setText("Lv" + str(lvl));
    // Widened before adding, so that even the largest `int` level does not overflow.
    _nextlv.setText("Lv" + str(qint64{lvl} + 1));
    _needs.setAmount(tq);
}

void UpgradeSkill::onSure() {
    if (isHeroSkill)
        CToS::CToS_UpgradeHeroSkill(heroId, skillId);
    else
        CToS::CToS_UpgradeWorkSkillOK(skillId);
    // Closes at once, without waiting for the server's answer.
    closeConfirmed();
}

} // namespace velbor
