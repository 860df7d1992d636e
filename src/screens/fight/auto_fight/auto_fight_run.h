#pragma once

namespace velbor {

/// How many quick fights the player has chosen, and how far a run of them has come.
class AutoFightRun {
public:
    enum class Option { asManyAsPossible, chosenNumber };

    static constexpr int staminaPerFight = 5;
    static constexpr int secondsPerFight = 60;

    void setStamina(int stamina);
    void choose(Option option) { stely = option; }
    /// Changes the chosen number within what the stamina allows, and chooses it.
    void step(int by);

    /// False when the run would have no fight.
    bool start();
    /// Whether another fight may be asked for; it is then counted as asked.
    bool takeRequest();
    void countSecond();
    /// Counts a result, and gives its number from 1. The last one ends the run.
    int takeResult();
    void cancel();

    Option option() const { return stely; }
    int chosenFights() const { return selcount; }
    bool isRunning() const { return fightingFlag; }
    int fightsLeft() const { return hangOnTimers - fightcount; }
    /// What is left of the run, or what the next one would take.
    int seconds() const { return fightingFlag ? totalTimes : plannedFights() * secondsPerFight; }

private:
    int plannedFights() const { return stely == Option::asManyAsPossible ? conut : selcount; }

    /// The fights that the stamina pays for.
    int conut = 0;
    Option stely = Option::asManyAsPossible;
    int selcount = 1;

    bool fightingFlag = false;
    /// The run's fights: all of them, those asked for and those answered.
    int hangOnTimers = 0;
    int requested = 0;
    int fightcount = 0;
    int totalTimes = 0;
};

} // namespace velbor
