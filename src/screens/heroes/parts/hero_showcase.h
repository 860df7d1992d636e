#pragma once

#include "screens/heroes/parts/exp_hp_ui_com.h"
#include "screens/heroes/parts/one_hero_arm_img_ui_com.h"
#include "stage/row.h"

namespace velbor {

/// Where a showcase puts its parts, in its own pixels.
struct ShowcaseLayout {
    /// The scene behind the hero, and its picture of grade 1; the grades count on from its last digit.
    QRectF scene;
    QString scenePicture;
    QRectF figure;
    QRectF head;
    /// The first of the three lines of the name, the troop kind and the level: caption, then value.
    QRectF caption;
    QRectF value;
    double linePitch;
    /// The first attribute's plate; the others stand `attributePitch` on across and down, two a line.
    QRectF plate;
    QSizeF attributePitch;
    QRectF experience;
    /// The cells of the five body positions, clockwise from above the head.
    std::array<QPointF, bodyPositions> ring;
    QSizeF cell;
};

/// One hero, the player's or anybody's: the figure in a ring of worn pieces, the experience and the six attributes.
/// The labels' texts are the screen's to write.
class HeroShowcase final : public Node {
public:
    /// The player's own hero screen: the head and the writing on the left of the scene, the figure on the right.
    static const ShowcaseLayout ownScreen;
    /// Left free for the screen's own buttons, in the own screen's layout.
    static constexpr QRectF buttonRoom{30, 248, 144, 104};

    struct Options {
        QPointF at{};
        QSizeF size{};
        /// Of the name, the troop kind and the level, and then of the attributes.
        QStringList captions{};
        const ShowcaseLayout* layout = &ownScreen;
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
    const ShowcaseLayout& layout;
    Picture& scene = add<Picture>("scene", {.at = layout.scene.topLeft(), .size = layout.scene.size()});
    Node& fittings = add<Node>("fittings");
    Node& person = add<Node>("person", {.visible = false});
    Picture& figure = person.add<Picture>("figure", {.at = layout.figure.topLeft(), .size = layout.figure.size()});
    HeadIcon& _heroHeadImg =
        person.add<HeadIcon>("_heroHeadImg", {.at = layout.head.topLeft(), .size = layout.head.size()});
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
    ExpHpUICom& _jinyanCon = add<ExpHpUICom>(
        "_jinyanCon", {.at = layout.experience.topLeft(), .size = layout.experience.size(), .skin = "barBlue"});
    Row<OneHeroArmImgUICom>& heroArmImg = add<Row<OneHeroArmImgUICom>>("heroArmImg", {.count = bodyPositions});

private:
    void layOutIdentity(const QStringList& captions);
    void layOutAttributes(const QStringList& captions);
    void layOutRing();
};

} // namespace velbor
