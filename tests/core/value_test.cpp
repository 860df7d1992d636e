/*
 * Checks how Value reads, compares, copies and writes JSON, above all that odd input gives an
 * empty or nearest value instead of an error.
 */
#include "tests/support/testing.h"

namespace velbor {
namespace {

TEST(Value, WhatIsMissingOrMistypedReadsAsNothing) {
    const Value reply = json(R"({"list": [1], "name": "x", "huge": 1e300, "none": null})");
    // A missing key, an index past the end, a negative one, a lookup inside a text and a JSON null
    // must all behave alike, also when lookups are chained.
    for (const Value& odd :
        {reply["gone"], reply["list"][1], reply["list"][-1], reply["name"]["x"][3], reply["none"]}) {
        EXPECT_FALSE(odd.isPresent());
        EXPECT_EQ(odd.toInt(), 0);
        EXPECT_EQ(odd.toString(), "");
        EXPECT_THAT(odd.items(), IsEmpty());
        // Nothing converts to 0 but does not equal it, so a comparison can tell a missing number
        // from a zero.
        EXPECT_NE(odd, 0);
    }
    EXPECT_EQ(reply["name"].toInt(), 0);
    EXPECT_EQ(reply["huge"].toInt(), std::numeric_limits<int>::max());
}

TEST(Value, NumbersAndNumericTextAreEqual) {
    EXPECT_EQ(Value{"1"}, 1);
    EXPECT_EQ(Value{-1}, "-1");
    EXPECT_NE(Value{"abc"}, 0);
    // Two texts are compared as texts; the numeric comparison needs a number on one side.
    EXPECT_NE(Value{"01"}, "1");
}

TEST(Value, KeepsWireOrderAndWritesWholeNumbersAsIntegers) {
    EXPECT_EQ(json(R"({"9": 5.0, "a": [2e0], "1": "x"})").toJson(), R"({"9":5,"a":[2],"1":"x"})");
    EXPECT_EQ(Value::object({{"b", 5.0}, {"a", Value::array({1, "2"})}}).toJson(), R"({"b":5,"a":[1,"2"]})");
}

TEST(Value, EditingACopyLeavesTheOriginalAlone) {
    const Value original = json(R"({"bag": [1]})");
    Value bag = original["bag"];
    // The argument is the very list that grows, so its old content must be what is added.
    bag.append(bag);
    EXPECT_EQ(bag, json("[1, [1]]"));
    EXPECT_EQ(original, json(R"({"bag": [1]})"));
}

TEST(Value, BrokenCharactersDoNotLoseTheMessage) {
    // Half a surrogate pair becomes U+FFFD, a full pair stays, and an escaped backslash before
    // "ud83d" is ordinary text.
    EXPECT_EQ(json(R"(["a\ud83db", "\ud83d\ude00", "\\ud83d"])"), json(R"(["a\ufffdb", "😀", "\\ud83d"])"));
    EXPECT_EQ(json("\"a\xff\"").toString(), QString{u'a'} + QChar::ReplacementCharacter);
    EXPECT_FALSE(Value::parse("{\"a\":"));
}

} // namespace
} // namespace velbor
