/*
 * Plays the role card, the promotion window, the tavern and hero training against the sandbox
 * server by tapping nodes named by their paths. A test may prepare its player before the game
 * starts; it then acts on the screen and compares the texts and areas shown with the requests sent
 * and the state the server holds. Cases that play does not reach quickly are made by writing to
 * RoleData or by pushing a server message. What is written to RoleData shows at the card's next
 * opening, so the card is closed before the change and opened after it.
 */
#include "data/role/logging_data.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/heroes/role/role_info_dialog.h"
#include "screens/heroes/tavern/offer_list.h"
#include "stage/controls/check_box.h"
#include "tests/journeys/guide_prompt.h"
#include "tests/support/game.h"

// The role card, promotion, the tavern and training.
namespace velbor {
namespace {

using namespace CProtocol;
using testing::IsSupersetOf;

TEST(RoleCard, ShowsTheRoleAsItIsAtEachOpening) {
    Game game{Account::veteran};
    game.tap("MainUI/headBtn");
    EXPECT_THAT(game.textsOf("RoleInfo"), IsSupersetOf({"赵铁军", "60", "青岚义军", "全军生命 +260"}));
    // Hero places count from 0, so _hero4 shown and _hero5 hidden mean five heroes on the card.
    EXPECT_TRUE(game.shows("RoleInfo/_hero4"));
    EXPECT_FALSE(game.shows("RoleInfo/_hero5"));
    game.shot("role/card");
    game.hover("RoleInfo/staminaBar");
    game.wait(600ms);
    EXPECT_THAT(game.textOf("tips/textTip"), HasText("恢复10点"));

    for (const auto& [group, shown] : {std::pair{"一二三四五六七八", true}, {"一二三四五六七八九", false}}) {
        // The card takes its values from RoleData as it opens, hence the closing and reopening
        // around each change. A group name of eight characters is shown, one of nine leaves the
        // label empty.
        game.tap("RoleInfo/closeBtn");
        RoleData::get().groupName = QString{group};
        RoleData::get().maxExp = 0;
        game.tap("MainUI/headBtn");
        EXPECT_EQ(game.get<Label>("RoleInfo/juntuanName").text(), shown ? group : "");
    }
    // maxExp was set to 0 in the loop above, and the bar must then be empty instead of showing the
    // result of a division by zero.
    EXPECT_EQ(game.get<Bar>("RoleInfo/expBar").fraction(), 0);
    // Stamina above its most runs on past the bar's frame, but never out of its panel.
    for (const auto& [stamina, width] : {std::pair{200, 286.5}, {210, 300.825}, {1000, 310.0}}) {
        // The full bar is 286.5 wide for 200 points, or 1.4325 a point. So 210 points give
        // 300.825, while 1000 would give 1432.5 and are cut at 310, a width reached at about 217
        // points.
        game.tap("RoleInfo/closeBtn");
        RoleData::get().currTL = stamina;
        game.tap("MainUI/headBtn");
        EXPECT_NEAR(game.get<Bar>("RoleInfo/staminaBar").filledWidth(), width, 1e-9) << stamina;
    }
    const auto& facts = game.get("RoleInfo/facts");
    const auto& filled = game.get("RoleInfo/staminaBar/window");
    // The stamina is still 1000 here, so this compares the bar at its widest with the panel around
    // it.
    EXPECT_LT(filled.sceneBoundingRect().right(), facts.sceneBoundingRect().right());
    game.shot("role/card_stamina_over");

    game.tap("RoleInfo/rankBtn");
    EXPECT_THAT(game.textOf("nextjunxian/_jungong"), HasText("不足"));
    EXPECT_FALSE(game.get("_shengji").isEnabled());
    game.shot("role/promotion");
    // Rank 40 is the highest. Rows count from 0, so its mark is on _xian39, and with no further
    // rank to rise to the button goes away.
    game.push(MSG_NET_UPDATE_JX, R"({"jx": 40})");
    EXPECT_FALSE(game.shows("_shengji"));
    EXPECT_EQ(game.textOf("nextjunxian/_jungong"), "280000");
    EXPECT_TRUE(game.shows("_xian39/_finish"));
    game.wait(2s);
    game.shot("role/promotion_highest");
    game.tap("updatejunxian/closeBtn");

    // The rename box is opened by a direct call and the unequip box below by show(), not by way of
    // the controls that lead to them.
    game.get<RoleInfoDialog>("RoleInfo").OpenGaiMing();
    game.shot("role/rename_box");
    game.tap("changeName/_closeBtn");
    EXPECT_FALSE(game.shows("changeName"));
    game.get("unequipBox").show();
    EXPECT_THAT(game.textsOf("unequipBox"), UnorderedElementsAre("卸载装备", "取消卸载"));
    game.shot("role/unequip_box");
    game.tap("RoleInfo/closeBtn");
    // Closing the card must take the box with it, or it would be left standing over the main
    // screen.
    EXPECT_FALSE(game.shows("unequipBox"));
}

/// Whether the guide's arrow shows within a thumb of that control.
bool guideArrowPointsAt(const Game& game, const QString& path) {
    // The arrow is drawn by the pointer's children, so their joint area is mapped to the scene.
    // The target is widened by 40 on each side, so one of 60 by 30 is tested as 140 by 110. An
    // area says nothing about visibility, which is why shows() is asked too.
    const QRectF target = game.get(path).sceneBoundingRect();
    const Node& pointer = game.get("showXSMC");
    const QRectF arrow = pointer.mapRectToScene(pointer.childrenBoundingRect());
    return game.shows("showXSMC") && arrow.intersects(target.adjusted(-40, -40, 40, 40));
}

TEST(RoleCard, TheThirdPromotionLeadsToTheTavern) {
    Game game{Account::member, {.prepare = [](auto& player) { player.rank = 1; }}};
    game.tap("MainUI/headBtn");
    expectGuidePrompt(game, "RoleInfo/shengguanMC");
    expectArrowWithoutFrame(game, "RoleInfo/shengguanMC");
    game.shot("role/card_hint");
    game.tap("RoleInfo/rankBtn");
    EXPECT_FALSE(game.shows("RoleInfo/shengguanMC/jiantou"));
    game.tap("_shengji");
    // The request carries the rank held before the promotion, 1, and not the rank asked for.
    EXPECT_EQ(game.lastRequest(MSG_NET_UPDATE_JX)["jx"], 1);
    EXPECT_EQ(game.textOf("nextjunxian/_jungong"), "200");
    game.wait(2s);
    game.tap("_shengji");
    EXPECT_EQ(game.player().rank, 3);
    // Reaching rank 3 closes both the promotion window and the card and brings up a talk that
    // names the tavern, 酒馆. Its link leads to the innkeeper, whose own talk takes a while to
    // appear and is waited for.
    EXPECT_FALSE(game.shows("updatejunxian"));
    EXPECT_FALSE(game.shows("RoleInfo"));
    EXPECT_THAT(game.textsOf(), Contains(HasText("酒馆")));

    game.tap("npcTalkWnd/link");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("showNpcTalk"); }));
    game.tap("showNpcTalk/function" + str(Function::tavern));
    // The arrow moves on with each act of the player: from the buy button to the close button, and
    // then to _tubiao2, the button that opens the formation screen.
    const auto arrowPoints = [&](const QString& path) { return guideArrowPointsAt(game, path); };
    EXPECT_TRUE(arrowPoints("HeroShop/_container4/_buyBtn"));
    EXPECT_FALSE(arrowPoints("HeroShop/closeBtn"));
    game.wait(1s);
    game.shot("role/tavern_guided");
    game.tap("HeroShop/_container4/_buyBtn");
    EXPECT_TRUE(arrowPoints("HeroShop/closeBtn"));
    game.tap("HeroShop/closeBtn");
    EXPECT_TRUE(arrowPoints("MainUI/_tubiao2"));
}

