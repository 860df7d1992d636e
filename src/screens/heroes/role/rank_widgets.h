#pragma once

#include "data/role/role_tables.h"
#include "shell/bundle.h"
#include "stage/label.h"
#include "stage/picture.h"
#include "stage/row.h"

// How a military rank (junxian) is shown on the role card and in the promotion panel.
namespace velbor {

inline constexpr Bundle roleText{"RoleInfo"};

/// A rank's tier picture and stars, over the lines that say what it brings.
class RankSummary final : public Node {
public:
    static constexpr double boardWidth = 220;

    /// A rank outside the eight tiers leaves the picture as it is.
    void showTier(int rank);
    /// Without a row, only the picture stays.
    void showRank(const RoleRankDes* row);

private:
    static constexpr int mostLines = 5;
    static constexpr double starPitch = 33;

    Picture& tier = add<Picture>("tier", {.size = {boardWidth, 88}});
    Row<Picture>& stars =
        add<Row<Picture>>("star", {.at = {28, 90}, .count = 5, .pitch = starPitch, .each = [](Picture& star, int) {
                                       star.setSource("images/HeroMessage/0304.png");
                                   }});
    Row<Label>& _reward =
        add<Row<Label>>("_reward", {.at = {48, 130}, .count = mostLines, .rowPitch = 25, .each = [](Label& line, int) {
                                        line.setSize({boardWidth - 40, 25});
                                        line.setStyle(theme::good);
                                    }});
};

/// The card of the current or the next rank: what it brings, and the merit and level that it takes.
class JunxianMessage final : public Node {
public:
    JunxianMessage();

    void setHeading(const QString& words) { heading.setText(words); }
    /// A plain card marks no requirement as unmet.
    void showRankInfo(int rank, bool hasMerit, bool hasLevel, bool isPlain);

private:
    Picture& ground = add<Picture>("ground", {.size = {268, 400}, .source = "card"});
    Label& heading =
        add<Label>("heading", {.at = {0, 10}, .size = {268, 32}, .style = theme::heading, .align = Align::centre});
    RankSummary& summary = add<RankSummary>("summary", {.at = {24, 48}});
    Picture& needs = add<Picture>("needs", {.at = {14, 312}, .size = {240, 74}, .source = "panel"});
    Label& _jungong = needs.add<Label>("_jungong", {.at = {96, 8}, .size = {138, 28}});
    Label& _dengji = needs.add<Label>("_dengji", {.at = {96, 38}, .size = {138, 28}});
};

/// One row of the list of all ranks. It takes no taps.
class OneJunxian final : public Node {
public:
    /// The promotion panel is drawn at one and a half times its layout, whose rows are 127 by 27, 30 apart.
    static constexpr double scale = 1.5;
    static constexpr double pitch = 30 * scale;
    static constexpr QSizeF size{127 * scale, 27 * scale};

    explicit OneJunxian(int index);

    void setXingji(const QString& words) { _xingji.setText(words); }
    /// The tier is shown by its picture alone.
    void setGuanxian(const QString&) {}
    void setReached(bool reached) { _finish.setVisible(reached); }
    void setGlowing(bool glows);
    bool isGlowing() const { return plate.source() == "row_selected"; }

private:
    Picture& plate = add<Picture>("plate", {.size = size, .source = "row"});
    Picture& _guanxian = add<Picture>("_guanxian", {.at = {5, 2}, .size = {92, 36.5}});
    Label& _xingji = add<Label>("_xingji", {.at = {102, 2}, .size = {54, 36.5}, .style = theme::body.sized(18)});
    Picture& _finish = add<Picture>("_finish", {.at = {160, 8}, .size = {24, 24}, .source = "images/icons/tick.png"});
};

} // namespace velbor
