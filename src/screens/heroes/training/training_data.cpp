#include "screens/heroes/training/training_data.h"

#include "data/records.h"

namespace velbor {
namespace {

/// Far above any real level, and low enough for the formulas to stay in range.
constexpr int highestLevel = 9999;

} // namespace

void TrainingHero::init(const Value& record) {
    heroId = record[0].toInt();
    name = record[1].toString();
    shape = record[2].toInt();
    status = static_cast<TrainingStatus>(record[3].toInt());
    pj = record[4].toInt();
    armyClass = record[5].toInt();
    level = std::clamp(record[6].toInt(), 0, highestLevel);
    need = record[7].toInt();
    nextLvlExp = isTraining() ? need : 0;
    totalTime = isTraining() ? record[8].toInt() : 0;
    currTime = isTraining() ? record[9].toInt() : 0;
    totalExp = isTraining() ? record[10].toInt() : 0;
}

TrainingHero TrainingData::addTrainHero(const Value& record) {
    const auto hero = recordOf<TrainingHero>(record);
    storeBy(allTrainHeros, &TrainingHero::heroId, hero);
    return hero;
}

} // namespace velbor
