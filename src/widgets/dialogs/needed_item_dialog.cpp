/*
 * Builds the layout that dialogs spending a single item share, and leaves the request and the
 * purchase kind to the subclass. `showNeed` fills in the item and the count owned, and has to run
 * before opening, because the buy link uses the item id that it stores. Confirming goes through
 * `onSure`, which calls the subclass's `sendUse` and then closes.
 */
#include "widgets/dialogs/needed_item_dialog.h"

#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/dialogs/item_caption.h"
#include "widgets/tips/tips.h"

namespace velbor {

NeededItemDialog::NeededItemDialog(std::optional<QPointF> at, const Wording& wording, const QString& headlineName)
    : CommonDialog({.at = at, .size = dialogSize, .title = wording.title, .hasCloseButton = true}),
      headline(add<Label>(headlineName, {.at = {margin, top},
                                            .size = {width() - 2 * margin, 42},
                                            .style = theme::value.sized(questionSize),
                                            .align = Align::centre})) {
    attachItemTip(_item);
    well.add<Label>("owned", {.at = {130, 66}, .size = {96, 40}, .text = text("owned"), .style = theme::caption});
    // `purchaseKind` is pure virtual, so it may be called on a tap but not while this constructor
    // runs.
    well.add<Button>("buyLink",
        {.at = {410, 40},
            .size = {136, 50},
            .label = text(wording.buyLink),
            .skin = "",
            .style = theme::good.sized(21).underlined(),
            .onTap = [this] { CommonDialogManager::get().startDialogPurchase(purchaseKind(), needItemId); }});
    addConfirm("sureBtn", Foot::middle, text(wording.confirm), [this] { onSure(); });
}

void NeededItemDialog::onSure() {
    sendUse();
    closeConfirmed();
}

void NeededItemDialog::showNeed(const QString& purpose, int itemId, int has) {
    needItemId = itemId;
    headline.setText(purpose);
    // The same slot serves every opening, so the former item is cleared first.
    _item.destroy();
    _item.ShowObject(itemId, 0, 1);
    showItemName(itemName, itemId);
    _currCount.setText(str(has));
    // A count of zero is shown in the warning style, but confirming stays possible.
    _currCount.setStyle((has > 0 ? theme::value : theme::warning).sized(dialogTextSize(15)));
}

} // namespace velbor
