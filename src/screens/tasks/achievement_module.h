/*
 * Declares the achievements dialog and the row it repeats in its list. The widgets are references
 * set up by member initialisers, so declaration order is construction order: the text bundle comes
 * before the labels that read it, and a parent before its children. Opening rebuilds the rows and
 * the totals, and the server's answer then settles the claim button.
 */
#pragma once

#include "contracts/tasks.h"
#include "screens/tasks/fold_toggle.h"
#include "shell/bundle.h"
#include "shell/module.h"
#include "stage/controls/bar.h"
#include "stage/controls/scroll_area.h"
#include "widgets/prize_slot.h"
#include "widgets/window.h"

namespace velbor {

/// A row of the achievements list.
class OneAchievement final : public Node {
public:
    OneAchievement() : Node({.size = {688, 52}}) {}

    // Fills the row and shows it. A finished deed gets the stamp and the card plate, an unfinished
    // one the panel plate.
    void setShow(const QString& name, int prestige, bool finished, const QString& location, const QString& des);

private:
    Picture& plate = add<Picture>("plate", {.size = size(), .source = "card"});
    Label& _name = add<Label>("_name", {.at = {18, 0}, .size = {104, 52}, .style = theme::heading});
    Label& _des = add<Label>("_des", {.at = {128, 0}, .size = {360, 52}});
    Picture& icon = add<Picture>("icon", {.at = {492, 10}, .source = "images/HeroMessage/3009.png"});
    Label& _prestige = add<Label>("_prestige", {.at = {528, 0}, .size = {56, 52}, .style = theme::highlight.sized(20)});
    // Receives the location text but is created hidden, and setShow leaves it so.
    Label& _location = add<Label>("_location", {.visible = false});
    Picture& stamp = add<Picture>("stamp", {.at = {586, 2}, .size = {96, 48}, .source = "images/HeroMessage/3004.png"});
};

/// The achievements of the main story, the prestige that they add up to, and the reward of its highest tier.
class AchievementModule final : public Dialog, public IAchievement {
public:
    AchievementModule();

    void open() override;
    void close() override;
    // Ends the pending claim, so that a later answer saying the reward is taken brings no success
    // message.
    void tipsAchive() override { isClaiming = false; }

private:
    // Clears the scroll area and refills it, then updates the totals, the bar and the tier from
    // the same pass.
    void buildList();
    // Takes the prestige of finished deeds only, and shows either the claim button or the ach
    // label.
    void showTier(qint64 total);
    // Sends the claim and marks it as pending. The button changes only when the answer reaches
    // showRewardState.
    void claim();
    // The value 1 means that the reward has been taken; any other leaves the button enabled.
    void showRewardState(const Value& alreadyGetReward);

    /// A claim waits for its answer, and no full bag has been reported since.
    bool isClaiming = false;

    Bundle text{"Achievement"};
    Window& window = add<Window>(
        "window", {.size = {1000, 610}, .title = text("title"), .onClose = [this] { close(); }, .centred = true});
    Picture& category = window.add<Picture>("category", {.at = {24, 60}, .size = {230, 46}, .source = "card"});
    Label& categoryName = category.add<Label>(
        "name", {.at = {52, 0}, .size = {160, 46}, .text = text("AchievementTianXia"), .style = theme::heading});
    // The handler names _lvlIndex0, which is declared later. That works because it runs on a tap,
    // when the whole dialog has been built.
    FoldToggle& _processTitleBut = category.add<FoldToggle>(
        "_processTitleBut", {.at = {9, 7}, .onTap = [this] { _lvlIndex0.setVisible(!_processTitleBut.isFolded()); }});
    Button& _lvlIndex0 = window.add<Button>(
        "_lvlIndex0", {.at = {54, 110}, .size = {200, 44}, .label = text("Achievement0"), .skin = "row"});
    Picture& poster = window.add<Picture>("poster", {.at = {24, 162}, .source = "images/achievements/poster"});

    Picture& summary = window.add<Picture>("summary", {.at = {268, 60}, .size = {708, 76}, .source = "panel"});
    Picture& icon =
        summary.add<Picture>("icon", {.at = {12, 12}, .size = {52, 52}, .source = "images/HeroMessage/3009.png"});
    Label& totalCaption =
        summary.add<Label>("totalCaption", {.at = {74, 8}, .text = text("total"), .style = theme::caption});
    Label& _total = summary.add<Label>(
        "_total", {.at = {74, 32}, .size = {140, 36}, .style = theme::title.sized(30).coloured(theme::yellow)});
    Label& countCaption =
        summary.add<Label>("countCaption", {.at = {240, 10}, .text = text("finished"), .style = theme::caption});
    Label& _per0 = summary.add<Label>("_per0", {.at = {352, 10}, .style = theme::value});
    // Right-aligned at 688, which is where the bar below ends: 240 + 448.
    Label& _per1 = summary.add<Label>("_per1", {.at = {688, 10}, .style = theme::value, .align = Align::right});
    Bar& _item = summary.add<Bar>("_item", {.at = {240, 42}, .size = {448, 20}, .skin = "barBrass"});

    // Starts 8 below the summary, which ends at 60 + 76 = 136, and ends 8 above the prize panel at
    // 502.
    ScrollArea& _scrollss = window.add<ScrollArea>("_scrollss", {.at = {268, 144}, .size = {708, 350}});

    Picture& prize = window.add<Picture>("prize", {.at = {268, 502}, .size = {708, 84}, .source = "panel"});
    Label& prizeCaption = prize.add<Label>(
        "caption", {.at = {20, 0}, .size = {100, 84}, .text = text("reward"), .style = theme::heading});
    // Three slots, as many as the fullest tier has items. The node is named "_reward", while the
    // member _reward is the button after it.
    Row<PrizeSlot>& slots = prize.add<Row<PrizeSlot>>("_reward", {.at = {130, 10}, .count = 3, .pitch = 76});
    Button& _reward = prize.add<Button>("claimBtn",
        {.at = {528, 16}, .label = text("Achievement5"), .skin = "bigBtnStyle", .onTap = [this] { claim(); }});
    // Overlaps the claim button's place, so showTier must keep just one of the two visible.
    Label& ach = prize.add<Label>("ach", {.at = {388, 0},
                                             .size = {300, 84},
                                             .text = text("Achievement6"),
                                             .style = theme::caption,
                                             .align = Align::right});
};

} // namespace velbor
