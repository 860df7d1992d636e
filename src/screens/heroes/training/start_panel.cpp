/*
 * Holds the plan for a drill: rows for the chosen heroes, one number of hours shared by them all,
 * and the cost and gain that follow. Sentarr fills the rows and goes back to one hour; the hour
 * buttons go through setHours, which clamps the number and prices the rows and the total again.
 * Starting asks for confirmation, then sends the hero ids with the hours, empties the plan and
 * dispatches startRequested.
 */
#include "screens/heroes/training/start_panel.h"

#include "core/trace.h"
#include "data/records.h"
#include "net/requests/heroes.h"
#include "shell/alert_show.h"
#include "shell/sound.h"

namespace velbor {

void OneHeriXuyZhengUIcom::init(const QString& heroName, int heroLevel) {
    _heroName.setText(heroName);
    _heroLevel.setText(str(heroLevel));
}

void OneHeriXuyZhengUIcom::setData(qint64 hourTB, qint64 hourEXP, int hours) {
    _tongbiText.setText(str(hourTB * hours));
    _totalExp.setText(str(hourEXP * hours));
}

void OneHeriXuyZhengUIcom::clean() {
    for (Label* label : {&_heroName, &_heroLevel, &_totalExp, &_tongbiText})
        label->setText({});
}

HeroXiuZhengUICom::HeroXiuZhengUICom() {
    addHourButton("_prevTimeBtn", 162, "arrowFirst", -mostHours, "heroxiuzheng5");
    // The outer buttons move by the whole range and let setHours clamp the result: from 4 hours, 4
    // - 10 = -6 gives 1 and 4 + 10 = 14 gives 10.
    addHourButton("_prevBtn", 210, "minus", -1, "heroxiuzheng11");
    addHourButton("_nextBtn", 378, "plus", 1, "heroxiuzheng11");
    addHourButton("_nextTimeBtn", 426, "arrowLast", mostHours, "heroxiuzheng5");
    hide();
}

void HeroXiuZhengUICom::addHourButton(
    const QString& name, double x, const QString& skin, int change, const char* unitKey) {
    const auto step = [this, change, unitKey] {
        playEffect(AllGameSound::SELECT);
        setHours(inputValueTime + change, unitKey);
    };
    window.add<Button>(name, {.at = {x, hoursGround.y()}, .skin = skin, .onTap = step});
}

void HeroXiuZhengUICom::Sentarr(const std::vector<TrainingHero>& heroes) {
    // The entries point into the rows, so they go before the rows that they point to.
    entries.clear();
    container.content.removeChildren();
    for (const TrainingHero& hero : heroes) {
        auto& row = container.append<OneHeriXuyZhengUIcom>("row" + str(entries.size()), 3);
        row.init(hero.name, hero.level);
        entries.push_back({hero.heroId, hero.level, &row});
    }
    container.scrollTo(0);
    nobody.setVisible(entries.empty());
    inputValueTime = 1;
    _textInput.setText(trainingText("heroxiuzheng4"));
    showCosts();
}

void HeroXiuZhengUICom::setHours(int hours, const char* unitKey) {
    inputValueTime = std::clamp(hours, 1, mostHours);
    _textInput.setText(str(inputValueTime) + trainingText(unitKey));
    showCosts();
}

void HeroXiuZhengUICom::showCosts() {
    qint64 total = 0;
    for (const Entry& entry : entries) {
        entry.row->setData(trainingCopperAnHour(entry.level), trainingExpAnHour(entry.level), inputValueTime);
        // The rate is rounded per hour, before multiplying: level 50 costs 4000 * 50 / 150 + 1 =
        // 1334 an hour, so three hours add 4002.
        total += trainingCopperAnHour(entry.level) * inputValueTime;
    }
    useTb.setAmount(total);
}

void HeroXiuZhengUICom::onClickXunLian() {
    playEffect(AllGameSound::SURE);
    if (entries.empty())
        return AlertShow::info(trainingText("heroxiuzheng6"));
    AlertShow::pop(trainingText("heroxiuzheng7"), {.sureLabel = trainingText("heroxiuzheng8"),
                                                      .onSure = [this] { sureTrain(); },
                                                      .cancelLabel = trainingText("heroxiuzheng9"),
                                                      .owner = this});
}

void HeroXiuZhengUICom::sureTrain() {
    // This must come before dismiss, which empties the entries and puts the hours back to 1.
    CToS::CToS_SendXunLianTime(recordsOf(entries, std::mem_fn(&Entry::heroId)), inputValueTime);
    dismiss("heroxiuzheng10");
    dispatch({.type = startRequested, .bubbles = true});
}

void HeroXiuZhengUICom::dismiss(const char* hoursKey) {
    hide();
    Sentarr({});
    // Sentarr writes a text of its own into the hours field, so the caller's text has to follow
    // it.
    _textInput.setText(trainingText(hoursKey));
}

void HeroXiuZhengUICom::onChangeText() {
    setHours(toInt(QString{_textInput.text()}.remove(trainingText("heroxiuzheng5"))), "heroxiuzheng5");
}

void HeroXiuZhengUICom::openBuyXunLianFree() const {
    trace("training: no free places are on sale");
}

} // namespace velbor