TEST(RoleCard, OpensStraightOnPromotionEvenWithAnUnknownShape) {
    Game game{Account::member};
    // The flag sends the next opening of the card on to the promotion window and is back at 0
    // afterwards, so it works once. Shape 77 has no portrait and must leave the picture empty
    // without stopping the card from opening.
    RoleData::get().directToroleInfo = 1;
    UserInfo::get().HeroMsgList.shape = 77;
    game.tap("MainUI/headBtn");
    EXPECT_TRUE(game.shows("updatejunxian"));
    EXPECT_EQ(RoleData::get().directToroleInfo, 0);
    EXPECT_EQ(game.get<Picture>("RoleInfo/heroImg").source(), "");
}

TEST(RoleCard, TheRankListScrollsByRowsAndKeepsEachGlowUntilAskedOrClosed) {
    Game game{Account::member, {.prepare = [](auto& player) { player.rank = 5; }}};
    game.tap("MainUI/headBtn");
    game.tap("RoleInfo/rankBtn");
    // Asks each of the 40 rows whether it glows, so a glow left behind on a row scrolled out of
    // view is found as well.
    const auto glowing = [&] {
        std::vector<int> rows;
        for (int index = 0; index < 40; ++index)
            if (game.get<OneJunxian>("_xian" + str(index)).isGlowing())
                rows.push_back(index);
        return rows;
    };
    // With rank 5 held, rows 0 to 4 are reached and row 5 is the next one, which glows. The list
    // is moved up by four rows, so the rank held stands at the top with the glowing row beneath
    // it.
    EXPECT_THAT(glowing(), ElementsAre(5));
    EXPECT_EQ(game.get("_xian").y(), -4 * 45) << "row 5 at the top, rows 30 apart at one and a half times";
    EXPECT_EQ(game.get("_xian5").y() - game.get("_xian4").y(), 45);

    game.push(MSG_NET_UPDATE_JX, R"({"jx": 6})");
    // A promotion with the window open adds the glow of the new next row and leaves the earlier
    // one burning; only reopening the window clears the old ones.
    EXPECT_THAT(glowing(), ElementsAre(5, 6));
    EXPECT_EQ(game.get("_xian").y(), -5 * 45);
    game.push(MSG_NET_UPDATE_JX, R"({"jx": 36})");
    // Rank 36 would ask for a shift of 35 rows, but eight rows fill the view, so the shift ends at
    // 40 - 8 = 32.
    EXPECT_EQ(game.get("_xian").y(), -32 * 45) << "rows 33 to 40 at the end of the list";
    game.shot("role/promotion_glows");

    game.tap("updatejunxian/closeBtn");
    game.tap("RoleInfo/rankBtn");
    EXPECT_THAT(glowing(), ElementsAre(36));
}

