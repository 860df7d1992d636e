/*
 * Drives the hero screen, and its twin for another player's heroes, through taps on named stage
 * nodes, then compares what the nodes show with the sandbox server's own records. Each test builds
 * its own Game from an account, which a prepare step may alter. Control runs from a tap to a
 * request, then to the sandbox's reply, and back to the screen. Several tests mute a message so
 * that its reply waits, act again in the meantime, and release it later, to check that late
 * answers land on the right hero. Expected values come from the live player, so references to it
 * follow the server's changes.
 */
#include "data/heroes/hero_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "sandbox/game/cast.h"
#include "shell/modules.h"
#include "tests/journeys/social.h"
#include "widgets/wupin.h"

namespace velbor {
namespace {

using namespace CProtocol;

void openHeroes(Game& game) {
    game.tap("MainUI/_tubiao0");
}

// Walks the cells up to the first number that does not exist and taps each one that holds the
// item. With several stacks of it, the last one tapped is the one that the use button then acts
// on.
void useFromBackpack(Game& game, int itemId) {
    game.tap("MainUI/_tubiao3");
    for (int index = 0; game.find("Backpack/cell" + str(index)); ++index)
        if (const QString cell = "Backpack/cell" + str(index); game.get<wupin>(cell).itemid == itemId)
            game.tap(cell);
    game.tap("useWnd/_useBtn");
}

// Counts the heroes that the account already has, so recruiting only makes up the difference, and
// the loop ends because each recruit lengthens the list. The second argument of inventHero runs
// from 7 down to 1 and starts over: number 0 gives 7, number 6 gives 1, number 7 gives 7 again.
void fillRoster(sandbox::Player& player, int heroes) {
    for (int number = 0; std::ssize(player.heroes) < heroes; ++number)
        player.recruit(sandbox::inventHero(number, 7 - number % 7, 10));
    // One place more than there are heroes, so the roster is never full: 27 heroes get 28 places.
    player.heroSlots = heroes + 1;
}

// Works for any screen that names its parts alike, such as HeroInfo and OtherPlayerMessage. The
// expected attributes are computed afresh from the sandbox's catalogue, so the hero passed in must
// already be in the state that the screen should have reached.
void expectShown(Game& game, const QString& screen, const sandbox::Hero& hero) {
    const sandbox::Attributes has = hero.attributes(game.sandbox.world.catalogue);
    EXPECT_EQ(game.textOf(screen + "/_HeroName"), hero.name);
    EXPECT_EQ(game.textOf(screen + "/_HeroLevel"), "Lv." + str(hero.level));
    // The order of this list is the order of the nodes: life is _shuxing0 and dodge is _shuxing5.
    for (int index = 0; const int value : {has.life, has.speed, has.attack, has.defence, has.hit, has.dodge})
        EXPECT_EQ(game.textOf(screen + "/_shuxing" + str(index++)), str(value));
    // A worn entry of 0 means that nothing is worn at that position, and its cell must then not
    // show.
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(game.shows(screen + "/heroArmImg" + str(index)), hero.worn[index] != 0) << "cell " << index;
}

/// The newcomer reaches level 2, and the guide leads him to his heroes.
void openHeroesAsTheGuideAsks(Game& game) {
    game.command("/level 2");
    game.wait(3s);
    if (game.shows("unlockPrompt"))
        game.tap("unlockPrompt");
    game.wait(3s);
    openHeroes(game);
}

// The other half of mute: replies held since then are let go, and settling lets the screens act on
// them before the test looks.
void releaseReplies(Game& game, int messageId) {
    game.sandbox.server.release(messageId);
    game.settle();
}

void lookAtHeroesOf(Game& game, const sandbox::Player& other) {
    // No tap can raise the chat over a hero screen that is already open.
    loadModule(ModuleDictionary::CHATUI);
    game.settle();
    // The chat line is what makes the other player's name tappable. One character of the name is
    // enough to hit, and the first button of the menu that the tap opens asks for his heroes.
    hear(game, 1, other.name, other.id, "来看看");
    tapInNewestLine(game, other.name.left(1));
    game.tap("ChatUI/chatBtn0");
}

TEST(HeroScreen, AMouseHeldDownOnAnEquippedItemShowsItsTipAndTakesNothingOff) {
    Game game{Account::veteran};
    // A copy, not a reference, so that the comparison after the release would notice a piece that
    // the server had taken off.
    const auto worn = game.player().heroes[0].worn;
    openHeroes(game);
    // The pointer comes to rest on the item and presses before its tip has shown; the press puts the tip away.
    game.hover("HeroInfo/heroArmImg4");
    game.wait(200ms);
    // 400 ms is short of the half second after which a press counts as a roll-over, so no tip may
    // show yet.
    game.hold("HeroInfo/heroArmImg4", 400ms);
    EXPECT_FALSE(game.shows("tips/itemTip"));
    // Held half a second, the press is the roll-over, and the tip shows after its own half second.
    game.wait(700ms);
    // 400 ms of holding and 700 ms of waiting make 1100 ms, just past the 1000 ms that the
    // roll-over and the tip's own delay need together.
    EXPECT_TRUE(game.shows("tips/itemTip"));
    game.wait(2s);
    EXPECT_TRUE(game.shows("tips/itemTip"));
    game.shot("heroes/item_tip_held");
    game.release();
    game.settle();
    EXPECT_FALSE(game.shows("tips/itemTip"));
    EXPECT_EQ(game.player().heroes[0].worn, worn) << "a held press is no tap";
    EXPECT_THAT(game.requests(MSG_NET_HE_OFF_EQUIP), IsEmpty());

    // Once a tip has shown, the next item's tip shows as soon as a finger's press there is the roll-over.
    game.hold("HeroInfo/heroArmImg3", 550ms);
    // 550 ms is past the half second of the roll-over but well short of the full second that a
    // first tip takes, so a tip here proves that the second delay was skipped.
    EXPECT_TRUE(game.shows("tips/itemTip"));
    game.release();
}

TEST(HeroScreen, PiecesGoOnAndOffInStepWithTheServer) {
    Game game{Account::veteran};
    // A reference to the live list: the later lines read what the server has made of it, with no
    // need to fetch it again.
    const auto& heroes = game.player().heroes;
    openHeroes(game);
    expectShown(game, "HeroInfo", heroes[0]);
    game.shot("heroes/hero_screen");
    game.hover("HeroInfo/heroArmImg4");
    game.wait(500ms);
    EXPECT_TRUE(game.shows("tips/itemTip"));

    game.tap("HeroInfo/armImg0");
    game.wait(800ms);
    game.shot("heroes/attribute_changes");
    // The numbers stand in the middle of the panel.
    const QPointF middle = game.get("HeroInfo/_heroMain").areaOnStage().center();
    // The distance between the two centres must be less than one stage unit, which leaves room for
    // rounding.
    EXPECT_LT(QLineF(game.get("attributeChanges").areaOnStage().center(), middle).length(), 1);
    EXPECT_EQ(heroes[0].worn[0], 20100);
    expectShown(game, "HeroInfo", heroes[0]);

    game.sandbox.server.mute(MSG_NET_HE_OFF_EQUIP);
    // The second tap on cell 0 comes before the first has been answered. It must neither bring the
    // piece back nor touch another position: cells 0 and 1 end empty, and the other three keep
    // theirs.
    for (const int cell : {0, 0, 1})
        game.tap("HeroInfo/heroArmImg" + str(cell));
    releaseReplies(game, MSG_NET_HE_OFF_EQUIP);
    EXPECT_THAT(heroes[0].worn, ElementsAre(0, 0, Not(0), Not(0), Not(0)));
    expectShown(game, "HeroInfo", heroes[0]);

    // Two pieces are put on while neither reply has come, so the second must not depend on the
    // screen having drawn the first.
    game.sandbox.server.mute(MSG_NET_USE_HE_ITEM);
    game.tap("HeroInfo/armImg0");
    game.tap("HeroInfo/armImg1");
    releaseReplies(game, MSG_NET_USE_HE_ITEM);
    EXPECT_THAT(heroes[0].worn, Each(Not(0)));
    expectShown(game, "HeroInfo", heroes[0]);

    game.sandbox.server.mute(MSG_NET_USE_HE_ITEM);
    game.sandbox.server.mute(MSG_NET_HE_OFF_EQUIP);
    game.tap("HeroInfo/armImg0");
    game.tap("HeroInfo/heroArmImg4");
    // Another hero is chosen while both answers about the first are still held. When they come,
    // they must change hero 0 in the records and leave hero 1 on the screen.
    game.tap("HeroInfo/_hero1");
    releaseReplies(game, MSG_NET_USE_HE_ITEM);
    releaseReplies(game, MSG_NET_HE_OFF_EQUIP);
    EXPECT_EQ(heroes[0].worn[4], 0);
    expectShown(game, "HeroInfo", heroes[1]);
}

// A page of this list holds 24 entries, so 48 make exactly two pages and 25 make two with a single
// entry on the second. The cases push lists of different lengths while one page or the other
// shows, and read the page label after each.
TEST(HeroScreen, AListThatEndsOnAPagesEndTurnsBackAPage) {
    Game game{Account::member};
    openHeroes(game);
    const auto listOf = [](int entries, const auto& entry) {
        Value list = Value::array();
        for (int position = 1; position <= entries; ++position)
            list.append(entry(position));
        return list;
    };
    // Sends a list of pieces as if the server had answered, without a request, and returns the
    // page label that results.
    const auto pageAfterPiecesOf = [&](int pieces) {
        game.push(MSG_GET_HERO_EQUIPS, listOf(pieces, [](int position) {
            return Value::array({position, 20000, 20000, "帽"});
        }));
        return game.textOf("equipment/_pageViewCom");
    };
    const auto pageAfterItemsOf = [&](int items) {
        game.push(MSG_GET_ITEM_TYPE, listOf(items, [](int) { return Value::array({14050, 14050, 2}); }));
        return game.textOf("equipment/_pageViewCom");
    };
    // The second tap goes past the end of a list of two pages, so this also checks that the page
    // stops at the last one.
    const auto onPageTwo = [&] {
        game.tap("equipment/_nextHeroBtn");
        game.tap("equipment/_nextHeroBtn");
        return game.textOf("equipment/_pageViewCom");
    };

    EXPECT_EQ(pageAfterPiecesOf(48), "1/2");
    EXPECT_EQ(onPageTwo(), "2/2");
    // Drawn again while its second page shows, a list of two whole pages goes back to the first.
    EXPECT_EQ(pageAfterPiecesOf(48), "1/2");
    EXPECT_EQ(pageAfterPiecesOf(25), "1/2");
    EXPECT_EQ(onPageTwo(), "2/2");
    // The last piece of the second page has been put on.
    EXPECT_EQ(pageAfterPiecesOf(24), "1/1");
    EXPECT_TRUE(game.shows("equipment/armImg23"));
    // The label is not looked at: 30 entries merely give a second page, of 6, to stand on before
    // the list shrinks to 10.
    pageAfterPiecesOf(30);
    EXPECT_EQ(onPageTwo(), "2/2");
    // Another hero wears less: no page is left past the last.
    EXPECT_EQ(pageAfterPiecesOf(10), "1/1");
    EXPECT_TRUE(game.shows("equipment/armImg9"));
    EXPECT_EQ(pageAfterPiecesOf(0), "1/1");
    EXPECT_TRUE(game.shows("equipment/emptyNote"));

    game.tap("HeroInfo/equipment/tabs1");
    // The other tab has its own entries but must page by the same rule, so the case of two whole
    // pages is repeated with items.
    EXPECT_EQ(pageAfterItemsOf(48), "1/2");
    EXPECT_EQ(onPageTwo(), "2/2");
    EXPECT_EQ(pageAfterItemsOf(48), "1/2");
    EXPECT_TRUE(game.shows("equipment/wareImg23"));
}

TEST(HeroScreen, AListThatShrankCanStillBePagedBack) {
    Game game{Account::veteran, {.prepare = [](auto& player) { fillRoster(player, 27); }}};
    openHeroes(game);
    game.tap("heroList/_nextHeroBtn");
    game.tap("heroList/_nextHeroBtn");
    // At 13 heroes a page, 27 fill two pages and put one on a third, where the two taps have led.
    // The pushed reply leaves 5 heroes, too few for that page, and paging back must still ask for
    // page 2, one less than the page that was showing.
    game.push(MSG_NET_GET_ALL_HEROS, R"({"num": [5, 28], "heros": []})");
    game.tap("heroList/_prevHeroBtn");
    EXPECT_EQ(game.lastRequest(MSG_NET_GET_ALL_HEROS)["page"].toInt(), 2);
}

TEST(HeroScreen, OnlyTheUsedItemsChangeConfirmsAUse) {
    Game game{Account::member};
    useFromBackpack(game, 16000);
    // Coming from the backpack, the screen must open on the items, so the list of pieces is not
    // asked for.
    EXPECT_THAT(game.requests(MSG_GET_HERO_EQUIPS), IsEmpty());
    game.tap("HeroInfo/wareImg0");
    EXPECT_EQ(game.noticeText(), "武将等级不能超过玩家等级!");
    game.wait(2s);

    game.tap("HeroInfo/_hero1");
    game.tap("HeroInfo/wareImg0");
    // The amount goes up with four taps and down with one. The single item left in the bag after
    // the confirmation shows how many the server was asked to use.
    for (int taps = 0; taps < 4; ++taps)
        game.tap("useWare/_nextHeroBtn");
    game.tap("useWare/_prevHeroBtn");
    game.shot("heroes/use_item");
    game.tap("useWare/_sureBut");
    EXPECT_EQ(game.noticeText(), "使用成功！");
    EXPECT_EQ(game.player().bag.count(16000), 1);
    expectShown(game, "HeroInfo", game.player().heroes[1]);
    // Lets the success notice go. It would otherwise still be there when the last check of this
    // test expects no notice.
    game.wait(2s);
    // The hero screen stands over the backpack whole, and hides it until it closes.
    EXPECT_TRUE(game.get("HeroInfo/_heroMain").areaOnStage().contains(game.get("Backpack/window").areaOnStage()));
    EXPECT_TRUE(game.shows("Backpack"));
    game.shot("heroes/items_tab");

    game.sandbox.server.mute(MSG_USE_HERO_ITEM);
    game.tap("HeroInfo/_hero2");
    game.tap("HeroInfo/wareImg0");
    game.tap("useWare/_sureBut");
    // The use is still unanswered when another item's count changes. Taking any bag change for the
    // answer would show the success notice too early.
    game.command("/give 14050 1");
    EXPECT_EQ(game.noticeText(), "");
}

TEST(HeroScreen, DismissalTakesTheHeroAskedAboutAndLeavesAnEmptiedPage) {
    Game game{Account::veteran, {.prepare = [](auto& player) { fillRoster(player, 15); }}};
    const auto& heroes = game.player().heroes;
    openHeroes(game);
    game.tap("HeroInfo/delHero");
    EXPECT_EQ(game.noticeText(), "请卸下武将身上的装备在解雇！");
    game.wait(2s);
    game.tap("HeroInfo/_hero8");
    game.shot("heroes/rarest_hero");

    game.tap("heroList/_nextHeroBtn");
    // The id is copied because the list closes up after the dismissal: index 13 then belongs to
    // the hero who stood at 14. It is the first place of the second page, since a page takes 13.
    const int askedAbout = heroes[13].id;
    game.tap("HeroInfo/delHero");
    game.shot("heroes/dismissal");
    // Choosing another hero while the question is open must not change whom it is about.
    game.tap("HeroInfo/_hero1");
    game.tap("removeYXTip/_sureBtn");
    EXPECT_EQ(game.player().hero(askedAbout), nullptr);
    EXPECT_TRUE(HeroData::get().isDismissed(askedAbout));
    expectShown(game, "HeroInfo", heroes[13]);

    game.tap("HeroInfo/delHero");
    game.tap("removeYXTip/_sureBtn");
    // With 15 heroes, two dismissals leave 13, which fit on the first page. The second page is
    // then empty, and the screen must ask for page 1 and show its first hero.
    EXPECT_EQ(game.lastRequest(MSG_NET_GET_ALL_HEROS)["page"], 1);
    expectShown(game, "HeroInfo", heroes[0]);

    // The status is set on the sandbox's player directly, so the screen still offers the dismissal
    // and the refusal comes from the server, as an alert.
    game.player().heroes[7].status = sandbox::Hero::training;
    game.tap("HeroInfo/_hero7");
    game.tap("HeroInfo/delHero");
    game.tap("removeYXTip/_sureBtn");
    EXPECT_EQ(game.alertText(), "武将复员失败!");
}

TEST(HeroScreen, NothingIsSentOnceTheLastHeroHasGone) {
    Game game{Account::member, {.prepare = [](auto& player) {
                  player.heroes.clear();
                  fillRoster(player, 1);
              }}};
    openHeroes(game);
    EXPECT_FALSE(game.shows("HeroInfo/vacancy"));
    game.tap("HeroInfo/delHero");
    game.tap("removeYXTip/_sureBtn");
    game.shot("heroes/no_heroes");
    // Nothing is shown, and the buttons about the hero shown say they would do nothing.
    EXPECT_TRUE(game.shows("HeroInfo/vacancy"));
    for (const char* control : {"zhanshiBtn", "delHero"})
        EXPECT_FALSE(game.get(QString{"HeroInfo/"} + control).isEnabled()) << control;
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(game.textOf("HeroInfo/_shuxing" + str(index)), "") << "attribute " << index;
    game.clearRequests();
    // Of the three taps, the one on the tab may send its request for the items. The taps on a
    // piece and on an item must send nothing, as there is no hero to use them on.
    for (const char* control : {"armImg0", "equipment/tabs1", "wareImg0"})
        game.tap(QString{"HeroInfo/"} + control);
    EXPECT_THAT(game.requestIds(), ElementsAre(MSG_GET_ITEM_TYPE));
    EXPECT_FALSE(game.shows("useWare"));
}

TEST(HeroScreen, ShowsHeroesOffAndSellsPlacesUpToALimit) {
    Game game{Account::veteran, {.prepare = [](auto& player) { player.heroSlots = 24; }}};
    openHeroes(game);
    game.tap("HeroInfo/zhanshiBtn");
    EXPECT_THAT(newestLine(game).text(), HasText(game.player().heroes[0].name));
    // The second tap falls within the five seconds and is turned down on the client: the notice
    // comes as a chat line, and the count of requests stays at one.
    game.tap("HeroInfo/zhanshiBtn");
    EXPECT_EQ(newestLine(game).text(), "5 秒后才可以展示！");
    EXPECT_THAT(game.requests(MSG_NET_SHOW_HERO), SizeIs(1));

    const int gold = game.player().gold;
    // The cell after a page's 13 heroes, numbered 0 to 12, is the one that sells places. Once the
    // places bought have reached the limit, it must be gone.
    game.tap("HeroInfo/_hero13");
    game.tap("addCapacity/_buy");
    EXPECT_EQ(gold - game.player().gold, 510);
    EXPECT_FALSE(game.shows("HeroInfo/_hero13"));
}

TEST(HeroScreen, TheGuideLeadsToTheFirstWeaponAndOutAgain) {
    Game game{Account::newcomer};
    openHeroesAsTheGuideAsks(game);
    EXPECT_FALSE(game.shows("HeroInfo/delHero"));
    game.shot("heroes/guide_to_weapon");
    game.tap("HeroInfo/armImg0");
    game.wait(800ms);
    game.shot("heroes/guide_to_close");
    EXPECT_TRUE(XinShouYinDaoData::get().isXSTwo);
    game.tap("HeroInfo/closeBtn");
    EXPECT_FALSE(XinShouYinDaoData::get().isXSTwo);
}

/// Puts the newcomer's first weapon on as the guide asks, the window painting frame by frame only what changed, and
/// lets the numbers of the change come, fade and go.
void equipTheFirstWeaponUnderTheGuide(QSize window, const QString& shotName) {
    Game game{Account::newcomer, {.window = window}};
    openHeroesAsTheGuideAsks(game);
    game.tap("HeroInfo/armImg0");
    // Makes sure that the numbers have come at all. Without it, their absence after the two
    // seconds would prove nothing.
    ASSERT_TRUE(game.find("attributeChanges"));
    game.repaintsOver(2s);
    EXPECT_FALSE(game.find("attributeChanges"));
    EXPECT_EQ(game.pixelsAstrayFromWhole(), 0) << "pixels of the window that the stage painted whole does not show";
    EXPECT_TRUE(XinShouYinDaoData::get().isXSTwo);
    game.shot(shotName);
}

TEST(HeroScreen, TheNumbersOfTheGuidedFirstWeaponGoAndLeaveNothingOnTheWindow) {
    equipTheFirstWeaponUnderTheGuide({Stage::width, Stage::height}, "heroes/attribute_changes_gone");
}

TEST(HeroScreen, TheNumbersOfTheGuidedFirstWeaponGoAndLeaveNothingOnTheWindowOfAPhone) {
    equipTheFirstWeaponUnderTheGuide({2400, 1080}, "heroes/attribute_changes_gone_on_a_phone");
}

TEST(HeroScreen, AnotherPlayersHeroesStayOnTheirOwnScreen) {
    Game game{Account::member};
    auto& first = *game.sandbox.world.findPlayer(2001);
    auto& second = *game.sandbox.world.findPlayer(2002);
    fillRoster(first, 14);
    fillRoster(second, 15);
    lookAtHeroesOf(game, first);
    expectShown(game, "OtherPlayerMessage", first.heroes[0]);
    game.shot("heroes/other_player");
    // The cells of the five body positions stand at their corners of the panel, drawn 1.4 times as large from
    // (320, -50).
    const QPointF corners[] = {{250, 186}, {293, 239}, {288, 319}, {216, 305}, {203, 238}};
    // For cell 0 this expects 320 + 1.4 * 250 = 670 across and -50 + 1.4 * 186 = 210.4 down, to
    // within one unit.
    for (int cell = 0; cell < 5; ++cell) {
        const QPointF at = game.get("OtherPlayerMessage/heroArmImg" + str(cell)).areaOnStage().topLeft();
        EXPECT_NEAR(at.x(), 320 + 1.4 * corners[cell].x(), 1) << cell;
        EXPECT_NEAR(at.y(), -50 + 1.4 * corners[cell].y(), 1) << cell;
    }

    game.sandbox.server.mute(MSG_NET_GET_A_HERO);
    // Two heroes are asked for before either answer comes. Released together, the answers must
    // leave the hero asked for last on the screen.
    game.tap("OtherPlayerMessage/_hero1");
    game.tap("OtherPlayerMessage/_hero2");
    releaseReplies(game, MSG_NET_GET_A_HERO);
    expectShown(game, "OtherPlayerMessage", first.heroes[2]);

    game.tap("OtherPlayerMessage/_nextHeroBtn");
    lookAtHeroesOf(game, second);
    // The first player's second page was showing when the second player's heroes came. One tap
    // forward must lead from page 1 to page 2 of the new list, whose first hero is number 13.
    game.tap("OtherPlayerMessage/_nextHeroBtn");
    EXPECT_EQ(game.textOf("OtherPlayerMessage/_pageViewCom"), "2/2");
    expectShown(game, "OtherPlayerMessage", second.heroes[13]);

    loadModule(ModuleDictionary::HEROINFO);
    game.settle();
    expectShown(game, "HeroInfo", game.player().heroes[0]);
    lookAtHeroesOf(game, first);
    closeAllDialog();
    // Closing every dialog must also clear this shared flag, so that it does not outlive the other
    // player's screen.
    EXPECT_FALSE(HeroData::get().isChickOtherMsg);
}

} // namespace
} // namespace velbor
