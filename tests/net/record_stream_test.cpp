/*
 * Feeds a RecordStream bytes cut at awkward places and compares the envelopes that come out. cut()
 * does the feeding; expectRecords() repeats it for many cuts of the same bytes, with a fresh
 * stream for each cut, so that nothing pending leaks into the next.
 */
#include "net/record_stream.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

std::vector<Value> cut(std::initializer_list<std::string_view> arrivals, RecordStream& stream) {
    std::vector<Value> envelopes;
    for (const std::string_view arrival : arrivals) {
        stream.append(arrival);
        // One arrival can complete several records, so the stream is emptied before the next
        // arrival.
        while (const auto envelope = stream.next())
            envelopes.push_back(*envelope);
    }
    return envelopes;
}

/// Checks what the bytes give when split in two at every place, and when they come one by one.
void expectRecords(std::string_view bytes, const Value& expected) {
    // The <= takes in the splits with an empty first or last arrival: four bytes are split in five
    // ways.
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
        RecordStream stream;
        ASSERT_EQ(Value::arrayOf(cut({bytes.substr(0, split), bytes.substr(split)}, stream)), expected)
            << bytes << " split at " << split;
        ASSERT_EQ(stream.pendingSize(), 0u) << bytes;
    }
    RecordStream stream;
    Value envelopes = Value::array();
    for (const char& byte : bytes)
        for (const Value& envelope : cut({{&byte, 1}}, stream))
            envelopes.append(envelope);
    EXPECT_EQ(envelopes, expected) << bytes;
}

TEST(RecordStream, NoTextInAStringEndsARecord) {
    // Text such as :}) puts a record's closing characters inside a string, where they must not
    // count.
    for (const std::string text : {"", "你好😀é", ":})", "})({", "({", R"~(\"}))~", R"(\\)", R"~(\\\"})({\"a)~"}) {
        const std::string envelope = R"({"msg":")" + text + R"(","more":{"n":[1]}})";
        expectRecords('(' + envelope + ")({})(" + envelope + ')', json('[' + envelope + ",{}," + envelope + ']'));
    }
    EXPECT_THAT(tracedLines(), IsEmpty());
}

TEST(RecordStream, WhatIsNoRecordIsDroppedAndTheNextRecordServed) {
    const std::string damage[] = {
        "\r\n",
        "Warning (line 7): \"x\" is null",
        "})",
        "()",
        "([1])",
        R"~(({"cookie":{"key":"secret"},}))~",
        R"~(({"cookie":{"key":"secret}}))~",
        R"~(({"cookie":{key":"secret"}}))~",
        R"(({"cookie":{"key":"secret")",
        R"(({"cookie":{"key":"secret)",
    };
    for (const std::string& bytes : damage) {
        const auto linesBefore = tracedLines().size();
        expectRecords(R"~(({"id":1}))~" + bytes + R"~(({"id":2})({"id":3}))~", json(R"([{"id":1},{"id":2},{"id":3}])"));
        // Dropping bytes has to leave a trace, yet the cookie key in them must not appear there.
        EXPECT_GT(tracedLines().size(), linesBefore) << bytes;
    }
    EXPECT_THAT(tracedLines(), Not(Contains(HasText("secret"))));
}

} // namespace
} // namespace velbor
