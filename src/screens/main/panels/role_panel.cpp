/*
 * Fills the role's corner of the screen from RoleData. The three money labels are bound to their
 * values once, in the constructor; the bars, the level and the merit change only when their
 * methods are called. Invisible zones over the bars and the money carry the tips, and those over
 * the bars also reveal the exact figures.
 */
#include "screens/main/panels/role_panel.h"

#include "data/fight/fighting_data.h"
#include "data/role/logging_data.h"
#include "data/role/role_data.h"
#include "shell/assets/game_pic_loader.h"
#include "widgets/tips/copy_data.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

/// Above 100000, the whole ten-thousands (wan).
QString shortMerit(int merit) {
    // 100000 itself is still written in full, while 123456 becomes 12W: the division drops the
    // rest.
    return merit > 100'000 ? str(merit / 10'000) + "W" : str(merit);
}

void showShare(Bar& bar, Label& figures, int current, int maximum) {
    bar.setValue(current, maximum);
    figures.setText(str(current) + "/" + str(maximum));
}

} // namespace

RolePanel::RolePanel() {
    plate.setTaps(Taps::solid);
    add<Picture>("goldIcon", {.at = {9, 91}, .source = "images/zhujiemian/001_27.png"});
    add<Picture>("couponIcon", {.at = {126, 91}, .source = "images/zhujiemian/1010.png"});
    add<Picture>("copperIcon", {.at = {244, 91}, .source = "images/zhujiemian/1009.png"});
    _currYY.bind(RoleData::get().currYY);
    _currLJ.bind(RoleData::get().currLJ);
    _currTB.bind(RoleData::get().currTB);
    addTipZones();
    // The tip zones were added after this button and overlap its left and upper edges (x 264 to
    // 266, y 57 to 59), so without this they would lie on top of it there.
    staminaBtn.bringToFront();
}

void RolePanel::addTipZones() {
    struct Zone {
        QRectF area;
        int tipId;
        Label* figures = nullptr;
    };
    const Zone zones[] = {
        {{98, 20, 194, 39}, 7, &_XingDong11},
        {{98, 59, 168, 32}, 5, &_XingDong12},
        {{8, 91, 116, 37}, 9},
        {{124, 91, 118, 37}, 10},
        {{242, 91, 136, 37}, 11},
    };
    for (int index = 0; const Zone& zone : zones) {
        Node& tipsBut = add<Node>("_tipsBut" + str(index++), {.at = zone.area.topLeft(), .size = zone.area.size()});
        attachTextTip(tipsBut, CopyData::getZhangong(zone.tipId));
        // The pointer is copied out because the zones array is gone once this method returns.
        if (Label* figures = zone.figures)
            tipsBut.onRollOver([figures] { figures->show(); }, [figures] { figures->hide(); });
    }
}

void RolePanel::getHeroMessage(const RoleBaseValues& role) {
    _playNameText.setText(role.name);
    // A login level of 0 shows as 1. Otherwise the level comes from RoleData, as the merit does,
    // so RoleData must be filled before this call.
    showLevel(role.level == 0 ? 1 : RoleData::get().currentLevel);
    showMerit();
    _roleHead.mc.setClass(GamePicLoader::get().getHeadClass("HeadPic3"));
    _roleHead.mc.gotoAndStop(role.shape);
    FightingData::get().roleImg = role.shape;
}

void RolePanel::showMerit() {
    _zhangongText.setText(shortMerit(RoleData::get().currentZhanGong));
}

void RolePanel::refreshSupplyShow() {
    showShare(_XingDongLiCon1, _XingDong11, RoleData::get().currExp, RoleData::get().maxExp);
}

void RolePanel::updateXDL() {
    showShare(_XingDongLiCon, _XingDong12, RoleData::get().currTL, RoleData::get().maxTL);
}

void RolePanel::setIdentityVisible(bool visible) {
    _roleHead.setVisible(visible);
    // The merit and its caption start hidden, and showMerit sets only the text; this is what
    // brings them into view.
    for (Label* label : {&_playLevelText, &_playNameText, &_zhangongText, &_zitizhangong})
        label->setVisible(visible);
}

} // namespace velbor
