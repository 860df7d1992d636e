#include "screens/challenges/hero_copy/hero_copy_dialog.h"

#include "data/challenges/hero_copy_data.h"
#include "data/fight/fighting_data.h"
#include "screens/challenges/guided_visit.h"
#include "shell/alert_show.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/game_comp_event.h"

namespace velbor {
namespace {

constexpr int attemptsOfEachKind = 2;
constexpr int attemptItem = 14103;
constexpr int lastLevel = OneLevelInfo::levelsOfAHero;

} // namespace

HeroCopyDialog::HeroCopyDialog() {
    // Laid out at 612 by 446, it stands at (120, -50) drawn 1.6 times as large: from the top of the stage to its foot.
    setPos(120, 0);
    on(GameCompEvent::SELECT_COPY_HERO, [this](const Event& event) { onHeroChosen(event.param.toInt()); });
    buyLink.onTap([this] { quickBuy(); });
}

void HeroCopyDialog::quickBuy() {
    CommonDialogManager::get().startQuickBuy(QuickBuyType::STRENGTHEN, attemptItem);
}

Label& HeroCopyDialog::addCount(const QString& name, const char* captionKey, double x) {
    Picture& well = window.add<Picture>(name + "Well", {.at = {x, 572}, .size = {270, 44}, .source = "panel"});
    well.add<Label>(
        "caption", {.at = {16, 0}, .size = {170, 44}, .text = copyText(captionKey), .style = theme::caption.sized(20)});
    return well.add<Label>(name, {.at = {190, 0},
                                     .size = {70, 44},
                                     .text = copyText("HeroCopyDialog_ui2"),
                                     .style = theme::highlight.sized(22).bold()});
}

Label& HeroCopyDialog::addStrip(const QString& name, const char* key, double x) {
    // One word a line, in the strip's length below its nail.
    return board.add<Label>(name, {.at = {x - 23, 120},
                                      .size = {46, 256},
                                      .text = copyText(key).split(QString{}, Qt::SkipEmptyParts).join(u'\n'),
                                      .style = theme::title.sized(32),
                                      .align = Align::centre,
                                      .wrap = true,
                                      .middle = true});
}

void HeroCopyDialog::init() {
    open();
    // Only a push from before the screen existed is still to be applied: later ones are as they come.
    refreshLevelScore();
    heroCopyVisit.promptAt({55, 255});
}

void HeroCopyDialog::open() {
    Dialog::open();
    showBasicInfo();
}

void HeroCopyDialog::showBasicInfo() {
    HeroCopyData& data = HeroCopyData::get();
    const HeroCopyProgress& progress = data.initData;
    data.couldFight = 0;
    selectHero = currHeroId = progress.heroId;
    currLevel = progress.level;
    stateLevel = currHeroId == 1;
    flushFightTimes(progress.freeTimes, progress.itemTimes);
    buyLink.setVisible(progress.itemTimes != attemptsOfEachKind);
    // Once progress has been pushed, a hero whose run is under way opens on its levels. The reply of the opening
    // says which hero and level: it is newer than the last push.
    if (data.levelScore && currLevel > 1 && currLevel <= lastLevel)
        levelPage.showHero(currHeroId);
    showProgress();
}

void HeroCopyDialog::refreshLevelScore() {
    HeroCopyData& data = HeroCopyData::get();
    data.couldFight = 0;
    if (!data.levelScore)
        return;

    currHeroId = data.levelScore->heroId;
    currLevel = data.levelScore->level;
    if (stateLevel == 1 && currLevel == lastLevel + 1)
        FightingData::get().FightHeroCopyState = 1;
    if (currLevel != 1)
        levelPage.showHero(currHeroId);
    if (currLevel > lastLevel)
        passHero();
    showProgress();
}

void HeroCopyDialog::passHero() {
    const int passed = std::min(currHeroId, HeroList::heroCount);
    if (int& reached = HeroCopyData::get().maxHeroId; passed >= reached)
        ++reached;
    selectHero = currHeroId = std::min(passed + 1, HeroList::heroCount);
    currLevel = 1;
    // The first hero is behind: passing the next one is no story of the first.
    stateLevel = 0;
    levelPage.hide();
}

void HeroCopyDialog::showProgress() {
    heroes.throughLevel();
    heroes.setDefaultSelect(currHeroId);
    levelPage.getData(currLevel);
}

void HeroCopyDialog::flushFightTimes(int free, int item) {
    freeChange = free;
    itemAttempts = item;
    freeCount.setText(str(free) + "/" + str(attemptsOfEachKind));
    itemCount.setText(str(item) + "/" + str(attemptsOfEachKind));
}

void HeroCopyDialog::onHeroChosen(int hero) {
    selectHero = hero;
    if (selectHero > HeroCopyData::get().maxHeroId)
        AlertShow::info(copyText("HeroCopyDialog_as0"));
    else if (freeChange >= attemptsOfEachKind && itemAttempts == attemptsOfEachKind)
        AlertShow::info(copyText("HeroCopyDialog_as1"));
    else
        levelPage.showHero(selectHero);
    heroCopyVisit.promptAt({100, 247});
}

void HeroCopyDialog::onClose() {
    close();
    heroCopyVisit.end();
}

} // namespace velbor
