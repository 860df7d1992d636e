#pragma once

#include "widgets/dialogs/needed_item_dialog.h"

namespace velbor {

/// Offers to use the special item, or "book", that an action needs.
class UseBooks final : public NeededItemDialog {
public:
    UseBooks();

    /// The kind and its parameter outlast the closing, for the confirm that follows a purchase.
    void setInfo(int bid, int has, UseBookType type, const UseBookParam& pa = {});
    /// From now until the next opening, a confirm sends nothing.
    void forgetUse() { bookType = UseBookType::none; }

private:
    QString purpose() const;
    void sendUse() const override;
    QuickBuyType purchaseKind() const override;

    UseBookType bookType = UseBookType::none;
    UseBookParam param;
};

} // namespace velbor
