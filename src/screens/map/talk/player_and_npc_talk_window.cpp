/*
 * Sets up the smaller talk window's background, placeholder name and glowing text, and handles its
 * closing and the tutorial arrow.
 */
#include "screens/map/talk/player_and_npc_talk_window.h"

#include "data/xin_shou_yin_dao_data.h"
#include "shell/bundle.h"
#include "stage/stage.h"
#include "widgets/npc_talk_window.h"

namespace velbor {

PlayerAndNpcTalkWindow::PlayerAndNpcTalkWindow() {
    panel.setSource("images/fightImgs/1201.png");
    _npcName.setText(Bundle{"MapLoader"}("MapLoader_ui1"));
    for (Label* text : {&_title, &_npcName, &_talkMsg})
        text->setEffects(theme::blackGlow);
}

// The focus, both open flags and the guide are settled first; the window takes itself off its
// parent last.
void PlayerAndNpcTalkWindow::onCloseThis() {
    Stage::get().clearFocus();
    isOpenBoolean = false;
    XinShouYinDaoData::get().isOpenNpcTalkMain = false;
    returnGuideFromTalk();
    remove();
}

Clip& PlayerAndNpcTalkWindow::createGreenJianTou() {
    return add<Clip>("greenJianTou", {.at = {370, 357}, .of = builtinClip("GreenJianTouMC")});
}

} // namespace velbor
