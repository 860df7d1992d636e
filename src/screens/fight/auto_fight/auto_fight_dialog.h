/*
 * Declares the window in which the player sets up a run of quick fights and follows it. The option
 * boxes and arrow buttons steer an AutoFightRun, which keeps the counts and the remaining time.
 * Two timers drive a run: one asks for a fight every RoundTime, the other counts the displayed
 * time down every second. The IAutoFight overrides take in the results and the stamina that arrive
 * from outside.
 */
#pragma once

#include "contracts/fight.h"
#include "screens/fight/auto_fight/auto_fight_run.h"
#include "screens/fight/auto_fight/fight_team_panel.h"
#include "shell/module.h"
#include "stage/controls/check_box.h"
#include "widgets/window.h"

namespace velbor {

/// Fights one NPC's team again and again without playback, once a minute, and lists what each fight gained.
class AutoFightDialog final : public Dialog, public IAutoFight {
public:
    AutoFightDialog();

    void open() override;
    /// Asks first while a run is going.
    void close() override;
    void getQuickFight(const Value& content) override;
    void updateTl(int stamina) override;

private:
    using Option = AutoFightRun::Option;
    // Derived from the constant that AutoFightRun multiplies into its total, so the pace of the
    // requests and the time shown agree: 10 fights are 600 seconds in both.
    static constexpr Millis RoundTime = std::chrono::seconds{AutoFightRun::secondsPerFight};

    void describe();
    void choose(Option option);
    void step(int by);
    void onStartButton();
    void onHasFightHero(const Value& answer);
    void requestFight();
    void countSecond();
    void confirm(const char* questionKey, Action action);
    void cancel();
    void quit();
    void showResults(bool shown);
    void refresh();

    // Must stay above the widgets: members are initialised in order of declaration, and the
    // window's title and the labels below already look up their texts here.
    Bundle text{"AutoFightDialog"};
    AutoFightRun run;
    int teamId = 0;
    Lifeline question;

    // Laid out at 586 by 435, it stands at (130, -50) drawn 1.6 times as large: down to the foot of the stage.
    Window& window = add<Window>("window", {.size = {936, 610},
                                               .title = text("title"),
                                               .onClose = [this] { close(); },
                                               .fills = Window::placed({130, -50}, {586, 435}, {1.6, 1.6})});
    FightTeamPanel& team = window.add<FightTeamPanel>("team", {.at = {28, 60}});

    CheckBox& allOption = window.add<CheckBox>(
        "allOption", {.at = {28, 402}, .label = text("AutoFightDialog1"), .radio = true, .onChange = [this](bool) {
                          choose(Option::asManyAsPossible);
                      }});
    CheckBox& chosenOption = window.add<CheckBox>(
        "chosenOption", {.at = {28, 448}, .radio = true, .onChange = [this](bool) { choose(Option::chosenNumber); }});
    Button& previousBtn =
        window.add<Button>("previousBtn", {.at = {312, 448}, .skin = "arrowLeft", .onTap = [this] { step(-1); }});
    Button& nextBtn =
        window.add<Button>("nextBtn", {.at = {364, 448}, .skin = "arrowRight", .onTap = [this] { step(1); }});
    Picture& counter = window.add<Picture>("counter", {.at = {28, 412}, .source = "images/autoFight/counter.png"});
    Label& fightsLeft = counter.add<Label>(
        "fightsLeft", {.at = {176, 0}, .size = {80, 72}, .style = theme::title.sized(36), .align = Align::centre});
    Label& totalTime = window.add<Label>(
        "totalTime", {.at = {28, 496}, .size = {380, 30}, .style = theme::highlight, .align = Align::centre});
    ButtonBigSizePublic& startBtn =
        window.add<ButtonBigSizePublic>("startBtn", {.at = {138, 532}, .onTap = [this] { onStartButton(); }});

    Picture& well = window.add<Picture>("well", {.at = {420, 62}, .size = {492, 560}, .source = "panel"});
    Node& description = well.add<Node>("description");
    // Starts hidden because it covers the same area of the well as the description and the hint,
    // so they cannot sensibly be shown together.
    ScrollArea& results = well.add<ScrollArea>("results", {.at = {8, 8}, .size = {480, 544}, .visible = false});
    Label& firstReportHint = well.add<Label>("firstReportHint",
        {.size = {492, 560}, .text = text("firstReportHint"), .style = theme::note.sized(18), .align = Align::centre});

    // The callbacks of both timers capture this. Being declared last, the timers are destroyed
    // before the other members.
    Timer fightTimer{*this, RoundTime, [this] { requestFight(); }};
    Timer displayTimer{*this, 1s, [this] { countSecond(); }};
};

} // namespace velbor
