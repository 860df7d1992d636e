#pragma once

#include <QString>

namespace velbor {

class ActivityPanel;

/// The online gift's button on the activity panel, with the countdown under it.
class OnlineGiftEntry {
public:
    explicit OnlineGiftEntry(ActivityPanel& panel) : panel(panel) {}

    void start();
    /// A second has passed.
    void tick();
    void openOnlineGift() const;

private:
    void announceGift();

    ActivityPanel& panel;
    /// The latest countdown text, for the dialog.
    QString saveTime = "00:00";
};

} // namespace velbor
