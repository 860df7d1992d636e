#include "contracts/tutorial.h"
#include "data/role/logging_data.h"
#include "tests/replies/recording_screens.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "widgets/notice_lane.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

class MainMessages : public MainScreenFixture {
protected:
    // The labels are given as JSON text, so a test can also send a bare string, an empty list or
    // null in place of a list.
    void ask(const Value& type, const char* labels, const QString& message = "?") {
        push(86, Value::object({{"type", type}, {"msg", message}, {"lst", json(labels)}}));
    }

    GifTextMoveUICom& lane(int index) { return get<GifTextMoveUICom>("_moveCon" + str(index)); }
    QString scrolling(int index) { return textOf("_moveCon" + str(index)); }

    // Set up as the fixture is built, so every test here starts at level 20 with the recorded
    // calls already emptied.
    MainUI& screen = logIn(20);
};

TEST_F(MainMessages, TheLanesWaitForTheChatAndCrossEveryScreenAtTheirPlaces) {
    // Both messages come before the chat is complete; they must be kept and not dropped.
    reply(514, R"({"msg": "early"})");
    screen.setMoveUIMsg("a notice");
    wait(100ms);
    EXPECT_FALSE(get("noticeLanes").isVisible());

    // The flag has to be set before onCompleteModule, which puts the prologue up because of it and
    // then clears it.
    UserInfo::get().isOpenXuYan = true;
    screen.onCompleteModule();
    wait(100ms);
    // The announcement goes to the top lane, so the plain notice takes the next one.
    EXPECT_THAT(scrolling(0), HasText("early"));
    EXPECT_THAT(scrolling(1), HasText("a notice"));
    // At x 220 and y 72, 99 and 126, each notice clipped to 810 by 26 from the lane's left edge.
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(get("_moveCon" + str(index)).areaOnStage().topLeft(), QPointF(220, 72 + 27 * index));
        EXPECT_EQ(get("_moveCon" + str(index) + "/Con").areaOnStage(), QRectF(220, 72 + 27 * index, 810, 26));
    }

    // A new role's prologue stands half as large again with its corner off the stage, and still shows it all.
    const Node& prologue = get("prologue");
    EXPECT_EQ(prologue.scale(), 1.5);
    EXPECT_EQ(prologue.pos(), QPointF(-320, -200));
    // Scaling alone would not show that the picture still covers the stage from its shifted
    // corner, so both edges of the matter are checked: the stage is covered, and the button stays
    // on it.
    EXPECT_TRUE(prologue.areaOnStage().contains(Stage::bounds));
    EXPECT_TRUE(Stage::bounds.contains(get("prologue/_btn").areaOnStage()));
    EXPECT_FALSE(UserInfo::get().isOpenXuYan);

    // The lanes, the online list and the prologue lie over every screen, those opened later too, and over the
    // animation layer.
    for (const char* popUp : {"nonModal", "prologue"})
        EXPECT_EQ(get(popUp).parentNode(), &Stage::get().popUps()) << popUp;
    EXPECT_EQ(get("_onlineList").parentNode(), &get("nonModal"));
    EXPECT_GT(get("nonModal").zValue(), get("aniContainer").zValue());
    // The lanes are put up after the prologue, so that the first notices of a new role scroll over it.
    EXPECT_GT(get("nonModal").zValue(), prologue.zValue());
}

TEST_F(MainMessages, ANoticeStartsAtTheLanesRightEdgeAndTakesItsWidthPlus810TimesTwentyFiveMilliseconds) {
    screen.onCompleteModule();
    screen.setMoveUIMsg("一条走马灯公告");
    wait(10ms);
    const Node& strip = get("_moveCon0/strip");
    const double w = get<Label>("_moveCon0/strip/_text").textSize().width();
    // A width of 0 would make the timing below meaningless, so the test stops here.
    ASSERT_GT(w, 0);
    EXPECT_NEAR(strip.x(), 810, 1);
    // The strip travels the lane's 810 plus its own width, so that its tail leaves too, at 25 ms a
    // pixel. A text 190 wide takes 1000 / 10 * 250 = 25000 ms, and halfway through its strip
    // stands at 810 - 500 = 310.
    const auto crossing = Millis{static_cast<int>((810 + w) / 10 * 250)};
    wait(crossing / 2);
    EXPECT_NEAR(strip.x(), 810 - (810 + w) / 2, 2);
    // Taps meant for what lies beneath pass through a lane that crosses it.
    bool tapped = false;
    Stage::get().content().add<velbor::Button>(
        "beneath", {.at = {300, 72}, .size = {80, 26}, .onTap = [&tapped] { tapped = true; }});
    // If the lane were hidden, the tap below would reach the button anyway and prove nothing.
    ASSERT_TRUE(lane(0).isVisible());
    // The middle of the button, which lies wholly inside the top lane.
    tapAt({340, 85});
    EXPECT_TRUE(tapped);

    // Looks about 50 ms before and after the end of the crossing, which pins its length down from
    // both sides.
    wait(crossing / 2 - 50ms);
    EXPECT_TRUE(lane(0).isVisible());
    wait(100ms);
    EXPECT_FALSE(lane(0).isVisible());
}

