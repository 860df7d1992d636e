// Where each screen stands on the stage: the corner and scale its layout is given, cut to the stage.

#include "screens/heroes/parts/hero_measures.h"
#include "shell/module_dictionary.h"
#include "shell/modules.h"
#include "stage/stage.h"
#include "tests/support/game.h"
#include "widgets/window.h"

#include <QRegularExpression>

namespace velbor {
namespace {

struct Placement {
    const char* module;
    /// The corner plus the scale times the layout's size, cut to the stage.
    QRectF meant;
};

/// The screen's frame: the screen itself, or its first window.
const Node& frameOf(const Node& screen) {
    if (dynamic_cast<const Window*>(&screen))
        return screen;
    for (const Node* child : screen.childNodes())
        if (dynamic_cast<const Window*>(child))
            return *child;
    return screen;
}

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.module;
}

class Placements : public testing::TestWithParam<Placement> {};

TEST_P(Placements, EachScreenFillsTheRectangleOfItsCornerAndScale) {
    const Placement& row = GetParam();
    Game game{Account::veteran};
    loadModule(row.module);
    game.settle();
    ASSERT_TRUE(game.shows(row.module));
    const Node& frame = frameOf(game.get(row.module));
    const QRectF drawn = frame.areaOnStage();
    game.shot(QString("placement/") + row.module);
    EXPECT_NEAR(drawn.left(), row.meant.left(), 1);
    EXPECT_NEAR(drawn.top(), row.meant.top(), 1);
    EXPECT_NEAR(drawn.right(), row.meant.right(), 1);
    EXPECT_NEAR(drawn.bottom(), row.meant.bottom(), 1);
    EXPECT_TRUE(Stage::bounds.contains(static_cast<const Window&>(frame).closeButton().areaOnStage()));
}

using namespace ModuleDictionary;

INSTANTIATE_TEST_SUITE_P(Screens, Placements,
    testing::Values(
        // (130, -50) + 1.6 × 586 by 435
        Placement{AUTOFIGHT, {130, 0, 937.6, 646}},
        // (100, -50) + 1.55 × 670 by 470
        Placement{HEROSHOP, {100, 0, 1038.5, 650}},
        // (130, -50) + 1.4 × 684 across and 1.35 × 516 down
        Placement{WORKSHOP, {130, 0, 957.6, 646.6}},
        // (100, -50) + 1.5 × 646 by 461
        Placement{QIANGHUA, {100, 0, 969, 641.5}},
        // (120, -50) + 1.6 × 612 by 446
        Placement{HEROCOPY, {120, 0, 979.2, 650}},
        // (140, -50) + 1.6 × 541 by 429
        Placement{MAIL, {140, 0, 865.6, 636.4}},
        // 1.6 × 525 by 439, in the middle of the stage
        Placement{MALL, {205, 0, 840, 650}},
        // (320, -50) + 1.4 × 430 by 501
        Placement{OTHERPLAYER, {320, 0, 602, 650}},
        // (120, -45), 1160 by 610 as the screen draws its layout: moved down to the stage's top and cut at its right
        // edge, where the close button would leave the stage
        Placement{HEROINFO, {120, 0, 1130, 610}},
        // (150, -50) + 2.3 × 405 by 292, its top below the activity panel's buttons
        Placement{ONLINEGIFT, {150, 92, 931.5, 529.6}}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.module); });

/// A node of a screen, and the size that its layout gives it.
struct Measure {
    const char* module;
    const char* node;
    /// A width of 0 is one that the layout leaves open.
    QSizeF layout;
    /// How many times as large the screen draws its layout, across and down.
    QSizeF scale;
};

void PrintTo(const Measure& measure, std::ostream* out) {
    *out << measure.module << " " << measure.node;
}

class Measures : public testing::TestWithParam<Measure> {};

TEST_P(Measures, EachNodeIsItsLayoutsSizeAsTheScreenDrawsIt) {
    const Measure& row = GetParam();
    Game game{Account::veteran};
    loadModule(row.module);
    game.settle();
    const QSizeF drawn = game.get(QString(row.module) + "/" + row.node).areaOnStage().size();
    if (row.layout.width() > 0) {
        EXPECT_NEAR(drawn.width(), row.layout.width() * row.scale.width(), 1);
    }
    EXPECT_NEAR(drawn.height(), row.layout.height() * row.scale.height(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, Measures,
    testing::Values(Measure{QIANGHUA, "equipmentMessage", {330, 331}, {1.5, 1.5}},
        Measure{QIANGHUA, "equipmentMessage/_armImg", {43, 43}, {1.5, 1.5}},
        // The hero widgets, on either hero screen.
        Measure{HEROINFO, "heroList/_hero0", {90, 50}, ownHeroScale},
        Measure{HEROINFO, "hero/_jinyanCon", {197, 11}, ownHeroScale},
        Measure{HEROINFO, "hero/heroArmImg0", {44, 44}, ownHeroScale},
        Measure{HEROINFO, "equipment/armImg0", {44, 44}, ownHeroScale},
        Measure{OTHERPLAYER, "heroList/_hero12", {90, 50}, otherHeroScale},
        Measure{OTHERPLAYER, "hero/_jinyanCon", {197, 11}, otherHeroScale},
        Measure{OTHERPLAYER, "hero/heroArmImg4", {44, 44}, otherHeroScale},
        // The chosen tab stands taller.
        Measure{HEROINFO, "equipment/tabs0", {0, 28}, ownHeroScale},
        Measure{HEROINFO, "equipment/tabs1", {0, 26}, ownHeroScale},
        Measure{OTHERPLAYER, "_stateBtn0", {0, 35}, otherHeroScale},
        Measure{OTHERPLAYER, "_stateBtn1", {0, 33}, otherHeroScale}),
    [](const testing::TestParamInfo<Measure>& info) {
        QString name = QString(info.param.module) + "_" + info.param.node;
        return name.replace(QRegularExpression("[^A-Za-z0-9]"), "_").toStdString();
    });

} // namespace
} // namespace velbor
