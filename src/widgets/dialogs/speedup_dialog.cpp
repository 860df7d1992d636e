/*
 * Lets the player choose a way to speed something up and a currency to pay with, while the time
 * left counts down. `resets` comes first and clears the dialog for a new kind; `showSpeedData`
 * then brings the offer, and until it does, `tick` and `onSure` do nothing. Options are numbered
 * from 1 in `speedType` and from 0 in the rows and prices. For a new player, `firstShowing` and
 * `changePay` lead through two steps, coupons and then confirm, with the other controls locked.
 */
#include "widgets/dialogs/speedup_dialog.h"

#include "data/xin_shou_yin_dao_data.h"
#include "shell/sound.h"
#include "widgets/guide_marks.h"

namespace velbor {

/// One way to speed up, with its price.
class SpeedupDialog::Option final : public Button {
public:
    explicit Option(int index)
        : Button({.size = {582, 44}, .skin = "row"}),
          _consume(add<Label>("_consume" + str(index),
              {.at = {300, 0}, .size = {262, height()}, .style = theme::highlight.sized(20), .align = Align::right})) {
        add<Label>("caption", {.at = {58, 0},
                                  .size = {230, height()},
                                  .text = text("speedupdialog" + str(index + 1)),
                                  .style = theme::value.sized(20)});
    }

    void setChosen(bool isChosen) {
        setSelected(isChosen);
        tick.setSource(isChosen ? "radio_selected" : "radio");
    }

    Picture& tick = add<Picture>("tick", {.at = {14, 7}, .source = "radio"});
    Label& _consume;
};

SpeedupDialog::SpeedupDialog()
    : CommonDialog({.at = QPointF{300, 50}, .size = {260, 193.6}, .title = "speedUp", .drawnAt = drawnAt}),
      // The rows leave room under them for the guide's arrow, over the currencies and the confirm button.
      _option(well.add<Row<Option>>("_option", {.at = {10, 6}, .count = SpeedupOffer::options, .rowPitch = 46})) {
    add<Picture>("emblem", {.at = {67.2, 25.2}, .size = {22.4, 22.4}, .source = "images/dialogs/hourglass.png"});
    add<Label>("caption",
        {.at = {92.8, 26.4}, .size = {44.8, 20}, .text = text("timeLeft"), .style = theme::caption.sized(8)});
    _sureBtn.place(Node::Options{.at = {160.8, 164}, .size = {126, 50}});
    _cancelbtn.place(Node::Options{.at = {214.4, 164}, .size = {90, 50}});
    for (int index = 0; index < _option.count(); ++index)
        _option[index].onTap([this, index] {
            playEffect(AllGameSound::SELECT);
            choose(index + 1);
        });
}

void SpeedupDialog::resets(SpeedUpType type) {
    entranceType = type;
    // Dropping the offer keeps a confirmation from going out with the former opening's prices.
    offer.reset();
    // Option and currency get their defaults here rather than with the offer, so a choice made
    // while waiting for it is kept.
    choose(1);
    payType.choose(Currency::gold);
    for (Option& option : _option.all())
        option._consume.setText({});
    _time.setText({});
    countdown.restart();
}

void SpeedupDialog::showSpeedData(const SpeedupOffer& newOffer) {
    offer = newOffer;
    for (int index = 0; index < _option.count(); ++index)
        _option[index]._consume.setText(str(offer->prices[index]) + text("couponsOrGold"));
}

void SpeedupDialog::changePay(Currency currency) {
    // Any currency other than gold counts as coupons.
    payType.choose(currency == Currency::gold ? Currency::gold : Currency::coupons);
    // Second step of the guide: with coupons chosen, the marks move to the confirm button and the
    // rest is locked.
    if (currency != Currency::gold && XinShouYinDaoData::get().isXinShou && marks) {
        allowOnly(&_sureBtn);
        marks->placeAt({206, 155}, {161, 161, 51, 26});
    }
}

void SpeedupDialog::choose(int option) {
    // Option 2 is row 1 and is paid with `prices[1]`.
    speedType = option;
    for (int index = 0; index < _option.count(); ++index)
        _option[index].setChosen(index + 1 == option);
}

void SpeedupDialog::tick() {
    // A negative time leaves the display untouched; a running one stops at zero.
    if (!offer || offer->secondsLeft < 0)
        return;
    offer->secondsLeft = std::max(0, offer->secondsLeft - 1);
    _time.setText(hoursMinutesSeconds(offer->secondsLeft));
}

void SpeedupDialog::onSure() {
    if (!offer)
        return;
    // For the other kinds the server says whether the money suffices.
    if (entranceType == SpeedUpType::CAPACITY &&
        !checkFunds(payType.chosen(), offer->prices[speedType - 1], text("speedupdialog9")))
        return;
    countdown.stop();
    offer->send(entranceType, speedType, payType.chosen());
    // The guide ends with the purchase, so the controls it locked are released for the next
    // opening.
    if (marks) {
        marks->remove();
        allowOnly(nullptr);
    }
    closeConfirmed();
}

void SpeedupDialog::cancel() {
    CommonDialog::cancel();
    countdown.stop();
}

// First step of the guide: of the controls that `allowOnly` handles, the coupons box alone stays
// enabled.
void SpeedupDialog::firstShowing() {
    if (!XinShouYinDaoData::get().isXinShou)
        return;
    marks = &add<GuideMarks>("guideMarks");
    allowOnly(&payType.boxOf(Currency::coupons));
    marks->placeAt({73, 155}, {63, 166, 16, 16});
}

// Enables one control and disables the others in the list; null enables them all. The first option
// is left out of the list, so the guide does not lock the row that `resets` has chosen.
void SpeedupDialog::allowOnly(Node* control) {
    std::vector<Node*> controls{
        &payType.boxOf(Currency::gold), &payType.boxOf(Currency::coupons), &_sureBtn, &_cancelbtn};
    for (Option& option : _option.all() | std::views::drop(1))
        controls.push_back(&option);
    for (Node* each : controls)
        each->setEnabled(!control || each == control);
}

} // namespace velbor
