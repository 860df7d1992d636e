#pragma once

#include "stage/controls/tabs.h"
#include "widgets/player_actions.h"

// What the chat, the mail, the friends list and the ranking have in common.
namespace velbor {

/// 0 for a name that is no friend's.
int friendIdOf(const QString& name);

/// Another player's text, made fit for a place that has room for one line.
QString oneLine(const QString& text, qsizetype longest = 100);

inline constexpr double raisedTabHeight = 48;
/// Selects a tab, which then stands higher than the others and is lettered in gold.
void raiseTab(TabBar& tabs, int selected, double otherHeight, double selectedHeight = raisedTabHeight);

/// A picture over a friendly line, for a list with nothing in it. It stands centred on its position.
class EmptyListNote final : public Node {
public:
    struct Options {
        QPointF at{};
        QSizeF size{};
        QString picture{};
        QString text{};
        double scale = 1;
        bool visible = false;
    };

    explicit EmptyListNote(const Options& options);
};

} // namespace velbor
