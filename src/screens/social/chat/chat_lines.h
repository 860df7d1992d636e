#pragma once

#include "core/markup.h"
#include "core/value.h"

// How the messages of the chat read, apart from any drawing. Every name and value goes in as plain text.
namespace velbor {

/// The numbers are those on the wire, and also those of the views.
namespace ChatChannel {
/// The view that shows every channel; nothing is sent on it.
inline constexpr int all = 0;
inline constexpr int world = 1;
inline constexpr int area = 2;
inline constexpr int armyGroup = 3;
inline constexpr int whisper = 4;
inline constexpr int viewCount = 5;
/// Its lines are not meant for players.
inline constexpr int hidden = 10;

constexpr bool hasOwnView(int channel) {
    return channel >= world && channel <= whisper;
}
} // namespace ChatChannel

/// A player whom a line names. The id is 0 when nothing has told it.
struct ChatPlayer {
    QString name{};
    int id = 0;

    /// The player of a name link; nothing for any other link.
    static std::optional<ChatPlayer> fromLink(const QString& link);
    QString link() const;
};

/// What a link that is no name points at: "id,kind".
struct ChatThing {
    enum Kind { hero = 1, item = 3 };

    int id = 0;
    int kind = 0;

    static ChatThing fromLink(const QString& link);
    QString link() const;
};

/// A system broadcast, message 241.
struct ChatBroadcast {
    Markup line{};
    /// Whether it also scrolls across the main screen.
    bool isNotice = false;
};

namespace ChatLines {

Markup welcome();
/// What stands before the words of a line that `sender` wrote.
Markup head(int channel, const ChatPlayer& sender);
/// The same for the echo of the player's own private line.
Markup whisperEchoHead(const ChatPlayer& receiver);
/// Message 770.
Markup heroShow(const Value& content);
ChatBroadcast broadcast(const Value& content);

} // namespace ChatLines
} // namespace velbor
