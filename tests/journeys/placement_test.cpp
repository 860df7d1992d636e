// Where each screen stands on the stage: the corner and scale its layout is given, cut to the stage.

#include "shell/module_dictionary.h"
#include "shell/modules.h"
#include "stage/stage.h"
#include "tests/support/game.h"
#include "widgets/window.h"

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
        // (150, -50) + 2.3 × 405 by 292
        Placement{ONLINEGIFT, {150, 0, 931.5, 621.6}}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.module); });

} // namespace
} // namespace velbor
