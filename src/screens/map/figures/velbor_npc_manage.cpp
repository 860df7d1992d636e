/*
 * Builds the figures of one map and drives their visibility, task markers and bubbles. showMap
 * empties and refills npcList, and the other methods walk that list, so a pointer taken from it
 * holds until the next showMap. On the home base the list follows NpcPosList and ends with the
 * exit, which lets a bubble be addressed by index. A tap on a figure leaves through the signal
 * tapped, with the map and the spot.
 */
#include "screens/map/figures/velbor_npc_manage.h"

#include "data/map/map_data.h"
#include "data/map/map_requests.h"
#include "data/role/role_data.h"
#include "data/tasks/task_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/map/figures/one_move_class.h"
#include "screens/map/map_config.h"
#include "shell/bundle.h"
#include "stage/label.h"

#include <QLineF>

namespace velbor {
namespace {

using MapName::WORLD_ENTRANCE;

constexpr Bundle text{"MapLoader"};
constexpr double npcScale = 1.5;
constexpr double earshot = 100;
/// A colour matrix that adds 50 to red, green and blue.
constexpr Effects underPointer{.offset = {50, 50, 50}};

} // namespace

void VelborNpcManage::showMap(int mapId) {
    // The exchange empties npcList before the first figure goes, so the list never points to a
    // removed one.
    for (NewSwcASManage* sprite : std::exchange(npcList, {}))
        sprite->removeMySelf();
    // This must come before any figure is made: addAreaNpc looks up its place by mapID, and
    // freshAreaMapBtn filters by it.
    mapID = mapId;
    if (mapId == MapName::BASE_ID)
        return createCityNpc();
    // Dereferencing the place is sound here, since getAreaTargetIDPos searches the same rows that
    // this loop walks.
    for (const AreaSpot& spot : MapData::get().spotsOf(mapId)) {
        if (spot.id == WORLD_ENTRANCE)
            addExit(*MapConfig::getAreaTargetIDPos({mapId, spot.id}), 1);
        else
            addAreaNpc(spot);
    }
    freshAreaMapBtn();
}

void VelborNpcManage::freshAreaMapBtn() {
    if (mapID < MapName::FIRST_AREA_ID)
        return;
    // The exit stays visible whatever the main task has revealed, or the player could not leave
    // the area.
    const std::vector<MapPos> revealed = RoleData::get().getHideNpcInfo(TaskData::get().currBigTaskId);
    for (NewSwcASManage* sprite : npcList)
        sprite->setVisible(
            sprite->taskPos == WORLD_ENTRANCE || std::ranges::count(revealed, MapPos{mapID, sprite->taskPos}) > 0);
}

void VelborNpcManage::showAreaMapBtn(int mapid) {
    showMap(mapid);
    if (!smallPlayer)
        return;
    // On a map below the areas the small figure keeps its place, but its walk is stopped all the
    // same.
    if (mapid >= MapName::FIRST_AREA_ID)
        smallPlayer->placeAt(MapConfig::getAreaMapExitPos(mapid));
    smallPlayer->stopAutoMove();
}

void VelborNpcManage::setShowPlayerOrVisible(bool flg) {
    if (mapID != MapName::BASE_ID)
        return;
    for (NewSwcASManage* sprite : npcList)
        if (sprite->taskPos != WORLD_ENTRANCE)
            sprite->setVisible(flg);
}

void VelborNpcManage::resetTaskAni(int mid) {
    if (mid != mapID || mid == MapName::WORLD_ID)
        return;
    // Main and side tasks have separate markers on a figure, so both are cleared.
    for (NewSwcASManage* sprite : npcList) {
        sprite->showTaskStatus(NewSwcASManage::noTask);
        sprite->showTaskStatusEx(NewSwcASManage::noTask);
    }
}

void VelborNpcManage::clickNpcOpenWnd(int npcId) {
    CToS::CToS_ClickWorld_Map(MapName::BASE_ID, npcId);
}

void VelborNpcManage::setBubble(int index, bool shown) {
    // The bound is the number of NPCs, 7, not the length of npcList: index 7 is the exit and is
    // ignored.
    if (mapID == MapName::BASE_ID && index >= 0 && index < std::ssize(MapConfig::NpcPosList))
        if (GameSprite* bubble = npcList[index]->duihuaKuang.get())
            bubble->setVisible(shown);
}

void VelborNpcManage::showTaskAni(MapPos spot, int status, bool isMainTask) {
    const auto found = std::ranges::find(npcList, spot.spot, &NewSwcASManage::taskPos);
    // Spot numbers are compared without their map, so a figure found by number counts only if the
    // map matches as well.
    if (spot.map == mapID && found != npcList.end())
        isMainTask ? (*found)->showTaskStatus(status) : (*found)->showTaskStatusEx(status);
}

void VelborNpcManage::showBubblesNear(QPointF point) {
    const auto near = cityNpcsNear(point);
    // The index runs in step with the list. Away from the home base setBubble ignores each call.
    for (int index = 0; NewSwcASManage * sprite : npcList)
        std::ranges::count(near, sprite) > 0 ? visibleTalk(index++) : visibleTalk1(index++);
}

std::vector<NewSwcASManage*> VelborNpcManage::cityNpcsNear(QPointF point) const {
    std::vector<NewSwcASManage*> near;
    for (NewSwcASManage* sprite : npcList)
        if (sprite->duihuaKuang && QLineF{point, sprite->pos()}.length() <= earshot)
            near.push_back(sprite);
    return near;
}

std::vector<QRectF> VelborNpcManage::namesOnStage() const {
    std::vector<QRectF> names;
    for (const NewSwcASManage* sprite : npcList)
        names.push_back(sprite->nameOnStage());
    return names;
}

const NewSwcASManage* VelborNpcManage::exit() const {
    // addSprite gives areaMapTargetId and taskPos the same value, so this finds the figure that
    // addExit made.
    const auto found = std::ranges::find(npcList, WORLD_ENTRANCE, &NewSwcASManage::areaMapTargetId);
    return found == npcList.end() ? nullptr : *found;
}

void VelborNpcManage::OnePlayerAniLoaded(const QString& classId) {
    for (NewSwcASManage* sprite : npcList)
        sprite->changeMoveClass(classId);
}

void VelborNpcManage::createCityNpc() {
    // The order of the table becomes the order of npcList, on which the bubble indexes rest; the
    // exit is therefore added after the loop.
    for (const MapConfig::CityNpc& npc : MapConfig::NpcPosList) {
        auto& sprite = addSprite(npc.id, {.at = npc.at, .isMouse = true, .stopAction = true, .scale = npcScale});
        sprite.onlyCreateMC(npc.figure);
        sprite.duihuaKuangMC();
        sprite.createNPCNameText(text(npc.nameKey), npc.nameAt.x(), npc.nameAt.y());
        sprite.createYingZi(0, 28);
        sprite.initTaskContainer(false);
    }
    addExit(MapConfig::baseExit, npcScale);
}

void VelborNpcManage::addAreaNpc(const AreaSpot& spot) {
    auto& sprite = addSprite(spot.id, {.at = *MapConfig::getAreaTargetIDPos({mapID, spot.id}),
                                          .isMouse = true,
                                          .ismcDirection = true,
                                          .stopAction = true,
                                          .scale = npcScale});
    sprite.areaBtnName = spot.label;
    sprite.createYingZi(0, 28);
    sprite.onlyCreateMC(spot.mcClass);
    // A spot without a label still gets its plate, but hidden.
    auto& plate = sprite.add<Clip>(
        "namePlate", {.at = {0, -80}, .of = builtinClip("AreaNpcNameMC"), .visible = !spot.label.isEmpty()});
    plate.add<Label>(
        "_nameText", {.size = {0, 18}, .text = spot.label, .style = theme::overlay.sized(12), .align = Align::centre});
    sprite.initTaskContainer();
}

void VelborNpcManage::addExit(QPointF at, double scale) {
    const ClipClass marker = builtinClip(NewSwcASManage::cityExit);
    addSprite(WORLD_ENTRANCE, {.at = at, .of = marker, .isMouse = true, .scale = scale}).classid =
        NewSwcASManage::cityExit;
}

NewSwcASManage& VelborNpcManage::addSprite(int spot, const NewSwcASManage::Options& options) {
    auto& sprite = layer.add<NewSwcASManage>(spot == WORLD_ENTRANCE ? "exit" : "npc" + str(spot), options);
    sprite.areaMapTargetId = sprite.taskPos = spot;
    // An exit lies on the ground, so that whoever stands on it is in front.
    sprite.setZValue(spot == WORLD_ENTRANCE ? 0 : options.at.y());
    sprite.onRollOver([&sprite] { sprite.setEffects(underPointer); }, [&sprite] { sprite.setEffects({}); });
    // Taps are ignored while a map change runs. The task status is stored before the signal goes
    // out, so that receivers already find that of the tapped figure. mapID is read at the time of
    // the tap.
    sprite.onTap([this, &sprite] {
        if (MapData::get().isChangeMap)
            return;
        XinShouYinDaoData::get().currTaskStatus = sprite.currTaskStatus;
        tapped.dispatch({mapID, sprite.taskPos});
    });
    npcList.push_back(&sprite);
    return sprite;
}

} // namespace velbor
