/*
 * Shows one hero of the training list, with its figures kept in a TrainingProgress from which
 * level, bar and times are read back after a change. setInfoShow replaces that progress, so for a
 * training hero setTrainingData has to come after it. Each call of upgrading then lets a second
 * pass, and processSpeedResult jumps ahead. The two buttons leave the countdown alone and send
 * requests to the server.
 */
#include "screens/heroes/training/training_row.h"

#include "net/requests/heroes.h"
#include "screens/heroes/parts/hero_name_colours.h"
#include "shell/alert_show.h"
#include "shell/sound.h"
#include "widgets/dialogs/common_dialog_manager.h"

namespace velbor {

OneHeroXunLianMsgUICom::OneHeroXunLianMsgUICom() {
    // addColumn puts the labels directly on the row; moved under one node, they can be shown and
    // hidden together.
    for (Label* label : {&_leftTime, &_totalTime, &_getEx})
        label->moveInto(times);
    ThisShowVisible();
}

Label& OneHeroXunLianMsgUICom::addColumn(const QString& name, double left, double width, const TextStyle& style) {
    return add<Label>(name, {.at = {left, 0}, .size = {width, 44}, .style = style, .align = Align::centre});
}

void OneHeroXunLianMsgUICom::setInfoShow(const TrainingHero& hero) {
    // The old id is compared before it is overwritten: a tick survives a new list only if the row
    // keeps its hero and that hero isn't training.
    if (hero.heroId != heroID || hero.isTraining())
        setSelected(false);
    heroID = hero.heroId;
    progress = TrainingProgress{hero.status, hero.level, hero.need};
    _heroName.setText(hero.name);
    // Grades count from 1 and the colours from 0; a grade outside the table takes the nearest end,
    // so 0 gets the first colour.
    _heroName.setColour(heroNameColours[std::clamp<int>(hero.pj, 1, heroNameColours.size()) - 1]);
    showLevel();
    show();
}

void OneHeroXunLianMsgUICom::setTrainingData(int tt, int ct, int te, int nextexp) {
    progress.train(tt, ct, te, nextexp);
    showLevel();
    setStatus("oneheroxunlian7");
}

void OneHeroXunLianMsgUICom::ThisShowVisible() {
    clearTimes();
    for (Label* label : {&_heroName, &_heroLevel})
        label->setText({});
    _perEx.setText({});
    showButtons(false);
    hide();
}

void OneHeroXunLianMsgUICom::upgrading() {
    if (!progress.advance())
        return;
    showLevel();
    if (progress.isTraining())
        return showTimes();
    // The second just passed was the last one: progress has already left the training state, and
    // setStatus picks its colours from that.
    setStatus("oneheroxunlian9");
    clearTimes();
}

void OneHeroXunLianMsgUICom::processSpeedResult(int left) {
    progress.shortenTo(left);
    showLevel();
    // Only the gain is rewritten here; the time left follows with the next call of upgrading.
    if (left > 0)
        return _getEx.setText(str(progress.gainedExp()));
    setStatus("oneheroxunlian8");
    clearTimes();
    showButtons(false);
}

void OneHeroXunLianMsgUICom::setStatus(const QString& key) {
    xunlian.setText(trainingText(key));
    // Style and bar skin come from progress, not from the key, so progress has to be updated
    // before this is called.
    xunlian.setStyle(progress.isTraining() ? theme::good : theme::caption);
    _perEx.setSkin(progress.isTraining() ? "barGreen" : "barBlue");
}

void OneHeroXunLianMsgUICom::showTrainingControls(bool shown) {
    times.setVisible(shown);
    showButtons(shown && progress.secondsLeft() > 0);
}

void OneHeroXunLianMsgUICom::showButtons(bool shown) {
    _addSpeedBtn.setVisible(shown);
    _StopBtn.setVisible(shown);
}

void OneHeroXunLianMsgUICom::showLevel() {
    _heroLevel.setText("Lv." + str(progress.level()));
    _perEx.setValue(progress.percent(), 100);
    _perEx.setText(str(progress.percent()) + "%");
}

void OneHeroXunLianMsgUICom::showTimes() {
    const int left = progress.secondsLeft();
    // 3725 seconds give 1 hour, 2 minutes and 5 seconds.
    _leftTime.setText(str(left / 3600) + ":" + str(left / 60 % 60) + ":" + str(left % 60));
    _totalTime.setText(str(progress.totalHours()) + trainingText("oneheroxunlian10"));
    _getEx.setText(str(progress.gainedExp()));
}

void OneHeroXunLianMsgUICom::clearTimes() {
    for (Label* label : {&_leftTime, &_totalTime, &_getEx})
        label->setText({});
}

void OneHeroXunLianMsgUICom::onSelected() {
    playEffect(AllGameSound::SELECT);
    // A training hero can't be chosen, so the tick is taken back at once.
    if (progress.isTraining())
        setSelected(false);
}

void OneHeroXunLianMsgUICom::askToStop() {
    // By the time of the answer the row may show another hero.
    const auto stop = [this, asked = heroID] {
        CToS::CToS_StopHeroXunLian({asked});
        dispatch({.type = stopRequested, .bubbles = true});
    };
    AlertShow::pop(trainingText("oneheroxunlian4"), {.sureLabel = trainingText("oneheroxunlian5"),
                                                        .onSure = stop,
                                                        .cancelLabel = trainingText("oneheroxunlian6"),
                                                        .owner = this});
}

void OneHeroXunLianMsgUICom::speedUp() {
    playEffect(AllGameSound::OPEN);
    // The type is set before the request goes out, so that it is in place when the answer arrives.
    CommonDialogManager::get().setSpeedupType(SpeedUpType::HERO_TRAINING);
    CToS::CToS_RequestHTrainSpeedup(heroID);
}

} // namespace velbor
