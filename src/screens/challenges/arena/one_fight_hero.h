/*
 * Declares the card that the arena repeats in a row. It starts hidden, `showInfo` fills and shows
 * it, and `clearInfo` hides it again, so the same cards serve for each new record.
 */
#pragma once

#include "screens/challenges/arena/arena_info.h"
#include "stage/label.h"
#include "stage/picture.h"
#include "widgets/icons.h"
#include "widgets/rank_digits.h"

namespace velbor {

/// An opponent's card, which shows only while it is filled. A tap challenges that player; the server decides.
class OneFightHero final : public Node {
public:
    OneFightHero();

    void showInfo(const ArenaContender& opponent);
    // Only hides: the id and texts stay until the next `showInfo` overwrites them.
    void clearInfo() { hide(); }
    // Changes the glow only; the arena decides which card has it and takes it off the others.
    void setHighlighted(bool highlighted);

private:
    void challenge() const;

    // The opponent whom a tap challenges; -1 until the card is first filled.
    int playerId = -1;
    int playerShape = 0;

    Picture& background = add<Picture>("background", {.source = "images/arena/card.png"});
    HeadIcon& head = add<HeadIcon>("head", {.at = {32, 56}, .size = {120, 120}});
    Picture& frame = add<Picture>("frame", {.at = {26, 50}, .source = "images/arena/headFrame.png"});
    Label& rankCaption = add<Label>(
        "rankCaption", {.at = {38, 8}, .size = {48, 34}, .text = arenaText("ArenaRank"), .style = theme::button});
    RankDigits& rank = add<RankDigits>("rank", {.at = {88, 15}, .scale = arenaScale});
    Label& nameLabel =
        add<Label>("name", {.at = {10, 186}, .size = {164, 30}, .style = theme::button, .align = Align::centre});
    Label& levelLabel =
        add<Label>("level", {.at = {10, 214}, .size = {164, 24}, .style = theme::highlight, .align = Align::centre});
};

} // namespace velbor
