/*
 * Lays out areas of hero slots and makes the heads in them draggable. Each head keeps the hero it
 * was last given, and on pick-up it announces that hero's id and then builds the drag from the
 * same data.
 */
#include "screens/army/squad/squad_area.h"

#include "stage/drag_and_drop.h"
#include "stage/label.h"
#include "widgets/game_comp_event.h"

namespace velbor {
namespace {

constexpr double slotSide = 60;
constexpr double slotPitch = 68;

} // namespace

dragCanvasSourceUICom::dragCanvasSourceUICom() {
    makeDraggable(*this, [this] {
        // Goes out before the drag is returned, so a listener can note the hero and the source
        // area before a drop target has to decide.
        dispatch({.type = GameCompEvent::DRAG_HERO, .param = hero.id});
        auto picture = std::make_unique<FramedHead>();
        picture->showHero(hero.shape, hero.heroClass);
        return Drag{.payload = Value::object({{"heroID", hero.id}}), .picture = std::move(picture)};
    });
}

void dragCanvasSourceUICom::showArmyInfo(const HeroInfo& info) {
    hero = info;
    showHero(hero.shape, hero.heroClass);
}

BigDragContainerUICom::BigDragContainerUICom(const Options& options)
    : Picture({.at = options.at, .size = options.size, .source = "panel"}),
      places(add<Row<DragContainerUICom>>(options.slotName,
          {.count = options.count, .pitch = slotPitch, .rowPitch = slotPitch, .columns = options.columns})) {
    add<Label>(
        "heading", {.size = {width(), 48}, .text = options.heading, .style = theme::heading, .align = Align::centre});
    for (DragContainerUICom& slot : places.all())
        slot.setScale(slotSide / FramedHead::side);
    // The shift of 18 below the middle makes room for the heading, which takes the top 48.
    places.centreOn({width() / 2, height() / 2 + 18});
}

void BigDragContainerUICom::showHeroes(const std::vector<HeroInfo>& heroes, int first) {
    // With ten heroes and first at 8, the first two slots show heroes 8 and 9 and the others are
    // hidden. A start at or past the end hides them all.
    for (int index = first; DragContainerUICom & slot : places.all()) {
        slot.head.setVisible(index < std::ssize(heroes));
        if (slot.head.isShown())
            slot.head.showArmyInfo(heroes[index++]);
    }
}

} // namespace velbor
