#pragma once

#include "core/lifetime.h"
#include "core/observable.h"
#include "core/value.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velbor {

/// An equipment's strengthening record: each attribute with what the next level adds to it.
struct HeroEquipInfo {
    /// The material and the copper that the next level takes.
    struct Needs {
        int id = 0;
        QString name{};
        int need = 0;
        int has = 0;
        int tb = 0;
    };

    int id = 0;
    /// The grade.
    int pj = 0;
    int att = 0, attadd = 0;
    int def = 0, defadd = 0;
    int inn = 0, inadd = 0;
    int out = 0, outadd = 0;
    /// Critical hits.
    int bj = 0, bjadd = 0;
    int speed = 0, speedadd = 0;
    /// The chance that strengthening succeeds.
    int success = 0;
    std::optional<Needs> needs;

    void init(const Value& content);
};

/// The hero on show, and what the hero screens and their receivers tell one another.
struct HeroData : PerLogin<HeroData> {
    struct HeroLevel {
        int hid = 0;
        int lvl = 0;
    };

    // What the hero screen's labels show.
    Observable<QString> heroName;
    Observable<std::uint32_t> heroNameColor{0xffffff};
    /// "Lv." and the level.
    Observable<QString> heroLevel;
    /// The name of the troop kind.
    Observable<QString> heroBZ;
    /// The six fighting attributes; empty while no hero is shown.
    using Attribute = Observable<std::optional<int>>;
    Attribute heroLife;
    Attribute heroSpeed;
    Attribute heroAttack;
    Attribute heroDef;
    /// Hit and dodge.
    Attribute heroMingZhong;
    Attribute heroShanBi;

    /// The id, level and troop id of the hero on show.
    int currHeroID = 0;
    int heroLevelIndex = 0;
    int heroBZIndex = 0;
    /// The equipment being put on or taken off.
    int armID = 0;
    /// An item was used on a hero; the next bag change confirms it.
    bool isUseWare = false;
    /// The hero screen is to open on its items tab.
    bool openProps = false;

    /// The hero list, or the single hero, that was asked for belongs to the player `saveClickPlayerID`.
    bool isChickOtherMsg = false;
    bool isSelectedOtherHero = false;
    int saveClickPlayerID = 0;

    /// The heroes shown so far.
    std::vector<HeroLevel> AllHeros;
    /// The heroes dismissed since login.
    std::vector<int> deleteHeroIdList;
    std::vector<HeroEquipInfo> AllHeroEquipInfo;

    /// Notes a hero's level.
    void FlushHeroData(int heroId, int level);
    /// 1 for a hero that has not been shown.
    int getHeroLvlById(int heroId) const;
    bool isDismissed(int heroId) const;

    /// Keeps this record alone, and has the hero screen show it.
    void addEquipInfo(const Value& content);
    bool hasEquipInfo(int id) const { return getEquipInfo(id) != nullptr; }
    const HeroEquipInfo* getEquipInfo(int id) const;
    /// Adds bought [item id, count] pairs to the materials held, and refreshes the hero screen.
    void quickBuyResult(const Value& content);
    /// Takes a material's count from a bag push, and refreshes the strengthening and hero screens.
    void flushEquipInfo(int itemId, int count);
};

} // namespace velbor
