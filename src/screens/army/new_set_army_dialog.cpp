/*
 * Switches the player between the formation tab and the mines tab and passes what happens on
 * either to the newbie guide. Opening the screen and tapping a tab both go through selIndex, which
 * restyles the tabs, tells the guide and only then turns the view stack.
 */
#include "screens/army/new_set_army_dialog.h"

#include "data/role/role_data.h"
#include "net/requests/fight.h"

namespace velbor {
namespace {

constexpr int levelForMines = 6;

} // namespace

NewSetArmyDialog::NewSetArmyDialog() {
    setPos(130, 2);
    armyPanel.changed.add(*this, [this] { guide.onHeroPlaced(); });
    bombPanel.dropped.add(*this, [this] { guide.onMinePlaced(); });
}

void NewSetArmyDialog::open() {
    Dialog::open();
    selIndex(formation);
    armyPanel.init();
    sel.tab(mines).setVisible(RoleData::get().currentLevel >= levelForMines);
    guide.createXSPrompt(armyPanel.showsRestingHero());
}

void NewSetArmyDialog::close() {
    Dialog::close();
    guide.onClosed();
}

void NewSetArmyDialog::quitPrepare() {
    close();
    guide.onQuit();
}

void NewSetArmyDialog::selIndex(int index) {
    sel.setSelectedIndex(index);
    for (const int each : {formation, mines}) {
        Button& tab = sel.tab(each);
        tab.setSize({tab.width(), each == index ? 52.0 : 50.0});
        // Keeps both bottom edges at y 52: the selected tab, 52 high, starts at 0 and the other,
        // 50 high, at 2.
        tab.setY(52 - tab.height());
        tab.label().setColour(each == index ? 0xFFE074 : 0x7F7F7F);
    }
    if (index == mines)
        guide.onMinesTab();
    // The stack still holds the old index here, so only a move from formation (0) to mines (1)
    // sends the request. Tapping the mines tab again compares 1 with 1 and sends nothing.
    if (index > stack.selectedIndex())
        CToS::MSG_GET_FIGHT_BOMB();
    stack.setSelectedIndex(index);
}

void NewSetArmyDialog::updateJunxian(int junxian) {
    armyPanel.setJunxian(junxian);
    bombPanel.setJunxian(junxian);
}

void NewSetArmyDialog::OnePlayerAniLoaded(const QString& id) {
    if (stack.selectedIndex() == formation)
        armyPanel.OnePlayerAniLoaded(id);
}

} // namespace velbor
