#pragma once

#include "core/value.h"

#include <deque>

namespace velbor {

class HeroShowcase;
class Node;
class OneHeroArmImgUICom;

/// Puts pieces on the selected hero and takes them off. No reply names its hero, so each is paired with its request,
/// and changes nothing if another hero has been selected since.
class Outfitter {
public:
    /// The numbers of a change stand in the middle of `panel`.
    Outfitter(const Node& panel, HeroShowcase& hero) : panel(panel), hero(hero) {}

    void putOn(const OneHeroArmImgUICom& inBag);
    void takeOff(const OneHeroArmImgUICom& worn);

    // Each gives true when a piece has left or entered the bag.
    bool onPutOn(const Value& content);
    bool onTakenOff(const Value& content);

private:
    struct Asked {
        int heroId = 0;
        int itemId = 0;
        /// In the bag for a put-on, on the body for a take-off.
        int position = 0;
    };

    int takeWearerOf(int itemId);
    void showExchange(int takenOff, int putOn);

    const Node& panel;
    HeroShowcase& hero;
    std::deque<Asked> putOns;
    std::deque<Asked> takeOffs;
};

} // namespace velbor
