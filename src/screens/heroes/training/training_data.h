#pragma once

#include "core/lifetime.h"
#include "core/value.h"

namespace velbor {

/// The numbers are those on the wire.
enum class TrainingStatus { idle = 1, rested = 2, training = 3 };

/// One hero of the training list.
struct TrainingHero {
    /// Takes a record of the list.
    void init(const Value& record);
    bool isTraining() const { return status == TrainingStatus::training; }

    int heroId = 0;
    QString name{};
    int shape = 0;
    TrainingStatus status = TrainingStatus::idle;
    /// The grade and the arm type.
    int pj = 1;
    int armyClass = 0;
    int level = 0;
    /// The experience still needed to pass the level.
    int need = 0;

    // All 0 unless the hero trains. Times are in seconds; `currTime` is what is left.
    int totalTime = 0;
    int currTime = 0;
    int totalExp = 0;
    int nextLvlExp = 0;
};

/// Every hero that the training list has shown, as last listed.
struct TrainingData : PerLogin<TrainingData> {
    std::vector<TrainingHero> allTrainHeros;

    TrainingHero addTrainHero(const Value& record);
};

} // namespace velbor
