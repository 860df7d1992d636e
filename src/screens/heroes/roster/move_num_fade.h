#pragma once

#include "core/timer.h"
#include "screens/heroes/roster/attribute_changes.h"
#include "stage/label.h"
#include "stage/picture.h"
#include "stage/row.h"

namespace velbor {

/// An attribute's name and a signed number, green for a gain and red for a loss.
class oneLabelNumber final : public Node {
public:
    oneLabelNumber() { hide(); }

    void setCurrentValue(const QString& name, int value, bool isLoss = false);

private:
    static constexpr TextStyle large = theme::overlay.sized(36).bold();

    /// The dark red of a loss would not read over the figure.
    Picture& shade = add<Picture>("shade", {.at = {-12, 5}, .size = {204, 35}, .source = "shade"});
    Label& _setName = add<Label>("_setName", {.style = large.coloured(0xECD97D)});
    Label& _numValue = add<Label>("_numValue", {.at = {78, 0}, .style = large});
};

/// The numbers that zoom in over a hero whose equipment has changed, hold, and rise away. It removes itself.
class MoveNumFade final : public Node {
public:
    MoveNumFade();

    /// Shows up to six. A change of 0 leaves its line empty.
    void addDataToList(const std::vector<AttributeChange>& changes);
    /// The rise is in pixels, the hold in frames.
    void startEffect(int rise = 50, int holdFrames = 20);

private:
    void zoom();
    void onFrame();

    int movePosY = 0;
    int _stopIndex = 0;
    int framesSinceZoom = 0;
    std::vector<oneLabelNumber*> tempConList;
    Row<oneLabelNumber>& _text = add<Row<oneLabelNumber>>("_text", {.count = 6, .rowPitch = 35});
    Timer frames{*this, Timer::eachFrame, [this] { onFrame(); }};
};

} // namespace velbor
