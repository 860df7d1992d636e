/*
 * Builds the window in which an NPC talks and the links under its words, and takes it down again.
 * The opener sets speaker, heading, words and reward, then adds links that bring their own tap
 * actions. The close button goes through onCloseThis, which puts the guide right, announces the
 * close and removes the window, in that order. With isXSClick set, the button then also tells the
 * main screen.
 */
#include "widgets/npc_talk_window.h"

#include "contracts/guide.h"
#include "contracts/tasks.h"
#include "data/xin_shou_yin_dao_data.h"
#include "shell/assets/game_player_loader.h"
#include "shell/tell.h"
#include "widgets/buttons.h"
#include "widgets/guide_prompt.h"
#include "widgets/reward_line.h"

namespace velbor {

TalkLink::TalkLink(const Options& options) {
    setPos(options.at);
    // The plate shows only under the pointer, so that a column of links at the window's foot reads as words.
    auto& plate = add<Picture>("plate", {.source = "images/talk/link.png", .visible = false});
    const bool wraps = options.wrapWidth > 0;
    const auto& label = add<Label>("label", {.size = {wraps ? options.wrapWidth : 0, 0},
                                                .text = options.text,
                                                .style = theme::overlay.sized(textSize).bold().coloured(options.colour),
                                                .wrap = wraps});
    // The words start at the link's left edge, and the link is as large as they are.
    setSize(label.textSize());
    // Comes after the link has taken its size from the measured label; before that the plate has
    // nothing to copy.
    plate.setSize(size());
    onTap(options.onTap);
    static constexpr Effects rolledOver{.tint = rollOverColour, .tintAmount = 1};
    onRollOver(
        [&plate] {
            plate.setEffects(rolledOver);
            plate.show();
        },
        [&plate] {
            plate.hide();
            plate.setEffects({});
        });
}

// _con is made here and not beside the other children in the header, because RewardLine is only
// declared there. It is still initialised in the order of the members, after _talkMsg and before
// links.
PlayerAndNpcTalkWindow2::PlayerAndNpcTalkWindow2() : _con(add<RewardLine>("_con", {.at = {368, 166}})) {
    // The children's places are multiplied by this scale: the background, at x = 141, starts at
    // -80 + 141 * 1.6 = 145.6 in the parent.
    place(Options{.at = {-80, 50}, .scale = 1.6});
    background.setSource("images/fightImgs/1201.png");
    background.setTaps(Taps::solid);
    _npcHead.setTaps(Taps::solid);
    for (Label* text : {&_title, &_npcName, &_talkMsg})
        text->setEffects(theme::blackGlow);
    add<CloseBtn>("_closeBtn", {.at = {762, 84}, .size = {26, 23}, .scale = 2}).on(Event::press, [this](const Event&) {
        onCloseButton();
    });
}

void PlayerAndNpcTalkWindow2::setSpeaker(const QString& name, const QString& head) {
    _npcName.setText(name);
    headPic = head;
    showHead();
}

// Works from the id that setSpeaker kept, so it can be called again once the picture has arrived.
// An id that isSafeName refuses leaves the head without a source.
void PlayerAndNpcTalkWindow2::showHead() {
    // The id is the server's, and becomes part of a path.
    _npcHead.setSource(isSafeName(headPic) ? GamePlayerLoader::get().getPlayerHead(headPic) : QString{});
}

void PlayerAndNpcTalkWindow2::setHeading(const QString& title, const QString& picture) {
    _title.setText(title);
    _image.setSource(picture);
}

void PlayerAndNpcTalkWindow2::showReward(const Value& reward) {
    _con.showReward(reward);
}

TalkLink& PlayerAndNpcTalkWindow2::addLink(const QString& name, const TalkLink::Options& options) {
    isOpenBoolean = true;
    return links.add<TalkLink>(name, options);
}

Clip& PlayerAndNpcTalkWindow2::createGreenJianTou() {
    // A second call replaces the arrow instead of adding another.
    removeGreenJianTou();
    greenJianTou = &add<Clip>("greenJianTou", {.at = {70, 232}, .of = builtinClip("GreenJianTouMC")});
    return *greenJianTou;
}

void PlayerAndNpcTalkWindow2::removeGreenJianTou() {
    if (greenJianTou)
        greenJianTou->remove();
}

void PlayerAndNpcTalkWindow2::onCloseThis() {
    isOpenBoolean = false;
    returnGuideFromTalk();
    dispatch({.type = closeNpcTalkEvent});
    remove();
}

void PlayerAndNpcTalkWindow2::onCloseButton() {
    onCloseThis();
    if (!isXSClick)
        return;
    XinShouYinDaoData::get().isShowHeroShop = false;
    tell(ModuleDictionary::MAINUI, &IGuide::showMCVisible, GuidePrompt::isGuided(), 0, false);
}

void returnGuideFromTalk() {
    GuidePrompt::backToTracker();
    if (GuidePrompt::isGuided())
        tell(ModuleDictionary::MAINUI, &ITaskTracker::setXSShowTask);
}

} // namespace velbor
