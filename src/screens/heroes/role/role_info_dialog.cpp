/*
 * Fills the player's card from the shared role and user data, and carries a promotion through from
 * the card. init subscribes to replies, fills in identity and rank, sends its requests and opens
 * the card; open refreshes the group, the gauges and the role info. openUp brings up the promotion
 * panel, and LevelUpPlayerJunXian takes the result, stores the new rank in RoleData and passes it
 * to the map and the main screen. Two shared flags, directToroleInfo and isyd, each act on one
 * opening and are then cleared.
 */
#include "screens/heroes/role/role_info_dialog.h"

#include "contracts/guide.h"
#include "contracts/map.h"
#include "data/role/logging_data.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/requests/role.h"
#include "net/requests/tasks.h"
#include "shell/alert_show.h"
#include "shell/app_config.h"
#include "shell/tell.h"
#include "widgets/guide_prompt.h"
#include "widgets/help_data.h"
#include "widgets/tips/copy_data.h"
#include "widgets/tips/tips.h"

namespace velbor {

using namespace ModuleDictionary;

namespace {

constexpr int longestGroupName = 8;
constexpr int meritTip = 12;
constexpr int helpPage = 11;
/// The rank from which heroes are recruited, and at which the guide leads to the tavern.
constexpr int tavernRank = 3;
/// So many refills bring stamina from empty to full.
constexpr int staminaRefills = 20;

constexpr double firstLineTop = 12;
/// The card is drawn at one and a half times its layout, whose gauges are 191 wide.
constexpr double gaugeWidth = 191 * 1.5;
constexpr double panelPadding = 6;
// Five lines fit the panel's height of 228: the last starts at 12 + 4 * 42 = 180 and ends at 220.
constexpr double lineHeight = 42;
/// The prompt drawn as large as the main screen's arrow, and its tip at rest.
constexpr double hintScale = 1.5;
constexpr QPointF hintTip = GuidePrompt::tipAt * hintScale;

void showGauge(Bar& bar, int current, int maximum) {
    bar.setValue(current, maximum);
    bar.setText(str(current) + "/" + str(maximum));
}

} // namespace

// Runs from the member initialisers in the header, so facts must be declared before every line
// that is added to it.
Label& RoleInfoDialog::addFact(const QString& name, int line, const QString& captionKey) {
    const double top = firstLineTop + line * lineHeight;
    facts.add<Label>("caption",
        {.at = {20, top}, .size = {76, 40}, .text = roleText(captionKey), .style = theme::caption.sized(20)});
    return facts.add<Label>(name, {.at = {104, top}, .size = {298, 40}, .style = theme::highlight.sized(22)});
}

Bar& RoleInfoDialog::addGauge(const QString& name, int line, const QString& captionKey, const QString& picture) {
    // The label stays empty and only lends its position to the bar.
    const Label& place = addFact("gaugeLine", line, captionKey);
    // More than full runs on past the frame, up to the edge of the panel.
    return facts.add<Bar>(name, {.at = place.pos() + QPointF{0, 7},
                                    .size = {gaugeWidth, 26},
                                    .skin = picture,
                                    .track = "images/HeroMessage/0301.png",
                                    .overrun = facts.width() - panelPadding - place.x() - gaugeWidth});
}

void RoleInfoDialog::init() {
    closeHeroMSG();
    unequipBox.centreOnStage();
    attachTextTip(zhangong, [] { return CopyData::getZhangong(meritTip); });
    attachTextTip(staminaBar, []() -> Markup {
        // The maximum is read when the tip asks for its text, not when the card is built. A
        // maximum of 200 gives 10 per refill.
        return roleText("RoleInfoString2") + str(RoleData::get().maxTL / staminaRefills) + roleText("RoleInfoString3");
    });
    unseen.add<HelpButton>("helpBtn", {.onTap = [] {
        HelpData::get().setHelpId(helpPage);
        loadModule(HELP);
    }});
    // The handlers must be in place before the requests below go out, so that no reply arrives
    // unheard.
    listen();
    showIdentity();
    showRank();
    sendDateToServer();
    // The reply is the achievements screen's.
    CToS::CToS_GetAchieveRewardInfo();
    open();
}

void RoleInfoDialog::listen() {
    using namespace CProtocol;
    onMessage(*this, MSG_NET_USR_EQUIP, [this](const Value& content) { equipment = content.members(); });
    onMessage(*this, MSG_GET_OUT_HEROS, [this](const Value& content) { getOutHeros(content); });
    for (const int ignored : {MSG_NET_TAKE_OFF_EQUIP, MSG_GET_WORK_SKILL_INF})
        onMessage(*this, ignored, [](const Value&) {});
}

void RoleInfoDialog::open() {
    Dialog::open();
    auto& role = RoleData::get();
    const QString group = role.groupName;
    // A name that is too long is left out, not shortened: eight characters are shown, nine leave
    // the line empty.
    juntuanName.setText(group.size() > longestGroupName ? QString{} : group);
    updateXDLShow();
    CToS::CToS_RequestRoleInfoEx();
    if (role.directToroleInfo == 1) {
        openUp();
        role.directToroleInfo = 0;
    }
    // Comes after openUp, which removes any hint. The exchange clears the flag as it reads it, so
    // the next opening shows no hint unless the flag is set again.
    if (std::exchange(XinShouYinDaoData::get().isyd, false))
        showPromotionHint();
}

// Leaves the promotion panel as it is; closeJunXianAndRoleInfo shuts both.
void RoleInfoDialog::close() {
    Dialog::close();
    closeHeroMSG();
    removePromotionHint();
}

void RoleInfoDialog::showIdentity() {
    const RoleBaseValues& base = UserInfo::get().HeroMsgList;
    HeroID = base.uid;
    heroName.setText(base.name);
    headerImg.showHead(base.shape);
    // Shapes count from 1 and the lists from 0, so shape 1 takes the first entry. The 1LL makes
    // the subtraction 64 bits wide, so it cannot overflow an int.
    jiaoseType.setText(roleText.list("typesByShape").value(base.shape - 1LL));
    xingbie.setText(roleText.list("sexesByShape").value(base.shape - 1LL));
    // The check needs the bare path; the version is appended only for loading. A shape without a
    // body picture leaves the figure unchanged.
    if (const QString body = "images/HeroMessage/Role" + str(base.shape) + ".png"; Picture::exists(body))
        heroImg.setSource(body + AppConfig::get().APP_VERSION);
    updateJungong(RoleData::get().currentZhanGong);
    updateLv(RoleData::get().currentLevel);
}

void RoleInfoDialog::showRank() {
    const auto& role = RoleData::get();
    rank.showRank(role.getRankInfo(role.currentJunXian));
}

void RoleInfoDialog::updateXDLShow() {
    const auto& role = RoleData::get();
    showGauge(staminaBar, role.currTL, role.maxTL);
    showGauge(expBar, role.currExp, role.maxExp);
}

void RoleInfoDialog::getOutHeros(const Value& content) {
    score.setText(content["score"].toString());
    // Each hero arrives as an array in the order id, shape, name.
    _hero.showEach(content["heros"].items(), [](roleCard::FightHeroHead& head, const Value& hero) {
        head.showInfo(hero[0].toInt(), hero[1].toInt(), hero[2].toString());
    });
}

void RoleInfoDialog::openUp() {
    updatejunxian.show();
    updatejunxian.bringToFront();
    // Must precede updateRankInfo, which takes the terms of the next promotion from the rank
    // recorded here.
    updatejunxian.up(RoleData::get().currentJunXian);
    updatejunxian.updateRankInfo();
    removePromotionHint();
}

void RoleInfoDialog::LevelUpPlayerJunXian(const Value& content) {
    const int jx = content["jx"].toInt();
    AlertShow::info(roleText("RoleInfoString4"));
    auto& role = RoleData::get();
    // Stored before anything is redrawn, since showRank and updateRankInfo both read the rank from
    // RoleData.
    role.currentJunXian = jx;
    showRank();
    tell(MAPLOADER, &IRoleRank::updateJunxian, jx);
    updatejunxian.up(jx);
    // A promotion asked for on the main screen is done with: the panel need not pop up at the next opening.
    if (std::exchange(role.directToroleInfo, 0) == 0)
        updatejunxian.updateRankInfo();

    tell(MAINUI, &IRoleRank::updateJunxian, jx);
    // Only a promotion to exactly rank 3 goes on to the guide. At any other rank, or when the main
    // screen offers no guide, the card and the panel stay open.
    if (auto* guide = getDataByName<IGuide>(MAINUI); guide && jx == tavernRank) {
        closeJunXianAndRoleInfo();
        tell(MAPLOADER, &IMapNpcs::closeNpcTalkWindow);
        guide->createNpcTalkWnd();
        guide->showMCVisible(false, 0);
    }
}

void RoleInfoDialog::closeJunXianAndRoleInfo() {
    close();
    updatejunxian.close();
}

void RoleInfoDialog::sendDateToServer() {
    CToS::ClientToServer_HeroMsg();
}

void RoleInfoDialog::OpenGaiMing() {
    auto& box = addPopUp<ChangeNameUICom>("changeName");
    box.centreOnStage();
    box.setModal(true);
    // The button is part of the box, so its handler can hold the box by reference. Each call of
    // OpenGaiMing adds a new box.
    box._closeBtn.onTap([&box] { box.remove(); });
}

void RoleInfoDialog::showPromotionHint() {
    // shengguanMC tracks a single hint, so an earlier one must go before it is overwritten.
    removePromotionHint();
    // The middle of the button's left edge, in scene coordinates. Subtracting hintTip, which is
    // scaled like the clip, puts the arrow's tip on that point.
    const QPointF target = rankBtn.mapToScene(0, rankBtn.height() / 2);
    auto& hint =
        add<Clip>("shengguanMC", {.at = target - hintTip, .of = GuidePrompt::promptClip(), .scale = hintScale});
    hint.setTaps(Taps::none);
    if (Clip* kuang = hint.child("kuang"))
        kuang->hide();
    shengguanMC = &hint;
}

void RoleInfoDialog::removePromotionHint() {
    // The weak reference is empty when no hint was shown or it is already gone, so this can be
    // called at any time.
    if (shengguanMC)
        shengguanMC->remove();
}

} // namespace velbor
