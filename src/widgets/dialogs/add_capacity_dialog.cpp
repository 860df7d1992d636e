/*
 * Asks whether to buy more room of one kind, and sends the request that belongs to it. `setShow`
 * stores the kind and the production line that `onBuy` reads later, so it has to run before the
 * dialog opens for a new offer. The currency row offers gold alone, so it shows the means of
 * payment and leaves nothing to choose.
 */
#include "widgets/dialogs/add_capacity_dialog.h"

#include "net/requests/heroes.h"
#include "net/requests/items.h"
#include "net/requests/role.h"
#include "net/requests/workshop.h"
#include "widgets/currency_choice.h"

namespace velbor {
namespace {

/// The key of the kind's text; null for a production line that does not exist.
const char* questionOf(AddCapacityType type, int line) {
    constexpr std::array lines{"addcapacitydialog6", "addcapacitydialog7", "addcapacitydialog8"};
    switch (type) {
    case AddCapacityType::BACKPACK:
        return "addcapacitydialog3";
    case AddCapacityType::TRAINING:
        return "addcapacitydialog4";
    case AddCapacityType::HERO:
        return "addcapacitydialog5";
    case AddCapacityType::WORKSHOP:
        return line >= 1 && line <= std::ssize(lines) ? lines[line - 1] : nullptr;
    case AddCapacityType::SUPPLY:
        return "addcapacitydialog9";
    }
    return nullptr;
}

} // namespace

AddCapacityDialog::AddCapacityDialog() : CommonDialog({.size = {520, 330}, .title = "addCapacity"}) {
    add<CurrencyChoice>("pay", {.at = {86, 198}, .offered = {payType}});
    add<Label>(
        "caption", {.at = {276, 198}, .size = {64, 44}, .text = text("price"), .style = theme::caption.sized(20)});
    addConfirm("_buy", Foot::left, text("addcapacitydialog1"), [this] { onBuy(); });
    addCancel("_cancel", text("addcapacitydialog2"));
}

void AddCapacityDialog::setShow(AddCapacityType type, int price, int line) {
    addType = type;
    param = line;
    _price.setAmount(price);
    emblem.setSource("images/dialogs/capacity" + str(static_cast<int>(type)) + ".png");
    // Without a question there is no key to look up, and the label is left as it is.
    if (const char* question = questionOf(type, line))
        _info.setText(text(question));
}

void AddCapacityDialog::onBuy() {
    // Closing only hides the dialog: the kind and line stay stored, so the switch below still
    // reads the offer that was shown.
    closeConfirmed();
    switch (addType) {
    case AddCapacityType::BACKPACK:
        return CToS::CToS_AddPackCapacity(payCode(payType));
    case AddCapacityType::TRAINING:
        return CToS::CToS_AddTrainCapacity(payCode(payType));
    case AddCapacityType::HERO:
        return CToS::CToS_AddHeroCapacity(payCode(payType));
    case AddCapacityType::WORKSHOP:
        return CToS::CToS_AddWorkCapacity(payCode(payType), param);
    case AddCapacityType::SUPPLY:
        // The one request here that carries no pay code.
        return CToS::CToS_addSupplyCapacity();
    }
}

} // namespace velbor
