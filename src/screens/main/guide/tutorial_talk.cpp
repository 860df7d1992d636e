/*
 * Puts up a modal talk window with one link, which closes the talk, sends the player walking to
 * the tavern and hides the guide's arrow. The flag xinshouHeroShopWnd is true from construction
 * until the window's close event, whose handler also removes this node. Closing by that event
 * alone leaves isShowHeroShop set.
 */
#include "screens/main/guide/tutorial_talk.h"

#include "contracts/guide.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/main/guide/guide_arrow.h"
#include "screens/main/guide/tavern_walk.h"
#include "screens/main/main_texts.h"
#include "stage/controls/button.h"
#include "widgets/npc_talk_window.h"

namespace velbor {
namespace {

constexpr auto speakerHead = "2303";

} // namespace

TutorialTalk::TutorialTalk(IGuide& guide) : guide(guide), window(add<PlayerAndNpcTalkWindow2>("window")) {
    setModal(true);
    window.isXSClick = true;
    window.setSpeaker(mainText("mainuimd1"), speakerHead);
    window.setTalk(mainText("mainuimd2"));
    // Plain words, as a link in a text is: green and underlined.
    window.isOpenBoolean = true;
    // Its middle 95 below the window's.
    constexpr QSizeF linkSize{200, 28};
    // The link is placed by its top edge: 95 less half its height of 28 puts that edge 81 below
    // the window's middle.
    window.add<Button>(
        "link", {.at = {340, PlayerAndNpcTalkWindow2::layoutSize.height() / 2 + 95 - linkSize.height() / 2},
                    .size = linkSize,
                    .label = mainText("mainuimd3"),
                    .skin = "",
                    .style = theme::button.sized(15).coloured(0x00FF00).underlined(),
                    .onTap = [this] { onLinkToHeroShop(); }});
    window.add<GuideArrow>("npcTalkPrompt", {.at = {205, 213}});
    window.on(PlayerAndNpcTalkWindow2::closeNpcTalkEvent, [this](const Event&) {
        XinShouYinDaoData::get().xinshouHeroShopWnd = false;
        remove();
    });

    XinShouYinDaoData::get().xinshouHeroShopWnd = true;
    XinShouYinDaoData::get().isShowHeroShop = true;
}

void TutorialTalk::showArrivedHead(const QString& name) {
    // Pictures of other heads may arrive too, so only the one this window waits for is shown.
    if (name == window.headPic)
        window.showHead();
}

void TutorialTalk::onLinkToHeroShop() {
    window.onCloseThis();
    walkToTavern();
    XinShouYinDaoData::get().isShowHeroShop = true;
    guide.showMCVisible(false);
}

} // namespace velbor
