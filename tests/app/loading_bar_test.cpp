#include "app/game_loading_bar.h"
#include "shell/bundle.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

TEST(LoadingBar, ShowsWholePerCentOnTheBarInUse) {
    StageRig rig;
    auto& bar = Stage::get().content().add<GameLoadingBar>("bar");
    const std::pair<double, int> progressAndPercent[] = {{1.37, 100}, {0.999, 99}, {std::nan(""), 0}, {0.645, 64}};
    for (const auto& [progress, percent] : progressAndPercent) {
        bar.CurrentLoadingData(progress, "查阅情报中");
        EXPECT_EQ(rig.textOf("_numValue"), "查阅情报中" + Bundle{"common"}("gameloadbar2") + str(percent) + "%");
        EXPECT_EQ(bar.CurrentMC()->currentFrame(), std::max(percent, 1));
    }

    // Its grid is scaled over the whole stage, and the caption keeps its place in that grid.
    EXPECT_EQ(bar.areaOnStage(), Stage::bounds);
    const auto captionAt = [&rig] { return rig.find("_numValue")->areaOnStage().topLeft(); };
    EXPECT_EQ(captionAt(), QPointF(555 * 1.5, 428 * 1.45));
    // Through the start-up stage both bars stand, whatever is asked, and the second moves. The first lies behind
    // everything and nothing but the second is drawn in front of it: what lies beneath the bar shows round them.
    for (const bool flag : {false, true}) {
        bar.showLoadingBg(flag);
        EXPECT_EQ(bar.CurrentMC(), rig.find("load1"));
        EXPECT_TRUE(rig.find("load0")->isVisible() && rig.find("load1")->isVisible());
        EXPECT_EQ(captionAt(), QPointF(555 * 1.5, 428 * 1.45));
    }
    QStringList drawn;
    for (Node* child : bar.childNodes())
        for (const Node* node : child->nodeName() == u"onStage" ? child->childNodes() : std::vector{child})
            if (node->isVisible())
                drawn << node->nodeName();
    EXPECT_EQ(drawn, QStringList({"load0", "load1", "_numValue"}));
    rig.shot("login/loading_large");

    bar.quitInitStage();
    bar.showLoadingBg(false);
    EXPECT_EQ(bar.CurrentMC(), rig.find("load0"));
    EXPECT_FALSE(rig.shows("load1"));
    EXPECT_EQ(captionAt(), QPointF(580 * 1.5, 380 * 1.45));
    bar.CurrentLoadingData(0.4, "部队集结中");
    rig.shot("login/loading_small");

    // A new login's start-up stage stands both bars again.
    bar.enterInitStage();
    EXPECT_EQ(bar.CurrentMC(), rig.find("load1"));
    EXPECT_TRUE(rig.find("load0")->isVisible() && rig.find("load1")->isVisible());
    EXPECT_EQ(rig.get<Clip>("load0").currentFrame(), 1);
}

} // namespace
} // namespace velbor
