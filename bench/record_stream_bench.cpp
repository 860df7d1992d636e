/*
 * Times the path of server records through the game connection, from raw bytes to the handlers.
 * Each row sets one way of feeding the stream against another, or against parsing alone, and
 * limits the ratio, so the speed of the machine largely cancels out. The records and the joined
 * stream are built before the timed loop, which leaves only the connection's work in the figure.
 */
#include "bench/target.h"
#include "net/connection.h"

#include <array>

namespace velbor::bench {
namespace {

/// The JSON texts of some records.
using Envelopes = std::vector<std::string>;

constexpr int recordCount = 100'000;
constexpr std::size_t allAtOnce = std::string::npos;
constexpr std::size_t tcpSegment = 1460;
constexpr std::size_t trickle = 100;

/// What a busy hour brings: attribute pushes, players coming and going, chat, backpack pages and rounds of fights.
Envelopes everydayRecords() {
    const std::array kinds{
        R"~({"msg_id":85,"content":{"tb":120500,"yy":320,"zg":4410,"xdl":87}})~",
        R"~({"msg_id":231,"content":{"uid":100482}})~",
        R"~({"msg_id":512,"content":{"cid":1,"uid":100482,"n":"\u8001\u73ed\u957f",)~"
        R"~("msg":"\u4eca\u665a\u516b\u70b9\u57ce\u6218 #03 \"\u4e0d\u89c1\u4e0d\u6563\" :})"}})~",
        R"~({"msg_id":39,"content":{"id":1,"page":1,"size":40,"items":[[1,17001,12],[2,17002,3],[3,13504,1],)~"
        R"~([4,11001,99],[5,11002,45],[6,12003,7],[7,12004,2],[8,18001,1]]}})~",
        R"~({"msg_id":171,"content":{"fid":9912,"idx":3,"acts":[{"id":5,"from":[3,2],"to":[6,2],"hit":8,"hp":412},)~"
        R"~({"id":8,"from":[11,2],"to":[8,2],"hit":5,"hp":377}],"end":0}})~",
    };
    Envelopes envelopes;
    // The five kinds take turns, which makes 20,000 of each.
    for (int i = 0; i < recordCount; ++i)
        envelopes.emplace_back(kinds[i % kinds.size()]);
    return envelopes;
}

/// A megabyte of mail, in so many records.
Envelopes megabyteIn(int records) {
    std::string text;
    // Each piece adds 24 characters, so one record gets 1,000,008 and each of ten gets 100,008:
    // nearly the same total either way. The quotes and closing brackets inside the text must not
    // be taken for the record's end.
    while (text.size() < 1'000'000u / records)
        text += R"~(\"Hold the bridge\" :}) )~";
    return Envelopes(records, R"({"msg_id":306,"content":{"msg":")" + text + R"("}})");
}

void parseAlone(benchmark::State& state) {
    const Envelopes envelopes = everydayRecords();
    for (auto _ : state)
        for (const std::string& envelope : envelopes)
            benchmark::DoNotOptimize(Value::parse(envelope));
}

/// Feeds the records to the game connection, so many bytes at a time, with a handler on every id.
void receive(benchmark::State& state, const Envelopes& envelopes, std::size_t arrival) {
    std::string stream;
    for (const std::string& envelope : envelopes)
        stream += '(' + envelope + ')';

    const Owner screen;
    std::size_t handled = 0;
    for (int id = 0; id <= CProtocol::CHAT_SVR_BROADCAST; ++id)
        onMessage(screen, id, [&handled](const Value&) { ++handled; });

    CSocket& connection = GNetIns::get().gm_socket;
    // Arrivals ignore where records end, so a record may be split over several. With 250 bytes
    // left and 100 at a time the pieces are 100, 100 and 50; with allAtOnce the first piece is the
    // whole stream.
    for (auto _ : state)
        for (std::string_view rest = stream; !rest.empty(); rest.remove_prefix(std::min(arrival, rest.size())))
            connection.socket_data_handler(rest.substr(0, arrival));
    // The count runs over all iterations, so a record dropped or handled twice in any of them
    // spoils the row.
    if (handled != envelopes.size() * state.iterations())
        state.SkipWithError("Records were lost");
}

const Row overhead{{
    .what = "Stream: cut, parse and dispatch / parse alone",
    .measured = [](auto& state) { receive(state, everydayRecords(), tcpSegment); },
    .against = parseAlone,
    .atMost = 1.5,
}};

// Fails if taking a record out of a full buffer costs time in proportion to what is still waiting
// behind it.
const Row burst{{
    .what = "Stream: 100,000 records in one arrival / in segments",
    .measured = [](auto& state) { receive(state, everydayRecords(), allAtOnce); },
    .against = [](auto& state) { receive(state, everydayRecords(), tcpSegment); },
    .atMost = 1.5,
}};

// The long record comes in about 10,000 pieces. Scanning it from its start at each arrival would
// cost some ten times as much as for the ten shorter ones, far over the limit.
const Row longRecord{{
    .what = "Stream: one 1 MB record / ten tenths, 100 bytes at a time",
    .measured = [](auto& state) { receive(state, megabyteIn(1), trickle); },
    .against = [](auto& state) { receive(state, megabyteIn(10), trickle); },
    .atMost = 1.5,
}};

} // namespace
} // namespace velbor::bench