TEST(RoleCard, ARoleWithoutARankLooksUpToTheFirst) {
    Game game{Account::newcomer};
    game.tap("MainUI/headBtn");
    game.tap("RoleInfo/rankBtn");
    // Without a rank not even row 0 is marked as reached, and the next rank shown is the first,
    // whose merit and level are both marked as lacking.
    EXPECT_FALSE(game.shows("_xian0/_finish"));
    EXPECT_EQ(game.textOf("nextjunxian/_jungong"), "50(不足)");
    EXPECT_EQ(game.textOf("nextjunxian/_dengji"), "2(不足)");
    EXPECT_FALSE(game.get("_shengji").isEnabled());
    game.shot("role/promotion_first");
}

TEST(Tavern, RecruitsUntilTheRosterIsFull) {
    Game game{Account::member};
    game.talkTo(Npc::innkeeper, Function::tavern);
    game.wait(1s);
    // One second after the opening the countdown stands one second short of two hours.
    EXPECT_EQ(game.textOf("HeroShop/showTime"), "1小时59分59秒");
    // However the player came, the first showing begins the tavern's guide step and points at a buy button.
    EXPECT_TRUE(XinShouYinDaoData::get().isShowHeroShop);
    EXPECT_TRUE(guideArrowPointsAt(game, "HeroShop/_container4/_buyBtn"));
    // A card of 77 by 164, drawn 1.55 times as large, under its name and over its button.
    const Node& card = game.get("HeroShop/_container0/_filterBG");
    const QRectF cardArea = card.areaOnStage();
    // 77 * 1.55 is 119.35 and 164 * 1.55 is 254.2; the margin of 2 leaves room for edges that are
    // drawn past the nominal size.
    EXPECT_NEAR(cardArea.width(), 77 * 1.55, 2);
    EXPECT_NEAR(cardArea.height(), 164 * 1.55, 2);
    EXPECT_LT(game.get("HeroShop/_container0/renName").areaOnStage().bottom(), cardArea.top());
    EXPECT_GT(game.get("HeroShop/_container0/_buyBtn").areaOnStage().top(), cardArea.bottom());
    EXPECT_NEAR(game.get("HeroShop/_pjSpe2/lantern").areaOnStage().width(), 20 * 1.55, 1) << "a grade's lamp";
    // The talents and their captions keep clear of the trim of the card's frame, 8 in from its edges.
    const QRectF withinTrim = cardArea.adjusted(7.5, 0, -7.5, 0);
    // The captions share one node name, so they are found by walking the children; the talents
    // have numbered names and are fetched by path below.
    for (const Node* text : game.get("HeroShop/_container0").childNodes()) {
        if (text->nodeName() == "caption") {
            EXPECT_TRUE(withinTrim.contains(text->areaOnStage())) << "a caption";
        }
    }
    for (int line = 0; line < 4; ++line)
        EXPECT_TRUE(withinTrim.contains(game.get("HeroShop/_container0/talent" + str(line)).areaOnStage())) << line;
    // Behind everything the room, 517 by 349 drawn as large, which holds the cards; the counter lies over its foot.
    const QRectF room = game.get("HeroShop/room").areaOnStage();
    // 517 * 1.55 is 801.35 and 349 * 1.55 is 540.95.
    EXPECT_NEAR(room.width(), 517 * 1.55, 1);
    EXPECT_NEAR(room.height(), 349 * 1.55, 1);
    EXPECT_TRUE(room.contains(cardArea));
    const QRectF counter = game.get("HeroShop/counter").areaOnStage();
    EXPECT_TRUE(room.contains(counter));
    EXPECT_NEAR(counter.bottom(), room.bottom(), 0.01);
    EXPECT_GT(counter.top(), game.get("HeroShop/_container0/_buyBtn").areaOnStage().bottom());
    game.shot("role/tavern_first");
    // The name is read before the purchase, because the card is hidden once its hero has joined.
    const QString name = game.textOf("HeroShop/_container4/renName");
    game.tap("HeroShop/_container4/_buyBtn");
    EXPECT_EQ(game.player().heroes.back().name, name);
    EXPECT_FALSE(game.shows("HeroShop/_container4"));

    game.tap("HeroShop/_flushMsgBtn"); // The only hero worth keeping has joined, so nothing is asked.
    // This refresh is paid for with a book, item 14101, and fills the place emptied by the
    // purchase again.
    game.tap("useBook/sureBtn");
    EXPECT_EQ(game.player().bag.count(14101), 1);
    EXPECT_TRUE(game.shows("HeroShop/_container4"));

    game.tap("HeroShop/_container0/_buyBtn");
    game.wait(1s);
    game.shot("role/tavern_recruited");
    game.tap("HeroShop/_container1/_buyBtn");
    // The roster is full at this point, so the purchase is refused: the card stays and the hero
    // count equals the number of slots.
    EXPECT_TRUE(game.shows("HeroShop/_container1"));
    EXPECT_EQ(std::ssize(game.player().heroes), game.player().heroSlots);
}

