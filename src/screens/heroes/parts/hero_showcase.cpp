#include "screens/heroes/parts/hero_showcase.h"

namespace velbor {
namespace {

/// Clockwise from above the head.
constexpr QPointF ring[bodyPositions] = {{366, 14}, {514, 108}, {496, 262}, {236, 262}, {218, 108}};
constexpr int identityLines = 3;

QString figureOf(int head) {
    const QString own = "images/heroes/figure/" + str(head);
    return Picture::exists(own) ? own : "images/heroes/figure/default";
}

} // namespace

HeroShowcase::HeroShowcase(const Options& options) {
    place(options);
    layOutIdentity(options.captions);
    layOutAttributes(options.captions.mid(identityLines));
    layOutRing();
}

void HeroShowcase::layOutIdentity(const QStringList& captions) {
    Label* const values[identityLines] = {&_HeroName, &_HeroType, &_HeroLevel};
    for (int line = 0; line < identityLines; ++line) {
        const double y = 136 + 35 * line;
        fittings.add<Label>(
            "caption", {.at = {22, y}, .size = {58, 32}, .text = captions.value(line), .style = theme::caption});
        values[line]->place(Node::Options{.at = {80, y}, .size = {114, 32}});
    }
}

void HeroShowcase::layOutAttributes(const QStringList& captions) {
    for (int index = 0; index < heroAttributeCount; ++index) {
        const QPointF at(index % 2 * 303, 404 + index / 2 * 41);
        Node& plate = fittings.add<Picture>("plate", {.at = at, .size = {297, 39}, .source = "panel"});
        plate.add<Picture>("emblem", {.at = {8, 2.5}, .source = "images/heroes/attribute" + str(index)});
        plate.add<Label>("caption",
            {.at = {52, 0}, .size = {80, 39}, .text = captions.value(index), .style = theme::caption.sized(20)});
        _shuxing[index].setStyle(theme::value.sized(22).bold());
        _shuxing[index].place(Node::Options{.at = at + QPointF{124, 0}, .size = {160, 39}});
    }
}

void HeroShowcase::layOutRing() {
    for (int index = 0; index < bodyPositions; ++index) {
        fittings.add<Picture>("socket", {.at = ring[index], .source = "images/heroes/socket" + str(index + 1)});
        heroArmImg[index].setPos(ring[index]);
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
    _jinyanCon.initExpLong();
    addArmToHeroBody({});
    showGrade(1);
}

void HeroShowcase::showGrade(int grade) {
    scene.setSource("images/heroes/showcase" + str(grade));
}

void HeroShowcase::addArmToHeroBody(const std::vector<ArmPiece>& pieces) {
    for (OneHeroArmImgUICom& cell : heroArmImg.all())
        cell.removeMyChild();
    for (const ArmPiece& piece : pieces)
        if (OneHeroArmImgUICom* cell = cellAt(piece.position))
            cell->showPiece(piece);
}

OneHeroArmImgUICom* HeroShowcase::cellAt(int position) const {
    return position >= 1 && position <= bodyPositions ? &heroArmImg[position - 1] : nullptr;
}

} // namespace velbor
