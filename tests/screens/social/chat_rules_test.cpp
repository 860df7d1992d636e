/*
 * Checks three parts of the chat: the history of lines typed, the links and colours in broadcast
 * messages, and the limits of the message view. History and broadcasts are plain calls, while the
 * view needs a stage and a settle before its lines are counted.
 */
#include "screens/social/chat/chat_lines.h"
#include "screens/social/chat/input_history.h"
#include "screens/social/chat/message_area.h"
#include "tests/support/stage_rig.h"

#include <malloc.h>

namespace velbor {
namespace {

TEST(ChatRules, HistoryKeepsTenLinesAndWrapsBothWays) {
    InputHistory history;
    EXPECT_FALSE(history.older());
    // Eleven lines go in, so "a" is pushed out. The space in front of each is gone when the line
    // comes back.
    for (const QChar letter : QString{"abcdefghijk"})
        history.remember({QString{" "} + letter});
    QString seen;
    // Ten steps run from "k" to "b" and the eleventh wraps to "k". Turning round gives "k" once
    // more, then wraps to the oldest line kept, "b", and goes on to "c".
    for (int step = 0; step < 11; ++step)
        seen += history.older()->text;
    for (int step = 0; step < 3; ++step)
        seen += history.newer()->text;
    EXPECT_EQ(seen, "kjihgfedcbk"
                    "kbc");
}

TEST(ChatRules, BroadcastsLinkWhatTheyNameInItsGradeColour) {
    const struct {
        const char* deed;
        const char* link;
        std::uint32_t colour;
        bool isNotice;
    } cases[] = {{R"({"hero": [7, "h", 6]})", "7,1", 0xA603F2, false},
        {R"({"hero": [7, "h", 3]})", "7,1", 0x00D4FE, false},
        {R"({"team": ["t", "i", 17043]})", "17043,3", 0xF5FD00, false},
        {R"({"vip": ["i", 17049]})", "17049,3", 0xF3610E, false}, {R"({"bill": 0})", "34700,3", 0xF3610E, true},
        {R"({"compete": [0, 9, "b"]})", "@@@b^9", 0xFFFF00, true}, {R"({"boss": 99})", "@@@a^1", 0xFFFF00, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.deed);
        // The sender is added to every deed as id 1 and name "a". A link to a player is the name
        // and then the id, hence "@@@a^1" for the sender and "@@@b^9" for the other one.
        const ChatBroadcast broadcast = ChatLines::broadcast(json(each.deed).set("usr", Value::array({1, "a"})));
        auto runs = broadcast.line.runs();
        // Runs without a link are dropped, so the last one left is the thing the broadcast names.
        std::erase_if(runs, [](const TextRun& run) { return !run.link; });
        EXPECT_EQ(runs.back().link, QString{each.link});
        EXPECT_EQ(runs.back().colour, each.colour);
        EXPECT_EQ(broadcast.isNotice, each.isNotice);
    }
}

TEST(ChatRules, FullViewDropsWholeMessagesAndNeverHoldsOverTwoHundred) {
    using Kind = TextAreaUICom::Kind;
    StageRig rig;
    auto& view = Stage::get().content().add<TextAreaUICom>("view");
    const auto linesAfter = [&](int count, Kind kind) {
        for (int index = 0; index < count; ++index)
            view.addLine(str(index), kind);
        rig.settle();
        return view.content.childNodes().size();
    };
    // A message long enough to wrap stands first, so it is the first to go when the view is full.
    view.addLine(QString(100, u'长'), Kind::chat);
    EXPECT_EQ(linesAfter(97, Kind::chat), 98);
    // One line is added and the count stays at 98, because the long message leaves as a whole and
    // none of its lines remain.
    EXPECT_EQ(linesAfter(1, Kind::chat), 98);
    EXPECT_THAT(rig.textsOf("view"), Not(Contains(HasText("长"))));
    EXPECT_EQ(linesAfter(2, Kind::system), 99);
    // 99 lines and 150 more would be 249, so the oldest are dropped down to 200, even for a kind
    // that is otherwise uncounted.
    EXPECT_EQ(linesAfter(150, Kind::uncounted), 200);
    EXPECT_LT(view.content.area().top(), 20);
    // The view has followed its newest line to the end.
    EXPECT_EQ(view.offset(), view.maxOffset());
}

TEST(ChatRules, ABurstOfTenThousandLinesHoldsNoMoreThanAFullView) {
    using Kind = TextAreaUICom::Kind;
    StageRig rig;
    auto& view = Stage::get().content().add<TextAreaUICom>("view");
    // Bytes that the glibc allocator has in use, as megabytes.
    const auto heldNow = [] { return static_cast<double>(mallinfo2().uordblks) / 1e6; };
    for (int index = 0; index < 200; ++index)
        view.addLine(QString{"准备 #01 %1"}.arg(index), Kind::uncounted);
    rig.settle();
    // Taken when the view is already full, so that the difference below is growth alone.
    const double full = heldNow();
    // In one arrival, as the server sends them: nothing that is let go may wait for the arrival to be over.
    for (int index = 0; index < 10'000; ++index)
        view.addLine(QString{"出发 #02 %1"}.arg(index), index % 2 ? Kind::chat : Kind::uncounted);
    // Measured before any settle, so nodes merely queued for removal would still count here.
    EXPECT_LT(heldNow() - full, 2) << "MB more than a full view";
    EXPECT_EQ(view.content.childNodes().size(), 200);
    EXPECT_THAT(rig.textsOf("view"), Contains(HasText("出发 #02 9999")));
}

} // namespace
} // namespace velbor
