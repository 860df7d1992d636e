#pragma once

#include "screens/army/formation/buy_pos_dialog.h"
#include "screens/army/formation/drag_hero_ani.h"
#include "screens/army/formation/drag_hero_head.h"
#include "screens/army/placement_panel.h"
#include "stage/row.h"

namespace velbor {

/// The formation tab: the resting heroes and the fifteen cells. Every change sends the whole formation.
class SetArmyPanel final : public PlacementPanel {
public:
    SetArmyPanel();

    /// Draws both sides afresh from the hero lists.
    void init();
    void resetShow(int page) override;
    void changeFightArmy();
    void setJunxian(int junxian);
    void OnePlayerAniLoaded(const QString& id);
    bool showsRestingHero() const { return _head[0].isShown(); }

    /// After every change.
    Signal<> changed;

private:
    static constexpr int COUNT_PER_PAGE = 8;
    static constexpr int cellCount = 15;

    void listenToCells();
    void initFightArea();
    void showBoughtCells();
    int heroesLeft() const;
    void sendToRest(const DraggedHero& hero);
    void openPos(int pos);
    void onBuyHeroGrid(const Value& content);
    DragHeroAni& cellAt(int pos) const { return _heroAni[pos - 1]; }

    int junxianLv;
    Row<DragHeroHead>& _head = listArea.add<Row<DragHeroHead>>(
        "_head", {.at = {27, 58}, .count = COUNT_PER_PAGE, .pitch = 128, .rowPitch = 108, .columns = 2});
    Row<DragHeroAni>& _heroAni = add<Row<DragHeroAni>>("_heroAni", {.at = {408, 150}, .count = cellCount});
    BuyPosDialog& buyPos = addPopUp<BuyPosDialog>("buyPos");
};

} // namespace velbor
