/*
 * Shows one opponent and sends the challenge when the card is tapped. `showInfo` stores the id
 * that `challenge` sends later, so a card has to be filled before it can be used.
 */
#include "screens/challenges/arena/one_fight_hero.h"

#include "data/fight/fighting_data.h"
#include "net/requests/challenges.h"
#include "screens/challenges/guided_visit.h"

namespace velbor {

OneFightHero::OneFightHero() : Node({.size = {184, 250}, .visible = false}) {
    onTap([this] { challenge(); });
}

void OneFightHero::showInfo(const ArenaContender& opponent) {
    playerId = opponent.id;
    playerShape = opponent.shape;
    nameLabel.setText(opponent.name);
    levelLabel.setText(arenaText("ArenaLv") + str(opponent.level) + " " + arenaText("ArenaLv0"));
    head.showHead(playerShape);
    rank.showRank(opponent.rank);
    // Shown last, once the id and all labels belong to the new opponent.
    show();
}

void OneFightHero::setHighlighted(bool highlighted) {
    // Empty effects take the glow off again.
    background.setEffects(highlighted ? Effects{.glow = {.colour = 0xffff00, .radius = 10, .strength = 4}} : Effects{});
}

void OneFightHero::challenge() const {
    // Set before the request, so that the fight is known as the arena's when it comes.
    // `Arena::onReturn` resets it if none did.
    FightingData::get().expectFight(FightingData::Origin::arena);
    CToS::CToS_RequestFightOther(playerId);
    arenaVisit.end();
}

} // namespace velbor
