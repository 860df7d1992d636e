#pragma once

#include "screens/caravan/map/sport_tips_data.h"
#include "stage/clip.h"
#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {

class sportTipUICom;

/// The world map as caravans see it: the towns that trade, their tips, and the prices at a run's destinations.
class TradeMap final : public Node {
public:
    explicit TradeMap(std::function<void(int cityId)> onCity);

    void openCitiesFor(int level);
    /// Starts or stops the marker over the town that opened last.
    void markNewestCity(bool marked);
    /// Drops an arrow (jiantou) with its price onto each destination on offer.
    void showCityJiantou();
    /// Takes the arrows away, and the offers with them.
    void hideCityJiantou();
    void showCityWareTips(const Value& content);
    void hideTip();

private:
    struct Town {
        int id;
        int fromLevel;
        Clip* button;
        Clip* marker;
        Clip* arrow;
        Label* price;
    };

    void showTip(const Town& town);

    std::vector<Town> saveMapList;
    /// The town that opened last, which the map recommends (tuijian).
    const Town* tuijieCitybtn = nullptr;
    sportTipsData tipsData;
    Weak<sportTipUICom> tips;

    Picture& background = add<Picture>("background", {.source = "assets/BG/World.jpg"});
    Clip& _map = add<Clip>("_map", {.of = builtinClip("MyMCIsWordMap")});
};

} // namespace velbor