TEST(Tavern, RareHeroesAreAnnouncedAndNotRefreshedAwayUnasked) {
    Game game{Account::veteran, {.prepare = [](auto& player) { player.gold = 150; }}};
    game.device->hasHostPage = true;
    game.talkTo(Npc::innkeeper, Function::tavern);
    game.wait(600ms);
    // The fanfare's holder stands at (150, 50) of the tavern's layout, which is put at (100, -50) and drawn 1.55 times
    // as large; from there the fanfare is drawn over the cards.
    const Node& fanfare = game.get("HeroShop/aniContainer/fanfare0");
    // Mapping the holder's own origin gives its place on the stage: 100 + 232.5 = 332.5 across and
    // -50 + 77.5 = 27.5 down.
    const QPointF holder = game.get("HeroShop/aniContainer").mapToScene(QPointF{});
    EXPECT_NEAR(holder.x(), 100 + 150 * 1.55, 0.01);
    EXPECT_NEAR(holder.y(), -50 + 50 * 1.55, 0.01);
    const QRectF cards = game.get("HeroShop/_container").areaOnStage();
    EXPECT_TRUE(cards.contains(fanfare.areaOnStage().center()));
    EXPECT_NEAR(fanfare.areaOnStage().center().x(), cards.center().x(), 2) << "in the middle of the row";
    game.shot("role/tavern_fanfare");
    EXPECT_THAT(game.device->hostPageCalls, SizeIs(3));
    game.wait(3s);
    game.shot("role/tavern");

    // A refresh with a rare hero on offer asks first. Cancelling must send nothing; confirming
    // takes 100 gold, from 150 to 50, and the button rests for a moment after it.
    game.tap("HeroShop/_flushHeroEx");
    game.cancelAlert();
    EXPECT_THAT(game.requests(MSG_NET_FLUSH_HERO_EX), IsEmpty());
    game.tap("HeroShop/_flushHeroEx");
    game.confirmAlert();
    EXPECT_EQ(game.player().gold, 50);
    EXPECT_FALSE(game.get("HeroShop/_flushHeroEx").isEnabled());
    game.wait(600ms);

    // The 50 gold left do not pay for another refresh at 100.
    const QString name = game.textOf("HeroShop/_container0/renName");
    game.tap("HeroShop/_flushHeroEx");
    game.confirmAlert();
    EXPECT_EQ(game.textOf("HeroShop/_container0/renName"), name) << "Refused: the old list again";

    // Each list with a rare hero adds a fanfare to the holder; those of earlier lists stay while they play, and one
    // that has played to its end goes when the next comes, so that they do not pile up over an evening.
    const auto fanfares = [&] { return game.get("HeroShop/aniContainer").childNodes().size(); };
    game.push(MSG_NET_FLUSH_HOUSE_HERO, R"({"heros": {"9": {"Shape": "12601", "BZ": 77, "PJ": 1, "Name": "甲"}}})");
    // A list without a rare hero adds no fanfare and removes none, so the one from the opening is
    // still held although it has played out.
    EXPECT_EQ(fanfares(), 1);
    const auto rareList = R"({"heros": {"8": {"Shape": "12602", "BZ": 1, "PJ": 6, "Name": "乙"}}})";
    game.push(MSG_NET_FLUSH_HOUSE_HERO, rareList);
    game.wait(300ms);
    // The lamps are named by the grades that they stand for, 2 to 7; only the grade on offer burns.
    for (int grade = 2; grade <= 7; ++grade) {
        EXPECT_EQ(game.get<Clip>("HeroShop/_pjSpe" + str(grade) + "/lantern/flame").isPlaying(), grade == 6) << grade;
    }
    EXPECT_FALSE(game.find("HeroShop/_pjSpe0")) << "no lamp for a grade below 2";
    // Fanfares are numbered on through the life of the window, so the second is fanfare1 even
    // after fanfare0 is gone.
    const auto& playing = game.get<Clip>("HeroShop/aniContainer/fanfare1");
    const int frameBefore = playing.currentFrame();
    EXPECT_TRUE(playing.isPlaying());
    game.push(MSG_NET_FLUSH_HOUSE_HERO, rareList);
    // The new list drops the finished fanfare0, keeps fanfare1, which has run for only 300 ms, and
    // adds fanfare2.
    EXPECT_EQ(fanfares(), 2);
    EXPECT_FALSE(game.find("HeroShop/aniContainer/fanfare0")) << "it had played to its end";
    EXPECT_GE(playing.currentFrame(), frameBefore) << "the one still playing plays on";
    EXPECT_TRUE(game.get<Clip>("HeroShop/aniContainer/fanfare2").isPlaying());
    game.wait(3s);
    // Three seconds are enough for a fanfare to end. Each push therefore clears what is finished
    // and adds one, and the last stays in the holder until another rare list comes.
    for (int list = 0; list < 5; ++list) {
        game.push(MSG_NET_FLUSH_HOUSE_HERO, rareList);
        game.wait(3s);
    }
    EXPECT_EQ(fanfares(), 1) << "six more lists, each fanfare played out before the next";
    game.push(MSG_NET_FLUSH_HOUSE_HERO, R"({"heros": {"9": {"Shape": "12601", "BZ": 77, "PJ": 1, "Name": "甲"}}})");
    // 77 has no type name, so the label is empty. With one hero in the list the second card is
    // hidden.
    EXPECT_EQ(game.get<Label>("HeroShop/_container0/_typeName").text(), "");
    EXPECT_FALSE(game.shows("HeroShop/_container1"));
    // An empty answer about the books must not open the window for using one.
    game.push(MSG_GET_HERO_BOOK, json("[]"));
    EXPECT_FALSE(game.shows("useBook"));
}

