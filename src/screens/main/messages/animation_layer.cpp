/*
 * Plays one-off effects and shows gained items one report at a time. The front of the queue is the
 * report on show: one that finds the queue empty starts the display, and a later one gets its turn
 * when the icons before it are gone. While the PVE fight module shows, a report goes into a
 * separate slot instead, and is handed to getItems later.
 */
#include "screens/main/messages/animation_layer.h"

#include "shell/assets/game_ani_loader.h"
#include "shell/modules.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "stage/tween.h"
#include "widgets/award_ani.h"
#include "widgets/gain_animations.h"

namespace velbor {
namespace {

constexpr int mostIcons = 4;
constexpr Millis iconRest = 1s;
constexpr Millis iconFlight = 1s;

} // namespace

AnimationLayer::AnimationLayer(const Node& bagButton)
    : Node({.size = Stage::bounds.size()}), bagButton(bagButton), getItems(add<GetItemsAni>("getItems")) {
    setTaps(Taps::none);
    for (int variant = 1; variant <= GetDataAni::variants; ++variant)
        add<GetDataAni>("getData" + str(variant), variant).hide();
}

Clip* AnimationLayer::playEffect(const QString& name, QPointF at) {
    const ClipClass effect = GameAniLoader::get().getSpecialAni(name);
    if (!effect)
        return nullptr;
    Clip& clip = add<Clip>(name, {.at = at, .of = effect});
    // The clip removes itself at its end, so the returned pointer must not be kept beyond that.
    clip.playOnce([&clip] { clip.remove(); });
    return &clip;
}

void AnimationLayer::showSpecialAni(const QString& name) {
    // Placed only now because the spot depends on the clip's size: one 400 wide gets its left edge
    // 480 from the stage's right.
    if (Clip* clip = playEffect(name, {}))
        clip->setPos(Stage::width - clip->area().width() - 80, (Stage::height - clip->area().height()) / 5);
}

void AnimationLayer::showItemsAni(const Value& report) {
    if (isModuleShowing(ModuleDictionary::FIGHTPVE)) {
        tempItemsData = report;
        return;
    }
    if (report.isPresent()) {
        itemArr.push_back(report);
        // A size of 1 means nothing was on show; otherwise the timer in showFirstReport will reach
        // this report.
        if (itemArr.size() == 1)
            showFirstReport();
    } else if (tempItemsData.isPresent()) {
        // The exchange empties the slot, so the next report without content does nothing.
        getItems.setContent(std::exchange(tempItemsData, {}));
    } else {
        return;
    }
    playEffect("getItems", {550, 550});
}

void AnimationLayer::showFirstReport() {
    Node& icons = add<Node>("gainedItems");
    const Value& report = itemArr.front();
    for (int index = 0; index < std::min(report.size(), mostIcons); ++index) {
        auto& icon = icons.add<AwardAni>("awardani" + str(index), {.at = {550.0 + 45 * index, 300}});
        icon.setContent(report[index][0].toString(), report[index][1].toInt());
        Clock::get().after(icon, iconRest, [this, &icon] {
            // The bag button's place is read at take-off, not when the icon appears.
            tween(icon,
                {.duration = iconFlight, .pos = QPointF{bagButton.x() + 10, 604}, .easing = QEasingCurve::OutSine});
        });
    }
    Clock::get().after(icons, iconRest + iconFlight, [this, &icons] {
        icons.remove();
        // The report stays at the front until its icons are gone, as showItemsAni judges by the
        // queue's size whether a show is running.
        itemArr.pop_front();
        if (!itemArr.empty())
            showFirstReport();
    });
}

} // namespace velbor
