/*
 * Small helpers for looking up friends by name, flattening text to one line, styling tabs and
 * filling an empty list's place.
 */
#include "screens/social/social_parts.h"

#include "data/records.h"
#include "data/social/friend_data.h"
#include "widgets/shortened.h"
#include "widgets/tab_lettering.h"

namespace velbor {

int friendIdOf(const QString& name) {
    const FriendInfo* known = findBy(FriendData::get().allFriends, &FriendInfo::name, name);
    return known ? known->id : 0;
}

QString oneLine(const QString& text, qsizetype longest) {
    QString line = shortened(text, longest);
    // Each control character or Unicode separator is swapped for one space, so the length stays as
    // shortened left it. "a\nb" becomes "a b"; a carriage return with a line feed leaves two
    // spaces.
    for (QChar& character : line)
        if (character < u' ' || character == QChar::LineSeparator || character == QChar::ParagraphSeparator)
            character = u' ';
    return line;
}

void raiseTab(TabBar& tabs, int selected, double otherHeight, double selectedHeight) {
    showSelectedTab(tabs, selected);
    raiseSelectedTab(tabs, selected, otherHeight, selectedHeight, selectedHeight);
}

EmptyListNote::EmptyListNote(const Options& options) {
    place(options);
    add<Picture>("picture", {.at = {-90, -120}, .size = {180, 180}, .source = options.picture});
    add<Label>(
        "text", {.at = {0, 66}, .text = options.text, .style = theme::caption.sized(22), .align = Align::centre});
}

} // namespace velbor
