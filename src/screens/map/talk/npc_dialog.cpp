/*
 * Carries a talk with an NPC between the server and the window. An opening message builds a window
 * with function buttons; choosing one remembers the kind, hides the window and sends a request or
 * starts an auto fight. A talk message then fills a window with the question and its answers, and
 * a tapped answer goes back with the talk's id. The current NPC, the last chosen function and the
 * talk id tie these steps together.
 */
#include "screens/map/talk/npc_dialog.h"

#include "contracts/guide.h"
#include "contracts/map.h"
#include "contracts/tasks.h"
#include "data/fight/fighting_data.h"
#include "data/map/map_data.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "data/tasks/task_display.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/requests/map.h"
#include "screens/map/talk/click_or_npc_talk_ui_com.h"
#include "screens/map/talk/function_buttons.h"
#include "shell/alert_show.h"
#include "shell/tell.h"
#include "widgets/guide_prompt.h"
#include "widgets/npc_talk_window.h"

namespace velbor {
namespace {

using ModuleDictionary::MAINUI;

constexpr auto indent = "    ";
constexpr double linksX = 325;
constexpr double promptX = 235;
constexpr Rgb lockedColour = 0xFF0000;

NpcRecord npcOf(const Value& row) {
    return {row[0].toInt(), row[1].toString(), row[2].toString(), intsOf(row[3]), row[4].toInt()};
}

/// Whether the guide brought the player here, by a marker or by a link.
bool isOnGuidedErrand() {
    // Being guided is not enough: a marker's status or a followed link must also be set.
    const auto& guide = XinShouYinDaoData::get();
    return GuidePrompt::isGuided() && (guide.currTaskStatus != TaskMarker::none || guide.isHerfGoToTarget);
}

void requestFunction(int npcId, int kind) {
    // The fight is announced before the request leaves, so the expectation is in place when the
    // server replies.
    if (kind == NpcFunction::fight)
        FightingData::get().expectFight();
    CToS::CToS_NpcIDAndTypeToServer(npcId, kind);
}

void showPrompt(double y, int width, bool isHeroShop = false) {
    tell(MAINUI, &IGuide::setXSMCSize, promptX, y, width, isHeroShop);
    tell(MAINUI, &IGuide::showMCVisible, true, 0, isHeroShop);
}

} // namespace

// The picker bar feeds the same state as the window: a picked card replaces the current NPC, and
// its functions take the same path as the window's buttons.
NpcDialog::NpcDialog() : npcTalk(add<ClickOrNpcTalkUICom>("npcTalk")) {
    onMessage(*this, CProtocol::MSG_NET_OPEN_NPC, [this](const Value& content) { OpenNpcTalking(content); });
    onMessage(*this, CProtocol::MSG_NPC_TALK, [this](const Value& content) { OpenNpcWindowTalking(content); });
    npcTalk.picked.add(*this, [this](const NpcRecord& npc) {
        closeNpcTalkWindow();
        currentNpc = npc;
    });
    npcTalk.functionChosen.add(*this, [this](int kind) { onClickSendNpcMsgToServer(kind); });
}

void NpcDialog::OpenNpcTalking(const Value& records) {
    // The flag is spent on this opening whether or not it closes anything, and the window's state
    // is read before the window is closed.
    const bool togglesOff = std::exchange(isRepeatedHit, false) && showNpcTalk && showNpcTalk->isOpenBoolean;
    closeNpcTalkWindow();
    // An empty list therefore only closes the window; the current NPC stays as it was.
    if (togglesOff || records.size() == 0)
        return;
    currentNpc = npcOf(records[0]);
    npcTalk.hide();
    openWindow();
    showNpcTalk->setTalk(indent + RoleData::get().getNpcTalkInfo(currentNpc.id));
    addFunctionButtons();
    guideToFunction();
}

void NpcDialog::openWindow() {
    // Just above the main screen, whose task tracker would cover a third of the window, and beneath the guide's
    // prompt and every screen that opens later.
    if (const auto* mainScreen = getDataByName<Node>(MAINUI); mainScreen && mainScreen->parentNode()) {
        moveInto(*mainScreen->parentNode());
        // Half a step fits between whole z values: over a main screen at 3 the dialog gets 3.5,
        // still beneath a sibling at 4.
        setZValue(mainScreen->zValue() + 0.5);
    }
    showNpcTalk = &add<PlayerAndNpcTalkWindow2>("showNpcTalk");
    showNpcTalk->setSpeaker(currentNpc.name + ":", currentNpc.head);
}

void NpcDialog::addFunctionButtons() {
    const FunctionRights rights{RoleData::get().currentLevel, Tasklv, taskstate == TaskMarker::acceptable};
    for (const FunctionButton& button : functionButtons(currentNpc.functions, rights)) {
        // The button is copied into the handler because the list it comes from is gone by the time
        // of a tap.
        const auto choose = [this, button] {
            button.refusal.isEmpty() ? onClickSendNpcMsgToServer(button.btnType) : AlertShow::info(button.refusal);
        };
        TalkLink& link = showNpcTalk->addLink(
            "function" + str(button.btnType), {.at = {linksX, button.y},
                                                  .text = button.label,
                                                  .colour = button.isRed ? lockedColour : TalkLink::usualColour,
                                                  .onTap = choose});
        // Short columns give the middle of a button, but a link is placed by its top, and its
        // height is known only once it exists. A link 20 high with its middle at 243 moves up to
        // 233.
        if (button.isMiddle)
            link.moveBy(0, -link.height() / 2);
    }
}

void NpcDialog::guideToFunction() {
    const auto count = [this](int kind) { return std::ranges::count(currentNpc.functions, kind); };
    // With each kind listed at most once, this holds only for an NPC that offers both fight and
    // auto fight and no main task: 1 + 1 - 0 = 2, while a main task brings it down to 1.
    const bool isFoe = count(NpcFunction::fight) + count(NpcFunction::autoFight) - count(NpcFunction::mainTask) == 2;
    const double y = isFoe ? 348 : 388;
    if (isOnGuidedErrand())
        showPrompt(y, IGuide::defaultFrameWidth);
    showNpcTalk->isXSClick = XinShouYinDaoData::get().isShowHeroShop;
    // The hero shop's prompt gives way to a running guide, so the two never both show from here.
    if (showNpcTalk->isXSClick && !GuidePrompt::isGuided())
        showPrompt(y, IGuide::defaultFrameWidth, true);
}

void NpcDialog::onClickSendNpcMsgToServer(int kind) {
    // Kept for the talk message that may follow, which takes its heading from it.
    currentNpcBtn = kind;
    FightingData::get().currFightName = MapName::allMapNames(MapData::get().currentMapID);
    putAside();
    GuidePrompt::backToTracker();
    if (kind != NpcFunction::autoFight)
        return requestFunction(currentNpc.id, kind);
    // An auto fight sends no request from here; the team is stored before the module that fights
    // it is loaded.
    FightingData::get().FightTeamID = currentNpc.fightTeamId;
    loadModule(ModuleDictionary::AUTOFIGHT);
}

void NpcDialog::OpenNpcWindowTalking(const Value& talk) {
    currentTalkID = talk["oid"].toInt();
    // A window hidden by putAside() is replaced by a new one, while one still on show is reused
    // for the next question of the same talk.
    if (!showNpcTalk || !showNpcTalk->isShown()) {
        closeNpcTalkWindow();
        openWindow();
    }
    if (currentNpcBtn)
        showHeading(*currentNpcBtn);
    showNpcTalk->setTalk(indent + RoleData::get().addressed(talk["ask"].toString()));
    addAnswers(talk["ans"].items());
    showNpcTalk->showReward(talk["reward"]);
}

void NpcDialog::showHeading(int kind) {
    // Kinds other than chat and main task get their label with no picture.
    showNpcTalk->setHeading(functionLabel(kind), kind == NpcFunction::chat       ? "images/fightImgs/1215.png"
                                                 : kind == NpcFunction::mainTask ? "images/fightImgs/1216.png"
                                                                                 : "");
    if (kind != NpcFunction::mainTask)
        return;
    XinShouYinDaoData::get().isShowNewFunction = false;
    if (isOnGuidedErrand())
        showPrompt(397, XinShouYinDaoData::showPromptWidth);
}

void NpcDialog::addAnswers(const std::vector<Value>& answers) {
    constexpr double firstTop = 236;
    constexpr double pitch = 24;
    // An answer wraps within this, and is as large as its words; one that wraps does not move the next.
    constexpr double wrapWidth = 388;
    showNpcTalk->removeLinks();
    for (int index = 0; const Value& answer : answers) {
        // Answers have their tops at 236, 260, 284 and so on. Each row holds the words first and
        // then the id, which the handler copies because the message does not outlive this call.
        showNpcTalk->addLink(
            "answer" + str(index), {.at = {linksX, firstTop + pitch * index},
                                       .wrapWidth = wrapWidth,
                                       .text = RoleData::get().addressed(answer[0].toString()),
                                       .onTap = [this, id = answer[1].toInt()] { onClickSendNpcIdToServers(id); }});
        ++index;
    }
}

void NpcDialog::onClickSendNpcIdToServers(int answerId) {
    CToS::CToS_NpcBtnIdSendToServer(answerId, currentTalkID);
    // Other answers leave the window open for the server's next question; these two end the talk
    // here, hide the window and hand the player back to the tracker.
    if (answerId != -1 && answerId != -2)
        return;
    putAside();
    // Some talks name a place to go on to, and the figure is sent there at once.
    if (const auto next = RoleData::get().getSeekLoadInfo(currentTalkID))
        tell(ModuleDictionary::MAPLOADER, &IMapLoader::gotoDesPos, QPoint{next->map, next->spot});
    GuidePrompt::backToTracker();
    if (RoleData::get().currentLevel == 1)
        tell(MAINUI, &ITask::changeTaskField, 0);
}

// Hides the window without closing it, so onCloseThis() does not run and the pointer stays set.
void NpcDialog::putAside() {
    npcTalk.RemoveNpcTalkChildren();
    if (showNpcTalk)
        showNpcTalk->hide();
}

void NpcDialog::closeNpcTalkWindow() {
    if (showNpcTalk)
        showNpcTalk->onCloseThis();
}

void NpcDialog::keepOpenForKeys() {
    if (showNpcTalk)
        showNpcTalk->isOpenBoolean = true;
}

void NpcDialog::closeMapDialog() {
    removeNpcTalk();
    closeNpcTalkWindow();
}

void NpcDialog::OnePlayerHeadLoaded(const QString& id) {
    npcTalk.OnePlayerHeadLoaded(id);
    // Heads arrive at any time, so only one that matches the speaker's picture redraws the window.
    if (showNpcTalk && showNpcTalk->headPic == id)
        showNpcTalk->showHead();
}

void NpcDialog::XSYDsendNPCtoServer() {
    constexpr int tutor = 2208;
    constexpr int lesson = 9;
    // Only the id changes; YinDaoStartFightReady() would then ask this same NPC for a fight.
    currentNpc.id = tutor;
    CToS::CToS_NpcIDAndTypeToServer(tutor, lesson);
    putAside();
    if (currentNpcBtn)
        GuidePrompt::backToTracker();
}

void NpcDialog::YinDaoStartFightReady() {
    // Bypasses onClickSendNpcMsgToServer(), so the last chosen function is unchanged and the
    // window loses its links but is not hidden.
    requestFunction(currentNpc.id, NpcFunction::fight);
    SetNpcTalkVisible();
}

void NpcDialog::SetNpcTalkVisible() {
    if (showNpcTalk)
        showNpcTalk->removeLinks();
    removeNpcTalk();
}

void NpcDialog::removeNpcTalk() {
    npcTalk.hide();
    npcTalk.RemoveNpcTalkChildren();
}

} // namespace velbor
