/*
 * Turns ranking entries into rows of five text cells. init reads an entry from a server row,
 * showInfo formats it, and fill writes the cells and shows the node, which starts hidden. Headings
 * and the player's own row are the same class with other styling, so a change to fill reaches them
 * too.
 */
#include "screens/social/ranking/rank_row.h"

#include "data/wire_name.h"
#include "screens/social/social_parts.h"
#include "shell/bundle.h"

namespace velbor {
namespace {

constexpr Bundle text{"RankingDialog"};

/// One of eight titles and one of its five steps; "" for no rank, and for one beyond them.
QString militaryRankName(int rank) {
    constexpr int steps = 5;
    constexpr int highest = 8 * steps;
    if (rank < 1 || rank > highest)
        return {};
    // The title comes from strings 4 to 11 and the step from 12 to 16. Rank 7 gives strings 5 and
    // 14; rank 5 gives 4 and 12, since a multiple of five has remainder 0.
    return text("RankString" + str(4 + (rank - 1) / steps)) + text("RankString" + str(12 + rank % steps));
}

} // namespace

// Index 4 is skipped, so the group name comes from index 5.
void RankEntry::init(const Value& row) {
    *this = {row[0].toInt(), wireName(row[1]), row[2].toInt(), row[3].toInt(), wireName(row[5])};
}

OneRankInfo::OneRankInfo() : Node({.size = {712, 40}, .visible = false}) {}

Label& OneRankInfo::addCell(const QString& name, double x, double width) {
    return add<Label>(
        name, {.at = {x, 0}, .size = {width, height()}, .style = theme::body.sized(20), .align = Align::centre});
}

void OneRankInfo::showInfo(const RankEntry& entry) {
    const bool hasMedal = entry.rank >= 1 && entry.rank <= 3;
    medal.setSource(hasMedal ? "images/ranking/medal" + str(entry.rank) : QString{});
    // Rows are reused from page to page, so the plain style is copied back from the last cell,
    // which showInfo never restyles.
    cells.front()->setStyle(hasMedal ? cells.back()->style().bold().outlined() : cells.back()->style());
    fill({str(entry.rank), entry.name, str(entry.level), militaryRankName(entry.militaryRank), entry.groupName});
}

void OneRankInfo::showHeadings() {
    plate.hide();
    for (Label* cell : cells)
        cell->setStyle(theme::caption);
    fill(
        {text("rankColumn"), text("nameColumn"), text("levelColumn"), text("militaryRankColumn"), text("groupColumn")});
}

void OneRankInfo::setOff() {
    plate.setSource("images/ranking/ownRow");
    for (Label* cell : cells)
        cell->setColour(0xFF8A00);
}

void OneRankInfo::fill(const std::array<QString, columnCount>& texts) {
    for (int column = 0; column < columnCount; ++column)
        cells[column]->setText(oneLine(texts[column]));
    show();
}

} // namespace velbor
