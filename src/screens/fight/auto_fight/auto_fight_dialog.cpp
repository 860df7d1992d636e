/*
 * Runs a series of quick fights for one team and lists their results. The start button only asks
 * the server about the heroes; onHasFightHero() begins the run when the answer is 1. After that
 * requestFight() sends a fight whenever the run grants one, and getQuickFight() appends the
 * result. Methods change `run` first and then call refresh(), which sets the timers and widgets
 * from it.
 */
#include "screens/fight/auto_fight/auto_fight_dialog.h"

#include "data/fight/fighting_data.h"
#include "data/role/role_data.h"
#include "net/requests/fight.h"
#include "screens/fight/auto_fight/auto_fight_message.h"
#include "shell/alert_show.h"

namespace velbor {

AutoFightDialog::AutoFightDialog() {
    describe();
    onMessage(*this, CProtocol::MSG_HAS_OUT_HEROS, [this](const Value& answer) { onHasFightHero(answer); });
}

void AutoFightDialog::describe() {
    // The paragraphs start at 276, below the poster's end at 252, and follow every 60, which
    // leaves 4 between them.
    constexpr int paragraphs = 4;
    description.add<Picture>("poster", {.at = {10, 10}, .size = {472, 242}, .source = "images/autoFight/poster.png"});
    for (int index = 0; index < paragraphs; ++index)
        description.add<Label>("text" + str(index), {.at = {14, 276.0 + 60 * index},
                                                        .size = {470, 56},
                                                        .text = "   " + text("AutoFightDialog_text" + str(index)),
                                                        .wrap = true,
                                                        .middle = true});
}

void AutoFightDialog::open() {
    Dialog::open();
    teamId = FightingData::get().FightTeamID;
    team.showTeam(teamId);
    run.setStamina(RoleData::get().currTL);
    // Comes last because it ends in refresh(), which should already see the new stamina.
    choose(Option::asManyAsPossible);
}

void AutoFightDialog::close() {
    // Only a run in plain view is worth a question; otherwise the dialog quits at once.
    if (run.isRunning() && isShowing())
        confirm("AutoFightDialog_pop0", [this] { quit(); });
    else
        quit();
}

void AutoFightDialog::updateTl(int stamina) {
    run.setStamina(stamina);
    refresh();
}

void AutoFightDialog::choose(Option option) {
    run.choose(option);
    refresh();
}

void AutoFightDialog::step(int by) {
    run.step(by);
    refresh();
}

void AutoFightDialog::onStartButton() {
    if (run.isRunning())
        confirm("AutoFightDialog_pop2", [this] { cancel(); });
    else
        CToS::CToS_HasFightHero();
}

void AutoFightDialog::onHasFightHero(const Value& answer) {
    // The answer to a second tap, or to one before the window was closed, starts nothing.
    if (run.isRunning() || !isShowing())
        return;
    if (answer != 1)
        return AlertShow::info(text("AutoFightDialog_pop4"));
    if (!run.start())
        return AlertShow::info(text("AutoFightDialog_pop3"));
    // A refused start has returned by now, so it leaves the earlier results alone. They go before
    // refresh(), which shows the hint for the first report only while the list is empty.
    results.content.removeChildren();
    showResults(true);
    fightTimer.restart();
    displayTimer.restart();
    refresh();
}

void AutoFightDialog::requestFight() {
    // The team is the one read at opening, so a later change of `FightTeamID` does not affect a
    // run under way.
    if (run.takeRequest())
        CToS::CToS_QuickFight(teamId, 1);
}

void AutoFightDialog::countSecond() {
    run.countSecond();
    refresh();
}

void AutoFightDialog::getQuickFight(const Value& content) {
    const int number = run.takeResult();
    results.append<AutoFightMessage>("result" + str(number), AutoFightMessage::gap).setInfo(number, content);
    // Scrolled after the append, so that the newest result is the one in view.
    results.scrollToEnd();
    refresh();
}

void AutoFightDialog::confirm(const char* questionKey, Action action) {
    // While one question is held, another is dropped together with its action: closing the window
    // over the cancel question asks nothing more.
    if (!question)
        question = AlertShow::pop(
            text(questionKey), {.sureLabel = text("AutoFightDialog_pop1"), .onSure = std::move(action), .owner = this});
}

void AutoFightDialog::cancel() {
    run.cancel();
    showResults(false);
    refresh();
}

void AutoFightDialog::quit() {
    // The stamina and the option are reset before cancel(), whose refresh() then draws them.
    // open() sets both anew.
    run.setStamina(0);
    run.choose(Option::asManyAsPossible);
    cancel();
    // The base version is called by name: this class's close() would lead back into quit() without
    // end.
    Dialog::close();
}

void AutoFightDialog::showResults(bool shown) {
    results.setVisible(shown);
    description.setVisible(!shown);
}

/// Brings the timers and everything that shows in line with the run.
void AutoFightDialog::refresh() {
    const bool isRunning = run.isRunning();
    if (!isRunning) {
        // Stopping here also covers a run that ends by itself, after a result or a second, with no
        // call to cancel().
        fightTimer.stop();
        displayTimer.stop();
    }

    allOption.setChecked(run.option() == Option::asManyAsPossible);
    chosenOption.setChecked(run.option() == Option::chosenNumber);
    chosenOption.setLabel(
        text("AutoFightDialog2").arg(run.chosenFights()).arg(run.chosenFights() * AutoFightRun::staminaPerFight));
    allOption.setVisible(!isRunning);
    chosenOption.setVisible(!isRunning);

    counter.setVisible(isRunning);
    fightsLeft.setText(str(run.fightsLeft()));
    firstReportHint.setVisible(isRunning && results.content.childNodes().empty());
    // Minutes and seconds are not padded: 125 seconds give 2 and 5.
    totalTime.setText(text("AutoFightDialog3") + str(run.seconds() / 60) + text("AutoFightDialog_time0") +
                      str(run.seconds() % 60) + text("AutoFightDialog_time1"));
    startBtn.setLabel(text(isRunning ? "AutoFightDialog_cancel" : "AutoFightDialog_label"));
}

} // namespace velbor
