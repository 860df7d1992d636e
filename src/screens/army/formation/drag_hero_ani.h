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
    Picture& bg = add<Picture>("bg", {.source = "images/army/cell"});
    Picture& openflag = add<Picture>("openflag", {.at = {52, 24}, .source = "images/icons/lock", .visible = false});
    Picture& addflag = add<Picture>("addflag", {.source = "images/army/buyMark", .visible = false});
    Box& namePlate =
        add<Box>("namePlate", {.at = {68, 53}, .size = {62, 23}, .fillAlpha = 0.85, .radius = 6, .visible = false});
    Label& nameLabel = namePlate.add<Label>(
        "name", {.at = {2, 0}, .size = {58, 23}, .style = theme::value.sized(17).bold(), .align = Align::centre});
    Weak<TroopFigure> heroAni;
};

} // namespace velbor
