#include "screens/social/social_parts.h"

#include "data/records.h"
#include "data/social/friend_data.h"
#include "widgets/shortened.h"

namespace velbor {

int friendIdOf(const QString& name) {
    const FriendInfo* known = findBy(FriendData::get().allFriends, &FriendInfo::name, name);
    return known ? known->id : 0;
}

QString oneLine(const QString& text, qsizetype longest) {
    QString line = shortened(text, longest);
    for (QChar& character : line)
        if (character < u' ' || character == QChar::LineSeparator || character == QChar::ParagraphSeparator)
            character = u' ';
    return line;
}

void raiseTab(TabBar& tabs, int count, int selected, double otherHeight, double selectedHeight) {
    tabs.setSelectedIndex(selected);
    for (int index = 0; index < count; ++index) {
        Button& tab = tabs.tab(index);
        tab.setSize({tab.width(), index == selected ? selectedHeight : otherHeight});
        tab.setY(selectedHeight - tab.height());
        tab.label().setColour(index == selected ? 0xFFE074 : 0x7F7F7F);
    }
}

EmptyListNote::EmptyListNote(const Options& options) {
    place(options);
    add<Picture>("picture", {.at = {-90, -120}, .size = {180, 180}, .source = options.picture});
    add<Label>(
        "text", {.at = {0, 66}, .text = options.text, .style = theme::caption.sized(22), .align = Align::centre});
}

} // namespace velbor
