/*
 * Checks that plain text put into Markup comes out letter for letter, while Markup::trusted parses
 * tags and entities. Results are read back as runs, stretches that share one format.
 */
#include "tests/support/testing.h"

namespace velbor {
namespace {

TEST(Markup, InsertedTextShowsAsTypedAndForgesNothing) {
    for (const QString hostile : {"<a href='event:1'>x</a>", "&lt;&#65;", "\"><b>", "  a\tb\nc", "<", "'"}) {
        const auto runs = Markup{hostile}.linked(hostile).runs();
        ASSERT_THAT(runs, SizeIs(1)) << hostile;
        EXPECT_EQ(runs[0].text, hostile);
        EXPECT_EQ(runs[0].link, hostile);
        EXPECT_FALSE(runs[0].bold);
    }
}

TEST(Markup, ReadsNestedFormatsAndForgivesTheRest) {
    // The closing font tag also ends the B left open inside it, so "c" is plain again. The stray
    // closing u vanishes, while the unknown entity and the last bracket stay as text.
    const auto markup = Markup::trusted("<font color='#00ff51' size=14>a<B>b</font>c</u><br/><p>d</p>&#x41;&x; <");
    const auto runs = markup.runs();
    EXPECT_EQ(markup.plainText(), "abc\nd\nA&x; <");
    EXPECT_EQ(runs[1].colour, 0x00ff51u);
    EXPECT_EQ(runs[1].size, 14);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FALSE(runs[2].colour || runs[2].bold);
}

TEST(Markup, OnlyCodeCanNameAPictureAndOnlyEventsAreLinks) {
    // U+FFFC is the character that Qt puts in place of an embedded object; here, typed or as an
    // entity, it yields no picture.
    const auto markup =
        Markup::trusted("<img src='a.png'><a href='http://x'>\uFFFC&#xFFFC;</a>") + Markup::picture("b");
    const auto runs = markup.runs();
    ASSERT_THAT(runs, SizeIs(2));
    EXPECT_FALSE(runs[0].link);
    EXPECT_EQ(runs[0].picture, "");
    EXPECT_EQ(runs[1].picture, "b");
}

} // namespace
} // namespace velbor
