#include "core/text.h"
#include "core/trace.h"
#include "net/connection.h"
#include "tests/support/monkey.h"
#include "tests/support/reply_samples.h"

// Each round is seeded by its number, so a failure can be played again. scripts/soak sets VELBOR_SOAK_ROUNDS.
namespace velbor {
namespace {

constexpr int stepsARound = 500;

int rounds() {
    return qEnvironmentVariableIsSet("VELBOR_SOAK_ROUNDS") ? qEnvironmentVariableIntValue("VELBOR_SOAK_ROUNDS") : 3;
}

struct Soak : testing::TestWithParam<int> {
    Account account() const { return std::array{Account::veteran, Account::member, Account::newcomer}[GetParam() % 3]; }

    void paintNowAndThen(int step) {
        if (step % 10 == 0)
            game.screenshot();
    }

    void expectAWayOut() {
        if (monkey.findWayOut())
            return;
        game.shot("soak/stuck" + str(GetParam()));
        ADD_FAILURE() << "The player cannot leave: " << game.textsOf().join(" | ").right(600);
    }

    Game game{account()};
    Monkey monkey{game, GetParam()};
};

TEST_P(Soak, RandomTapsDragsAndTyping) {
    for (int step = 0; step < stepsARound; ++step) {
        monkey.act();
        paintNowAndThen(step);
    }
    expectAWayOut();
}

TEST_P(Soak, MangledRepliesWithTheirScreensUnloadedOpenAndClosed) {
    // A mangled id may well name a picture that there is none of.
    allowContentFaults();
    auto samples = recordedReplies();
    ASSERT_THAT(samples, Not(IsEmpty()));
    // Being thrown out would drop every screen again; the login journeys see to that.
    std::erase_if(samples, [](const ReplySample& sample) { return sample.id == 99; });

    for (int step = 0; step < stepsARound; ++step) {
        // Half of them answer what the open screen has just asked, and so find it waiting.
        const auto asked = game.requestIds();
        std::vector<ReplySample> fitting;
        if (!asked.empty() && monkey.roll(2))
            std::ranges::copy_if(
                samples, std::back_inserter(fitting), [&](const auto& sample) { return sample.id == asked.back(); });
        const ReplySample sample = monkey.oneOf(fitting.empty() ? samples : fitting);
        const Value content = monkey.mangled(sample.content);
        trace("Sending " + str(sample.id) + " " + content.toJson().left(400));
        game.push(sample.id, content);
        paintNowAndThen(step);
        monkey.act();
    }
    expectAWayOut();
}

TEST_P(Soak, AConnectionThatIsCutAndStalled) {
    Owner listener;
    bool isStalled = false;
    std::set<int> withheld;
    GNetIns::get().gm_socket.requested.add(listener, [&](int id, const Value&) {
        if (isStalled && withheld.insert(id).second)
            game.sandbox.server.mute(id);
    });
    const auto answerLate = [&] {
        isStalled = false;
        for (const int id : std::exchange(withheld, {}))
            game.sandbox.server.release(id);
    };

    for (int step = 0; step < stepsARound; ++step) {
        monkey.act();
        paintNowAndThen(step);
        if (monkey.roll(12) == 0)
            isStalled ? answerLate() : void(isStalled = true);
        if (monkey.roll(30) == 0)
            game.sandbox.server.cutConnections();
    }
    answerLate();
    expectAWayOut();
}

INSTANTIATE_TEST_SUITE_P(Round, Soak, testing::Range(0, rounds()));

} // namespace
} // namespace velbor