TEST(Tavern, ReadsAListWithinItsBounds) {
    const auto list = OfferList::from(json(R"({"num": [5, 8, 30], "heros":
        {"9": {"Shape": "12607", "PJ": 99}, "2": {"PJ": -1}, "3": {}, "4": {}, "5": {}, "6": {}, "7": {}}})"));
    // Seven heroes are sent and six are kept, with id 9 first as it was written. The text 12607
    // becomes head 2607, 99 is brought down to 7, and the second offer reads 1.
    ASSERT_THAT(list.offers, SizeIs(6));
    EXPECT_EQ(list.offers[0].id, 9);
    EXPECT_EQ(list.offers[0].head, 2607);
    EXPECT_EQ(list.offers[0].PJ, 7);
    EXPECT_EQ(list.offers[1].PJ, 1);
    EXPECT_EQ(list.refreshPrice, 50);
    // The price depends on the third number of num; with only two there is none.
    EXPECT_FALSE(OfferList::from(json(R"({"num": [5, 8]})")).refreshPrice);
    // Leading units that are zero are left out, later ones are kept: 3604 seconds are one hour, 0
    // minutes and 4 seconds, while 60 seconds start at the minutes.
    for (const auto& [seconds, words] : {std::pair{3604, "1小时0分4秒"}, {60, "1分0秒"}, {59, "59秒"}})
        EXPECT_EQ(tavernCountdown(seconds), words);
}

