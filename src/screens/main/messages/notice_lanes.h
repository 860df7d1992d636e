#pragma once

#include "core/markup.h"
#include "stage/node.h"

#include <array>

namespace velbor {

class GifTextMoveUICom;

/// The three lanes in which notices scroll. The server's announcements have the top one; other notices go wherever
/// they will wait least. They take notices from the start, but scroll only once they are set up.
class NoticeLanes final : public Node {
public:
    NoticeLanes();

    /// Puts the lanes up, and starts those that have notices waiting.
    void setUp();
    bool isSetUp() const { return setUpDone; }

    /// Takes the server's announcement, {msg}.
    void GetMoveUIMsg(const Value& content);
    void setMoveUIMsg(const Markup& notice);
    /// Queues a sample for the scrolling notices (paomadeng).
    void testPaoMaDeng();

private:
    GifTextMoveUICom& topLane() const { return *_moveCon.front(); }
    void showAtOnce(GifTextMoveUICom& lane, const Markup& notice);
    /// A lower lane that has run dry relieves the top one of a notice.
    void addMoveText(GifTextMoveUICom& lane);

    std::array<GifTextMoveUICom*, 3> _moveCon{};
    bool setUpDone = false;
};

} // namespace velbor
