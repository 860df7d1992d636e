#pragma once

#include "core/timer.h"
#include "screens/challenges/arena/arena_info.h"
#include "stage/controls/button.h"
#include "stage/controls/scroll_area.h"
#include "widgets/price_tag.h"
#include "widgets/rank_digits.h"

// The parts of the arena screen around the opponents' cards.
namespace velbor {

/// The player: figure, name, ranks and purse.
class ArenaOwnPanel final : public Node {
public:
    ArenaOwnPanel();

    /// Redraws the military rank, which may have risen since the last visit.
    void showJunXian();
    void showRank(int place);
    /// 0 until the server has said.
    int rank() const { return ownRank; }

private:
    int ownRank = 0;

    Picture& background = add<Picture>("background", {.source = "images/arena/ownPanel.png"});
    Picture& figure = add<Picture>("figure", {.at = {4, 76}});
    Label& nameLabel = add<Label>("name", {.at = {12, 12},
                                              .size = {204, 36},
                                              .text = arenaText("ArenaLabel"),
                                              .style = theme::title,
                                              .align = Align::centre});
    Label& junXianLabel = add<Label>("junXian", {.at = {12, 48},
                                                    .size = {204, 26},
                                                    .text = arenaText("ArenaLabel"),
                                                    .style = theme::highlight.outlined(),
                                                    .align = Align::centre});
    Label& rankCaption = add<Label>(
        "rankCaption", {.at = {34, 364}, .size = {90, 36}, .text = arenaText("ownRank"), .style = theme::button});
    /// Shown once the server has said.
    RankDigits& digits = add<RankDigits>("rank", {.at = {124, 372}, .scale = arenaScale, .visible = false});
    PriceTag& _yy = add<PriceTag>("_yy", {.at = {36, 428}, .currency = Currency::gold});
    PriceTag& _lj = add<PriceTag>("_lj", {.at = {36, 466}, .currency = Currency::coupons});
    PriceTag& _zg = add<PriceTag>("_zg", {.at = {36, 504}});
};

/// The fights left today and the cooldown, with the buttons that buy more of the one and end the other.
class ArenaTimesBar final : public Node {
public:
    /// Redraws the count from `ArenaData`.
    void showFightsLeft();
    /// Counts down from so many seconds.
    void startCooldown(int seconds);
    void stopTimer() { timer.stop(); }

private:
    void tick();
    void showState();
    void onBuy();
    void onSpeedUp();

    int cooldown = 0;
    Timer timer{*this, 1s, [this] { tick(); }};

    Picture& background = add<Picture>("background", {.size = {952, 60}, .source = "panel"});
    Label& countCaption = add<Label>("countCaption",
        {.at = {20, 0}, .size = {170, 60}, .text = arenaText("ArenaString2"), .style = theme::caption.sized(20)});
    Label& fightsLeft =
        add<Label>("fightsLeft", {.at = {186, 0}, .size = {50, 60}, .text = "10", .style = theme::title});
    Button& buyBtn = add<Button>("buyBtn", {.at = {244, 8}, .label = arenaText("buy"), .onTap = [this] { onBuy(); }});
    Label& readyCaption = add<Label>("ready",
        {.at = {600, 0}, .size = {332, 60}, .style = theme::value.sized(20), .align = Align::right, .visible = false});
    Node& cooling = add<Node>("cooling", {.at = {600, 0}, .visible = false});
    Label& cooldownCaption = cooling.add<Label>(
        "caption", {.size = {120, 60}, .text = arenaText("ArenaString"), .style = theme::caption.sized(20)});
    Label& time = cooling.add<Label>(
        "time", {.at = {112, 0}, .size = {96, 60}, .text = "05:00", .style = theme::title.coloured(0xff0000)});
    Button& speedUpBtn = cooling.add<Button>(
        "speedUpBtn", {.at = {220, 8}, .label = arenaText("speedUp"), .onTap = [this] { onSpeedUp(); }});
};

/// The player's latest fights, each with a link that replays it.
class ArenaLog final : public Node {
public:
    ArenaLog();

    void showRecords(const std::vector<ArenaRecord>& records);

private:
    Picture& background = add<Picture>("background", {.size = {568, 226}, .source = "panel"});
    Label& heading = add<Label>("heading", {.at = {20, 8}, .text = arenaText("log"), .style = theme::heading});
    /// Narrower than the list, to cut its scroll bar off.
    Node& opening = add<Node>("opening", {.at = {20, 38}, .size = {536, 156}});
    ScrollArea& lines = opening.add<ScrollArea>("lines", {.size = {556, 156}});
    Label& emptyNote = add<Label>("empty", {.at = {0, 40},
                                               .size = {568, 140},
                                               .text = arenaText("emptyLog"),
                                               .style = theme::caption,
                                               .align = Align::centre});
    Label& _rankTopInfo = add<Label>(
        "_rankTopInfo", {.at = {20, 194}, .size = {528, 26}, .text = arenaText("rules"), .style = theme::note});
};

/// The boxes whose tips tell what each rank earns, and the time until the ranks are settled.
class ArenaRewards final : public Node {
public:
    explicit ArenaRewards(const ArenaOwnPanel& player);

    void showServerTime(int hour, int minute);

private:
    Node& addBox(const QString& name, QPointF at, double side, const QString& caption);

    Picture& background = add<Picture>("background", {.size = {372, 226}, .source = "panel"});
    Label& heading = add<Label>("heading", {.at = {20, 8}, .text = arenaText("rewards"), .style = theme::heading});
    Label& settlementCaption = add<Label>(
        "settlementCaption", {.at = {132, 54}, .text = arenaText("untilSettlement"), .style = theme::caption});
    Label& settlement = add<Label>("settlement", {.at = {132, 80}, .text = "00:00", .style = theme::title});
};

} // namespace velbor
