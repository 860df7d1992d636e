#pragma once

#include "core/lifetime.h"
#include "stage/node.h"

namespace velbor {

/// The root of the display tree, and its layers from the bottom up.
class Stage : public PerRun<Stage> {
public:
    static constexpr int width = 1250;
    static constexpr int height = 650;
    static constexpr QRectF bounds{0, 0, width, height};

    Stage();
    ~Stage();

    QGraphicsScene& scene() { return *ownScene; }
    Node& root() { return rootNode; }
    /// The launcher and the application.
    Node& content() { return contentLayer; }
    /// Boxes and dialogs over every screen, the latest on top. One that is `setModal` blocks what lies beneath.
    Node& popUps() { return popUpLayer; }
    /// Tips and what is being dragged; it takes no taps.
    Node& overlay() { return overlayLayer; }

    /// Names a layer whose children are screens, beneath those named before; the pop-ups are the first. It tells a
    /// probe from outside what stands on top.
    void holdScreensIn(Node& layer);
    /// The uppermost first; those that have ended are left out.
    std::vector<Node*> screenLayers() const;

    /// Where the pointer was last seen.
    QPointF pointer;
    /// Every press, before its target hears of it; the target is null over bare stage.
    Signal<Event> pressed;
    /// Keys (Qt::Key) that go down and up, whether or not a text input has the keyboard.
    Signal<int> keyPressed;
    Signal<int> keyReleased;

    /// Whether a text input has the keyboard.
    bool isTyping() const;
    void clearFocus();

private:
    std::unique_ptr<QGraphicsScene> ownScene;
    Node& rootNode;
    Node& contentLayer = rootNode.add<Node>("content");
    Node& popUpLayer = rootNode.add<Node>("popUps");
    Node& overlayLayer = rootNode.add<Node>("overlay");
    std::vector<Weak<Node>> screenLayerList{&popUpLayer};
};

} // namespace velbor
