#pragma once

#include "stage/node.h"

namespace velbor {

/// A place in the arena's ranking in brass figures, from the left. It reads "0000" until it is told one.
class RankDigits final : public Node {
public:
    /// Each figure has a place of 15 by 15, as the screens that show it lay it out; they draw it larger.
    static constexpr double slot = 15;

    RankDigits() { spell("0000"); }

    /// Shows nothing for a rank below 1.
    void showRank(int rank);
    const QString& digits() const { return shown; }

private:
    void spell(const QString& number);

    QString shown;
    Node& figures = add<Node>("figures");
};

} // namespace velbor
