/*
 * Lays out one hero's portrait, figure, writing, attributes and worn pieces from a ShowcaseLayout,
 * then fills them from HeroParticulars. Captions, plates and sockets belong to fittings and stay
 * in view, while the hero's own parts belong to person and are shown or hidden together. The bar
 * and the equipment cells lie outside person, so they have to be cleared separately. The screen
 * writes the value labels and chooses the grade itself.
 */
#include "screens/heroes/parts/hero_showcase.h"

#include "screens/heroes/parts/hero_measures.h"

namespace velbor {
namespace {

// Also the point where the caption list is split: the first three go to the identity lines, the
// rest to the attributes.
constexpr int identityLines = 3;

QString figureOf(int head) {
    const QString own = "images/heroes/figure/" + str(head);
    return Picture::exists(own) ? own : "images/heroes/figure/default";
}

} // namespace

const ShowcaseLayout HeroShowcase::ownScreen = [] {
    const QSizeF cell = drawnAt(cellLayout, ownHeroScale);
    // The bar comes to 295.5 by 14.74, so centring it in the 600 wide scene puts it at x 152.25.
    const QSizeF experience = drawnAt(expBarLayout, ownHeroScale);
    return ShowcaseLayout{.scene = {0, 0, 600, 370},
        .scenePicture = "images/heroes/showcase1",
        .figure = {248, 54, 300, 290},
        .head = {65, 23, 70, 70},
        .caption = {22, 136, 58, 32},
        .value = {80, 136, 114, 32},
        .linePitch = 35,
        .plate = {0, 404, 297, 39},
        .attributePitch = {303, 41},
        .experience = {QPointF{(600 - experience.width()) / 2, 380}, experience},
        .ring = {{{366, 14}, {514, 108}, {496, 262}, {236, 262}, {218, 108}}},
        .cell = cell};
}();

// Keeps a reference to the layout, not a copy, so the layout must outlive the showcase. It is
// declared first because the initialisers of the other parts read it.
HeroShowcase::HeroShowcase(const Options& options) : layout(*options.layout) {
    place(options);
    showGrade(1);
    layOutIdentity(options.captions);
    layOutAttributes(options.captions.mid(identityLines));
    layOutRing();
}

void HeroShowcase::layOutIdentity(const QStringList& captions) {
    // In the order of the captions; a caption missing from the list comes out empty.
    Label* const values[identityLines] = {&_HeroName, &_HeroType, &_HeroLevel};
    for (int line = 0; line < identityLines; ++line) {
        const QPointF down{0, layout.linePitch * line};
        fittings.add<Label>("caption", {.at = layout.caption.topLeft() + down,
                                           .size = layout.caption.size(),
                                           .text = captions.value(line),
                                           .style = theme::caption});
        values[line]->place(Node::Options{.at = layout.value.topLeft() + down, .size = layout.value.size()});
    }
}

void HeroShowcase::layOutAttributes(const QStringList& captions) {
    const double high = layout.plate.height();
    for (int index = 0; index < heroAttributeCount; ++index) {
        // Two a line, with whole-number division for the row: index 3 stands in the second column
        // of the second row, at (384, 510) for a plate at (182, 474) and a pitch of 202 by 36.
        const QPointF at = layout.plate.topLeft() + QPointF(index % 2 * layout.attributePitch.width(),
                                                        index / 2 * layout.attributePitch.height());
        Node& plate = fittings.add<Picture>("plate", {.at = at, .size = layout.plate.size(), .source = "panel"});
        plate.add<Picture>(
            "emblem", {.at = {high / 5, (high - 34) / 2}, .source = "images/heroes/attribute" + str(index)});
        plate.add<Label>("caption", {.at = {high / 5 + 44, 0},
                                        .size = {80, high},
                                        .text = captions.value(index),
                                        .style = theme::caption.sized(20)});
        _shuxing[index].setStyle(theme::value.sized(22).bold());
        // The width makes up for the offset, so the value ends 12 pixels short of the plate's
        // right edge whatever the plate's height.
        _shuxing[index].place(Node::Options{
            .at = at + QPointF{high / 5 + 116, 0}, .size = {layout.plate.width() - high / 5 - 128, high}});
    }
}

void HeroShowcase::layOutRing() {
    for (int index = 0; index < bodyPositions; ++index) {
        const QPointF at = layout.ring.at(index);
        fittings.add<Picture>(
            "socket", {.at = at, .size = layout.cell, .source = "images/heroes/socket" + str(index + 1)});
        heroArmImg[index].setPos(at);
        heroArmImg[index].setSize(layout.cell);
    }
}

void HeroShowcase::showHero(const HeroParticulars& hero) {
    _heroHeadImg.showHead(hero.head);
    figure.setSource(figureOf(hero.head));
    _jinyanCon.setThisWidth(hero.exp, hero.expNeeded);
    addArmToHeroBody(hero.worn);
    person.show();
    vacancy.hide();
}

void HeroShowcase::showNobody() {
    person.hide();
    vacancy.show();
    // Hiding person does not reach the bar, the cells or the scene, so these are reset one by one.
    _jinyanCon.initExpLong();
    addArmToHeroBody({});
    showGrade(1);
}

void HeroShowcase::showGrade(int grade) {
    // Swaps the last character for the grade: "images/heroes/others1" with grade 3 becomes
    // "images/heroes/others3". The layout's path must therefore end in a single digit.
    scene.setSource(layout.scenePicture.chopped(1) + str(grade));
}

void HeroShowcase::addArmToHeroBody(const std::vector<ArmPiece>& pieces) {
    // Emptied first, or a position without a new piece would go on showing the last hero's.
    for (OneHeroArmImgUICom& cell : heroArmImg.all())
        cell.removeMyChild();
    for (const ArmPiece& piece : pieces)
        if (OneHeroArmImgUICom* cell = cellAt(piece.position))
            cell->showPiece(piece);
}

OneHeroArmImgUICom* HeroShowcase::cellAt(int position) const {
    // Positions count from 1, so 1 gives the first cell and 5 the last; 0 and 6 give null, and
    // addArmToHeroBody skips such pieces.
    return position >= 1 && position <= bodyPositions ? &heroArmImg[position - 1] : nullptr;
}

} // namespace velbor
