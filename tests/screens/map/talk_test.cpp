/*
 * Checks how talking to a person on the map is laid out and what its taps do. A message on the
 * socket makes the dialog open a window with function links or answers, while the picker bar shows
 * cards whose tap brings up a row of function buttons. Most tests feed one of these, then measure
 * nodes by name or read the requests that a tap sent. Flags in XinShouYinDaoData are shared state
 * that closing a window has to clear.
 */
#include "data/xin_shou_yin_dao_data.h"
#include "net/connection.h"
#include "screens/map/talk/click_or_npc_talk_ui_com.h"
#include "screens/map/talk/function_buttons.h"
#include "screens/map/talk/npc_dialog.h"
#include "screens/map/talk/player_and_npc_talk_window.h"
#include "stage/picture.h"
#include "tests/support/stage_rig.h"
#include "widgets/npc_talk_window.h"

namespace velbor {
namespace {

// The places depend on the buttons that are shown, not on the kinds listed. {1, 18, 3} shows all
// three at 213, 248 and 283, 35 apart, while {1, 2, 3} loses its 1 and begins at 248. Four buttons
// switch to tops 30 apart, from 216 to 306.
TEST(NpcTalk, ButtonsShowByTheirNumberAndKind) {
    // A button is its kind and where it stands: up to three by their middles, more by their tops.
    using Shown = std::vector<std::tuple<int, double, bool>>;
    constexpr bool middle = true;
    constexpr bool top = false;
    const std::pair<std::vector<int>, Shown> cases[] = {
        {{}, {}},
        {{3}, {{3, 243, middle}}},
        {{1, 2, 3}, {{2, 248, middle}, {3, 283, middle}}},
        {{1, 18, 3}, {{1, 213, middle}, {18, 248, middle}, {3, 283, middle}}},
        {{18, 13, 7}, {{13, 218, middle}, {7, 253, middle}}},
        {{14, 7}, {{7, 253, middle}}},
        {{2, 3, 4, 16}, {{2, 216, top}, {3, 246, top}, {4, 276, top}, {16, 306, top}}},
    };
    for (const auto& [kinds, expected] : cases) {
        Shown shown;
        for (const FunctionButton& button : functionButtons(kinds, {.roleLevel = 5}))
            shown.emplace_back(button.btnType, button.y, button.isMiddle);
        EXPECT_EQ(shown, expected);
    }
}

// Puts a dialog on a test stage and keeps the ids of the requests made through the socket, in
// order. A test can thus show that a tap asked for something, or for nothing.
class NpcDialogTest : public ::testing::Test, public StageRig {
protected:
    NpcDialogTest() {
        // The dialog is passed as the owner of this listener, and just the id is kept, so the
        // tests do not look at what a request carried.
        socket.requested.add(dialog, [this](int id, const Value&) { requests.push_back(id); });
    }

