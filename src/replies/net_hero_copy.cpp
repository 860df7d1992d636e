/*
 * Handles the replies about hero copies and tower copies. The two that open a screen store their
 * content in HeroCopyData first and then load it; later replies update either the data or a screen
 * directly. When a level needs a book, the reply leads to the shared book dialog instead.
 */
#include "replies/receivers.h"

#include "contracts/challenges.h"
#include "data/challenges/hero_copy_data.h"
#include "widgets/dialogs/common_dialog_manager.h"

namespace velbor {

using namespace CProtocol;
using namespace ModuleDictionary;

namespace {

void getHeroCopyInfo(const Value& content) {
    HeroCopyData::get().processCopyInfo(content);
    // Loaded last, so that the copy's data is in place when the screen starts.
    loadModule(HEROCOPY);
}

/// [free attempts used, item attempts used]
void flushFightTimes(const Value& content) {
    // A reply of [2, 1] reports two free attempts and one item attempt as used.
    tell(HEROCOPY, &IHeroCopy::flushFightTimes, content[0].toInt(), content[1].toInt());
}

void getTowerCopyInfo(const Value& content) {
    HeroCopyData::get().processTowerInfo(content);
    loadModule(NEWTOWERCOPY);
}

void getEnterTowerResult(const Value& content) {
    // Any answer but 1 is ignored. The success goes to TOWERCOPY, not to the NEWTOWERCOPY screen
    // that getTowerCopyInfo loads.
    if (content.toInt() == 1)
        tell(TOWERCOPY, &ITowerCopy::enterTowerSuccess);
}

/// [book, books held, copy id, copy type]
void getUseBookInfo(const Value& content) {
    // The offer answers the request for a level, so the player who declines it may ask again.
    HeroCopyData::get().couldFight = 0;
    // The reply has the copy's id ahead of its type, the reverse of the fields here: [301, 2, 15,
    // 1] offers book 301, of which 2 are held, for copy 15 of type 1.
    CommonDialogManager::get().showUseBooks(content[0].toInt(), content[1].toInt(), UseBookType::ADD_COPY,
        {.type = content[3].toInt(), .id = content[2].toInt()});
}

} // namespace

void addNetHeroCopy(const ReplyTable& table) {
    table.withContent(MSG_GET_HERO_FB_ENEMY, "getHeroCopyInfo", getHeroCopyInfo);
    table.withContent(MSG_GET_A_HERO_FB, "getCopyArmyInfo", toData(&HeroCopyData::processArmyData));
    table.withContent(MSG_FLUSH_HERO_FB_INF, "getLevelScore", toData(&HeroCopyData::processLevelScore));
    table.withContent(MSG_FB_NEED_ITEM, "getUseBookInfo", getUseBookInfo);
    table.withContent(MSG_FLUSH_HERO_FB_TIMES, "flushFightTimes", flushFightTimes);

    table.withContent(MSG_GET_TOWER_FB_INF, "getTowerCopyInfo", getTowerCopyInfo);
    table.withContent(MSG_ENTER_TOWER_FIGHT, "getEnterTowerResult", getEnterTowerResult);
    table.withContent(MSG_FLUSH_TOWER_INF, "getTowerFlushData", toScreen(TOWERCOPY, &ITowerCopy::getFlushData));
}

} // namespace velbor
