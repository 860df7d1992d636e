#include "widgets/tips/text_tip_boxes.h"

#include "shell/assets/game_embed_icon_manager.h"
#include "stage/stage.h"

namespace velbor {
namespace {

constexpr double padding = 5;
constexpr QSizeF bothPaddings{2 * padding, 2 * padding};
constexpr double itemTextWidth = 160;
constexpr double commonTextWidth = 144;
constexpr TextStyle tipStyle = theme::value.sized(11);

Picture& addGround(Node& box) {
    // At half size, so that its rim is no thicker than those of the screen around it.
    return box.add<Picture>("ground", {.source = GameEmbedIconManager::TipsBg, .scale = 0.5});
}

/// The item tip sets its text 5 in from its ground's corner; the other boxes set it on the corner, as wide as the box.
Label& addText(Node& box, double width, const TextStyle& style = tipStyle, double inset = 0) {
    return box.add<Label>("text", {.at = {inset, inset}, .size = {width, 0}, .style = style, .wrap = true});
}

void resize(Node& box, Node& ground, QSizeF size) {
    box.setSize(size);
    ground.setSize(size / ground.scale());
}

} // namespace

Test::Test() : ground(addGround(*this)), text(addText(*this, itemTextWidth, tipStyle.outlined(), padding)) {}

void Test::updateShow(const TipContent& param) {
    text.setMarkup(textOf(param));
    resize(*this, ground, text.textSize() + bothPaddings);
}

void Test::setPosition(QPointF pos) {
    const QSizeF written = text.textSize();
    setPos(fittedLeft(pos.x(), written.width()), fittedTop(pos.y(), written.height(), Stage::height));
}

ItemTips::ItemTips()
    : ground(add<Box>("ground", {.fill = 0x3A3A3A, .fillAlpha = 0.8})), text(addText(*this, itemTextWidth)) {}

void ItemTips::updateShow(const TipContent& param) {
    text.setMarkup(textOf(param));
    resize(*this, ground, text.area().size());
}

void ItemTips::setPosition(QPointF pos) {
    setPos(pos.x(), fittedTop(pos.y(), height(), pos.y()));
}

CommonClient::CommonClient() : ground(addGround(*this)), text(addText(*this, commonTextWidth)) {}

void CommonClient::updateShow(const TipContent& param) {
    text.setMarkup(textOf(param));
    resize(*this, ground, text.area().size());
}

void CommonClient::setPosition(QPointF pos) {
    setPos(fittedLeft(pos.x(), width()), fittedTop(pos.y(), height(), pos.y()));
}

} // namespace velbor
