#pragma once

#include "core/markup.h"
#include "stage/node.h"

#include <array>

namespace velbor {

class GifTextMoveUICom;

/// The three lanes in which notices scroll. The server's announcements have the top one; other notices go wherever
/// they will wait least.
class NoticeLanes final : public Node {
public:
    NoticeLanes();

    /// Takes the server's announcement, {msg}.
    void GetMoveUIMsg(const Value& content);
    void setMoveUIMsg(const Markup& notice);
    /// Queues a sample for the scrolling notices (paomadeng).
    void testPaoMaDeng();

private:
    GifTextMoveUICom& topLane() const { return *_moveCon.front(); }
    /// A lower lane that has run dry relieves the top one of a notice.
    void takeOver(GifTextMoveUICom& lane);

    std::array<GifTextMoveUICom*, 3> _moveCon{};
};

} // namespace velbor