TEST_F(MainMessages, EveryButtonClosesAQuestionAndOnlyTwoLabelsAnswer) {
    struct Case {
        const char* labels;
        QStringList buttons;
        // What tapping the last button sends; left empty for labels that close the question
        // without an answer.
        QStringList sentByLast{};
    };
    // The type goes back as a string even when the question came with a number.
    const QString answer = R"(send 87 {"type":"5","id":%1})";
    // The label 確定 answers with 1 and 取消 with 2, while the simplified 确定 and other words answer
    // nothing. A repeated label gives one button, more than four labels are cut to four, and an
    // empty or null list gives a single 确定.
    for (const Case& each : {
             Case{R"(["確定", "確定", "取消"])", {"確定", "取消"}, {answer.arg(2)}},
             Case{R"("確定")", {"確定"}, {answer.arg(1)}},
             Case{R"(["确定"])", {"确定"}},
             Case{R"(["a", "b", "c"])", {"a", "b", "c"}},
             Case{R"(["a", "b", "c", "d", "e"])", {"a", "b", "c", "d"}},
             Case{"[]", {"确定"}},
             Case{"null", {"确定"}},
         }) {
        SCOPED_TRACE(each.labels);
        ask(5, each.labels, "<b>?");
        // The message must appear letter for letter, with its tag shown as text and not read as
        // markup.
        EXPECT_EQ(textsOf("question"), QStringList{"<b>?"} + each.buttons);
        EXPECT_EQ(effectsOfTap("question/button" + str(each.buttons.size() - 1)), each.sentByLast);
        EXPECT_FALSE(shows("question"));
    }
}

TEST_F(MainMessages, TheQuestionsTextSpansThePanelAtTwiceItsSize) {
    ask(0, R"(["確定"])", "一行");
    const QRectF panel = get("question").areaOnStage();
    const QRectF text = get("question/_title").areaOnStage();
    EXPECT_EQ(text.width(), 252 * 2);
    EXPECT_NEAR(text.center().x(), panel.center().x(), 1);
    EXPECT_EQ(get<Label>("question/_title").style().size, 15 * 2);
    EXPECT_EQ(get<Label>("question/_title").style().colour, 0xFFFFFF);
    EXPECT_LE(text.bottom(), get("question/button0").areaOnStage().top());
    // Nothing else stands on the text's line.
    for (const Node* child : get("question").childNodes()) {
        if (child->nodeName() != "background" && child->nodeName() != "_title" && child->isVisible()) {
            EXPECT_FALSE(child->areaOnStage().intersects(text)) << child->nodeName().toStdString();
        }
    }
}

TEST_F(MainMessages, StackedQuestionsAnswerWithTheirOwnTypes) {
    XinShouYinDaoData::get().isAlert = true;
    ask(3, R"(["確定"])");
    // The later question lies on top, so it is answered first, and with its own type, which may be
    // a word as well as a number.
    ask("seven", R"(["確定"])");
    EXPECT_TRUE(shows("question/guideMarks"));
    EXPECT_THAT(effectsOfTap("question/button0"), ElementsAre(R"(send 87 {"type":"seven","id":1})"));
    EXPECT_THAT(effectsOfTap("question/button0"), ElementsAre(R"(send 87 {"type":"3","id":1})"));
    EXPECT_FALSE(XinShouYinDaoData::get().isAlert);
}

