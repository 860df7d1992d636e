#pragma once

#include "stage/label.h"
#include "tests/support/game.h"

// What the journeys through the chat, the mail, the friends list and the ranking share.
namespace velbor {

inline constexpr auto chatButton = "MainUI/chatBtn";
inline constexpr auto mailButton = "MainUI/_tubiao9";
inline constexpr auto friendsButton = "MainUI/friendsBtn";

/// Sends the client a chat line.
inline void hear(Game& game, int channel, const QString& name, int id, const QString& words, const QString& to = {}) {
    game.push(CProtocol::CHAT_SVR_BROADCAST,
        Value::object({{"cid", channel}, {"msg", words}, {"n", Value::array({name, id})}, {"rn", to}}));
}

/// The newest line of a view of the chat, shown or not.
inline Label& newestLine(Game& game, int view = 0) {
    return dynamic_cast<Label&>(*game.get("ChatUI/con" + str(view) + "/rows").childNodes().back());
}

/// Taps words of the newest line of the view of all channels.
inline void tapInNewestLine(Game& game, const QString& words) {
    const Label& line = newestLine(game);
    game.tapAt(line.mapToScene(line.characterCentre(static_cast<int>(line.text().lastIndexOf(words)))));
}

} // namespace velbor
