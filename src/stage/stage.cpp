/*
 * Sets up the scene with a single root node, under which the layers hang, and answers for keyboard
 * focus and the layers that hold screens.
 */
#include "stage/stage.h"

#include <QGraphicsScene>

namespace velbor {
namespace {

Node& addRoot(QGraphicsScene& scene) {
    // Without an index the scene has none to update as items move; it looks through them all
    // instead.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* root = new Node; // The scene owns it.
    scene.addItem(root);
    return *root;
}

} // namespace

// The scene must come first, as the root is added to it, and the layers to the root.
Stage::Stage() : ownScene(std::make_unique<QGraphicsScene>(bounds)), rootNode(addRoot(*ownScene)) {
    overlayLayer.setTaps(Taps::none);
}

Stage::~Stage() = default;

void Stage::holdScreensIn(Node& layer) {
    // Drops layers that have ended, so the list does not grow with each one opened.
    std::erase_if(screenLayerList, [](const Weak<Node>& each) { return !each; });
    screenLayerList.emplace_back(&layer);
}

std::vector<Node*> Stage::screenLayers() const {
    std::vector<Node*> layers;
    for (const Weak<Node>& layer : screenLayerList)
        if (layer)
            layers.push_back(layer.get());
    return layers;
}

bool Stage::isTyping() const {
    return ownScene->focusItem() != nullptr;
}

void Stage::clearFocus() {
    if (QGraphicsItem* item = ownScene->focusItem())
        item->clearFocus();
}

} // namespace velbor
