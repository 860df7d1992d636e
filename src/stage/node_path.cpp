/*
 * Resolves a path by replacing the candidates, step by step, with those of their descendants that
 * fit; of the last set the hindmost visible one wins. The other functions judge whether a node
 * shows and where the pointer gets to it, by hit tests from the stage's root. Nothing is kept
 * between calls, so each sees the tree as it stands.
 */
#include "stage/node_path.h"

#include "stage/controls/text_input.h"
#include "stage/label.h"
#include "stage/stage.h"

#include <algorithm>

namespace velbor {
namespace {

void collect(Node& node, std::vector<Node*>& into) {
    into.push_back(&node);
    for (Node* child : node.childNodes())
        collect(*child, into);
}

bool fits(const Node& node, const QString& step, TextSteps texts) {
    // A lone quote, or one that is not closed, is a name like any other.
    if (step.size() < 2 || !step.startsWith(u'\'') || !step.endsWith(u'\''))
        return node.nodeName() == step;
    if (texts == TextSteps::labels && !dynamic_cast<const Label*>(&node))
        return false;
    // A node without text gives nullopt, which equals no string, so even the step '' passes it by.
    return ownText(node) == step.mid(1).chopped(1);
}

/// The steps of a path: a quoted text runs to its closing quote, and may hold a "/".
QStringList stepsOf(const QString& path) {
    QStringList steps;
    for (qsizetype at = 0; at < path.size();) {
        if (path[at] == u'/') {
            ++at;
            continue;
        }
        const bool quoted = path[at] == u'\'';
        // The search starts past the opening quote, and `end` then takes in the closing one: in
        // "alert/'1/2'/ok" the quote at 6 closes at 10, so the step is "'1/2'". Without a closing
        // quote it runs to the path's end.
        qsizetype end = quoted ? path.indexOf(u"'/", at + 1) : path.indexOf(u'/', at);
        if (end < 0)
            end = path.size();
        else if (quoted)
            ++end;
        steps << path.mid(at, end - at);
        at = end;
    }
    return steps;
}

} // namespace

std::vector<Node*> treeOf(Node& node) {
    std::vector<Node*> nodes;
    collect(node, nodes);
    return nodes;
}

std::optional<QString> ownText(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->text();
    if (const auto* input = dynamic_cast<const TextInput*>(&node))
        return input->text();
    return std::nullopt;
}

Node* findByPath(Node& root, const QString& path, TextSteps texts) {
    // A path without steps, such as "" or "/", gives the root itself, visible or not.
    std::vector<Node*> candidates{&root};
    for (const QString& step : stepsOf(path)) {
        std::vector<Node*> next;
        for (Node* outer : candidates)
            for (Node* node : treeOf(*outer))
                if (node != outer && fits(*node, step, texts))
                    next.push_back(node);
        candidates = std::move(next);
    }
    const auto visible =
        std::find_if(candidates.rbegin(), candidates.rend(), [](Node* node) { return node->isVisible(); });
    // With no visible candidate a hidden one is still returned, so callers must check visibility
    // themselves.
    return visible != candidates.rend() ? *visible : candidates.empty() ? nullptr : candidates.back();
}

bool showsOnStage(const Node& node) {
    return node.isVisible() && node.shownOpacity() > 0 && !node.isUnderCover() &&
           node.areaOnStage().intersects(Stage::bounds);
}

std::optional<QPointF> reachOf(Node& node) {
    if (!node.isVisible())
        return std::nullopt;
    const QRectF box = node.areaOnStage() & Stage::bounds;
    if (box.isEmpty())
        return std::nullopt;
    // The middle comes first: a box of 100 by 40 is tried at (50, 20), (25, 20) and (75, 20) from
    // its corner, then at heights 10 and 30.
    for (const double down : {0.5, 0.25, 0.75})
        for (const double across : {0.5, 0.25, 0.75}) {
            const QPointF point = box.topLeft() + QPointF{box.width() * across, box.height() * down};
            // A label or picture is reached through the control that it lies on.
            const Node* hit = Stage::get().root().nodeAt(point);
            // An ancestor that merely stops the pointer does not count; it must listen for taps.
            if (hit && (node.holds(hit) || (hit->holds(&node) && hit->listensFor(Event::tap))))
                return point;
        }
    return std::nullopt;
}

QString pathOfHitAt(QPointF stagePoint) {
    QStringList names;
    // The root has no parent, so its name is left out.
    for (const Node* hit = Stage::get().root().nodeAt(stagePoint); hit && hit->parentNode(); hit = hit->parentNode())
        names.prepend(hit->nodeName());
    return names.join(u'/');
}

} // namespace velbor
