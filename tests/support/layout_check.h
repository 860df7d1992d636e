#pragma once

#include <QString>

#include <vector>

class QGraphicsView;

namespace velbor {

class Node;

/// What a player's eye and thumb would stumble on in a picture of the stage. Each finding names its node, and the
/// other node where there are two, by their paths from the stage's root.
struct LayoutFinding {
    enum class Rule {
        /// A text that a later-painted node, not its own backing, draws over.
        overprinted,
        /// A control or close button that lies partly or wholly off the stage.
        offStage,
        /// A tap target under 44 by 44 stage pixels whose size is ours to choose.
        smallTarget,
        /// The guide's arrow lying over a control.
        arrowCovers,
    };

    Rule rule;
    QString node;
    QString other{};
    QString detail{};

    QString message() const;
};

const char* nameOf(LayoutFinding::Rule rule);

/// Walks what shows on the stage, as the view draws it, and lists what breaks the rules for a thumb. Call it just after
/// the view has painted with every node's own picture, as `StageRig::screenshot` does: it reads the baked pixels.
///
/// Only what a player can make out counts: what lies beneath a modal veil, or beneath a picture that covers the whole
/// stage, is left alone.
std::vector<LayoutFinding> checkLayout(Node& root, const QGraphicsView& view);

/// Which named list excuses a finding in a picture of the gallery, and why; "" when none does.
QString excuseFor(const LayoutFinding& finding, const QString& shotName);
/// The findings that the named lists in layout_allowances.cpp do not excuse, for a picture of the gallery.
std::vector<LayoutFinding> unexcused(const std::vector<LayoutFinding>& findings, const QString& shotName);

/// Whether a node's size is fixed where it is laid out for us, so that a small tap target there is no finding.
bool hasGivenSize(const QString& path);

} // namespace velbor