/// The question before the training starts goes into the gallery under a name, when one is given.
void train(Game& game, std::initializer_list<int> rows, const QString& questionShot = {}) {
    // Rows count from 0 on the page in view. The start button only opens the plan, _jumpBut raises
    // the question, and the training begins when that is confirmed. The second waited at the end
    // shows in the times read afterwards.
    for (const int row : rows)
        game.tap("HeroXunLianInfo/_hero" + str(row) + "/_selected");
    game.tap("HeroXunLianInfo/startBtn");
    game.tap("_xiuzhengCon/_jumpBut");
    if (!questionShot.isEmpty())
        game.shot(questionShot);
    game.confirmAlert();
    game.wait(1s);
}

TEST(Training, StartsCountsDownSpeedsUpAndStops) {
    Game game{Account::veteran, {.prepare = [](auto& player) {
                  // The divisor runs from 2 to 5 with the id, so the heroes start between a half
                  // and a fifth of their next level. The hero in row 1 is set apart at level 10
                  // with 0 experience, which makes its gain easy to read.
                  for (auto& hero : player.heroes)
                      hero.exp = hero.expForNextLevel() / (2 + hero.id % 4);
                  player.heroes[1].level = 10;
                  player.heroes[1].exp = 0;
              }}};
    const auto& pupil = game.player().heroes[1];
    game.tap("MainUI/_tubiao5");
    game.tap("HeroXunLianInfo/selAll");
    game.tap("HeroXunLianInfo/startBtn");
    game.tap("_xiuzhengCon/_nextTimeBtn");
    EXPECT_THAT(game.textsOf("_xiuzhengCon/row1"), IsSupersetOf({"3640", "7000"}));
    // The plan stands between the list's column heads and its buttons, cutting neither.
    const QRectF plan = game.get("_xiuzhengCon").areaOnStage();
    EXPECT_GE(plan.top(), game.get("HeroXunLianInfo/_hero").areaOnStage().top());
    EXPECT_LE(plan.bottom(), game.get("HeroXunLianInfo/_prevPageBtn").areaOnStage().top());
    game.shot("role/training_plan");

    game.tap("HeroXunLianInfo/startBtn"); // With the panel still open, and nobody chosen.
    // Starting with nobody chosen empties the open plan and puts its time back to one hour, so
    // neither the rows nor the longer time of the first plan remain.
    EXPECT_FALSE(game.find("_xiuzhengCon/row0"));
    EXPECT_EQ(game.textOf("_xiuzhengCon/_textInput"), "1小时");
    game.tap("_xiuzhengCon/_jumpBut");
    EXPECT_THAT(game.noticeText(), HasText("没有选择"));
    game.tap("_xiuzhengCon/closeBtn");
    game.wait(2s);

    train(game, {1, 3, 4}, "role/training_question");
    // One hour less the second that train() waited.
    EXPECT_EQ(game.textOf("HeroXunLianInfo/_hero1/_leftTime"), "0:59:59");
    game.tap("HeroXunLianInfo/_hero1/_selected");
    // A hero in training cannot be chosen again, so the tap leaves its box unchecked.
    EXPECT_FALSE(game.get<CheckBox>("HeroXunLianInfo/_hero1/_selected").isChecked());
    game.tap("HeroXunLianInfo/_hero6/_selected");
    game.wait(20s);
    EXPECT_TRUE(game.shows("HeroXunLianInfo/yard"));
    game.shot("role/training");

    game.tap("HeroXunLianInfo/_hero1/_addSpeedBtn");
    game.tap("speedup/_option4");
    game.tap("speedup/_sureBtn");
    // The hero began at 0, so the 700 are what this training earned.
    EXPECT_EQ(pupil.exp, 700);
    EXPECT_EQ(game.textOf("HeroXunLianInfo/_hero1/_perEx"), "58%");

    game.wait(2s);
    // Taken after the speed-up, so that a later rise can only come from the training that is
    // stopped next.
    const int expBefore = game.player().heroes[3].exp;
    game.tap("HeroXunLianInfo/stopAllBtn");
    game.confirmAlert();
    // Three heroes were started, but the one sped up has finished, so stopping sends one request
    // each for the other two.
    EXPECT_THAT(game.requests(MSG_STOP_TRAIN), SizeIs(2));
    EXPECT_GT(game.player().heroes[3].exp, expBefore);
    EXPECT_THAT(game.textsOf("HeroXunLianInfo"), Not(Contains("训练中")));
}

