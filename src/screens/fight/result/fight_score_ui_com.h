#pragma once

#include "core/timer.h"
#include "screens/fight/result/result_lines.h"
#include "shell/bundle.h"
#include "stage/controls/button.h"
#include "stage/row.h"

namespace velbor {

/// The window at the end of a fight: who won, the scores, the experience and the rewards.
class FightScoreUICom final : public Node {
public:
    FightScoreUICom();

    /// Fills it from `FightingData`.
    void showInfo();

    // The window hides itself for either.
    Signal<> replayChosen;
    Signal<> closeChosen;

private:
    struct Outcome {
        const char* title;
        const char* squad;
    };
    /// For the results 2 (the attacking side's win), 3 and 4.
    static constexpr Outcome outcomes[] = {{"images/score/3702.png", "images/score/victors.png"},
        {"images/score/3703.png", "images/score/vanquished.png"},
        {"images/score/3722.png", "images/score/standoff.png"}};

    void addScoreFrames();
    void showAwardItem();
    void showScore(int attack, int defence);
    void showOutcome();
    void heroEx();
    void rePlay();
    void close();
    void changeWidth();

    Bundle text{"pingfensystem"};
    Picture& background = add<Picture>("background", {.at = {17, 52}, .source = "images/score/3701.png"});
    /// Three comrades under the role's line, who take the outcome as its title says.
    Picture& squad = add<Picture>("squad", {.at = {45, 208}, .visible = false});
    /// The titles `_title0` to `_title2` at one place, for the results 2 to 4; all hidden until a result shows one.
    Row<Picture>& _title =
        add<Row<Picture>>("_title", {.at = {109, 18}, .count = 3, .each = [](Picture& title, int index) {
                                         title.setSource(outcomes[index].title);
                                         title.hide();
                                     }});
    Node& scoreFrames = add<Node>("scoreFrames");
    Picture& _atscore = add<Picture>("_atscore", {.at = {118, 99}, .source = "images/score/3710.png"});
    Picture& _descore = add<Picture>("_descore", {.at = {118, 121}, .source = "images/score/3705.png"});
    Clip& _fightscore = add<Clip>("_fightscore", {.at = {432, 94}, .of = builtinClip("fightscore")});

    // The lines take three rows of their full height between the scores and the rewards.
    HeroEx& _hero1 = add<HeroEx>("_hero1", {.at = {45, 142}});
    /// The unit lines `_hero2` to `_hero6`, in two columns.
    Row<HeroEx>& unitLines = add<Row<HeroEx>>("_hero", {.at = {211, 142},
                                                           .count = 5,
                                                           .pitch = 166,
                                                           .rowPitch = HeroEx::size.height(),
                                                           .columns = 2,
                                                           .firstNumber = 2});
    Label& _hint = add<Label>("_hint", {.at = {211, 146},
                                           .size = {318, 130},
                                           .text = text("fightscoreuicom2"),
                                           .style = theme::overlay.sized(14),
                                           .wrap = true,
                                           .lineHeight = 18});
    /// The reward slots `_reward1` to `_reward3`.
    Row<RewardSlot>& _reward =
        add<Row<RewardSlot>>("_reward", {.at = {45, 325}, .count = 3, .pitch = 166, .firstNumber = 1});

    Button& _sureBtn = add<Button>("_sureBtn", {.at = {228, 382},
                                                   .size = {120, 40},
                                                   .label = text("fightscoreuicom1"),
                                                   .style = theme::button.sized(15),
                                                   .onTap = [this] { close(); }});
    Button& _rePlay =
        add<Button>("_rePlay", {.at = {469, 384}, .size = {60, 35}, .skin = "rePlay", .onTap = [this] { rePlay(); }});
    Button& _sendReport = add<Button>("_sendReport", {.at = {403, 384}, .skin = "sendReport", .visible = false});
    /// Started by the first showing.
    Timer timeID{*this, Millis{1000}, [this] { changeWidth(); }, Timer::once};
    bool isSetUp = false;
};

} // namespace velbor
