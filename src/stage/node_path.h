#pragma once

#include "stage/node.h"

#include <optional>
#include <vector>

// Finding a node by the names on the way to it, as tests and a probe from outside name what a player sees.
namespace velbor {

/// The node and all within it, from the bottom up.
std::vector<Node*> treeOf(Node& node);

/// The text of a label or of a text input.
std::optional<QString> ownText(const Node& node);

/// What the quoted steps of a path match.
enum class TextSteps {
    /// Only what a label shows.
    labels,
    /// Also what a text input holds.
    labelsAndInputs,
};

/// A path such as "HeroShop/_container0/renName" names nodes, each somewhere within the one before. Of several that
/// fit, the topmost visible one is meant. A step in quotes, "alert/'确定'", means a label that shows that text, which
/// may hold a "/". Null when nothing fits.
Node* findByPath(Node& root, const QString& path, TextSteps texts = TextSteps::labels);

/// Whether it is visible, seen at some opacity and not hidden by a cover, and at least partly on the stage. Beneath a
/// veil a node is seen in its picture, though it is not painted anew.
bool showsOnStage(const Node& node);

/// A point of the stage at which a finger reaches the node; nothing when it is hidden, covered or off the stage.
std::optional<QPointF> reachOf(Node& node);

/// The names from the root down to what stops the pointer at a point of the stage, "/"-separated; "" over bare stage.
QString pathOfHitAt(QPointF stagePoint);

} // namespace velbor