TEST(Training, ARefusedStopOnALaterPageLeavesPageOneInOrder) {
    Game game{Account::veteran, {.prepare = [](auto& player) {
                  while (player.heroes.size() < 12)
                      player.recruit(player.heroes[2]);
                  // One level above the role is too high for training. Choosing everybody includes
                  // this hero, so the start is refused with a notice and no plan opens.
                  player.heroes[0].level = player.level + 1;
              }}};
    game.tap("MainUI/_tubiao5");
    game.tap("HeroXunLianInfo/selAll");
    game.tap("HeroXunLianInfo/startBtn");
    EXPECT_THAT(game.noticeText(), HasText("高于角色等级"));
    EXPECT_FALSE(game.shows("_xiuzhengCon"));
    game.wait(2s);
    // Twelve heroes fill the first page with rows, and the yard is not shown.
    EXPECT_FALSE(game.shows("HeroXunLianInfo/yard"));
    game.shot("role/training_full_page");

    game.tap("HeroXunLianInfo/_nextPageBtn");
    game.shot("role/training_last_page");
    train(game, {0});
    // Starting a training puts the list back on page one, so page two has to be opened again to
    // reach the hero.
    game.tap("HeroXunLianInfo/_nextPageBtn");
    EXPECT_EQ(game.textOf("HeroXunLianInfo/_ShowPage"), "2/2");
    game.wait(1s);
    game.tap("HeroXunLianInfo/_hero1/_selected");
    // The server will answer the stop with 0, a refusal. The list then returns to page one, and
    // the mark set on row 1 of page two must not turn up on row 1 there.
    game.sandbox.server.answerWith(MSG_STOP_TRAIN, 0);
    game.tap("HeroXunLianInfo/_hero0/_StopBtn");
    game.confirmAlert();
    EXPECT_EQ(game.textOf("HeroXunLianInfo/_ShowPage"), "1/2");
    EXPECT_FALSE(game.get<CheckBox>("HeroXunLianInfo/_hero1/_selected").isChecked());
}

