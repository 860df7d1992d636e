/*
 * Turns bracketed task texts into markup and walk links, working on copies of the text.
 */
#include "data/tasks/task_text.h"

#include "core/text.h"

#include <QRegularExpression>

namespace velbor {
namespace {

void replaceFirst(QString& text, QChar bracket, const QString& tags) {
    // A text without the bracket stays as it is.
    if (const qsizetype at = text.indexOf(bracket); at >= 0)
        text.replace(at, 1, tags);
}

} // namespace

QString TaskPlace::walkLink() const {
    return str(mapIndex) + "," + str(posIndex) + "," + str(npcId);
}

QString withCountDisplay(QString text) {
    // The lookbehind and the possessive quantifier take a run of digits whole or not at all, so a
    // long run without a bracket behind it is not tried again from each digit.
    static const QRegularExpression digitsBeforeBracket{R"((?<![0-9])[0-9]++(?=\]))"};
    const auto count = digitsBeforeBracket.match(text);
    // A text whose very first character is that digit names nothing to count.
    if (count.capturedEnd() > 1)
        text.replace(count.capturedStart(), count.capturedLength(), "(0/" + count.captured() + ")");
    return text;
}

Markup stepMarkup(QString text, const TaskPlace& place) {
    replaceFirst(text, u'[', "<u><font color='#ffff00' size='12'>");
    text.replace(u']', "</font></u>");
    return Markup::trusted(text).linked(place.walkLink());
}

Markup goalMarkup(QString text, const std::optional<TaskPlace>& place) {
    // The link opens inside the font tag, so it has to close before it; without a place both link
    // tags are left out.
    const QString link = place ? "<a href='event:" + place->walkLink() + "'>" : QString{};
    replaceFirst(text, u'[', "<font color='#09FB07' size='14'>" + link);
    replaceFirst(text, u']', place ? "</a></font>" : "</font>");
    return Markup::trusted(text);
}

} // namespace velbor
