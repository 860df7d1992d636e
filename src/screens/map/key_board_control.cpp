/*
 * Turns key events into opened screens, greetings and steps of walking. onKey records which
 * directions are held, and startKeyControlMove later takes one step at the speed it is given.
 * isMove links the two: it outlasts the release of the last key, so that one more step with no
 * speed can put the figure in its standing pose.
 */
#include "screens/map/key_board_control.h"

#include "contracts/screen_openers.h"
#include "data/map/map_data.h"
#include "data/map/map_requests.h"
#include "data/role/role_data.h"
#include "screens/map/map_config.h"
#include "screens/map/open_new_map_ui_com.h"
#include "shell/tell.h"
#include "stage/stage.h"

namespace velbor {
namespace {

struct Shortcut {
    Qt::Key key;
    int level;
    void (IScreenOpeners::*open)();
};

constexpr Shortcut shortcuts[] = {
    {Qt::Key_C, 1, &IScreenOpeners::onOpenHeroMessage},
    {Qt::Key_P, 4, &IScreenOpeners::openAchievement},
    {Qt::Key_E, 5, &IScreenOpeners::openSetArmy},
    {Qt::Key_B, 1, &IScreenOpeners::onClickOpenBeiBao},
    {Qt::Key_X, 6, &IScreenOpeners::openWorkShop},
    {Qt::Key_T, 12, &IScreenOpeners::openXunlian},
    {Qt::Key_F, 3, &IScreenOpeners::openQiangHua},
    {Qt::Key_G, 10, &IScreenOpeners::openArmyGroup},
    {Qt::Key_Z, 13, &IScreenOpeners::openTransport},
    {Qt::Key_H, 8, &IScreenOpeners::openMail},
    {Qt::Key_R, 1, &IScreenOpeners::onClickInShangCheng},
};

/// In the order of the directions.
constexpr std::array arrowKeys{Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
constexpr std::array letterKeys{Qt::Key_A, Qt::Key_W, Qt::Key_D, Qt::Key_S};

// Keys keep the figure 20 pixels from either end of the base: x runs from 20 to 2480, y from 385
// to 590.
constexpr QRectF _keyRect = MapConfig::walkZone.adjusted(20, 0, -20, 0);
constexpr double exitReach = 30;

bool areKeysBusy() {
    return Stage::get().isTyping() || MapData::get().isChangeMap;
}

} // namespace

void KeyBoardControl::onKey(int key, bool isDown) {
    if (areKeysBusy())
        return;
    // Shortcuts come before the test for the home base, so they work on the other maps too. Each
    // needs its level: T does nothing at level 11 and opens at 12.
    for (const Shortcut& shortcut : shortcuts)
        if (isDown && key == shortcut.key && RoleData::get().currentLevel >= shortcut.level)
            tell(ModuleDictionary::MAINUI, shortcut.open);
    if (map.mapID != MapName::BASE_ID)
        return;
    if (isDown && key == Qt::Key_Space)
        map.hitNpc();
    steer(key, isDown);
}

void KeyBoardControl::steer(int key, bool isDown) {
    for (const Direction direction : {left, up, right, down}) {
        if (key == arrowKeys[direction] || key == letterKeys[direction]) {
            keyUnit[direction] = isDown;
            map.KeyboardtouchNpc();
        }
        // A release does not clear isMove; the next step with no speed does.
        isMove |= keyUnit[direction];
    }
}

void KeyBoardControl::startKeyControlMove(QPoint speed) {
    // onKey ignores releases while the keys are busy, so a direction held until now would stay
    // held if it were not forgotten here.
    if (areKeysBusy())
        return clear();
    OneMoveClass& figure = map.player.velborPlayer;
    // A walk of its own, to a tapped point, shows the figure walking whatever a key did to its pose.
    if (!isMove && figure.isMoving())
        return figure.stride();
    if (!isMove)
        return;
    if (!speed.isNull())
        return step(speed);
    isMove = false;
    figure.stand();
}

void KeyBoardControl::step(QPoint speed) {
    // A step by keys ends an automatic walk, which would otherwise pull the figure its own way.
    map.player.clearPlayerAutoRoad();
    OneMoveClass& figure = map.player.velborPlayer;
    // At x 2475 a speed of 9 leads to 2484, which is cut to 2480.
    figure.placeAt({std::clamp(figure.x() + speed.x(), _keyRect.left(), _keyRect.right()),
        std::clamp(figure.y() + speed.y(), _keyRect.top(), _keyRect.bottom())});
    // Moving straight up or down keeps the way the figure faces; with both sides held, left wins.
    if (keyUnit[left] || keyUnit[right])
        figure.faceLeft(keyUnit[left]);
    figure.stride();

    if (isAtExit(figure)) {
        // Without this the next step would ask for the exit again. A later key event sets it again
        // if a direction is still held.
        isMove = false;
        CToS::CToS_ClickWorld_Map(MapName::BASE_ID, MapName::WORLD_ENTRANCE);
    }
}

bool KeyBoardControl::isAtExit(const OneMoveClass& figure) const {
    const NewSwcASManage* exit = map.velborNpc.exit();
    if (!exit || !figure.areaOnStage().intersects(exit->areaOnStage()))
        return false;
    const QPointF toExit = exit->pos() - figure.pos();
    return std::abs(toExit.x()) <= exitReach && std::abs(toExit.y()) <= exitReach;
}

void KeyBoardControl::stopKeyEvent() {
    clear();
    // A walk to a tapped point goes on, so its pose is left alone.
    if (!map.player.velborPlayer.isMoving())
        map.player.velborPlayer.stand();
}

void KeyBoardControl::clear() {
    keyUnit = {};
    isMove = false;
}

} // namespace velbor
