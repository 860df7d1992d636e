/*
 * A button whose tap toggles a pop-up list of rows. The list is built anew from the entries at
 * each opening and held weakly, so `list` also tells whether it is open. Choosing a row, pressing
 * elsewhere, replacing the entries or hiding the field closes it.
 */
#include "stage/controls/drop_down.h"

#include "stage/controls/scroll_area.h"
#include "stage/stage.h"

namespace velbor {
namespace {

constexpr double rowHeight = 44;
constexpr double padding = 6;
constexpr double arrowRoom = 26;

} // namespace

DropDown::DropDown(const Options& options)
    : Button({.size = options.size, .skin = "dropDown", .style = theme::value}),
      prompt(options.prompt),
      onSelect(options.onSelect),
      rowsShown(options.rowsShown) {
    place(options);
    label().setSize(label().size() - QSizeF{arrowRoom, 0});
    setItems(options.items);
    onTap([this] { list ? closeList() : openList(); });
}

void DropDown::setItems(const QStringList& items) {
    closeList();
    entries = items;
    setSelectedIndex(prompt.isEmpty() ? 0 : -1);
}

void DropDown::setSelectedIndex(int index) {
    // An index out of range becomes -1, for which value() falls back to the prompt.
    selected = index >= 0 && index < entries.size() ? index : -1;
    setLabel(entries.value(selected, prompt));
}

void DropDown::openList() {
    if (entries.isEmpty())
        return;
    const QRectF field = areaOnStage();
    // Ten entries with six shown make 6 * 44 = 264 pixels inside, and a frame of 276; the other
    // rows are reached by scrolling.
    const QSizeF inner{field.width() - 2 * padding, rowHeight * std::min<qsizetype>(entries.size(), rowsShown)};
    auto& frame = addPopUp<Picture>("dropDownList",
        Picture::Options{.at = field.bottomLeft(), .size = inner + QSizeF{2 * padding, 2 * padding}, .source = "tip"});
    // A list that would run past the bottom of the stage opens above the field instead.
    if (frame.areaOnStage().bottom() > Stage::height)
        frame.setY(field.top() - frame.height());
    frame.keepOnStage();
    frame.setTaps(Taps::solid);
    list = &frame;

    auto& rows = frame.add<ScrollArea>("list", {.at = {padding, padding}, .size = inner});
    for (int index = 0; index < entries.size(); ++index) {
        // The index is stored before onSelect runs, so the callback already reads the new choice
        // from selectedIndex().
        const auto choose = [this, index] {
            closeList();
            setSelectedIndex(index);
            if (onSelect)
                onSelect(index);
        };
        rows.content
            .add<Button>("item" + str(index), {.at = {0, index * rowHeight},
                                                  .size = {inner.width(), rowHeight},
                                                  .label = entries[index],
                                                  .skin = "row",
                                                  .style = theme::value,
                                                  .onTap = choose})
            .setSelected(index == selected);
    }
    // A press on the field itself is left alone: closing here would make the tap that follows open
    // the list again.
    Stage::get().pressed.add(frame, [this](const Event& event) {
        if (!list->holds(event.target) && !holds(event.target))
            closeList();
    });
}

void DropDown::closeList() {
    if (list)
        list->remove();
}

QVariant DropDown::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemVisibleHasChanged)
        closeList();
    return Button::itemChange(change, value);
}

} // namespace velbor
