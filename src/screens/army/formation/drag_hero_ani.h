#pragma once

#include "screens/army/formation/dragged_hero.h"
#include "stage/label.h"
#include "stage/picture.h"
#include "stage/shapes.h"

namespace velbor {

/// One cell of the formation. It decides on the heroes dropped on it and shows the outcome; the panel hears of each
/// change by a bubbling `GameCompEvent`.
class DragHeroAni final : public Node {
public:
    enum class State { open = 1, marked, buyable };

    explicit DragHeroAni(int index);

    void resetShow(State flag);
    void showHeroInfo(int hid, int ac, const QString& name, int pj);
    void clearHeroShow();
    bool holdsHero() const { return hero.exists(); }
    /// A model's file has arrived.
    void changeHeroAni(const QString& modelName);
    /// Takes the military rank (junxian).
    void updateJx(int junxian) { junxianLv = junxian; }

    /// From 1, down each column of five, the rear column first.
    const int pos;

    /// The screen's layout is drawn 1.5 times as large.
    static constexpr double layoutScale = 1.5;
    /// A cell of 100 by 100 in the layout.
    static constexpr QSizeF size{100 * layoutScale, 100 * layoutScale};
    /// Where the figure stands, and its name over its head. The name reaches into the cell behind, whose taps and
    /// drops it lets through.
    static constexpr QPointF feet{45 * layoutScale, 90 * layoutScale};
    static constexpr QPointF nameAt = feet + QPointF{-20 * layoutScale, -85 * layoutScale};
    /// The dragged figure's box, the size of a cell, stands this far from the pointer.
    static constexpr QPointF dragAt{-50 * layoutScale, -100 * layoutScale};
    /// The cell's ground, under the figure's feet.
    static constexpr QPointF ground{10, 64};

private:
    bool accepts(const DraggedHero& dragged) const;
    void takeResting(const DraggedHero& dragged);
    void takeFighting(const DraggedHero& dragged);
    /// The key of what speaks against one more hero, or null.
    const char* refusal() const;
    void stand(const DraggedHero& dragged);
    void report(const char* what, const Value& param);

    DraggedHero hero;
    State posFlag = State::open;
    int junxianLv;
    Picture& bg = add<Picture>("bg", {.at = ground, .source = "images/army/cell"});
    Picture& openflag =
        add<Picture>("openflag", {.at = ground + QPointF{52, 24}, .source = "images/icons/lock", .visible = false});
    Picture& addflag = add<Picture>("addflag", {.at = ground, .source = "images/army/buyMark", .visible = false});
    Box& namePlate =
        add<Box>("namePlate", {.at = nameAt, .size = {62, 23}, .fillAlpha = 0.85, .radius = 6, .visible = false});
    Label& nameLabel = namePlate.add<Label>(
        "name", {.at = {2, 0}, .size = {58, 23}, .style = theme::value.sized(17).bold(), .align = Align::centre});
    /// Over all the rest: it takes the presses, taps and drops.
    Node& input = add<Node>("input", {.at = {14, 56}, .size = {82 * layoutScale, 62 * layoutScale}});
    Weak<TroopFigure> heroAni;
};

} // namespace velbor