TEST_F(MainMessages, TheTutorialHearsOfEachConfirmationAndOnlyItsMarksEndItsStep) {
    // Writes down the call made on a confirmation; the other method is there because the interface
    // demands it.
    struct Tutorial final : RecordingScreen, ITutorial {
        void showCloseHeroXunLian() override { note(__func__); }
        void onClickSureBuyEnd() override {}
    };
    load<Tutorial>(XINSHOUYINDAO);
    const QString heard = "XinShouYinDao.showCloseHeroXunLian[]";
    // The step begins after the question came, so this dialog shows no marks and leaves the step to go on.
    ask(1, R"(["確定"])");
    XinShouYinDaoData::get().isAlert = true;
    EXPECT_FALSE(find("question/guideMarks"));
    // The tutorial hears of the confirmation before the answer is sent, and hears of it even
    // though this dialog carries no marks.
    EXPECT_THAT(effectsOfTap("question/button0"), ElementsAre(heard, R"(send 87 {"type":"1","id":1})"));
    EXPECT_TRUE(XinShouYinDaoData::get().isAlert);

    ask(2, R"(["確定", "取消"])");
    // Cancelling sends the answer, but the tutorial is not told.
    EXPECT_THAT(effectsOfTap("question/button1"), ElementsAre(R"(send 87 {"type":"2","id":2})"));
    EXPECT_TRUE(XinShouYinDaoData::get().isAlert) << "a cancelled question leaves the step to the next";
    ask(3, R"(["確定"])");
    EXPECT_TRUE(shows("question/guideMarks"));
    EXPECT_THAT(effectsOfTap("question/button0"), ElementsAre(heard, R"(send 87 {"type":"3","id":1})"));
    // This dialog came while the step was on and carried its marks, so confirming it ends the
    // step.
    EXPECT_FALSE(XinShouYinDaoData::get().isAlert);
}

TEST_F(MainMessages, TheGuidesArrowLeavesTheOtherAnswerInSight) {
    XinShouYinDaoData::get().isAlert = true;
    ask(3, R"(["確定", "取消"])");
    EXPECT_EQ(textOf("question/button0"), "確定");
    // The answer beside it stands within the arrow's swing, so the arrow points from the other side.
    EXPECT_TRUE(get("question/guideMarks/arrow").isMirrored());
    EXPECT_FALSE(get("question/guideMarks/arrow").areaOnStage().intersects(get("question/button1").areaOnStage()));
}

TEST_F(MainMessages, TheThreeRefusalsOfAStepReachStrengtheningAndAFullBagTheAchievements) {
    struct Achievements final : RecordingScreen, IAchievement {
        void tipsAchive() override { note(__func__); }
    };
    load<recording::Strengthening>(QIANGHUA);
    load<Achievements>(ACHIEVEMENT);
    const char* const shown = "QianghuaModule.showButton[]";
    // The texts are matched exactly, down to the number and width of the exclamation marks: one
    // mark fewer, or full-width marks in place of plain ones, must set nothing off.
    for (const auto& [message, heard] :
        std::initializer_list<std::pair<QString, QStringList>>{{"强化失败!!!", {shown}}, {"缺少强化材料!!!!", {shown}},
            {"缺少游戏币!!!!", {shown}}, {"强化失败!!", {}}, {"缺少强化材料!!!", {}}, {"缺少游戏币！！！！", {}},
            {"背包空间不足!!", {}}, {"背包空间不足!", {"AchievementModule.tipsAchive[]"}}}) {
        ask(0, "[]", message);
        // Reading the calls also empties them, so each message is judged on its own although the
        // questions before it stay open.
        EXPECT_EQ(calls(), heard) << message;
    }
}

TEST_F(MainMessages, NoticesTakeTheIdleLanesAndThenTheShortestQueue) {
    screen.onCompleteModule();
    // The first three fill the idle lanes from the top, and the last two must queue behind them.
    for (const QString notice : {"the longest notice of them all", "b", "a longer one", "d", "e"})
        screen.setMoveUIMsg(notice);
    wait(100ms);
    EXPECT_THAT((QStringList{scrolling(1), scrolling(2)}), ElementsAre("b", "a longer one"));
    screen.setMoveUIMsg("f");
    // Among queues of equal length the upper lane comes first: d waits in the top lane, e in the
    // second, and f has gone to the third.
    EXPECT_THAT(lane(0).dataArray, ElementsAre(Markup{"d"}));

    // An announcement cuts in, and while a second waits the top lane takes no more.
    reply(514, R"({"msg": "an announcement that takes a long time to pass by, and then some"})");
    reply(514, R"({"msg": "another"})");
    screen.setMoveUIMsg("g");
    wait(100ms);
    EXPECT_THAT(scrolling(0), HasText("an announcement"));
    // By length alone g would not have to skip the top lane, but the waiting announcement bars it,
    // so g lines up behind e.
    EXPECT_THAT(lane(1).dataArray, ElementsAre(Markup{"e"}, Markup{"g"}));

    EXPECT_TRUE(waitUntil([&] { return lane(0).dataArray.empty(); }));
    wait(100ms);
    // The notice d, which first queued for the top lane, crosses the third one in the end.
    EXPECT_EQ(scrolling(2), "d");
}

