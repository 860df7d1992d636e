/*
 * Confirms a purchase for the arena or the caravan and sends the request that fits its kind.
 * `showData` stores the kind and, for the caravan, the order; `send` later reads both. The newbie
 * guide runs alongside: confirming a guided speed-up moves it on to the income, while cancelling
 * ends it. Both ways out go through `dismiss`, which also takes the guide's prompt away.
 */
#include "widgets/dialogs/simple_comsume_dialog.h"

#include "contracts/guide.h"
#include "data/caravan/transport_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/requests/caravan.h"
#include "net/requests/challenges.h"
#include "shell/modules.h"
#include "stage/clip.h"
#include "widgets/guide_prompt.h"

#include <array>

namespace velbor {
namespace {

// Kinds count from 1 and the array from 0, so its order must follow the enum:
// `TYPE_TRANSPORT_ADDSPEED` is 3 and finds `flagaddSpeed` at index 2. A kind outside 1 to 6 makes
// `at` throw.
bool& skipFlagOf(SimpleBuyData::Kind kind) {
    constexpr std::array flags{&SimpleBuyData::flagArenaTimes, &SimpleBuyData::flagArenaAcc,
        &SimpleBuyData::flagaddSpeed, &SimpleBuyData::flagbuypark, &SimpleBuyData::flagbuycar,
        &SimpleBuyData::flagaddps};
    return SimpleBuyData::get().*flags.at(kind - 1);
}

bool isCaravanGuided() {
    return XinShouYinDaoData::get().xsPromptStep == GuideStep::caravan;
}

/// The caravan will have arrived: the guide goes on to its income.
void guideToIncome() {
    if (auto* guide = getDataByName<IGuide>(ModuleDictionary::MAINUI)) {
        guide->setXSMCSize(669, 75);
        guide->showMCVisible(true);
        SetUserNote::get().jiaoyiLingQu = 1;
    }
}

void endGuide() {
    // The step is cleared even if the main screen is not there to hide its pointer.
    XinShouYinDaoData::get().xsPromptStep = GuideStep::none;
    if (auto* guide = getDataByName<IGuide>(ModuleDictionary::MAINUI))
        guide->showMCVisible(false);
}

} // namespace

SimpleComsumeDialog::SimpleComsumeDialog() : CommonDialog({.size = {540, 300}, .title = "confirmPurchase"}) {
    well.add<Picture>("emblem", {.at = {14, 26}, .source = "images/dialogs/purse.png"});
    // Narrow, and right of where the guide's prompt beside the foot has the tip of its arrow.
    addConfirm("suerBuy", Foot::left, text("simplecomsumedialog2"), [this] {
        onSure();
    }).place(Node::Options{.at = {196, 226}, .size = {110, 50}});
    addCancel("cancel", text("simplecomsumedialog3")).place(Node::Options{.at = {322, 226}, .size = {110, 50}});
    // The flag is looked up when the box changes, so it belongs to the kind shown at that moment.
    _hook.changed.add(*this, [this](bool checked) { skipFlagOf(showType) = checked; });
}

void SimpleComsumeDialog::showData(
    SimpleBuyData::Kind type, const Markup& showText, const std::optional<SimpleBuyOrder>& order) {
    // The kind is set before the box is cleared, so that a change reported by the clearing goes to
    // the new kind's flag.
    showType = type;
    _text.setMarkup(showText);
    _hook.setChecked(false);
    if (order)
        dataobj = *order;
}

void SimpleComsumeDialog::createXSPrompt() {
    // A prompt that is still up is kept, so repeated calls do not stack them.
    if (uiCon)
        return;
    uiCon = &add<Node>("uiCon", {.at = {width() / 2, height() / 2}});
    // The prompt lies over the dialog and must not catch taps meant for the buttons.
    uiCon->setTaps(Taps::none);
    // Offsets count from the dialog's centre at (270, 150), which puts the clip at (-34, 202),
    // left of the confirm button.
    auto& xsPrompt = uiCon->add<Clip>("xsPrompt", {.at = {-304, 52}, .of = GuidePrompt::promptClip(), .scale = 2});
    if (Clip* frame = xsPrompt.child("kuang"))
        frame->hide();
}

void SimpleComsumeDialog::onSure() {
    send();
    if (showType == SimpleBuyData::TYPE_TRANSPORT_ADDSPEED && isCaravanGuided())
        guideToIncome();
    // The vehicle list closes after `send`, and only for a vehicle purchase, since an order kept
    // from an earlier opening may still carry `closeUi`.
    if (showType == SimpleBuyData::TYPE_TRANSPORT_BUYCAR && dataobj.closeUi)
        dataobj.closeUi();
    dismiss();
}

void SimpleComsumeDialog::cancel() {
    if (isCaravanGuided())
        endGuide();
    dismiss();
}

void SimpleComsumeDialog::send() const {
    // Caravan requests name the owner that is current on confirming, not on opening.
    const int owner = transportData::get().currfriendid;
    switch (showType) {
    case SimpleBuyData::TYPE_ARENA_TIMES:
        return CToS::CToS_RequestBuyArenaTimes();
    case SimpleBuyData::TYPE_ARENA_ACC:
        return CToS::CToS_SpeedupArenaCD();
    case SimpleBuyData::TYPE_TRANSPORT_ADDSPEED:
        return Ps_CToS::c2s_use_jiasu(owner, dataobj.seat_id);
    case SimpleBuyData::TYPE_TRANSPORT_BUYPARK:
        return Ps_CToS::c2s_buy_park(owner, 0, dataobj.parknum);
    case SimpleBuyData::TYPE_TRANSPORT_BUYCAR:
        return Ps_CToS::c2s_buy_car(owner, dataobj.seat_id, dataobj.carid, dataobj.buytype);
    case SimpleBuyData::TYPE_ADDPS_NUM:
        return Ps_CToS::c2s_add_ps_num(0);
    }
}

void SimpleComsumeDialog::dismiss() {
    if (uiCon)
        uiCon->remove();
    close();
}

} // namespace velbor
