#include "data/fight/fighting_data.h"

#include "data/records.h"
#include "shell/modules.h"

namespace velbor {

void FightingData::ProcessPreData(const Value& data) {
    FightingHero.clear();
    RestingHero.clear();
    for (const Value& row : data["heros"].items()) {
        fightType = TYPE_SOLO;
        auto hero = recordOf<HeroInfo>(row);
        // Any other status, such as being in training, keeps the hero off the screen.
        if (hero.status != STATUS_OUTFIGHT && hero.status != STATUS_INREST)
            continue;
        hero.pos = hero.status == STATUS_OUTFIGHT ? row[10].toInt() : HeroInfo::notPlaced;
        (hero.pos > 0 ? FightingHero : RestingHero).push_back(hero);
    }
    sortHeroes();
    loadModule(ModuleDictionary::SETARMY);
}

} // namespace velbor
