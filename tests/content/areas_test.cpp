#include "data/map/map_name.h"
#include "screens/map/map_config.h"
#include "screens/map/walk/map_config_data.h"
#include "stage/picture_source.h"
#include "tests/content/shipped_sheets.h"

#include <QXmlStreamReader>

#include <vector>

namespace velbor {
namespace {

TEST(Areas, BothSidesOfEveryNpcCanBeReachedFromTheExitAndBack) {
    auto& area = MapConfigData::get();
    for (const auto& [id, row] : shipped::areaNpcs()) {
        area.parseMapConfig(id / 100);
        const QPointF exit = MapConfig::getAreaMapExitPos(id / 100);
        for (const int side : {-50, 50}) {
            const QPointF stand(row.toInt(4) + 80 + side, row.toInt(5) + 110);
            EXPECT_THAT(area.findWalk(exit, stand), Not(IsEmpty())) << id << " at " << side;
            EXPECT_THAT(area.findWalk(stand, exit), Not(IsEmpty())) << id << " at " << side;
        }
    }
}

TEST(Areas, RoadsRunOffTheEdgeOfEveryGrid) {
    const QRect inner{1, 1, WalkGrid::columns - 2, WalkGrid::rows - 2};
    for (int map = MapName::FIRST_AREA_ID; map <= MapConfig::lastMapId; ++map) {
        const auto grid = AllMapConfig::gridOf(map);
        ASSERT_TRUE(grid) << map;
        int freeOnEdge = 0;
        for (int index = 0; index < WalkGrid::cellCount; ++index)
            freeOnEdge += !inner.contains(WalkGrid::cellAt(index)) && !grid->isBlocked(WalkGrid::cellAt(index));
        EXPECT_THAT(freeOnEdge, AllOf(testing::Ge(12), testing::Le(41))) << map;
    }
}

TEST(Areas, NoSidewaysStepSlipsThroughAWall) {
    // A step to the right passes the corner where the two cells between its ends meet.
    for (int map = MapName::FIRST_AREA_ID; map <= MapConfig::lastMapId; ++map) {
        const auto grid = AllMapConfig::gridOf(map);
        ASSERT_TRUE(grid) << map;
        for (int index = 0; index < WalkGrid::cellCount; ++index) {
            const Cell cell = WalkGrid::cellAt(index);
            const Cell upperRight = cell + QPoint{1, cell.x() % 2 - 1};
            EXPECT_FALSE(!grid->isBlocked(cell) && !grid->isBlocked(cell + QPoint{2, 0}) &&
                         grid->isBlocked(upperRight) && grid->isBlocked(upperRight + QPoint{0, 1}))
                << map << " at " << cell.x() << ", " << cell.y();
        }
    }
}

TEST(Areas, AMapWithoutAGridHasNoWalks) {
    auto& area = MapConfigData::get();
    area.parseMapConfig(3);
    area.parseMapConfig(15);
    EXPECT_THAT(area.findWalk({600, 400}, {700, 400}), IsEmpty());
}

TEST(Areas, EveryMapHasABackgroundOfItsSize) {
    for (int map = MapName::WORLD_ID; map <= MapConfig::lastMapId; ++map) {
        const auto picture = PictureSource::find("assets/BG/" + MapName::mapDic(map));
        ASSERT_TRUE(picture) << map;
        EXPECT_EQ(picture->size(), QSizeF(map == MapName::BASE_ID ? 2500 : 1250, 650)) << map;
    }
}

/// What a background costs to show: its size to read, the most lines that one of its paths strokes, the filled
/// rectangles that it outlines in the ground's edge colour, and the curved shapes that it fills and outlines. Qt fills
/// the outline of a stroke, and the outlines of many lines in one path cost it many times more than each apart; a
/// rectangle's outline, or a curved one, costs it far more than the two fills that draw the same.
struct DrawingCost {
    qsizetype bytes = 0;
    qsizetype linesInOnePath = 0;
    qsizetype outlinedBlocks = 0;
    qsizetype curvedOutlines = 0;
};

constexpr auto groundEdge = u"#3b3025";

DrawingCost costOf(const QByteArray& svg) {
    struct Paint {
        bool filled = true;
        bool stroked = false;
        bool seeThrough = false;
        bool edged = false;
    };
    DrawingCost cost{.bytes = svg.size()};
    std::vector<Paint> inherited{{}};
    for (QXmlStreamReader xml{svg}; !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::EndElement)
            inherited.pop_back();
        if (!xml.isStartElement())
            continue;
        Paint paint = inherited.back();
        const auto attributes = xml.attributes();
        const auto d = attributes.value("d");
        if (attributes.hasAttribute("fill"))
            paint.filled = attributes.value("fill") != u"none";
        if (attributes.hasAttribute("stroke")) {
            paint.stroked = attributes.value("stroke") != u"none";
            paint.edged = attributes.value("stroke") == groundEdge;
        }
        paint.seeThrough = paint.seeThrough || attributes.hasAttribute("stroke-opacity");
        if (xml.name() == u"path" && !paint.filled && paint.stroked && !paint.seeThrough)
            cost.linesInOnePath = std::max(cost.linesInOnePath, d.count(u'M'));
        if (xml.name() == u"path" && paint.filled && paint.stroked && !paint.seeThrough &&
            (d.contains(u'Q') || d.contains(u'q')))
            ++cost.curvedOutlines;
        if (xml.name() == u"rect" && paint.filled && paint.edged)
            ++cost.outlinedBlocks;
        inherited.push_back(paint);
    }
    return cost;
}

TEST(Areas, EveryBackgroundIsQuickToReadAndDraw) {
    for (int map = MapName::WORLD_ID; map <= MapConfig::lastMapId; ++map) {
        const QString path = "assets/BG/" + MapName::mapDic(map).replace(".jpg", ".svg");
        const auto cost = costOf(Files::get().read(path).value_or(QByteArray{}));
        EXPECT_THAT(cost.bytes, AllOf(testing::Gt(0), testing::Le(560'000))) << path;
        // Pieces of a stamp hold six marks, and lines go by threes.
        EXPECT_LE(cost.linesInOnePath, 6) << path;
        // A block's outline is a rectangle of the edge's colour under its fill.
        EXPECT_EQ(cost.outlinedBlocks, 0) << path;
        // So is a crown of leaves': its outline grown under its fill shrunk, the maps' most common curved shape.
        EXPECT_LE(cost.curvedOutlines, 250) << path;
    }
}

TEST(Areas, TheCostOfABackgroundCountsTheLinesThatOnePathStrokesOpaque) {
    const auto cost = costOf(R"(<svg><g fill="none" stroke="#000"><path d="M0 0h9M0 2h9M0 4h9"/></g>
        <path d="M0 0h9M0 2h9M0 4h9M0 6h9" fill="#fff" stroke="#000"/>
        <path d="M0 0h9M0 2h9M0 4h9M0 6h9M0 8h9" fill="none" stroke="#000" stroke-opacity="0.5"/>
        <g stroke="#3b3025"><rect width="4" height="4" fill="#fff"/><rect width="4" height="4" fill="none"/></g>
        <rect width="4" height="4" fill="#fff" stroke="#000"/></svg>)");
    EXPECT_EQ(cost.linesInOnePath, 3);
    EXPECT_EQ(cost.outlinedBlocks, 1);
}

TEST(Areas, TheCostOfABackgroundCountsTheCurvedShapesThatItFillsAndOutlines) {
    const auto cost = costOf(R"svg(<svg><path d="M0 0q4 4 8 0z" fill="#fff" stroke="#000"/>
        <path d="M0 0q4 4 8 0z" fill="#eee"/><path d="M0 0l4 4z" fill="#fff" stroke="#000"/>
        <path d="M0 0q4 4 8 0" fill="none" stroke="#000"/><g stroke="#111"><path d="M0 0q4 4 8 0z" fill="#fff"/></g>
        <path d="M0 0q4 4 8 0z" fill="#fff" stroke="#000" stroke-opacity="0.5"/></svg>)svg");
    // The first, and the one that its group outlines; neither a stroke alone nor a fill alone, nor straight edges,
    // nor an outline that shows through.
    EXPECT_EQ(cost.curvedOutlines, 2);
}

} // namespace
} // namespace velbor
