#include "sandbox/game/cast.h"
#include "sandbox/game/catalogue.h"
#include "tests/content/shipped_sheets.h"

namespace velbor::shipped {
namespace {

/// Holds the sandbox's tasks against the sheets: a player must be able to play them through.
class Story : public testing::Test {
protected:
    Story() {
        for (const auto& npc : story["npcs"].items())
            npcs[npc["id"].toInt()] = npc;
    }

    /// The NPC must show by that stage, and be a foe exactly when the step is a fight.
    void expectPlayable(const Value& step, int npc, int stage) {
        SCOPED_TRACE(step["id"].toInt());
        ASSERT_TRUE(firstStage.contains(npc));
        EXPECT_LE(firstStage.at(npc), stage);
        EXPECT_EQ(step.has("wins"), npcs[npc].has("fightTeam"));
        EXPECT_NE(step.has("wins"), step.has("say") && step.has("answer"));
    }

    void expectRewardExists(const Value& task) const {
        for (const auto& item : task["reward"]["items"].items())
            EXPECT_TRUE(items.contains(item[0].toInt())) << "task " << task["id"].toInt();
    }

    const Value story = sandbox::Catalogue{}.story;
    const RowsById items = byId("allItems");
    const std::map<int, int> firstStage = firstStageOfNpcs();
    std::map<int, Value> npcs;
};

TEST_F(Story, ItsNpcsAreThoseOfTheMaps) {
    const auto placed = areaNpcs();
    const auto teams = byId("fightTeam", 1);
    EXPECT_EQ(npcs.size(), firstStage.size());
    for (const auto& [id, npc] : npcs) {
        SCOPED_TRACE(id);
        EXPECT_EQ(id, npcId(npc["map"].toInt(), npc["spot"].toInt()));
        EXPECT_TRUE(firstStage.contains(id));
        EXPECT_TRUE(!placed.contains(id) || placed.at(id).text(6) == npc["name"].toString());
        EXPECT_TRUE(!npc.has("fightTeam") || teams.contains(npc["fightTeam"].toInt()));
        EXPECT_TRUE(Files::get().exists("assets/DialogHead/" + npc["head"].toString() + "_2.svg"));
    }
}

/// Two NPCs who share a figure on the map are still two people in the talk window.
TEST_F(Story, EveryNpcHasAFaceOfItsOwn) {
    std::map<QString, int> npcOfHead;
    std::map<QByteArray, int> npcOfPicture;
    for (const auto& [id, npc] : npcs) {
        const QString head = npc["head"].toString();
        const auto [sameHead, isNewHead] = npcOfHead.emplace(head, id);
        EXPECT_TRUE(isNewHead) << id << " has the head of " << sameHead->second;
        const auto picture = Files::get().read("assets/DialogHead/" + head + "_2.svg");
        ASSERT_TRUE(picture) << head;
        const auto [samePicture, isNewPicture] = npcOfPicture.emplace(*picture, id);
        EXPECT_TRUE(isNewPicture) << id << " has the face of " << samePicture->second;
    }
}

TEST_F(Story, MainTasksCanBePlayedInOrderAndEarnEveryAchievement) {
    int stage = 0;
    for (const auto& task : story["mainTasks"].items()) {
        EXPECT_EQ(task["id"].toInt(), ++stage);
        expectRewardExists(task);
        for (const auto& step : task["steps"].items()) {
            expectPlayable(step, step["npc"].toInt(), stage);
            EXPECT_LE(step["npc"].toInt() / 100, task["openMap"].toInt()) << step["id"].toInt();
        }
    }
    const auto achievements = rows("Achieve");
    EXPECT_THAT(achievements, SizeIs(18));
    for (const auto& row : achievements)
        EXPECT_LE(row.toInt(0), stage) << row.text(1);
}

TEST_F(Story, SideTasksCanBePlayedOnceTheyOpen) {
    auto steps = byId("task", 2);
    for (const auto& task : story["sideTasks"].items()) {
        expectRewardExists(task);
        for (const auto& step : task["steps"].items()) {
            const auto row = steps.extract(step["id"].toInt());
            ASSERT_TRUE(row) << step["id"].toInt();
            const int npc = row.mapped().toInt(4);
            EXPECT_EQ(row.mapped().toInt(1), task["id"].toInt());
            EXPECT_THAT(npcsAt(row.mapped(), 6), ElementsAre(npc));
            expectPlayable(step, npc, row.mapped().toInt(8));
        }
    }
    EXPECT_THAT(steps, IsEmpty()) << "steps that the story lacks";
}

TEST_F(Story, ATalkLeadsToTheNextStep) {
    std::map<int, int> npcOfStep;
    for (const auto& task : story["mainTasks"].items())
        for (const auto& step : task["steps"].items())
            npcOfStep[step["id"].toInt()] = step["npc"].toInt();
    for (const auto& row : rows("task"))
        npcOfStep[row.toInt(2)] = row.toInt(4);
    for (const auto& [talk, row] : byId("seekRoad", 1))
        EXPECT_THAT(npcsAt(row, 0), ElementsAre(npcOfStep[talk + 1])) << talk;
}

/// A hero fights as his troop kind's model and shows his own head elsewhere. The heads are drawn six to a model, so
/// each hero's head must lie among the six of the head that the troop table gives his kind.
TEST(Heroes, EveryInventedHeroHasAHeadOfHisKindsModel) {
    constexpr int firstHead = 2601;
    constexpr int headsOfAModel = 6;
    constexpr int namedHeroes = 30;
    const auto troops = byId("ArmyInfo");
    for (int number = 0; number < namedHeroes; ++number) {
        const sandbox::Hero hero = sandbox::inventHero(number, 1, 1);
        const int head = toInt(str(hero.shape).mid(1));
        EXPECT_EQ((head - firstHead) / headsOfAModel, (troops.at(hero.troop).toInt(2) - firstHead) / headsOfAModel)
            << hero.name;
    }
}

} // namespace
} // namespace velbor::shipped
