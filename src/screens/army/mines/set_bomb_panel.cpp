/*
 * Lets the player lay mines, and sends the whole layout after each change. Taps are off until
 * initBomb has loaded the stock and the stored layout into `plan`; from then on the handlers
 * change `plan`, and changeFightBomb draws the field from it and sends it. Replies are matched to
 * sends by counting alone, which is how a refusal keeps the success notice from following it.
 */
#include "screens/army/mines/set_bomb_panel.h"

#include "data/role/role_data.h"
#include "net/requests/fight.h"
#include "screens/army/rank_limits.h"
#include "shell/alert_show.h"
#include "widgets/game_comp_event.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

constexpr int rows = 5;

} // namespace

SetBombPanel::SetBombPanel()
    : PlacementPanel({.ground = "images/army/minefield",
          .prompt = "setbombpanel1",
          .emptyList = "noMines",
          .hint = "setbombpanel4",
          .rankLink = "setbombpanel2",
          .rankNote = "setbombpanel3"}),
      junxian(RoleData::get().currentJunXian) {
    for (wupin& slot : _wp.all()) {
        slot.setSize({76, 76});
        slot.hide();
        attachItemTip(slot);
        makeDraggable(slot, [&slot] { return DragFieldBomb::pickUp(slot.itemid); });
    }
    for (DragFieldBomb& cell : _fieldBomb.all()) {
        // The whole-number division has to come before the multiplication: cell 7 gives 6 / 5 = 1,
        // so x is 103, and 6 % 5 = 1, so y is 82.
        cell.setPos((cell.pos - 1) / rows * 103, (cell.pos - 1) % rows * 82);
        cell.onTap([this, &cell] { onClick(cell.pos); });
    }
    onCellEvent(
        GameCompEvent::ADDFIELDBOMB, [this](const Value& drop) { onAddBomb(drop["id"].toInt(), drop["pos"].toInt()); });
    onCellEvent(GameCompEvent::FIELDBOMBCHANGE,
        [this](const Value& move) { onBombChange(move["pos"].toInt(), move["npos"].toInt()); });
    onMessage(*this, CProtocol::MSG_GET_FIGHT_BOMB, [this](const Value& content) { initBomb(content); });
    onMessage(*this, CProtocol::MSG_SET_FIGHT_BOMB, [this](const Value&) { setBombCallBack(); });
    // Until the stored layout is known, any change would overwrite it with an empty one.
    setTaps(Taps::none);
}

void SetBombPanel::initBomb(const Value& content) {
    if (!content.isPresent())
        return;
    // Replies come in order: whatever is still owed was lost with a connection.
    repliesOwed = repliesToHush = 0;
    _delFieldBomb.setEnabled(true);
    plan.load(content);
    isLoaded = true;
    init();
}

void SetBombPanel::init() {
    if (!isLoaded)
        return;
    // True if mines had to come off for lack of stock. The corrected layout is then sent below,
    // and its reply brings no notice, since the player changed nothing.
    firsthandle = plan.layOutStored();
    resetShow(1);
    showField();
    showMinesLeft();
    setTaps(Taps::listening);
    if (firsthandle)
        changeFightBomb();
}

void SetBombPanel::resetShow(int page) {
    const auto fill = [](wupin& slot, const MinePlan::Stock& mines) { slot.ShowObject(mines.id, 0, mines.count); };
    _wp.showEach(plan.stock(), fill, turnTo(page, static_cast<int>(plan.stock().size()), COUNT_PER_PAGE));
}

void SetBombPanel::onAddBomb(int mine, int pos) {
    if (plan.occupied() >= RankLimits::mines(junxian))
        return refuse("setbombpanel9");
    const bool isLaid = plan.lay(mine, pos);
    showMinesLeft();
    changeFightBomb();
    // Refused only after the send above, so that its reply is among those to hush: with none owed
    // before, both counters now stand at 1.
    if (!isLaid)
        refuse("setbombpanel10");
    dropped.dispatch();
}

void SetBombPanel::onBombChange(int from, int to) {
    // A swap leaves the number of mines laid as it was, so the number left need not be shown
    // again.
    plan.swap(from, to);
    changeFightBomb();
}

void SetBombPanel::onClick(int pos) {
    plan.lift(pos);
    showMinesLeft();
    changeFightBomb();
}

void SetBombPanel::delFightBomb() {
    plan.clear();
    showMinesLeft();
    changeFightBomb();
    // Stays off until a reply or a fresh load turns it on again.
    _delFieldBomb.setEnabled(false);
}

void SetBombPanel::changeFightBomb() {
    showField();
    CToS::CToS_SetFightBomb(plan.layout());
    ++repliesOwed;
    _setFieldBomb.setEnabled(false);
}

void SetBombPanel::refuse(const char* reason) {
    AlertShow::info(armyText(reason));
    repliesToHush = repliesOwed;
}

void SetBombPanel::setBombCallBack() {
    if (!std::exchange(firsthandle, false) && repliesToHush == 0)
        AlertShow::info(armyText("setbombpanel11"));
    // Kept from falling below 0, as a reply may come when none is owed, such as after initBomb has
    // reset the counters.
    repliesOwed = std::max(repliesOwed - 1, 0);
    repliesToHush = std::max(repliesToHush - 1, 0);
    _setFieldBomb.setEnabled(true);
    _delFieldBomb.setEnabled(true);
}

void SetBombPanel::showField() {
    for (DragFieldBomb& cell : _fieldBomb.all())
        cell.showItem(plan.mineAt(cell.pos));
}

void SetBombPanel::showMinesLeft() {
    showRemaining("setbombpanel7", RankLimits::mines(junxian) - plan.occupied(), "setbombpanel8");
}

} // namespace velbor
