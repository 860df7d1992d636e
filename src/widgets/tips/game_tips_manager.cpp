/*
 * Runs one tip request at a time through a delay, a delivery of content and a box chosen by kind.
 * `showTips` stores the request and starts the delay; the content comes from the request's text or
 * through `getPrepareData`, and whichever of delay and content is later leads to `updateTips`.
 * While a box shows, `watch` checks on every frame whether it must go.
 */
#include "widgets/tips/game_tips_manager.h"

#include "stage/stage.h"
#include "widgets/tips/hero_tips.h"
#include "widgets/tips/text_tip_boxes.h"
#include "widgets/tips/tips_data.h"
#include "widgets/tips/transport_tips.h"

namespace velbor {

// The boxes stand in the order of `TipsConst::Kind`, because `currentBox` uses the kind as the
// index. A new kind needs its box at the same place.
GameTipsManager::GameTipsManager()
    : layer(Stage::get().overlay().add<Node>("tips")),
      boxes{&layer.add<ItemTips>("plainTip"), &layer.add<Test>("itemTip"), &layer.add<HeroTips>("heroTip"),
          &layer.add<CommonClient>("textTip"), &layer.add<TransportTips>("goodsTip")} {
    Stage::get().pressed.add(*this, [this](const Event&) { removeTips(); });
}

GameTipsManager::~GameTipsManager() {
    layer.remove();
}

void GameTipsManager::showTips(
    TipsConst::Kind id, Node& parent, const Param& param, QPointF pos, const std::optional<CaravanGoods>& ps) {
    // Must run before `request` is replaced: it hides the box of the old kind, which could not be
    // found afterwards.
    removeTips();
    request = {.kind = id, .parent = &parent, .pos = pos};
    if (const auto* text = std::get_if<Markup>(&param)) {
        request.text = *text;
        // A link hands its id over as text.
        request.id = toInt(text->plainText());
    } else {
        request.id = std::get<int>(param);
    }
    delay.restart();

    if (id == TipsConst::TEST)
        TipsData::get().prepareItemTips(request.id, ps);
    else if (id == TipsConst::HERO)
        TipsData::get().getHeroTips(request.id);
    // Cleared only after the content was asked for. Content delivered within that call still sees
    // the previous tip's passed delay and shows at once.
    hasDelayPassed = false;
}

void GameTipsManager::removeTips() {
    delay.stop();
    watch.stop();
    currentBox().hide();
}

void GameTipsManager::removeTipsOf(const Node& parent) {
    // A late roll-out from an earlier parent leaves the newer tip alone.
    if (request.parent.get() == &parent)
        removeTips();
}

void GameTipsManager::getPrepareData(const TipContent& data) {
    if (!waitsForContent() || std::holds_alternative<ShowHero>(data) != (request.kind == TipsConst::HERO))
        return;
    pending = data;
    isPendingNew = true;
    if (hasDelayPassed)
        updateTips(pending);
}

void GameTipsManager::onDelayEnd() {
    // Text kinds carry their content in the request. An `ITEM` tip shows nothing here; its text
    // shows when it is delivered after this point.
    if (!waitsForContent())
        updateTips(request.text);
    else if (request.kind != TipsConst::ITEM)
        updateTips(pending);
    hasDelayPassed = true;
}

void GameTipsManager::updateTips(const TipContent& data) {
    if (!isWanted() || (waitsForContent() && !isPendingNew))
        return;
    // Delivered content is used up here, even if the hero check below rejects it. If hero 7 was
    // asked for and then hero 9, a late record of 7 is dropped.
    isPendingNew = false;
    const auto* hero = std::get_if<ShowHero>(&data);
    if (request.kind == TipsConst::HERO && (!hero || hero->heroid != request.id))
        return;

    currentBox().show();
    currentBox().updateShow(data);
    currentBox().setPosition(anchor());
    wasPointerOnBox = false;
    watch.start();
}

QPointF GameTipsManager::anchor() const {
    if (request.kind == TipsConst::HERO)
        return request.pos;
    const double gap = request.kind == TipsConst::COMMON ? 10 : 5;
    return Stage::get().pointer + QPointF{gap, gap};
}

void GameTipsManager::watchShownBox() {
    // A box that heard the pointer itself would take it from the thing that it explains.
    const bool isPointerOnBox = currentBox().areaOnStage().contains(Stage::get().pointer);
    // True only on the frame in which the pointer leaves the box. A pointer that was never on it
    // does not count as leaving.
    const bool hasPointerLeft = std::exchange(wasPointerOnBox, isPointerOnBox) && !isPointerOnBox;
    const bool goesWithPointer = request.kind == TipsConst::TEST || request.kind == TipsConst::HERO;
    if (!isWanted() || (goesWithPointer && hasPointerLeft))
        removeTips();
}

} // namespace velbor
