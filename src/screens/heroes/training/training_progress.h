#pragma once

#include "screens/heroes/training/training_data.h"

// The arithmetic of training. The server does the same, and its next list corrects any drift.
namespace velbor {

/// The experience that takes a hero from this level to the next.
qint64 heroExpRequirement(int level);
/// What an hour of training costs and gives a hero of this level.
qint64 trainingCopperAnHour(int level);
qint64 trainingExpAnHour(int level);

/// A hero's level and countdown, carried forward between two lists.
class TrainingProgress {
public:
    TrainingProgress() = default;
    /// A hero as its record lists it, before any training values.
    TrainingProgress(TrainingStatus status, int level, int need);
    /// With the training values too, when the hero trains.
    explicit TrainingProgress(const TrainingHero& hero);

    /// Total seconds, seconds left, the whole training's experience and what the level still needs.
    void train(int tt, int ct, int te, int nextexp);

    /// Lets one second pass, in which at most one level is gained; false when no countdown runs.
    bool advance();
    /// Jumps to the time that a speed-up has left.
    void shortenTo(int left);

    bool isTraining() const { return heroState == TrainingStatus::training; }
    int level() const { return heroLevel; }
    /// Of the current level.
    int percent() const;
    int secondsLeft() const { return currTime; }
    int totalHours() const;
    qint64 gainedExp() const { return getExp; }

private:
    qint64 expByNow() const;
    bool passLevel();
    void finishIfDue();

    TrainingStatus heroState = TrainingStatus::idle;
    int heroLevel = 0;
    int totalTime = 0;
    int currTime = 0;
    int totalExp = 0;
    qint64 nextLvlExp = 0;
    qint64 getExp = 0;
    /// The part of `getExp` spent on the levels passed.
    qint64 consume = 0;
    qint64 currLvlExp = 0;
};

} // namespace velbor
