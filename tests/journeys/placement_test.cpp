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
    /// The corner, the layout's size and the scale across and down.
    QPointF at;
    QSizeF layout;
    QSizeF scale;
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
    // Past the opening's growth.
    game.wait(2s);
    ASSERT_TRUE(game.shows(row.module));
    const Node& frame = frameOf(game.get(row.module));
    const QRectF meant = Window::placed(row.at, row.layout, row.scale);
    const QRectF drawn = frame.areaOnStage();
    game.shot(QString("placement/") + row.module);
    EXPECT_NEAR(drawn.left(), meant.left(), 1);
    EXPECT_NEAR(drawn.top(), meant.top(), 1);
    EXPECT_NEAR(drawn.right(), meant.right(), 1);
    EXPECT_NEAR(drawn.bottom(), meant.bottom(), 1);
    EXPECT_TRUE(Stage::bounds.contains(static_cast<const Window&>(frame).closeButton().areaOnStage()));
}

using namespace ModuleDictionary;

INSTANTIATE_TEST_SUITE_P(Screens, Placements,
    testing::Values(Placement{AUTOFIGHT, {130, -50}, {586, 435}, {1.6, 1.6}},
        Placement{HEROSHOP, {100, -50}, {670, 470}, {1.55, 1.55}},
        Placement{WORKSHOP, {130, -50}, {684, 516}, {1.4, 1.35}},
        Placement{QIANGHUA, {100, -50}, {646, 461}, {1.5, 1.5}},
        Placement{HEROCOPY, {120, -50}, {612, 446}, {1.6, 1.6}}, Placement{MAIL, {140, -50}, {541, 429}, {1.6, 1.6}}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.module); });

} // namespace
} // namespace velbor
