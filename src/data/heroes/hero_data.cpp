/*
 * Holds the levels of heroes seen and the one equipment record being strengthened. Purchases and
 * bag pushes change the material count inside that record, and the screens are told afterwards so
 * that they read the new count.
 */
#include "data/heroes/hero_data.h"

#include "contracts/heroes.h"
#include "contracts/purchases.h"
#include "data/records.h"
#include "shell/tell.h"

namespace velbor {

using ModuleDictionary::HEROINFO;

void HeroEquipInfo::init(const Value& content) {
    const std::pair<const char*, int*> fields[]{{"id", &id}, {"pj", &pj}, {"att", &att}, {"attadd", &attadd},
        {"def", &def}, {"defadd", &defadd}, {"in", &inn}, {"inadd", &inadd}, {"out", &out}, {"outadd", &outadd},
        {"bj", &bj}, {"bjadd", &bjadd}, {"speed", &speed}, {"speedadd", &speedadd}, {"sc", &success}};
    for (const auto& [key, field] : fields)
        *field = content[key].toInt();

    // Only the first entry of "need" is read. Without one, needs stays as it was, which is empty
    // for the fresh record that addEquipInfo passes in.
    if (const Value need = content["need"][0]; need.isPresent())
        needs = Needs{need[0].toInt(), need[1].toString(), need[2].toInt(), need[3].toInt(), need[4].toInt()};
}

void HeroData::FlushHeroData(int heroId, int level) {
    storeBy(AllHeros, &HeroLevel::hid, HeroLevel{heroId, level});
}

int HeroData::getHeroLvlById(int heroId) const {
    const HeroLevel* hero = findBy(AllHeros, &HeroLevel::hid, heroId);
    return hero ? hero->lvl : 1;
}

bool HeroData::isDismissed(int heroId) const {
    return std::ranges::count(deleteHeroIdList, heroId) > 0;
}

void HeroData::addEquipInfo(const Value& content) {
    HeroEquipInfo info;
    info.init(content);
    // Stored before the tell, which hands over just the id. Replacing the list invalidates
    // pointers that getEquipInfo gave out earlier.
    AllHeroEquipInfo = {info};
    tell(HEROINFO, &IHeroMsg::showEquipInfo, info.id);
}

const HeroEquipInfo* HeroData::getEquipInfo(int id) const {
    return findBy(AllHeroEquipInfo, &HeroEquipInfo::id, id);
}

void HeroData::quickBuyResult(const Value& content) {
    for (const Value& bought : content.items())
        for (HeroEquipInfo& info : AllHeroEquipInfo)
            if (info.needs && info.needs->id == bought[0].toInt())
                info.needs->has = clampedSum(info.needs->has, bought[1].toInt());
    tell(HEROINFO, &IQuickBuy::updateQuickBuy);
}

void HeroData::flushEquipInfo(int itemId, int count) {
    for (HeroEquipInfo& info : AllHeroEquipInfo)
        if (info.needs && info.needs->id == itemId)
            info.needs->has = count;
    tell(ModuleDictionary::QIANGHUA, &IQuickBuy::updateQuickBuy);
    tell(HEROINFO, &IHeroScreen::updateMir);
}

} // namespace velbor
