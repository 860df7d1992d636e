/*
 * Puts the shared controls together in one window and checks that they work there, then checks the
 * arithmetic by which a window fills a given place. Sampler builds its controls in two steps, the
 * ones held as members first and the rest in the constructor's body. The tests reach them by node
 * name through the rig and take pictures of the window, an alert and a notice.
 */
#include "shell/alert_show.h"
#include "stage/controls/bar.h"
#include "stage/controls/check_box.h"
#include "stage/controls/drop_down.h"
#include "stage/controls/scroll_area.h"
#include "stage/controls/tabs.h"
#include "stage/controls/text_input.h"
#include "stage/row.h"
#include "tests/support/stage_rig.h"
#include "widgets/window.h"

namespace velbor {
namespace {

/// One of every control, for the gallery.
class Sampler final : public Window {
public:
    // Closing only hides the window, so the node stays on the stage and the test can still ask
    // whether it shows.
    Sampler() : Window({.size = {900, 560}, .title = "军需处", .onClose = [this] { hide(); }, .centred = true}) {
        // Both labels stand at the same point because the ViewStack shows one child at a time; the
        // tab bar chooses which.
        pages.add<Label>("first", {.at = {44, 128}, .text = "武器与装备", .style = theme::heading});
        pages.add<Label>("second", {.at = {44, 128}, .text = "地雷与材料", .style = theme::heading});
        add<Button>("plain", {.at = {44, 480}, .label = "刷新"});
        add<ButtonBigSizePublic>("main", {.at = {180, 480}, .size = {140, 44}, .label = "招募"});
        add<Button>("disabled", {.at = {336, 480}, .label = "名字很长很长的按钮"}).setEnabled(false);
        add<CheckBox>("check", {.at = {40, 250}, .label = "自动补给", .checked = true});
        add<CheckBox>("radio", {.at = {200, 250}, .label = "元宝", .radio = true});
        add<DropDown>("choice", {.at = {44, 304}, .items = {"一小时", "八小时"}});
        add<TextInput>("name", {.at = {240, 304}, .size = {260, 44}, .text = "铁血指挥官"});
        add<Bar>("bar", {.at = {44, 364}, .size = {300, 22}}).setValue(2, 3);
        add<Label>("story", {.at = {44, 400}, .size = {460, 60}, .wrap = true})
            .setMarkup("带上" + Markup::picture("images/icons/gold") + Markup{"200元宝"}.coloured(theme::yellow) +
                       "，去" + Markup{"酒馆"}.underlined().coloured(0x00FF51).linked("2,2") +
                       "请一位能征善战的好汉，随队伍一同出发。");
        auto& list = add<ScrollArea>("list", {.at = {560, 128}, .size = {300, 396}});
        // Twelve rows of 48 need at least 576 in a list 396 high, so the list has something to
        // scroll.
        for (int row = 1; row <= 12; ++row)
            list.append<Button>("row", 4,
                    Button::Options{
                        .size = {280, 48}, .label = "第" + str(row) + "连", .skin = "row", .style = theme::body})
                .setSelected(row == 2);
    }

private:
    // Members are set up in this order before the constructor's body runs, so the panel is added
    // ahead of the controls that stand on it.
    Picture& panel = add<Picture>("panel", {.at = {margin, 110}, .size = {852, 426}, .source = "panel"});
    // The callback uses pages, a reference bound only after this member, so it may run only for a
    // selection made once pages exists.
    TabBar& tabs = add<TabBar>("tabs",
        {.at = {36, 66}, .labels = {"装备", "地雷"}, .onSelect = [this](int index) { pages.setSelectedIndex(index); }});
    ViewStack& pages = add<ViewStack>("pages");
    // Seven frames 70 apart run from x 44 to 464.
    Row<Picture>& grades =
        add<Row<Picture>>("grade", {.at = {44, 170}, .count = 7, .pitch = 70, .each = [](Picture& frame, int grade) {
                                        frame.setSource("grade" + str(grade));
                                    }});
};

TEST(Kit, AWindowWithEveryControlWorksAndCloses) {
    StageRig rig;
    Stage::get().content().add<Sampler>("sampler");
    rig.shot("kit/controls");
    // Tab names count from 0, so tabs1 is the second tab.
    rig.tap("tabs1");
    EXPECT_TRUE(rig.shows("second"));
    EXPECT_FALSE(rig.shows("first"));
    rig.tap("check");
    EXPECT_FALSE(rig.get<CheckBox>("check").isChecked());

    AlertShow::pop("确定要花费200元宝刷新酒馆里的全部好汉吗？");
    rig.shot("kit/alert");
    rig.cancelAlert();
    AlertShow::info("购买成功！");
    rig.shot("kit/notice");
    // The notice is not dismissed first: the window has to close while it is up.
    rig.tap("sampler/closeBtn");
    EXPECT_FALSE(rig.shows("sampler"));
}

TEST(Kit, AWindowFillsItsPlaceWithoutStretchingAndCentresWhatItHolds) {
    StageRig rig;
    // Its height allows twice its size, its width more: it is drawn twice as large and widened, not stretched.
    const QRectF place = Window::placed({100, -50}, {400, 350}, {2, 2});
    // 350 at scale 2 is 700 high and runs from -50 to 650; losing the 50 above the stage leaves
    // 650. The width, 400 x 2, fits and stays 800.
    EXPECT_EQ(place, QRectF(100, 0, 800, 650)) << "cut to the stage";
    auto& window = Stage::get().content().add<Window>("window", {.size = {300, 325}, .fills = place});
    EXPECT_EQ(window.areaOnStage(), place);
    // The scale is the smaller of 650 / 325 = 2 and 800 / 300 = 2.67. The width left over goes
    // into the window's own size, 800 / 2 = 400.
    EXPECT_EQ(window.scale(), 2);
    EXPECT_EQ(window.size(), QSizeF(400, 325));

    auto& first = window.add<Node>("first", {.at = {24, 60}, .size = {100, 40}});
    auto& second = window.add<Node>("second", {.at = {200, 120}, .size = {76, 40}});
    auto& hidden = window.add<Node>("hidden", {.at = {0, 0}, .size = {400, 20}, .visible = false});
    // The visible nodes span 24 to 276, 252 of the 400, which leaves 148 to share: 74 on each
    // side, a move of 50. Had the hidden node counted, its full width would have left nothing to
    // move.
    window.centreContentAcross();
    EXPECT_EQ(first.x(), 74) << "as far from the left edge as the right one is from what it holds";
    EXPECT_EQ(second.x(), 250);
    EXPECT_EQ(hidden.x(), 50) << "moved alike, though it did not count";
    EXPECT_EQ(window.closeButton().x(), 400 - 54) << "the frame stays";
}

} // namespace
} // namespace velbor
