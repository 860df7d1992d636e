#pragma once

#include "widgets/dialogs/needed_item_dialog.h"

namespace velbor {

/// Offers to use the special item, or "book", that an action needs.
class UseBooks final : public NeededItemDialog {
public:
    UseBooks();

    void setInfo(int bid, int has, UseBookType type, const UseBookParam& pa = {});

private:
    QString purpose() const;
    void sendUse() const override;
    QuickBuyType purchaseKind() const override;

    UseBookType bookType = UseBookType::none;
    UseBookParam param;
};

} // namespace velbor
