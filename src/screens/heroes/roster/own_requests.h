#pragma once

#include "data/heroes/hero_data.h"
#include "data/role/role_data.h"
#include "net/requests/heroes.h"

// Requests for the player's own heroes. Each lowers the flag that would send its reply to another player's screen.
namespace velbor {

inline void askForOwnHeroes(int page) {
    HeroData::get().isChickOtherMsg = false;
    CToS::CToS_SendHeroIp(page, RoleData::get().id);
}

/// Nothing may be asked or done in a hero's name while this is false.
inline bool isAHeroSelected() {
    return HeroData::get().currHeroID != 0;
}

inline void askForSelectedHero() {
    if (!isAHeroSelected())
        return;
    HeroData::get().isSelectedOtherHero = false;
    CToS::CToS_YingXiong_Num_Equip(HeroData::get().currHeroID, RoleData::get().id);
}

} // namespace velbor