TEST_F(MainMessages, GainedItemsFlyToTheBagOneReportAfterAnother) {
    reply(179, R"([["a", 1], ["b", 2], ["c", 3], ["d", 4], ["e", 5]])");
    reply(179, R"([["f", 6]])");
    // At 900 ms the first report's pictures stand at their starting places. It names five items,
    // yet there is no fifth picture.
    wait(900ms);
    EXPECT_EQ(get("awardani3").pos(), QPointF(685, 300));
    EXPECT_FALSE(find("awardani4"));
    wait(1090ms);
    // At 1990 ms the picture is almost at the bag: its distances across and down add up to less
    // than 3.
    EXPECT_LT((get("awardani3").pos() - QPointF{401, 604}).manhattanLength(), 3);
    wait(100ms);
    // The second report has waited for the first to finish flying before it shows its own item.
    EXPECT_THAT(textsOf("gainedItems"), ElementsAre("6"));
    wait(2s);
    EXPECT_FALSE(find("awardani0"));
}

TEST_F(MainMessages, AReportDuringAnInteractiveFightWaitsToBeAskedFor) {
    // A showing fight screen holds the reports back, and hiding it below does not yet bring them
    // up.
    auto& fight = watch(FIGHTPVE);
    reply(179, R"([["a", 1]])");
    reply(179, R"([["b", 2]])");
    EXPECT_FALSE(find("awardani0"));
    fight.hide();
    // A reply without items is what asks for the reports that are waiting.
    reply(179, "null");
    EXPECT_THAT(textOf("aniContainer/getItems"), HasText("b X2"));
}

TEST_F(MainMessages, TheSocialPlatformsRepliesAreConfirmedOrPassedToItsPage) {
    device->hasHostPage = true;
    EXPECT_THAT(reply(250, "0"), IsEmpty());
    EXPECT_THAT(reply(251, "1"), ElementsAre("info 领取礼包成功"));
    reply(253, R"({"url_params": "a=1"})");
    // Stops the test if the page was not called, as the next line reads the first call.
    ASSERT_THAT(device->hostPageCalls, SizeIs(1));
    EXPECT_EQ(device->hostPageCalls[0].value, json(R"({"param": "a=1", "sandbox": true})"));
}

TEST_F(MainMessages, NoContentUpsetsTheMainScreensOwnHandlers) {
    load<recording::Strengthening>(QIANGHUA);
    // Together with the 500 labels and 5000 rows below, this tests sheer size and not just wrong
    // shapes.
    const QString longText(100'000, u'长');
    const std::vector<Value> contents{json("null"), json("-1"), json(R"("x")"), json("[]"), json("{}"), json("[[]]"),
        json(R"([[null, -1], {"a": 1}, ["x", 1e12]])"), json(R"({"type": "x", "lst": {"a": 1}, "msg": [1]})"),
        Value::object({{"type", 1}, {"msg", longText}, {"lst", Value::arrayOf(std::vector<Value>(500, longText))}}),
        Value::arrayOf(std::vector<Value>(5'000, json(R"(["a", 1])")))};
    // Thirteen message ids with ten contents each make 130 pushes; the attribute message 85 then
    // gets 25 * 15 * 4 = 1500 more.
    for (const int id : {514, 86, 85, 179, 94, 769, 167, 92, 93, 197, 250, 251, 253})
        for (const Value& content : contents)
            push(id, content);
    // Every kind of attribute push, each with a member of the wrong shape or far out of range.
    for (int type = 0; type <= 24; ++type)
        for (const char* member :
            {"YY", "BAG", "PEQ", "xdl", "buf", "lv", "zg", "times", "LJ", "TB", "time", "power", "exp", "TL", "cz"})
            for (const Value& value : {json("null"), json(R"("x")"), json("[-1e15, 1e15, 1e15]"), json("{}")})
                push(85, Value::object({{"type", type}, {member, value}, {"page", value}, {"num", value}}));
    calls();
    // Lets the timers, slides and flights that the pushes have started run on, so a fault that
    // shows up late still falls within the test.
    wait(20s);

    // The new functions are announced first; the offer of stamina and every question close by their buttons.
    while (shows("unlockPrompt")) {
        tap("unlockPrompt");
        wait(2s);
    }
    tap("Maincap/cancel");
    while (find("question"))
        tap("question/button0");
    EXPECT_FALSE(shows("question"));
    // A well-formed push at the end proves that the handlers still work after the flood.
    push(85, json(R"({"type": 1, "YY": 77})"));
    EXPECT_EQ(textOf("_currYY"), "77");
}

} // namespace
} // namespace velbor
