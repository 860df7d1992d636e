/*
 * Fills the panels around the cards and handles their buttons. The arena pushes ranks, counts and
 * records in, while purchases and replays go out as requests from here. `ArenaData` holds the
 * counts, `SimpleBuyData` tells whether a purchase still needs its question, and the timer drives
 * the cooldown between two records from the server. The rewards read the player's rank from the
 * own panel.
 */
#include "screens/challenges/arena/arena_panels.h"

#include "data/challenges/arena_data.h"
#include "data/fight/fighting_data.h"
#include "data/role/role_data.h"
#include "net/requests/challenges.h"
#include "shell/alert_show.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/tips/copy_data.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

void offerPurchase(SimpleBuyData::Kind kind, int gold, const char* endingKey) {
    const QString question = " " + arenaText("ArenaString13") + str(gold) + " " + arenaText(endingKey);
    CommonDialogManager::get().showSimpleDialog(kind, question);
}

void replay(const QString& fightId) {
    // Note the origin before asking for the record, so that it is set when the fight arrives.
    FightingData::get().expectFight(FightingData::Origin::arenaLog);
    CToS::CToS_ViewFightRecord(toInt(fightId));
}

} // namespace

ArenaOwnPanel::ArenaOwnPanel() {
    const RoleData& role = RoleData::get();
    // Not every shape needs a picture: without one the figure stays empty.
    if (const QString source = "images/HeroMessage/Arena" + str(role.shape) + ".png"; Picture::exists(source))
        figure.setSource(source);
    nameLabel.setText(role.name);
    _yy.followBalance();
    _lj.followBalance();
    _zg.setIcon("images/icons/merit.png");
    // Bound to the merit itself, so the tag follows later changes without a call from the arena.
    role.currentZhanGong.bind(*this, [this](int merit) { _zg.setAmount(merit); });
}

void ArenaOwnPanel::showJunXian() {
    // Rank 0 clears the label, while a rank that the table lacks leaves the text as it was.
    if (const int junXian = RoleData::get().currentJunXian; junXian == 0)
        junXianLabel.setText({});
    else if (const auto title = starredJunXian(junXian))
        junXianLabel.setText(*title);
}

void ArenaOwnPanel::showRank(int place) {
    // Kept besides being drawn, because the tip of the player's reward box asks for it through
    // `rank()`.
    ownRank = place;
    digits.showRank(place);
    digits.show();
}

void ArenaTimesBar::showFightsLeft() {
    const int left = ArenaData::get().challengesLeft();
    fightsLeft.setText(str(left));
    // With no fight left, both the words and the colour change; both are set each time, so a
    // purchase brings the white text back.
    readyCaption.setText(arenaText(left == 0 ? "ArenaString3" : "ArenaString1"));
    readyCaption.setColour(left == 0 ? 0xff0000 : theme::white);
}

void ArenaTimesBar::startCooldown(int seconds) {
    cooldown = seconds;
    // Switch the display at once; waiting for the first tick would leave the old state up for a
    // second. A value of 0 ends the cooldown this way.
    showState();
    timer.restart();
}

void ArenaTimesBar::tick() {
    // The timer runs on after the countdown ends, so this keeps the value from falling below 0.
    if (cooldown <= 0)
        return;
    // Lowered before it is shown: from 65 the next tick shows 64 seconds. The tick that reaches 0
    // also swaps the countdown for the ready caption.
    time.setText(minutesSeconds(--cooldown));
    showState();
}

void ArenaTimesBar::showState() {
    // The two share a place in the bar, and the conditions are opposites, so just one of them
    // shows.
    readyCaption.setVisible(cooldown <= 0);
    cooling.setVisible(cooldown > 0);
}

void ArenaTimesBar::onBuy() {
    constexpr int priceStep = 10;
    const ArenaData& data = ArenaData::get();
    if (!data.canBuyMore())
        AlertShow::info(arenaText("ArenaString12"));
    else if (SimpleBuyData::get().flagArenaTimes)
        CToS::CToS_RequestBuyArenaTimes();
    else
        offerPurchase(SimpleBuyData::TYPE_ARENA_TIMES, (std::max(data.addTimes, 0) + 1) * priceStep, "ArenaString14");
}

void ArenaTimesBar::onSpeedUp() {
    if (SimpleBuyData::get().flagArenaAcc)
        CToS::CToS_SpeedupArenaCD();
    else
        offerPurchase(SimpleBuyData::TYPE_ARENA_ACC, cooldown / 60 + 1, "ArenaString15");
}

ArenaLog::ArenaLog() {
    opening.setClipsChildren(true);
}

void ArenaLog::showRecords(const std::vector<ArenaRecord>& records) {
    // A line holds the link that replays its fight, so it is more than a thumb high; three fill the list.
    constexpr double lineHeight = 52;
    lines.content.removeChildren();
    int shown = 0;
    for (const ArenaRecord& record : records) {
        const Markup words = record.lineFor(RoleData::get().name);
        // Fights between others give no words. They are skipped without raising `shown`, so the
        // lines stay closely stacked and the note for an empty log still appears if nothing is
        // left.
        if (words.isEmpty())
            continue;
        Label& line = lines.content.add<Label>(
            "line" + str(shown), {.at = {0, shown * lineHeight}, .size = {opening.width(), lineHeight}});
        line.setMarkup(words);
        // The link hands over the fight's id as text, which `replay` turns back into a number.
        line.onLink(replay);
        ++shown;
    }
    lines.scrollTo(0);
    emptyNote.setVisible(shown == 0);
}

ArenaRewards::ArenaRewards(const ArenaOwnPanel& player) {
    attachTextTip(addBox("ownBox", {16, 36}, 92, arenaText("ownReward")),
        [&player] { return CopyData::getArenaPerBoxTips(player.rank()); });
    const QStringList bands = arenaText.list("rewardBands");
    // One box for each caption in the text list, 84 apart: 16, 100, 184, 268. `band` is captured
    // by value, as the loop variable is gone when the tip is asked for.
    for (int band = 0; band < bands.size(); ++band)
        attachTextTip(addBox("box" + str(band), {16.0 + 84 * band, 134}, 88, bands[band]),
            [band] { return CopyData::getArenaBoxTips(band); });
}

// `name` also picks the picture: "box0" loads images/arena/box0.png.
Node& ArenaRewards::addBox(const QString& name, QPointF at, double side, const QString& caption) {
    Node& box = add<Node>(name, {.at = at, .size = {side, 88}});
    box.add<Picture>("chest", {.size = {side, 68}, .source = "images/arena/" + name + ".png", .keepAspect = true});
    box.add<Label>(
        "caption", {.at = {0, 64}, .size = {side, 22}, .text = caption, .style = theme::note, .align = Align::centre});
    return box;
}

void ArenaRewards::showServerTime(int hour, int minute) {
    // Counts to the end of the server's day in whole minutes: 21:30 gives 2 and 29, and 23:59
    // gives 0 and 0.
    settlement.setText(str(23 - hour) + arenaText("ArenaString16") + str(59 - minute) + arenaText("ArenaString17"));
}

} // namespace velbor
