#include "widgets/tips/hero_tips.h"

#include "data/game_const_data.h"
#include "data/heroes/army_data.h"
#include "shell/alert_show.h"
#include "shell/assets/game_embed_icon_manager.h"
#include "shell/bundle.h"
#include "stage/label.h"
#include "stage/picture.h"
#include "widgets/icons.h"

namespace velbor {
namespace {

constexpr Bundle text{"utils"};
constexpr QSizeF cardSize{254, 360};
/// Drawn at twice its size like every tip, it is higher than the stage: it stands at the stage's top, and all that it
/// writes lies within the stage's height. Across, nothing keeps it on the stage.
constexpr double cardScale = 2;
constexpr double left = 24;
constexpr double lineHeight = 20;
constexpr double captionWidth = 38;
/// Of the values only the first six show.
constexpr int shownValues = 6;

Rgb gradeColour(int grade) {
    return grade == 0 ? 0x000000 : GameConstData::heroColour(grade);
}

Node& addBackdrop(Node& card) {
    Node& backdrop = card.add<Node>("backdrop");
    // Drawn at the stage's own scale, so that the rims match those of the screen around the card.
    const auto addPlate = [&](const QString& source, const QRectF& box) {
        backdrop.add<Picture>(
            "plate", {.at = box.topLeft(), .size = box.size() * cardScale, .source = source, .scale = 1 / cardScale});
    };
    addPlate(GameEmbedIconManager::heroTipsBg, {{}, cardSize});
    addPlate("card", {16, 14, 70, 70});
    addPlate("panel", {92, 14, 146, 70});
    addPlate("panel", {16, 90, 222, 70});
    addPlate("panel", {16, 166, 222, 110});
    addPlate("panel", {16, 282, 222, 32});
    return backdrop;
}

} // namespace

/// A caption and its value, white as all of the card's texts unless a grade colours them.
class HeroTips::Field final : public Node {
public:
    Label& caption = add<Label>("caption", {.size = {captionWidth, lineHeight}, .style = theme::value.sized(13)});
    Label& value = add<Label>("value", {.at = {captionWidth, 0}, .style = theme::value.sized(13)});

    void showValue(const QString& shown, Rgb colour = theme::white) {
        value.setText(shown);
        value.setColour(colour);
    }
};

HeroTips::HeroTips()
    : backdrop(addBackdrop(*this)),
      head(add<HeadIcon>("head", {.at = {23, 21}, .size = {56, 56}})),
      identity(addFields("identity", {100, 19}, 1, {0, 1, 19})),
      values(addFields("values", {left, 95}, 2, {3, 18, 2, 17, 4, 16, 5, 12, 13, 14, 15})),
      equipment(addFields("equipment", {left, 171}, 1, {11, 9, 10, 6, 7})),
      skills(addFields("skills", {left, 288}, 1, {8})) {
    setSize(cardSize);
    setScale(cardScale);
    for (int index = shownValues; index < values.count(); ++index)
        values[index].hide();
}

Row<HeroTips::Field>& HeroTips::addFields(
    const QString& name, QPointF at, int columns, const std::vector<int>& captions) {
    const double fieldWidth = (cardSize.width() - left - at.x()) / columns;
    const auto setUp = [&](Field& field, int index) {
        field.caption.setText(text("UtilsParam" + str(captions[index])));
        field.value.setSize({fieldWidth - captionWidth, lineHeight});
    };
    return add<Row<Field>>(name, {.at = at,
                                     .count = static_cast<int>(captions.size()),
                                     .pitch = fieldWidth,
                                     .rowPitch = lineHeight,
                                     .columns = columns,
                                     .each = setUp});
}

void HeroTips::updateShow(const TipContent& param) {
    for (Field& slot : equipment.all())
        slot.showValue({});
    const auto* hero = std::get_if<ShowHero>(&param);
    if (!hero || !hero->info)
        return AlertShow::info(text("UtilsTips67"));

    const ShowHeroInfo& info = *hero->info;
    head.showHead(info.shape);
    identity[0].showValue(hero->heroname, gradeColour(hero->pj));
    identity[1].showValue(str(info.lvl));
    identity[2].showValue(ArmyData::get().getArmyDes(info.armClass));
    showValues(info);
    showEquipment(info);
    skills[0].showValue(text("UtilsTips69"));
}

void HeroTips::showValues(const ShowHeroInfo& info) {
    int index = 0;
    for (const int value : {info.hp, info.defense, info.attack, info.miss, info.hit, info.speed, info.crit,
             info.physique, info.agile, info.intelligence, info.power})
        values[index++].showValue(str(value));
}

void HeroTips::showEquipment(const ShowHeroInfo& info) {
    for (Field& slot : equipment.all())
        slot.showValue(text("UtilsTips68"));
    for (const auto& item : info.items)
        if (item.pos >= 1 && item.pos <= equipment.count())
            equipment[item.pos - 1].showValue(item.name, gradeColour(item.pj));
}

void HeroTips::setPosition(QPointF pos) {
    // Drawn higher than the stage, it stands at the top edge, at the point's x, whatever lies to the right.
    setPos(pos.x(), std::max(0.0, fittedTop(pos.y(), height(), pos.y())));
}

} // namespace velbor
