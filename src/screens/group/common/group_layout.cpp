/*
 * Builds the base of the group's pop-up dialogs, and the cards, wells, texts and links that its
 * panels share. A dialog is constructed hidden: open() runs firstShowing() once before it shows,
 * and close() runs closing() before it hides. The free functions add their nodes to the parent
 * they are given and hand back the one that the caller goes on to fill.
 */
#include "screens/group/common/group_layout.h"

#include "stage/controls/scroll_area.h"

namespace velbor {
namespace {

constexpr QSizeF choiceSize{160, 50};
constexpr double choiceGap = 28;
constexpr double factHeight = 58;

} // namespace

// A frame without a title leaves the title empty, and one without a close button passes no action.
// The button calls cancel(), which is virtual, so a dialog that overrides it changes this button
// and "_cancel" together.
GroupPopUp::GroupPopUp(const Frame& frame)
    : Window({.size = frame.size,
          .title = frame.title ? groupText(frame.title) : QString{},
          .onClose = frame.hasCloseButton ? Action{[this] { cancel(); }} : Action{},
          .centred = true,
          .modal = true,
          .visible = false}),
      cancelSound(frame.cancelSound) {}

void GroupPopUp::open(const char* sound) {
    // The flag is set before firstShowing() runs, so the hook runs once even if it opens the
    // dialog again itself. The dialog is still hidden at that point.
    if (!std::exchange(wasShown, true))
        firstShowing();
    show();
    bringToFront();
    if (sound)
        playEffect(sound);
}

void GroupPopUp::close(const char* sound) {
    // This runs even if the dialog is already hidden, since closePopUps() closes without asking;
    // an override must bear being called again.
    closing();
    hide();
    if (sound)
        playEffect(sound);
}

void GroupPopUp::addChoice(const QString& name, const char* label, Action confirm) {
    // The pair is centred with the gap in its middle. At a width of 600 the right button starts at
    // 314 and the left one at 126, which leaves 126 free on both sides.
    const QPointF right{(width() + choiceGap) / 2, height() - margin - choiceSize.height()};
    const QPointF left = right - QPointF{choiceGap + choiceSize.width(), 0};
    add<ButtonBigSizePublic>(
        name, {.at = left, .size = choiceSize, .label = groupText(label), .onTap = std::move(confirm)});
    add<PublicButton>("_cancel",
        {.at = right, .size = choiceSize, .label = groupText("ArmyGroupString35"), .onTap = [this] { cancel(); }});
}

void closePopUps(std::initializer_list<GroupPopUp*> popUps) {
    for (GroupPopUp* popUp : popUps)
        popUp->close();
}

QString groupPicture(const QString& name) {
    return "images/armyGroup/" + name + ".png";
}

Label& addFact(Node& parent, const QString& name, const GroupFact& fact) {
    auto& card = parent.add<Picture>("fact", {.at = fact.at, .size = {fact.width, factHeight}, .source = "card"});
    // The text starts 64 in, past the icon, and stops 12 short of the right edge: a card 292 wide
    // leaves 216.
    const double room = fact.width - 76;
    card.add<Picture>("icon", {.at = {12, 7}, .size = {44, 44}, .source = groupPicture(fact.icon)});
    card.add<Label>(
        "caption", {.at = {64, 5}, .size = {room, 22}, .text = groupText(fact.caption), .style = theme::note});
    return card.add<Label>(name, {.at = {64, 25}, .size = {room, 28}, .style = theme::value.sized(20).bold()});
}

Picture& addWell(Node& parent, const QRectF& place, const char* heading) {
    auto& well = parent.add<Picture>("well", {.at = place.topLeft(), .size = place.size(), .source = "panel"});
    if (heading) {
        const double room = place.width() - 32;
        well.add<Label>(
            "heading", {.at = {16, 4}, .size = {room, 36}, .text = groupText(heading), .style = theme::heading});
        well.add<Picture>("rule", {.at = {16, 39}, .size = {room, 4}, .source = "divider"});
    }
    return well;
}

Label& addScrollingText(Node& well, const QString& name) {
    // Takes the well's size as it is now, less 50 above and 8 below, 16 on the left and 8 on the
    // right: a well of 320 by 496 gets an area of 296 by 438.
    auto& area = well.add<ScrollArea>("area", {.at = {16, 50}, .size = well.size() - QSizeF{24, 58}});
    return area.content.add<Label>(name, {.size = {area.width() - 20, 0}, .wrap = true});
}

Button& addLink(Node& parent, const QString& name, QPointF at, const char* label, Rgb colour, Action onTap) {
    return parent.add<Button>(name, {.at = at,
                                        .size = {88, 44},
                                        .label = groupText(label),
                                        .skin = "",
                                        .style = theme::body.coloured(colour).sized(20).outlined().underlined(),
                                        .onTap = std::move(onTap)});
}

QString groupLines(std::initializer_list<const char*> keys, const QString& separator) {
    QStringList lines;
    for (const char* key : keys)
        lines += groupText(key);
    return lines.join(separator);
}

} // namespace velbor
