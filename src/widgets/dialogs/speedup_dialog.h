#pragma once

#include "core/timer.h"
#include "stage/row.h"
#include "widgets/currency_choice.h"
#include "widgets/dialogs/common_dialog.h"
#include "widgets/dialogs/speedup_offer.h"

namespace velbor {

class GuideMarks;

/// Sells five ways to shorten a countdown of the server's, for gold or coupons, while it shows the time left.
class SpeedupDialog final : public CommonDialog {
public:
    /// It is drawn 2.5 times as large as its layout, in whose units it is laid out.
    static constexpr double drawnAt = 2.5;

    SpeedupDialog();

    /// Starts an opening: the first option, gold, and neither prices nor time.
    void resets(SpeedUpType type);
    /// The time shows from the next tick on.
    void showSpeedData(const SpeedupOffer& newOffer);
    void changePay(Currency currency);

private:
    class Option;

    void choose(int option);
    void tick();
    void onSure();
    void cancel() override;
    void firstShowing() override;
    /// Leaves only the first option and the guide's next control, or with null frees them all.
    void allowOnly(Node* control);

    SpeedUpType entranceType = SpeedUpType::none;
    /// The chosen option, from 1.
    int speedType = 1;
    /// Nothing until this opening's prices have arrived.
    std::optional<SpeedupOffer> offer;
    Weak<GuideMarks> marks;
    Timer countdown{*this, 1s, [this] { tick(); }};

    /// What is our art is drawn as large as in any other dialog: the rows within the well, the currencies, the buttons.
    static constexpr double atStageSize = 1 / drawnAt;

    Picture& well = addWell(48, 96);
    Row<Option>& _option;
    Label& _time =
        add<Label>("_time", {.at = {138.4, 26.4}, .size = {68, 20}, .style = theme::highlight.sized(12).bold()});
    CurrencyChoice& payType =
        add<CurrencyChoice>("pay", {.at = {8, 165.2},
                                       .onChoose = [this](Currency currency) { changePay(currency); },
                                       .names = {"_yy", "_lj", ""},
                                       .scale = atStageSize});
    Button& _sureBtn = addConfirm("_sureBtn", Foot::left, text("speedupdialog7"), [this] { onSure(); });
    Button& _cancelbtn = addCancel("_cancelbtn", text("speedupdialog8"));
};

} // namespace velbor
