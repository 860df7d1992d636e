/*
 * Shows the player's heroes in training a page at a time, and starts, stops and speeds up their
 * training. requestPage sends for a page, and GetNetHeroXunLianMsg rebuilds the rows from the
 * reply. Row i of _hero shows entry i of saveCurrentHeroUnit, and the selection, the ticking and
 * the stop requests all rely on that match. Starting, stopping and speeding up each lead back to
 * page 1, so that the list is fetched afresh.
 */
#include "screens/heroes/training/hero_xun_lian_info.h"

#include "contracts/guide.h"
#include "data/heroes/hero_holders.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/requests/heroes.h"
#include "shell/alert_show.h"
#include "shell/sound.h"
#include "shell/tell.h"
#include "widgets/game_comp_event.h"

namespace velbor {

Button& HeroXunLianInfo::addCommand(const QString& name, double x, const QString& labelKey, Action action) {
    return bar.add<PublicButton>(name, {.at = {x, 0}, .label = trainingText(labelKey), .onTap = std::move(action)});
}

void HeroXunLianInfo::init() {
    roleLv = RoleData::get().currentLevel;
    // Stopping one hero from its row and starting a batch both end in a fresh first page.
    for (const auto* type : {OneHeroXunLianMsgUICom::stopRequested, HeroXiuZhengUICom::startRequested})
        on(type, [this](const Event&) { requestPage(1); });
    for (const auto* type : {GameCompEvent::TRAINING_LEVELUP, GameCompEvent::TRAINING_FINISH})
        on(type, [](const Event& event) { event.stop(); });
    open();
    seconds.start();
    // step refers to the shared tutorial state, so setting it to none ends the prompt for everyone
    // who reads it, and a later init() does not hide the guide again.
    if (auto& step = XinShouYinDaoData::get().xsPromptStep; step == GuideStep::training) {
        tell(ModuleDictionary::MAINUI, &IGuide::showMCVisible, false, 0, false);
        step = GuideStep::none;
    }
}

void HeroXunLianInfo::open() {
    Dialog::open();
    setPage();
    GetNetHeroXunLianMsg(HeroXunLianData::get().HeroMsgData);
}

void HeroXunLianInfo::close() {
    selectNone();
    Dialog::close();
}

void HeroXunLianInfo::GetNetHeroXunLianMsg(const Value& content) {
    saveCurrentHeroUnit.clear();
    // Records beyond one page are dropped, and are not handed to TrainingData either.
    for (const Value& record : content["heros"].items())
        if (saveCurrentHeroUnit.size() < onePageTotal)
            saveCurrentHeroUnit.push_back(TrainingData::get().addTrainHero(record));
    // An empty list still counts as one page, so the label reads 1/1 rather than 1/0.
    totalPage = std::max(content["pages"].toInt(), 1);
    _ShowPage.setText(str(currentPage) + "/" + str(totalPage));
    noHeroes.setVisible(saveCurrentHeroUnit.empty());
    yard.setVisible(saveCurrentHeroUnit.size() <= rowsAboveYard);

    for (OneHeroXunLianMsgUICom& row : _hero.all())
        row.ThisShowVisible();
    _hero.showEach(saveCurrentHeroUnit, [this](OneHeroXunLianMsgUICom& row, const TrainingHero& hero) {
        row.setInfoShow(hero);
        // Times and experience come from the record TrainingData holds for this hero; if it holds
        // none, the row keeps only what setInfoShow gave it.
        if (hero.isTraining())
            if (const TrainingHero* cached =
                    findBy(TrainingData::get().allTrainHeros, &TrainingHero::heroId, hero.heroId))
                row.setTrainingData(cached->totalTime, cached->currTime, cached->totalExp, cached->nextLvlExp);
        setCurrentHeroState(hero.status, row);
    });
}

// Gives indexes rather than heroes, because callers need the same index for the row and for its
// entry in the list.
std::vector<int> HeroXunLianInfo::trainingRows() const {
    std::vector<int> rows;
    for (int index = 0; index < std::ssize(saveCurrentHeroUnit); ++index)
        if (saveCurrentHeroUnit[index].isTraining())
            rows.push_back(index);
    return rows;
}

void HeroXunLianInfo::setCurrentHeroState(TrainingStatus status, OneHeroXunLianMsgUICom& row) {
    // The status is used as an index below, less 1, so anything outside idle to training must be
    // turned away first.
    if (status < TrainingStatus::idle || status > TrainingStatus::training)
        return;
    constexpr std::array keys{"heroxunlianmodule9", "heroxunlianmodule10", "heroxunlianmodule11"};
    row.setStatus(keys[static_cast<int>(status) - 1]);
    setXiuZhengVisible(status == TrainingStatus::training);
}

void HeroXunLianInfo::setXiuZhengVisible(bool shown) {
    for (const int index : trainingRows())
        _hero[index].showTrainingControls(shown);
}

// Moves the training rows on by one step and shows their controls, including those a stop or
// speed-up reply has hidden.
void HeroXunLianInfo::tick() {
    for (const int index : trainingRows())
        _hero[index].upgrading();
    setXiuZhengVisible(true);
}

// Training heroes are also deselected here, so just the idle ones end up marked.
void HeroXunLianInfo::selectIdle() {
    for (int index = 0; const TrainingHero& hero : saveCurrentHeroUnit)
        _hero[index++].setSelected(!hero.isTraining());
}

void HeroXunLianInfo::selectNone() {
    for (OneHeroXunLianMsgUICom& row : _hero.all())
        row.setSelected(false);
}

void HeroXunLianInfo::OpenXiuzhengUICom() {
    std::vector<TrainingHero> chosen;
    for (int index = 0; const TrainingHero& hero : saveCurrentHeroUnit)
        if (_hero[index++].isSelected())
            chosen.push_back(hero);
    // The chosen heroes are copied out first, since this wipes the marks they were found by.
    selectNone();
    // One hero above the player's level turns down the whole batch, and the marks are already
    // gone, so the player has to choose again.
    if (std::ranges::any_of(chosen, [this](const TrainingHero& hero) { return hero.level > roleLv; }))
        return AlertShow::info(trainingText("heroxunlianmodule8"));
    _xiuzhengCon.Sentarr(chosen);
    _xiuzhengCon.show();
}

void HeroXunLianInfo::askToStopAll() {
    AlertShow::pop(trainingText("heroxunlianmodule5"), {.sureLabel = trainingText("heroxunlianmodule6"),
                                                           .onSure = [this] { stopAll(); },
                                                           .cancelLabel = trainingText("heroxunlianmodule7"),
                                                           .owner = this});
}

void HeroXunLianInfo::stopAll() {
    for (const int index : trainingRows()) {
        _hero[index].setSelected(false);
        // Each hero gets a request of its own, and the page is asked for after the last, so that
        // request follows all the stops.
        CToS::CToS_StopHeroXunLian({saveCurrentHeroUnit[index].heroId});
    }
    requestPage(1);
}

void HeroXunLianInfo::GetNetStopHeroXunLian(const Value& content) {
    // The page was asked for with the stop; it is the page number of that request that the list must show.
    if (content == 1)
        setXiuZhengVisible(false);
}

void HeroXunLianInfo::speedupResult(const Value& content) {
    setXiuZhengVisible(true);
    // Only a request changes the page number: a hero who is no longer on view leaves the page as it is.
    for (int index = 0; index < std::ssize(saveCurrentHeroUnit); ++index) {
        if (saveCurrentHeroUnit[index].heroId != content["hid"].toInt())
            continue;
        // The row takes the time left from the reply at once, without waiting for the page
        // requested below.
        _hero[index].processSpeedResult(content["left"].toInt());
        setXiuZhengVisible(false);
        requestPage(1);
    }
}

void HeroXunLianInfo::turnPage(int by) {
    playEffect(AllGameSound::SELECT);
    // Only the edge in the direction of travel is checked, so `by` should be 1 or -1. On page 1 a
    // step back plays the sound and sends nothing.
    if (by < 0 ? currentPage <= 1 : currentPage >= totalPage)
        return;
    selectNone();
    requestPage(currentPage + by);
}

void HeroXunLianInfo::requestPage(int page) {
    // Set before the reply comes, because GetNetHeroXunLianMsg reads the number from here and not
    // from the message.
    currentPage = page;
    CToS::CToS_OpenHeroXunLian(page);
}

} // namespace velbor
