/*
 * Checks making, merging and upgrading of items, first with orders that must be refused and then
 * with ones that succeed. A refusal may send one question but no reply under the request's own id,
 * and must leave bag and copper as they were.
 */
#include "sandbox/feature.h"
#include "sandbox/sandbox.h"
#include "tests/support/testing.h"

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

struct SandboxItemMaking : testing::Test {
    // The cleared log ties each count of questions to a single request.
    Value request(int id, const Value& content) {
        sandbox.clearLog();
        return sandbox.request(player, id, content);
    }

    // Gives the place of the first stack with this item, or 0 if the bag has none.
    int positionOf(int itemId) const {
        for (const auto& [position, stack] : player.bag.stacks())
            if (stack.id == itemId)
                return position;
        return 0;
    }

    Sandbox sandbox;
    Player& player = sandbox.enter(Account::member);
};

// The client takes any answer to these as a success, so a refusal must come as a question and nothing else.
TEST_F(SandboxItemMaking, AMakeOrAStepThatCannotBeIsAnsweredOnlyByAQuestion) {
    // Names the place where the piece really lies, for the refusal that depends on the level.
    const Value pieceInBag = Value::object({{"id", 20000}, {"p", positionOf(20000)}});
    const Value wornPiece = Value::object({{"hid", player.heroes[0].id}, {"id", 29999}, {"p", 1}});
    const std::pair<int, Value> refused[] = {
        {MSG_DILEI_GROUP, json(R"({"id": 51110, "num": 51})")},
        {MSG_DILEI_GROUP, json(R"({"id": 51110, "num": 20})")},
        {MSG_DILEI_GROUP, json(R"({"id": 51111, "num": 1})")},
        {MSG_HECHEN_GROUP, json(R"({"oid": 51110, "nid": 51111, "num": 3})")},
        {MSG_HECHEN_GROUP, json(R"({"oid": 51111, "nid": 51110, "num": 1})")},
        {MSG_UPGRADE_HERO_ITEM, json(R"({"id": 20001, "p": 1})")},
        {MSG_UPGRADE_A_HERO_ITEM, wornPiece},
    };
    // A copy, not a reference, so it can be compared after the refusals.
    const auto bag = player.bag.stacks();
    const int copper = player.copper;
    for (const auto& [id, content] : refused) {
        SCOPED_TRACE(content.toJson().toStdString());
        EXPECT_FALSE(request(id, content).isPresent());
        EXPECT_THAT(sandbox.sent(MSG_NET_ASK), SizeIs(1));
    }
    // At level 0 even a piece named by its right place cannot be upgraded.
    player.level = 0;
    EXPECT_FALSE(request(MSG_UPGRADE_HERO_ITEM, pieceInBag).isPresent());
    EXPECT_EQ(player.bag.stacks(), bag);
    EXPECT_EQ(player.copper, copper);

    // With the level raised, the same kinds of order go through: a mine is made, then two are
    // merged into 51111, each answered under its own id.
    player.level = 20;
    EXPECT_EQ(request(MSG_DILEI_GROUP, json(R"({"id": 51110, "num": 1})")), json("[51110, 1]"));
    EXPECT_EQ(request(MSG_HECHEN_GROUP, json(R"({"oid": 51110, "nid": 51111, "num": 2})")), json("[51110, 51111, 2]"));
    EXPECT_EQ(player.bag.count(51111), 2);
    EXPECT_THAT(sandbox.sent(MSG_NET_ASK), IsEmpty());
}

} // namespace
} // namespace velbor::sandbox