TEST(Training, ASpeedUpAnsweredOnAnotherPageLeavesThePagerWhereItIs) {
    Game game{Account::veteran, {.prepare = [](auto& player) {
                  // Twenty-one heroes make three pages, so there is a page after the one on which
                  // the training runs.
                  while (player.heroes.size() < 21)
                      player.recruit(player.heroes[2]);
              }}};
    game.tap("MainUI/_tubiao5");
    game.tap("HeroXunLianInfo/_nextPageBtn");
    train(game, {0});
    game.tap("HeroXunLianInfo/_nextPageBtn");
    game.wait(1s);
    game.tap("HeroXunLianInfo/_hero0/_addSpeedBtn");
    // The answer is held back while the player turns from page two to page three, and arrives only
    // at the release.
    game.sandbox.server.mute(MSG_SPEED_UP_HERO_TRAIN);
    game.tap("speedup/_option0");
    game.tap("speedup/_sureBtn");
    game.tap("HeroXunLianInfo/_nextPageBtn");
    game.sandbox.server.release(MSG_SPEED_UP_HERO_TRAIN);
    game.settle();
    EXPECT_EQ(game.textOf("HeroXunLianInfo/_ShowPage"), "3/3");
    game.tap("HeroXunLianInfo/_prevPageBtn");
    // Turning back from page three must ask for page two; had the late answer moved the pager's
    // count, another page would be requested.
    EXPECT_EQ(game.lastRequest(MSG_OPEN_HERO_TRAIN)["page"], 2);
    EXPECT_EQ(game.textOf("HeroXunLianInfo/_ShowPage"), "2/3");
}

} // namespace
} // namespace velbor
