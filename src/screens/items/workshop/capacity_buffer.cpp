/*
 * Shows one production batch in a slot and keeps its remaining time on screen. setData ties the
 * slot to a batch by id, and countDown then reads the seconds for that id from the shared
 * WorkshopData, so the slot does no subtracting of its own. A negative buffertime marks an empty
 * slot, which countDown and speedUp pass over.
 */
#include "screens/items/workshop/capacity_buffer.h"

#include "data/records.h"
#include "net/requests/workshop.h"
#include "shell/sound.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/tips/tips.h"

namespace velbor {

CapacityBuffer::CapacityBuffer() : Node({.size = slotSize}) {
    attachItemTip(_item);
}

void CapacityBuffer::setData(const BufferTime& buffer, int kind) {
    bufferid = buffer.id;
    bufferType = kind;
    _item.ShowObject(buffer.itemId, 0, 1);
    _count.setText(str(buffer.count));
    showTime(std::max(0, buffer.seconds));
}

void CapacityBuffer::countDown() {
    if (buffertime < 0)
        return;
    if (const BufferTime* buffer = findBy(WorkshopData::get().AllBufferTime, &BufferTime::id, bufferid))
        showTime(std::max(0, buffer->seconds));
    else
        clear();
}

void CapacityBuffer::clear() {
    buffertime = -1;
    hide();
}

void CapacityBuffer::showTime(int seconds) {
    buffertime = seconds;
    // 3725 seconds make 1 hour, 2 minutes and 5 seconds; below 3600 the hour part is dropped.
    const int hours = seconds / 3600;
    // The key that ends in S follows the minutes, and the one in M the seconds.
    _resetTime.setText((hours > 0 ? QString{twoDigits(hours) + text("BombWorkshopH")} : QString{}) +
                       twoDigits(seconds % 3600 / 60) + text("BombWorkshopS") + twoDigits(seconds % 60) +
                       text("BombWorkshopM"));
}

void CapacityBuffer::speedUp() const {
    if (buffertime < 0)
        return;
    CommonDialogManager::get().setSpeedupType(SpeedUpType::CAPACITY);
    CToS::CToS_RequestCapacitySpeedup(bufferType, bufferid);
    playEffect(AllGameSound::OPEN);
}

} // namespace velbor
