#pragma once

#include "widgets/dialogs/common_dialog.h"
#include "widgets/dialogs/dialog_kinds.h"
#include "widgets/wupin.h"

namespace velbor {

/// A dialog that offers to spend one item on something, with a link that buys the item first. The dialog stays open
/// beneath the quick buy, whose answer confirms it, also once the player has closed it. Whether the player has the
/// item is for the server to say.
class NeededItemDialog : public CommonDialog {
public:
    /// Sends the request, and closes.
    void onSure();

protected:
    static constexpr QSizeF dialogSize{610, 330};

    /// Keys of the bundle "common".
    struct Wording {
        const char* title;
        const char* confirm;
        const char* buyLink;
    };

    NeededItemDialog(std::optional<QPointF> at, const Wording& wording, const QString& headlineName);

    void showNeed(const QString& purpose, int itemId, int has);

    virtual void sendUse() const = 0;
    virtual QuickBuyType purchaseKind() const = 0;

private:
    int needItemId = 0;

    Label& headline;
    Picture& well = addWell(108, 130);
    wupin& _item = well.add<wupin>("_item", {.at = {22, 21}, .size = {88, 88}});
    Label& itemName = well.add<Label>("itemName", {.at = {130, 24}, .size = {270, 34}, .style = theme::heading});
    Label& _currCount = well.add<Label>("_currCount", {.at = {226, 66}, .size = {150, 40}});
};

} // namespace velbor
