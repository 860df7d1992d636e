#pragma once

#include <QString>

namespace velbor {

struct SharedStory {
    QString title{};
    QString msg{};
    QString summary{};
    QString button{};
};

/// Offers the player's news to the social platform's host page, if there is one.
void shareStory(const SharedStory& story);

} // namespace velbor
