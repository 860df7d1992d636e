#include "screens/social/chat/player_menu.h"

#include "screens/social/social_parts.h"
#include "shell/bundle.h"

namespace velbor {
namespace {

constexpr Bundle text{"ChatUI"};
/// Laid out 76 wide, with its four pictures of 60 by 20 stacked from the top and centred, and drawn at twice that.
constexpr double menuWidth = 76;
constexpr QSizeF entrySize{60, 20};
constexpr int entryCount = 4;
constexpr double drawnAt = 2;

} // namespace

// Clear between its pictures, so that the lines show through.
ChatBtnList::ChatBtnList(Whisper whisper)
    : Node({.size = {menuWidth, entryCount * entrySize.height()}, .scale = drawnAt, .visible = false}) {
    addEntry(0, [this] { showHeroes(); });
    addEntry(1, [this, whisper = std::move(whisper)] { whisper(player.name); });
    addEntry(2, [this] { writeMailTo(player.name); });
    addEntry(3, [this] { addAsFriend(); });
    onLeave([this] { hide(); });
}

void ChatBtnList::addEntry(int index, Action action) {
    auto& entry =
        add<Button>("chatBtn" + str(index), {.at = {(menuWidth - entrySize.width()) / 2, index * entrySize.height()},
                                                .size = entrySize,
                                                .onTap = [this, action = std::move(action)] {
                                                    hide();
                                                    action();
                                                }});
    // Each picture shows what it does: a sign, and its word.
    entry.add<Picture>("icon", {.at = {3, 2}, .size = {16, 16}, .source = "images/ChatImages/menu" + str(index)});
    entry.add<Label>("caption", {.at = {20, 0},
                                    .size = {38, entrySize.height()},
                                    .text = text("ChatUI_menu" + str(index)),
                                    .style = theme::button.sized(8),
                                    .align = Align::centre});
}

void ChatBtnList::openFor(const ChatPlayer& tapped, QPointF pointer) {
    player = tapped;
    setPos(pointer.x(), std::max(2.0, pointer.y() - areaInParent().height()));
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
