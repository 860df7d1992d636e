#include "screens/social/chat/player_menu.h"

#include "screens/social/social_parts.h"
#include "shell/bundle.h"

namespace velbor {
namespace {

constexpr Bundle text{"ChatUI"};
constexpr double padding = 8;
constexpr QSizeF entrySize{168, 48};

} // namespace

ChatBtnList::ChatBtnList(Whisper whisper)
    : Node({.size = {entrySize.width() + 2 * padding, 4 * entrySize.height() + 2 * padding}, .visible = false}) {
    add<Picture>("background", {.size = size(), .source = "tip"});
    addEntry(0, [this] { showHeroes(); });
    addEntry(1, [this, whisper = std::move(whisper)] { whisper(player.name); });
    addEntry(2, [this] { writeMailTo(player.name); });
    addEntry(3, [this] { addAsFriend(); });
    onLeave([this] { hide(); });
}

void ChatBtnList::addEntry(int index, Action action) {
    auto& entry = add<Button>("chatBtn" + str(index), {.at = {padding, padding + index * entrySize.height()},
                                                          .size = entrySize,
                                                          .onTap = [this, action = std::move(action)] {
                                                              hide();
                                                              action();
                                                          }});
    entry.add<Picture>("icon", {.at = {12, 5}, .size = {36, 36}, .source = "images/ChatImages/menu" + str(index)});
    entry.add<Label>("caption",
        {.at = {56, 0}, .size = {100, 45}, .text = text("ChatUI_menu" + str(index)), .style = theme::button});
}

void ChatBtnList::openFor(const ChatPlayer& tapped, QPointF pointer) {
    player = tapped;
    setPos(pointer.x(), std::max(2.0, pointer.y() - height()));
    keepOnStage();
    show();
}

void ChatBtnList::showHeroes() const {
    if (player.id != 0)
        showHeroesOf(player.id);
}

void ChatBtnList::addAsFriend() const {
    askForFriendship(player.name, text("ChatUI_AS1"), text("ChatUI_AS2"));
}

} // namespace velbor
