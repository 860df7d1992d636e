/*
 * Ties each trading town to its button, marker and price arrow on the world map. The constructor
 * collects the towns once, and the later methods walk that list. Hovering over a button drives the
 * tip, which is filled from the store of answers or, later, by showCityWareTips().
 */
#include "screens/caravan/map/trade_map.h"

#include "data/caravan/queryinfo.h"
#include "data/caravan/transport_data.h"
#include "screens/caravan/map/sport_tip.h"

namespace velbor {

TradeMap::TradeMap(std::function<void(int)> onCity) {
    // Hides the numbered buttons up to the first missing number; openCitiesFor() shows those that
    // the level allows.
    for (int number = 1; Clip* button = _map.child("map" + str(number)); ++number)
        button->hide();

    for (const TradeCity& city : Queryinfo::cities) {
        // Button numbers run one behind the town ids: town 2 has "map1", but "tui2" and "jian2".
        Clip* button = _map.child("map" + str(city.id - 1));
        Clip* marker = _map.child("tui" + str(city.id));
        Clip* arrow = _map.child("jian" + str(city.id));
        Clip* tag = arrow ? arrow->child("shoujia") : nullptr;
        if (!button || !marker || !tag)
            break;
        auto& price = tag->add<Label>("num",
            {.at = {-40, -14}, .size = {80, 28}, .style = theme::highlight.sized(20).bold(), .align = Align::centre});
        saveMapList.push_back({city.id, city.fromLevel, button, marker, arrow, &price});
    }
    // A second pass, because the handlers keep references into saveMapList, which a push_back
    // could move. The list must not grow after this.
    for (const Town& town : saveMapList) {
        town.button->onTap([this, onCity, &town] {
            hideTip();
            onCity(town.id);
        });
        town.button->onRollOver([this, &town] { showTip(town); }, [this] { hideTip(); });
    }
}

void TradeMap::openCitiesFor(int level) {
    // Stops the old marker while the pointer still leads to it; after the loop it could be left
    // playing.
    markNewestCity(false);
    for (const Town& town : saveMapList) {
        town.button->setVisible(town.fromLevel <= std::max(level, 0));
        // Each shown town replaces the one before, so the last in list order wins: with opening
        // levels 1, 5 and 9, level 6 picks the second.
        if (town.button->isShown())
            tuijieCitybtn = &town;
    }
}

void TradeMap::markNewestCity(bool marked) {
    if (tuijieCitybtn && marked)
        tuijieCitybtn->marker->gotoAndPlay(2);
    else if (tuijieCitybtn)
        tuijieCitybtn->marker->gotoAndStop(1);
}

void TradeMap::showCityJiantou() {
    for (const Town& town : saveMapList) {
        if (const CityPrice* offer = Queryinfo::QueryCity(town.id)) {
            town.price->setText(str(offer->price));
            town.arrow->gotoAndPlay(2);
            town.arrow->show();
        }
    }
}

void TradeMap::hideCityJiantou() {
    for (const Town& town : saveMapList) {
        town.price->setText({});
        town.arrow->gotoAndStop(1);
        town.arrow->hide();
    }
    transportData::get().endCityInfo.clear();
}

void TradeMap::showTip(const Town& town) {
    hideTip();
    tips = &addPopUp<sportTipUICom>("cityTip", town.id, tipsData);
    tips->standBeside(town.button->areaOnStage());
    tips->getNetTipsData(town.id, tipsData.getNetTipsData(town.id));
}

void TradeMap::hideTip() {
    if (tips) {
        tips->clearData();
        tips->remove();
    }
}

void TradeMap::showCityWareTips(const Value& content) {
    // The answer is stored even when the pointer has moved on, but drawn just when the open card
    // is for the same town.
    const auto cityId = tipsData.receive(content);
    if (tips && tips->city() == cityId)
        tips->addDataToList(content);
}

} // namespace velbor
