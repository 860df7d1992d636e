#pragma once

#include "stage/label.h"
#include "stage/picture.h"

#include <array>

namespace velbor {

struct RankEntry {
    int rank = 0;
    QString name{};
    int level = 0;
    int militaryRank = 0;
    QString groupName{};

    /// Reads [rank, name, level, military rank, merit, group name].
    void init(const Value& row);
};

/// One row of the ranking. The first three places wear a medal.
class OneRankInfo final : public Node {
public:
    OneRankInfo();

    void showInfo(const RankEntry& entry);
    /// Makes it the row of column headings.
    void showHeadings();
    /// Makes it the player's own row.
    void setOff();

private:
    static constexpr int columnCount = 5;

    Label& addCell(const QString& name, double x, double width);
    void fill(const std::array<QString, columnCount>& texts);

    Picture& plate = add<Picture>("plate", {.size = size(), .source = "row"});
    Picture& medal = add<Picture>("medal", {.at = {12, 0}, .size = {64, 40}});
    std::array<Label*, columnCount> cells{&addCell("_rank", 4, 80), &addCell("_name", 90, 180),
        &addCell("_lvl", 276, 80), &addCell("_param0", 362, 140), &addCell("_param2", 508, 196)};
};

} // namespace velbor
