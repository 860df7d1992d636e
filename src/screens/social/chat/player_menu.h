#pragma once

#include "screens/social/chat/chat_lines.h"
#include "stage/node.h"

namespace velbor {

/// What can be done with another player whose name was tapped in the chat.
class ChatBtnList final : public Node {
public:
    using Whisper = std::function<void(const QString& name)>;

    explicit ChatBtnList(Whisper whisper);

    /// Opens upwards from a point of its parent.
    void openFor(const ChatPlayer& tapped, QPointF pointer);

private:
    void addEntry(int index, Action action);
    void showHeroes() const;
    void addAsFriend() const;

    ChatPlayer player;
};

} // namespace velbor
