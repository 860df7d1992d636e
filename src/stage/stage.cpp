#include "stage/stage.h"

#include <QGraphicsScene>

namespace velbor {
namespace {

Node& addRoot(QGraphicsScene& scene) {
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* root = new Node; // The scene owns it.
    scene.addItem(root);
    return *root;
}

} // namespace

Stage::Stage() : ownScene(std::make_unique<QGraphicsScene>(bounds)), rootNode(addRoot(*ownScene)) {
    overlayLayer.setTaps(Taps::none);
}

Stage::~Stage() = default;

bool Stage::isTyping() const {
    return ownScene->focusItem() != nullptr;
}

void Stage::clearFocus() {
    if (QGraphicsItem* item = ownScene->focusItem())
        item->clearFocus();
}

} // namespace velbor
