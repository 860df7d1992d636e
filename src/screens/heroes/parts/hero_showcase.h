#pragma once

#include "screens/heroes/parts/exp_hp_ui_com.h"
#include "screens/heroes/parts/one_hero_arm_img_ui_com.h"
#include "stage/row.h"

namespace velbor {

/// One hero, the player's or anybody's: the figure in a ring of worn pieces, the experience and the six attributes.
/// The labels' texts are the screen's to write.
class HeroShowcase final : public Node {
public:
    /// Left free for the screen's own buttons.
    static constexpr QRectF buttonRoom{30, 248, 144, 104};

    struct Options {
        QPointF at{};
        QSizeF size{};
        /// Of the name, the troop kind and the level, and then of the attributes.
        QStringList captions{};
        double scale = 1;
        bool visible = true;
    };

    explicit HeroShowcase(const Options& options);

    /// Shows the head, the figure, the experience and the worn pieces, and uncovers the labels.
    void showHero(const HeroParticulars& hero);
    /// Leaves nothing of the last hero in view.
    void showNobody();
    /// Dresses the scene for a grade of 1 to 7.
    void showGrade(int grade);
    /// Empties the five cells and fills them anew. Of two pieces for one position the later shows.
    void addArmToHeroBody(const std::vector<ArmPiece>& pieces);
    /// Null for a position that the body lacks.
    OneHeroArmImgUICom* cellAt(int position) const;

private:
    Picture& scene = add<Picture>("scene", {.source = "images/heroes/showcase1"});
    Node& fittings = add<Node>("fittings");
    Node& person = add<Node>("person", {.visible = false});
    Picture& figure = person.add<Picture>("figure", {.at = {248, 54}, .size = {300, 290}});
    HeadIcon& _heroHeadImg = person.add<HeadIcon>("_heroHeadImg", {.at = {65, 23}, .size = {70, 70}});
    /// Stands in the empty portrait while no hero is shown.
    Label& vacancy = add<Label>("vacancy", {.at = _heroHeadImg.pos(),
                                               .size = _heroHeadImg.size(),
                                               .text = heroText("noneShown"),
                                               .style = theme::caption,
                                               .align = Align::centre});

public:
    Label& _HeroName = person.add<Label>("_HeroName", {.style = theme::overlay.sized(24).bold()});
    Label& _HeroType = person.add<Label>("_HeroType", {.style = theme::value.sized(20)});
    Label& _HeroLevel = person.add<Label>("_HeroLevel", {.style = theme::highlight.sized(20).bold()});
    /// The attributes (shuxing), in the order of `HeroParticulars::attributes`.
    Row<Label>& _shuxing = person.add<Row<Label>>("_shuxing", {.count = heroAttributeCount});
    /// The experience (jingyan).
    ExpHpUICom& _jinyanCon = add<ExpHpUICom>("_jinyanCon", {.at = {0, 375}, .size = {600, 24}, .skin = "barBlue"});
    Row<OneHeroArmImgUICom>& heroArmImg = add<Row<OneHeroArmImgUICom>>("heroArmImg", {.count = bodyPositions});

private:
    void layOutIdentity(const QStringList& captions);
    void layOutAttributes(const QStringList& captions);
    void layOutRing();
};

} // namespace velbor
