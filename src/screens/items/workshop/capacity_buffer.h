#pragma once

#include "data/items/workshop_data.h"
#include "shell/bundle.h"
#include "stage/controls/button.h"
#include "widgets/wupin.h"

namespace velbor {

/// A production slot: one batch of mines with the time that it still takes, which money can shorten.
class CapacityBuffer final : public Node {
public:
    static constexpr QSizeF slotSize{188, 104};

    CapacityBuffer();

    void setData(const BufferTime& buffer, int kind);
    /// Shows the seconds that the workshop's data has for the batch, and clears itself once that is gone.
    void countDown();
    void clear();

    int bufferid = 0;
    /// -1 while the slot is empty.
    int buffertime = -1;
    int bufferType = WorkshopData::ASSEMBLY;

private:
    static constexpr Bundle text{"BombWorkshop"};

    void showTime(int seconds);
    void speedUp() const;

    Picture& plate = add<Picture>("plate", {.size = slotSize, .source = "card"});
    wupin& _item = add<wupin>("_item", {.at = {10, 12}, .size = {56, 56}});
    Label& _count = add<Label>(
        "_count", {.at = {10, 70}, .size = {56, 24}, .text = "100", .style = theme::value, .align = Align::centre});
    Label& _resetTime = add<Label>("_resetTime", {.at = {68, 12},
                                                     .size = {114, 32},
                                                     .text = text("BombWorkshop_time"),
                                                     .style = theme::highlight,
                                                     .align = Align::centre});
    Button& _speedUp = add<Button>("_speedUp",
        {.at = {74, 48}, .size = {102, 44}, .label = text("BombWorkshop_speed"), .onTap = [this] { speedUp(); }});
};

} // namespace velbor