    // The StageRig base is built before the members, so the stage is set up by the time this adds
    // the dialog to it. The constructor body then finds dialog and socket ready.
    NpcDialog& dialog = Stage::get().content().add<NpcDialog>("dialog");
    CSocket& socket = GNetIns::get().gm_socket;
    std::vector<int> requests;
};

TEST_F(NpcDialogTest, LockedFunctionsOnlySayWhy) {
    // The required level goes into the link's own text, so it is set before the message that
    // builds the window.
    dialog.Tasklv = 15;
    dialog.taskstate = 1;
    // A row holds the person's id, name, head and list of functions, the same four things that an
    // NpcRecord is built from below.
    socket.message(CProtocol::MSG_NET_OPEN_NPC, json(R"([[202, "红姑", 2307, [13, 7], 0]])"));
    EXPECT_EQ(textOf("function13"), "主线任务（需要15级）");
    tap("function13");
    EXPECT_EQ(noticeText(), "等级不足，还不能接受这个任务。");
    wait(2s);
    tap("function7");
    EXPECT_EQ(noticeText(), "达到5级才能招募武将。");
    // Both taps were answered on the spot with a notice, and neither reached the server.
    EXPECT_TRUE(requests.empty());
}

TEST_F(NpcDialogTest, CloseButtonEndsTheLeadToTheTavern) {
    // Set by hand before the window opens, so that the false at the end can only come from the
    // close button.
    XinShouYinDaoData::get().isShowHeroShop = true;
    socket.message(CProtocol::MSG_NET_OPEN_NPC, json(R"([[202, "红姑", 2307, [7], 0]])"));
    tap("_closeBtn");
    EXPECT_FALSE(find("showNpcTalk"));
    EXPECT_FALSE(XinShouYinDaoData::get().isShowHeroShop);
}

TEST_F(NpcDialogTest, TheLinksStandAtTheirPlacesInTheWindowAsLargeAsTheirWords) {
    // Maps back into the window's own coordinates, so the numbers below are free of the window's
    // place and scale on the stage.
    const auto inWindow = [this](const QString& link) {
        return get("showNpcTalk").mapRectFromScene(get(link).areaOnStage());
    };
    // Returns the size of the words and checks their style on the way. The checks are EXPECT and
    // not ASSERT because a fatal assertion needs a function that returns void.
    const auto wordsOf = [this](const QString& link) {
        const auto& label = get<Label>(link + "/label");
        EXPECT_EQ(label.style().size, 18) << "set at 18";
        EXPECT_EQ(label.pos(), QPointF(0, 0)) << "the words start at the link's left edge";
        return label.textSize();
    };

    socket.message(CProtocol::MSG_NET_OPEN_NPC, json(R"([[202, "红姑", 2307, [1, 18, 3], 0]])"));
    // The middles are the ones that functionButtons gives for the same three kinds, here measured
    // on the real links.
    for (const auto& [link, middle] : {std::pair{"function1", 213.0}, {"function18", 248.0}, {"function3", 283.0}}) {
        EXPECT_EQ(inWindow(link).size(), wordsOf(link)) << link;
        EXPECT_EQ(inWindow(link).left(), 325) << link;
        EXPECT_DOUBLE_EQ(inWindow(link).center().y(), middle) << link;
    }
    // Four or more stand by their tops.
    socket.message(CProtocol::MSG_NET_OPEN_NPC, json(R"([[202, "红姑", 2307, [2, 3, 4, 5], 0]])"));
    // Index 0 to 3 stands for function2 to function5, with tops at 216, 246, 276 and 306.
    for (int index = 0; index < 4; ++index) {
        const QString link = "function" + str(index + 2);
        EXPECT_EQ(inWindow(link).topLeft(), QPointF(325, 216 + 30 * index)) << link;
        EXPECT_EQ(inWindow(link).size(), wordsOf(link)) << link;
    }

    // One that wraps is as high as its lines and leaves the next where it stands.
    const auto answer = [](int length) { return Value::array({QString(length, u'好'), 1}); };
    // Each answer is a pair of its words and a number. The middle one has 30 characters, the
    // others two.
    socket.message(CProtocol::MSG_NPC_TALK, Value::object({{"ans", Value::array({answer(2), answer(30), answer(2)})}}));
    for (int index : {0, 1, 2}) {
        const QString link = "answer" + str(index);
        // The tops are 236, 260 and 284. answer2 keeps 284 although answer1 is higher than the 24
        // between them.
        EXPECT_EQ(inWindow(link).topLeft(), QPointF(325, 236 + 24 * index)) << index;
        EXPECT_EQ(inWindow(link).size(), wordsOf(link)) << index;
    }
    EXPECT_LT(inWindow("answer0").width(), 60) << "as wide as two characters";
    // 388 is the widest a link may get. Thirty full-width characters at size 18 would need about
    // 540, so they have to go onto a second line.
    EXPECT_LE(inWindow("answer1").width(), 388);
    EXPECT_GT(inWindow("answer1").height(), 24) << "it wraps";
    EXPECT_EQ(get("answer0/plate").areaOnStage(), get("answer0").areaOnStage()) << "its plate is its size";
    EXPECT_FALSE(get("answer0/plate").isVisible()) << "and shows only under the pointer";
}

TEST_F(NpcDialogTest, ThreeShortAnswersDoNotPrintOverOneAnother) {
    const auto answer = [](const char* words) { return Value::array({QString(words), 1}); };
    socket.message(CProtocol::MSG_NPC_TALK,
        Value::object({{"ans", Value::array({answer("再说一遍。"), answer("是周青山。"), answer("告辞。")})}}));
    const auto wordsOf = [this](int index) { return get("answer" + str(index) + "/label").areaOnStage(); };
    // Compares the labels as drawn on the stage. The bottom of one may touch the top of the next
    // but not pass it, so the words must fit into the 24 between two answers.
    EXPECT_LE(wordsOf(0).bottom(), wordsOf(1).top());
    EXPECT_LE(wordsOf(1).bottom(), wordsOf(2).top());
}

TEST_F(NpcDialogTest, PickedCardOffersItsFunctions) {
    auto& bar = get<ClickOrNpcTalkUICom>("npcTalk");
    const std::vector<NpcRecord> npcs{{201, "方政委", "2303", {2}}, {205, "老铁", "2304", {2, 3, 6}}};
    // The second person has three functions, which are the ones offered after the tap on card1.
    bar.showCards(npcs);
    // The heads come after the cards.
    EXPECT_TRUE(get<Picture>("card0/_npcImg").source().isEmpty());
    wait(1s);
    // The test announces the heads itself, by the same names the records carry. The pictures get
    // their source from this call.
    for (const NpcRecord& npc : npcs)
        dialog.OnePlayerHeadLoaded(npc.head);
    EXPECT_FALSE(get<Picture>("card0/_npcImg").source().isEmpty());
    tap("card1/_npcImg");
    shot("map/npc_picker");
    // The second of two cards stands at 42, and its row of three begins 31 further left, at 11.
    // The table of cards and rows below has the same 31 for the last card of three and of five.
    EXPECT_EQ(get("buttonRow").x(), 11);
    // The picked picture glows, and the functions' words wear the black glow of text over the map.
    EXPECT_NE(get("card1/_npcImg").effects(), Effects{});
    EXPECT_EQ(get("card0/_npcImg").effects(), Effects{});
    EXPECT_EQ(get("buttonRow/function3/label").effects(), theme::blackGlow);
    tap("buttonRow/function3");
    // Compares the whole list, so the tap on the card sent nothing and the tap on the function
    // sent exactly one request.
    EXPECT_EQ(requests, std::vector{CProtocol::MSG_HIT_NPC});
    EXPECT_FALSE(find("card0"));
}

// Every button has to measure at least 44 by 44 on the stage and keep clear of the button before
// it and of the picture above the row.
TEST_F(NpcDialogTest, EachFunctionOfThePickerTakesAFingersTap) {
    get<ClickOrNpcTalkUICom>("npcTalk").showCards({{205, "老铁", "2304", {2, 3, 6}}});
    tap("card0/_npcImg");
    const QRectF picture = get("card0/_npcImg").areaOnStage();
    // Starts as a null rectangle, which intersects nothing, so the first button passes the
    // comparison with its neighbour.
    QRectF before;
    for (const char* name : {"function2", "function3", "function6"}) {
        const QRectF area = get(QString{"buttonRow/"} + name).areaOnStage();
        EXPECT_GE(area.width(), 44) << name;
        EXPECT_GE(area.height(), 44) << name;
        EXPECT_FALSE(area.intersects(before)) << name;
        EXPECT_FALSE(area.intersects(picture)) << name;
        before = area;
    }
    // The third button's centre is 45 from the row's middle. That leaves room for a width of 44
    // without touching the one at the middle.
    EXPECT_EQ(get("buttonRow/function6").areaOnStage().center().x() - get("buttonRow").areaOnStage().center().x(), 45);
}

TEST_F(NpcDialogTest, ThePickersFunctionsStandWhereTheirCountPutsThem) {
    // The centres are offsets from the middle of the row: one button stands on it, two stand 23 to
    // either side, and three stand 45 apart.
    const struct {
        std::vector<int> kinds;
        std::vector<double> centres;
    } rows[] = {{{2}, {0}}, {{2, 3}, {-23, 23}}, {{2, 3, 6}, {-45, 0, 45}}};
    for (const auto& [kinds, centres] : rows) {
        auto& bar = get<ClickOrNpcTalkUICom>("npcTalk");
        bar.showCards({{205, "老铁", "2304", kinds}});
        tap("card0/_npcImg");
        // Measured anew in each round, because the row is made by the tap and differs with the
        // number of buttons.
        const double middle = get("buttonRow").areaOnStage().center().x();
        for (std::size_t index = 0; index < kinds.size(); ++index)
            EXPECT_EQ(get("buttonRow/function" + str(kinds[index])).areaOnStage().center().x() - middle, centres[index])
                << kinds.size() << " " << index;
        // Empties the bar before the next round, which looks up card0 and buttonRow by the same
        // names.
        bar.RemoveNpcTalkChildren();
    }
}

TEST_F(NpcDialogTest, ThePickersCardsAndTheirRowsStandWhereTheirNumbersPutThem) {
    // picked counts from 0. The last three numbers are the x of the picked card, the x of its
    // button row and the centre of the selection marker.
    const struct {
        int cards;
        int picked;
        int buttons;
        double card;
        double row;
        double marker;
    } cases[] = {{2, 0, 2, -43, -33, -43}, {2, 1, 1, 42, 42, 42}, {3, 2, 3, 85, 54, 85}, {4, 1, 2, -43, -42, -43},
        {4, 2, 1, 42, 43, 43}, {4, 2, 3, 42, 43, 42}, {4, 3, 1, 127, 128, 128}, {4, 3, 2, 127, 118, 127},
        {5, 4, 3, 170, 139, 170}};
    auto& bar = get<ClickOrNpcTalkUICom>("npcTalk");
    for (const auto& [cards, picked, buttons, card, row, marker] : cases) {
        std::vector<NpcRecord> npcs;
        for (int index = 0; index < cards; ++index)
            npcs.push_back({200 + index, "老铁", "2304", index == picked ? std::vector{2, 3, 6} : std::vector{2}});
        // The picked person starts with three functions and is cut to the number wanted, so 2
        // leaves {2, 3}. The numbers in the table do not go above three, so resize does not have
        // to fill up with zeros.
        npcs[picked].functions.resize(buttons);
        bar.showCards(npcs);
        tap("card" + str(picked) + "/_npcImg");
        // Cards stand 85 apart around the bar's middle, with halves rounded down. Of two cards the
        // first is at -42.5, giving -43, and the second at 42.5, giving 42. The last of four is at
        // 127.5, giving 127.
        EXPECT_EQ(get("card" + str(picked)).x(), card) << cards << " " << picked;
        // The row does not simply follow the card: with the last of four picked at 127, one button
        // puts it at 128 and two put it at 118.
        EXPECT_EQ(get("buttonRow").x(), row) << cards << " " << picked << " " << buttons;
        // The selection marker has centres of its own, and stands in front of all else in the bar.
        EXPECT_EQ(get("marker").areaInParent().center().x(), marker) << cards << " " << picked << " " << buttons;
        EXPECT_EQ(get("npcTalk/cards").childNodes().back(), &get("marker"));
        bar.RemoveNpcTalkChildren();
    }
}

// reNull makes the dialog drop its hold on the window without removing it, so the close that
// follows has nothing to act on and the window stays on the stage.
TEST_F(NpcDialogTest, AForgottenWindowStaysAsItIs) {
    socket.message(CProtocol::MSG_NET_OPEN_NPC, json(R"([[202, "红姑", 2307, [7], 0]])"));
    dialog.reNull();
    dialog.closeNpcTalkWindow();
    EXPECT_TRUE(shows("showNpcTalk"));
}

TEST_F(NpcDialogTest, TheWindowAndThePickersCardsHaveTheirPartsWhereTheirLayoutsPutThem) {
    socket.message(CProtocol::MSG_NET_OPEN_NPC, json(R"([[202, "红姑", 2307, [7], 0]])"));
    // The window stands at (-80, 50) at 1.6 times its size.
    const auto onStage = [](double x, double y, double width, double height) {
        return QRectF{-80 + 1.6 * x, 50 + 1.6 * y, 1.6 * width, 1.6 * height};
    };
    // In numbers, the left edge is -80 + 1.6 * 762 = 1139.2 and the top is 50 + 1.6 * 84 = 184.4.
    EXPECT_EQ(get("showNpcTalk/_closeBtn").areaOnStage(), onStage(762, 84, 52, 46));
    EXPECT_EQ(get("showNpcTalk/_talkMsg").areaOnStage(), onStage(280, 101, 485, 69));
    // Just the corner is compared for the name, so the width and height passed are zero.
    EXPECT_EQ(get("showNpcTalk/_npcName").areaOnStage().topLeft(), onStage(279, 84, 0, 0).topLeft());

    auto& bar = get<ClickOrNpcTalkUICom>("npcTalk");
    bar.showCards({{200, "老铁", "2304", {2}}});
    // The card's middle, and its top 5 below the bar's.
    const QPointF card{Stage::width / 2.0, 30 + 5};
    // The icon is 39 wide and centred on the card, hence -19.5. The picture below begins 21
    // further down, so the two overlap by 18.
    EXPECT_EQ(get("card0/taskIcon").areaOnStage(), QRectF(-19.5, 0, 39, 39).translated(card));
    EXPECT_EQ(get("card0/_npcName").areaOnStage().top(), card.y() + 5);
    EXPECT_EQ(get("card0/_npcImg").areaOnStage(), QRectF(-19.5, 21, 39, 39).translated(card));
}

TEST_F(NpcDialogTest, EachRewardTakesThePlaceThatTheOthersShownLeaveIt) {
    using Places = std::vector<std::tuple<const char*, double, double>>;
    // For each pair shown: its name, and the x of its caption and of its value within the reward line.
    const std::pair<const char*, Places> cases[] = {
        {R"({"tq": 1, "zg": 2, "item": [["磨石", 1]]})", {{"tq", 40, 78}, {"item", 128, 163}, {"zg", 274, 312}}},
        {R"({"tq": 1, "zg": 2, "exp": 3})", {{"tq", 40, 78}, {"lvl", 128, 163}, {"zg", 274, 312}}},
        {R"({"tq": 1, "exp": 3, "item": [["磨石", 1]]})", {{"tq", 40, 78}, {"item", 128, 163}, {"lvl", 274, 312}}},
        {R"({"zg": 2, "exp": 3, "item": [["磨石", 1]]})", {{"zg", 40, 78}, {"item", 128, 163}, {"lvl", 274, 312}}},
        {R"({"tq": 1, "exp": 3})", {{"tq", 40, 78}, {"lvl", 128, 163}}},
        {R"({"zg": 2, "item": [["磨石", 1]]})", {{"zg", 40, 78}, {"item", 128, 162}}},
        {R"({"exp": 3, "item": [["磨石", 1]]})", {{"lvl", 40, 78}, {"item", 128, 163}}},
        {R"({"zg": 2})", {{"zg", 40, 78}}},
    };
    // Three places exist, with captions at 40, 128 and 274, and they are filled from the left. The
    // item takes the middle one whenever it is shown with anything else. Experience arrives as
    // "exp" but its nodes are called "lvl". Each case gets a window of its own name, since the
    // windows stay on the stage together.
    for (int number = 0; const auto& [reward, places] : cases) {
        const QString window = "rewarded" + str(number++);
        Stage::get().content().add<PlayerAndNpcTalkWindow2>(window).showReward(json(reward));
        for (const auto& [pair, captionX, valueX] : places) {
            // The caption bears the plain name and its value the same name with an underscore in
            // front.
            EXPECT_EQ(get(window + "/_con/" + pair).x(), captionX) << reward << " " << pair;
            EXPECT_EQ(get(window + "/_con/_" + pair).x(), valueX) << reward << " " << pair;
        }
    }
}

TEST_F(NpcDialogTest, OlderWindowCloses) {
    // Set beforehand, so that the false at the end shows that the close button cleared it.
    XinShouYinDaoData::get().isOpenNpcTalkMain = true;
    dialog.add<PlayerAndNpcTalkWindow>("older").createGreenJianTou();
    shot("map/npc_older_window");
    for (const char* text : {"older/_title", "older/_npcName", "older/_talkMsg"})
        EXPECT_EQ(get(text).effects(), theme::blackGlow) << text;
    tap("older/closeBtn");
    EXPECT_FALSE(find("older"));
    EXPECT_FALSE(XinShouYinDaoData::get().isOpenNpcTalkMain);
}

} // namespace
} // namespace velbor
