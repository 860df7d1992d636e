/*
 * Turns the server's replies about the hero copies and the tower into records that the screens
 * query. Scores and enemy line-ups are stored before the hero-copy screen is told of them, so the
 * screen finds the new data when it looks. Progress and tower replies are stored without a call to
 * the screen. The queries search what has arrived so far and ask the server for nothing.
 */
#include "data/challenges/hero_copy_data.h"

#include "contracts/challenges.h"
#include "data/records.h"
#include "shell/tell.h"

namespace velbor {

HeroCopyProgress HeroCopyProgress::from(const Value& content) {
    const Value inf = content["inf"];
    const Value times = content["times"];
    return {inf[0].toInt(), inf[1].toInt(), inf[2].toInt(), times[0].toInt(), times[1].toInt()};
}

void HeroCopyData::processCopyInfo(const Value& content) {
    initData = HeroCopyProgress::from(content);
    // A new reply overwrites whatever value the screen has raised this to meanwhile.
    maxHeroId = initData.maxHeroId;
}

void HeroCopyData::processLevelScore(const Value& content) {
    const auto entryOf = [](const Value& pair) { return HeroCopyScores::Entry{pair[0].toInt(), pair[1].toInt()}; };
    const Value inf = content["inf"];
    levelScore = HeroCopyScores{inf[0].toInt(), inf[1].toInt(), recordsOf(content["val"].items(), entryOf)};
    tell(ModuleDictionary::HEROCOPY, &IHeroCopy::refreshLevelScore);
}

void HeroCopyData::processArmyData(const Value& content) {
    const auto unitOf = [](const Value& unit) {
        return CopyArmy::Unit{unit[0].toInt(), unit[1].toInt(), unit[2].toInt()};
    };
    armyData.push_back({content["id"].toInt(), recordsOf(content["inf"].items(), unitOf)});
    tell(ModuleDictionary::HEROCOPY, &IHeroCopy::showArmyInfo);
}

void HeroCopyData::processTowerInfo(const Value& content) {
    towerInfo = content;
    maxTowerLevel = content["inf"][0].toInt();
    currTowerLevel = content["inf"][1].toInt();
}

int HeroCopyData::getLevelScore(int copyId, int levelId) const {
    // Scores of one copy are held at a time: once a reply for copy 4 has come, a question about
    // copy 3 gives 0, even if its levels had scores before.
    if (!levelScore || levelScore->heroId != copyId)
        return 0;
    const auto* entry = findBy(levelScore->scores, &HeroCopyScores::Entry::level, levelId);
    return entry ? entry->score : 0;
}

const std::vector<CopyArmy::Unit>* HeroCopyData::getArmyData(int levelId) const {
    const CopyArmy* lineUp = findBy(armyData, &CopyArmy::id, levelId);
    // The pointer leads into `armyData`, so it must not be kept across the next `processArmyData`,
    // whose push_back can move the elements.
    return lineUp ? &lineUp->army : nullptr;
}

} // namespace velbor
