/*
 * Follows the tips of GameTipsManager from the pointer's arrival to the box's place and its end. A
 * tip is attached to a node or opened with showTips, normally waits 500 ms, and takes its content
 * from the loaded tables or, for heroes and some items, from a server record kept in TipsData.
 * Without a record a request goes out, and the card appears on the reply if it is still wanted.
 * The tests read the requests from ReplyEffects and feed in replies by hand or from the sandbox.
 */
#include "widgets/tips/game_tips_manager.h"

#include "data/items/item_data.h"
#include "data/role/role_data.h"
#include "sandbox/sandbox.h"
#include "tests/replies/replies_fixture.h"
#include "tests/widgets/item_tables.h"
#include "widgets/tips/copy_data.h"
#include "widgets/tips/skill_tips_data.h"
#include "widgets/tips/text_tip_boxes.h"
#include "widgets/tips/tips.h"
#include "widgets/tips/tips_data.h"
#include "widgets/tips/transport_tips.h"
#include "widgets/wupin.h"

namespace velbor {
namespace {

using namespace CProtocol;

// In "inf", 11 to 14 come out on the card as attack, defence, hit and dodge, 16 as speed, 25 as
// level and 900 as life. Places in "eq" count from 1, so the item at place 5 shows in equipment4.
constexpr auto heroSeven =
    R"({"hero": [7, 3], "inf": [12606, 11, 12, 13, 14, 15, 16, 1, 1, 1, 1, 1, 1, 1, 1, 25, 3, 9, 900],
    "eq": [[5, "大刀", 2], [9, "无处可放", 1]], "sk": [[41100, 2]]})";

class Tips : public RepliesFixture {
protected:
    // The tables must be loaded before a test adds slots, since item tips take their names from
    // them.
    Tips() { loadItemTables(); }

    void addSlot(const QString& name, int itemId, QPointF at) {
        auto& slot = screen.add<wupin>(name, {.at = at});
        slot.ShowObject(itemId, 0, 1);
        attachItemTip(slot);
    }

    void addHead(const QString& name, int heroId, QPointF at = {300, 300}) {
        auto& head = screen.add<HeadIcon>(name, {.at = at});
        head.showHead(2606);
        // The id is captured by value because the function is called after addHead has returned.
        // The picture is the same for every hero, so only this id tells the heads apart.
        attachHeroTip(head, [heroId] { return heroId; });
    }

    void addNote(const QString& name, const Markup& tip, QPointF at) {
        attachTextTip(screen.add<Picture>(name, {.at = at, .size = {64, 64}, .source = "images/icons/gold"}), tip);
    }

    // 500 ms is exactly the delay of a first tip; 499 is still too short.
    void restOn(const QString& path) {
        hover(path);
        wait(500ms);
    }
    // The tests place their nodes at 20 or further in, so nothing with a tip lies under this
    // point.
    void moveAway() { moveTo({1, 1}); }
    bool showsAnyTip() const { return !textsOf("overlay").isEmpty(); }
    // Empties the list as it reads it, so the next call returns only what was sent since.
    QStringList takeRequests() { return std::exchange(ReplyEffects::get().lines, {}); }

    Node& screen = Stage::get().content().add<Picture>("screen", {.size = Stage::bounds.size(), .source = "window"});
};

TEST_F(Tips, TheFirstWaitsTheNextItemDoesNotAndATextAlwaysDoes) {
    addSlot("stone", 14050, {100, 100});
    addSlot("mine", 51410, {100, 20});
    addNote("gold", CopyData::getZhangong(9), {20, 20});

    hover("stone");
    wait(499ms);
    // Leaving at 499 ms drops the pending tip altogether; the second that follows must not bring
    // it up.
    moveAway();
    wait(1s);
    EXPECT_FALSE(showsAnyTip());

    restOn("stone");
    EXPECT_THAT(textOf("itemTip"), HasText("初级强化石"));
    EXPECT_EQ(get("itemTip").pos(), Stage::get().pointer + QPointF(5, 5));
    shot("tips/item");
    // No wait here: while one item tip is up, moving on to another item shows its tip at once.
    hover("mine");
    EXPECT_THAT(textOf("itemTip"), HasText("四阶火神珠"));
    shot("tips/mine");

    wait(500ms);
    hover("gold");
    // The item tip goes as soon as the pointer is over the text's node, though the text itself
    // still waits its 500 ms.
    EXPECT_FALSE(showsAnyTip());
    wait(500ms);
    EXPECT_THAT(textOf("textTip"), HasText("元宝"));
    shot("tips/text");
}

TEST_F(Tips, EachBoxSetsItsTextWhereItsLayoutDoes) {
    addSlot("stone", 14050, {100, 100});
    addNote("gold", CopyData::getZhangong(9), {20, 20});
    // The item tip's text stands 5 in from its ground's corner, 160 wide; the ground is 10 larger than the text.
    restOn("stone");
    const auto& itemText = get<Label>("itemTip/text");
    EXPECT_EQ(itemText.pos(), QPointF(5, 5));
    EXPECT_EQ(itemText.width(), 160);
    EXPECT_EQ(get("itemTip").size(), itemText.textSize() + QSizeF(10, 10));
    // The free text box sets its text on its corner, 144 wide, and its ground is the text's own area.
    restOn("gold");
    const auto& freeText = get<Label>("textTip/text");
    EXPECT_EQ(freeText.pos(), QPointF(0, 0));
    EXPECT_EQ(freeText.width(), 144);
    EXPECT_EQ(get("textTip").size(), freeText.area().size());
    EXPECT_EQ(get("textTip/ground").areaOnStage(), get("textTip").areaOnStage());
}

TEST_F(Tips, AHeldFingerShowsOneAndAnEmptySlotHasNone) {
    addSlot("stone", 14050, {100, 100});
    hold("stone", 1s);
    EXPECT_TRUE(shows("itemTip"));
    release();
    EXPECT_FALSE(showsAnyTip());

    // This empties the slot but leaves its node in place, so hold() still finds something to
    // press.
    get<wupin>("stone").destroy();
    hold("stone", 1s);
    EXPECT_FALSE(showsAnyTip());
}

TEST_F(Tips, NearTheFootOrTheRightEachBoxMovesByItsOwnRule) {
    addSlot("sword", 30307, {1170, 570});
    restOn("sword");
    EXPECT_TRUE(Stage::bounds.contains(get("itemTip").areaOnStage()));
    // The box ends 10 above the foot of the stage. Its top is at 650 - 2h - 30 for a text h high,
    // and drawn at twice its size it is 2h + 20 high, which makes 640.
    EXPECT_EQ(get("itemTip").areaOnStage().bottom(), 640);
    shot("tips/equipment");

    const std::pair<const char*, Markup> texts[] = {{"skill", SkillTipsData::getSkillTips(41102, 3)},
        {"hero_copy", CopyData::getHeroCopyTips(2)}, {"arena", CopyData::getArenaBoxTips(1)}};
    for (const auto& [name, text] : texts) {
        addNote(name, text, {1100, 570});
        restOn(name);
        EXPECT_TRUE(Stage::bounds.contains(get("textTip").areaOnStage())) << name;
        // These boxes rise from the position they are given and not from the foot of the stage, so
        // they end above the pointer.
        EXPECT_LT(get("textTip").areaOnStage().bottom(), Stage::get().pointer.y()) << name;
        shot(QString{"tips/"} + name);
    }
}

TEST_F(Tips, ABoxStandsWhereItsRulePutsItEvenPartlyOffTheStage) {
    // A tip holds nothing to tap, so no box is pulled back onto the stage beyond what its own rule does: the item
    // and free text boxes come in from the right and rise at the foot; the plain text and the goods card only rise.
    QString lines;
    for (int line = 0; line < 40; ++line)
        lines += "第" + str(line) + "行<br>";
    const Markup tall = Markup::trusted(lines);
    const Markup shortText{"短"};
    auto& layer = Stage::get().overlay();
    // The qualifier is needed: inside a fixture the bare name Test means testing::Test, the base
    // class.
    auto& item = layer.add<velbor::Test>("item");
    auto& plain = layer.add<ItemTips>("plain");
    auto& free = layer.add<CommonClient>("free");
    auto& goods = layer.add<TransportTips>("goods");

    struct Case {
        ITips& box;
        Markup content;
        QPointF at;
        // From the size of the box's text (the goods card: of the card), as the box's rule reads it.
        std::function<QPointF(QSizeF)> expected;
    };
    // The 2 in the rules is the scale at which tips are drawn. The free box is always 144 wide, so
    // near the right it stands at 1250 - 288 - 25 = 937 whatever its text. The goods card does not
    // look at its size: at y 300 it stays, at 301 it jumps up by 370 to -69, partly off the stage.
    const Case cases[] = {
        {item, shortText, {200, 100}, [](QSizeF) { return QPointF(200, 100); }},
        {item, shortText, {1240, 100}, [](QSizeF text) { return QPointF(1250 - 2 * text.width() - 25, 100); }},
        {item, tall, {200, 100}, [](QSizeF text) { return QPointF(200, 650 - 2 * text.height() - 30); }},
        {plain, tall, {1200, 600}, [](QSizeF text) { return QPointF(1200, 600 - 2 * text.height() - 30); }},
        {plain, shortText, {1240, 100}, [](QSizeF) { return QPointF(1240, 100); }},
        {free, shortText, {1240, 100}, [](QSizeF) { return QPointF(1250 - 2 * 144 - 25, 100); }},
        {free, tall, {300, 300}, [](QSizeF text) { return QPointF(300, 300 - 2 * text.height() - 30); }},
        {goods, "map1", {1000, 300}, [](QSizeF) { return QPointF(1000, 300); }},
        {goods, "map1", {1000, 301}, [](QSizeF) { return QPointF(1000, 301 - 370); }},
    };
    for (const auto& [box, content, at, expected] : cases) {
        box.show();
        box.updateShow(content);
        // The content has to be set before this call, since the rules read the size that the
        // content gives the box.
        box.setPosition(at);
        // The item box reads its text's own size; the others are as large as their text's area.
        const QSizeF read = &box == &item ? get<Label>("item/text").textSize() : box.size();
        EXPECT_EQ(box.pos(), expected(read)) << box.nodeName().toStdString() << " at " << at.x() << ", " << at.y();
        box.hide();
    }
}

TEST_F(Tips, OneOpenedByATapGoesWithThePointerAPressItsScreenOrTheLogin) {
    const auto open = [&] {
        moveTo({200, 100});
        // The goods passed last supply the quantity of 12 that the tip must show.
        GameTipsManager::get().showTips(TipsConst::TEST, screen, Markup{"10000"}, {}, CaravanGoods{12, 30});
        wait(500ms);
        EXPECT_THAT(textOf("itemTip"), HasText("货物数量：12"));
    };
    open();
    shot("tips/caravan_load");
    // The check at the head of the loop proves that the tip outlives the first move, 30 across and
    // 30 down; the second move, far to the right, ends it.
    for (const QPointF point : {QPointF{230, 130}, {900, 130}}) {
        EXPECT_TRUE(showsAnyTip());
        moveTo(point);
        wait(50ms);
    }
    EXPECT_FALSE(showsAnyTip());

    // The three other ways to end a tip are a press elsewhere, the end of the login and the hiding
    // of its screen. Hiding comes last because open() needs the screen showing.
    for (const Action& end : std::initializer_list<Action>{[&] {
                                                               tapAt({900, 500});
                                                           },
             endLogin, [&] { screen.hide(); }}) {
        // One round ends the login, so what a login loads is loaded afresh before each.
        loadItemTables();
        open();
        end();
        wait(50ms);
        EXPECT_FALSE(showsAnyTip());
    }
}

TEST_F(Tips, AHeroCardWaitsForTheServerAndIsThenKeptUntilTheHeroIsRegisteredAgain) {
    // Registers hero 7 under owner 44, and that owner's id goes out as "oid" in the request below.
    TipsData::get().getPlayerHeroData(json(R"({"cid": 2, "n": ["老周", 44], "hero": ["<b>秋月", 7, 1]})"));
    addHead("head", 7, {1100, 500});
    restOn("head");
    EXPECT_THAT(takeRequests(), ElementsAre(R"(send 70 {"hid":7,"oid":44})"));
    EXPECT_FALSE(showsAnyTip());

    reply(MSG_NET_GET_BROAD_HERO, heroSeven);
    // The name keeps its "<b>" as plain characters, so text that comes from a player is not read
    // as markup.
    EXPECT_THAT(textsOf("heroTip/identity"), ElementsAre("姓名", "<b>秋月", "等级", "25", "兵种", "枪将"));
    EXPECT_THAT(textsOf("heroTip/values"),
        ElementsAre("生命", "900", "防御", "12", "攻击", "11", "闪避", "14", "命中", "13", "速度", "16"));
    EXPECT_EQ(get<Label>("heroTip/identity0/value").style().colour, 0x00d4feu);
    EXPECT_EQ(textOf("heroTip/equipment4/value"), "大刀");
    // No entry of "eq" names place 1, so the first field shows the text for an empty slot.
    EXPECT_EQ(textOf("heroTip/equipment0/value"), "未装备");
    // The card's texts are white, its captions and the empty-slot text too; an item's name is in its grade's colour.
    for (const char* text : {"heroTip/equipment0/value", "heroTip/equipment0/caption", "heroTip/values0/caption",
             "heroTip/identity1/caption", "heroTip/skills0/caption"}) {
        EXPECT_EQ(get<Label>(text).style().colour, 0xffffffu) << text;
    }
    EXPECT_EQ(get<Label>("heroTip/equipment4/value").style().colour, 0x00ff51u);
    // Drawn at twice its 254 by 360 like every tip, the card is higher than the stage: it stands at the top, at the
    // pointer's x, and nothing keeps it inside the stage's width; all that it writes is within the stage's height.
    const QRectF card = get("heroTip").areaOnStage();
    EXPECT_EQ(card.size(), QSizeF(508, 720));
    EXPECT_EQ(card.topLeft(), QPointF(Stage::get().pointer.x(), 0));
    EXPECT_GT(card.right(), Stage::width);
    for (const char* block : {"identity", "values", "equipment", "skills"})
        for (const Node* field : get(QString("heroTip/") + block).childNodes())
            if (field->isVisible()) {
                EXPECT_LE(field->areaOnStage().bottom(), Stage::height) << block;
            }

    moveAway();
    restOn("head");
    EXPECT_TRUE(shows("heroTip"));
    // The record is kept after the first reply, so the card shows again without a second request.
    EXPECT_THAT(takeRequests(), IsEmpty());

    moveAway();
    // Registering the hero again discards the kept record, so the next rest asks the server once
    // more. The entry is replaced and not doubled, hence the size of 1.
    TipsData::get().getPlayerHeroDataEx(44, 7, "老周", "秋月", 1);
    restOn("head");
    EXPECT_THAT(takeRequests(), SizeIs(1));
    EXPECT_THAT(TipsData::get().allPlayerHeros, SizeIs(1));
}

TEST_F(Tips, AnAnswerThatIsLateShowsUntilAnotherIsAskedForOneForSomethingElseNever) {
    // This is the player's own id, which the request for an unregistered hero falls back on below.
    RoleData::get().id = 5;
    TipsData::get().getPlayerHeroDataEx(5, 7, "我", "秋月", 1);
    TipsData::get().getPlayerHeroDataEx(5, 9, "我", "春花", 1);
    addHead("seven", 7);
    addHead("nine", 9, {500, 300});
    addHead("stranger", 8, {100, 300});
    addNote("note", "注释", {20, 20});

    // The pointer rested long enough and has left: a record that comes now still shows.
    restOn("seven");
    // The pointer leaves after the delay has passed, so the request is out and its answer is still
    // awaited.
    moveAway();
    EXPECT_FALSE(showsAnyTip());
    reply(MSG_NET_GET_BROAD_HERO, heroSeven);
    EXPECT_THAT(textsOf("heroTip/identity"), Contains("秋月"));
    shot("tips/hero_empty_slots");
    tapAt({1200, 630});
    EXPECT_FALSE(showsAnyTip());

    // Not once another tip was asked for in between, nor when it left before the delay had passed.
    restOn("nine");
    moveAway();
    // Only brushing over another head is enough to cancel the wait for hero 9, even though that
    // head's own tip never comes up.
    hover("seven");
    moveAway();
    reply(MSG_NET_GET_BROAD_HERO, R"({"hero": [9, 2], "inf": [12606]})");
    EXPECT_FALSE(showsAnyTip());

    restOn("stranger");
    // Hero 8 was never registered and has no known owner, so the request carries the player's id,
    // 5.
    EXPECT_THAT(takeRequests(), ElementsAre(R"(send 70 {"hid":8,"oid":5})"));
    // Neither answer may show a card: the first is for another hero, the second for one that was
    // not registered.
    reply(MSG_NET_GET_BROAD_HERO, heroSeven);
    reply(MSG_NET_GET_BROAD_HERO, R"({"hero": [8, 1]})");
    EXPECT_FALSE(showsAnyTip());

    restOn("note");
    // Neither a hero's record nor an item's may replace the text tip that is up by now.
    reply(MSG_NET_GET_BROAD_HERO, heroSeven);
    reply(MSG_NET_ITEM_INFO, R"({"id": 1, "name": "迟到"})");
    EXPECT_THAT(textsOf("overlay"), ElementsAre("注释"));

    // Nor over a head that has left the screen by then: the card would explain nothing that shows.
    TipsData::get().getPlayerHeroDataEx(5, 10, "我", "夏雨", 1);
    addHead("ten", 10, {700, 300});
    restOn("ten");
    moveAway();
    get("ten").hide();
    reply(MSG_NET_GET_BROAD_HERO, R"({"hero": [10, 2], "inf": [12606]})");
    EXPECT_FALSE(showsAnyTip());
}

TEST_F(Tips, TheGoodsCardShowsAPlaceOrElseTheLastOne) {
    const auto goodsOf = [&](const char* key) {
        // At y 250 the card stays clear of the limit of 300, past which it would jump up and leave
        // the stage.
        moveTo({300, 250});
        GameTipsManager::get().showTips(TipsConst::TRANSPORT, screen, key);
        wait(500ms);
        EXPECT_TRUE(Stage::bounds.contains(get("goodsTip").areaOnStage()));
        std::vector<int> ids;
        // Samples the first and third slots of the card's two groups, which differ only in the
        // underscore of their names.
        for (const QString slot : {"_item0", "_item2", "item0", "item2"})
            ids.push_back(get<wupin>("goodsTip/" + slot + "/slot").itemid);
        return ids;
    };
    EXPECT_THAT(goodsOf("map14"), ElementsAre(10000, 10002, 19000, 19002));
    EXPECT_THAT(goodsOf("map9"), ElementsAre(13110, 13130, 51110, 51310));
    EXPECT_EQ(textOf("goodsTip/_item0/_pri0"), ItemData::get().getItemPicName(13110));
    EXPECT_EQ(textOf("goodsTip/item2/pri3"), ItemData::get().getItemPicName(51310));
    // map0 brings no goods of its own, so the card still holds those of map9.
    EXPECT_THAT(goodsOf("map0"), ElementsAre(13110, 13130, 51110, 51310));
    shot("tips/caravan_place");
}

TEST_F(Tips, TheSandboxAnswersWhatTheyAsk) {
    sandbox::Sandbox server;
    auto& veteran = server.enter(sandbox::Account::veteran);
    // Lets the sandbox work out the answer and passes it on as if it had arrived from the server.
    const auto ask = [&](int id, const Value& content) { reply(id, server.request(veteran, id, content).toJson()); };

    const auto& hero = veteran.heroes.front();
    TipsData::get().getPlayerHeroDataEx(veteran.id, hero.id, veteran.name, hero.name, 1);
    addHead("head", hero.id);
    restOn("head");
    ask(MSG_NET_GET_BROAD_HERO, Value::object({{"hid", hero.id}, {"oid", veteran.id}}));
    EXPECT_THAT(textsOf("heroTip"), AllOf(Contains(hero.name), Contains(server.world.catalogue.nameOf(hero.worn[4])),
                                        Contains(str(hero.attributes(server.world.catalogue).life))));
    EXPECT_EQ(get("heroTip").pos(), QPointF(Stage::get().pointer.x(), 0)) << "at the pointer, from the top";
    shot("tips/hero");

    // With 0 for content nothing can be shown yet; the box opens only when the item's record
    // arrives, and then as the plain tip.
    GameTipsManager::get().showTips(TipsConst::ITEM, screen, 0);
    wait(500ms);
    EXPECT_FALSE(showsAnyTip());
    ask(MSG_NET_ITEM_INFO, json(R"({"iid": 20100})"));
    EXPECT_THAT(textOf("plainTip"), HasText("护耳棉帽"));
    shot("tips/server_record");

    ask(MSG_BAG_ITEM_ENDURE, json(R"({"pos": 1, "iid": 20100})"));
    ask(MSG_HERO_ITEM_ENDURE, json(R"({"hid": 1, "pos": 2, "iid": 21000})"));
    // This reply is written by hand, and its 4 is recorded as 80, so nj is worked out and not
    // copied.
    reply(MSG_HERO_ITEM_ENDURE, "[7, 2, 20000, 4]");
    std::vector<std::pair<int, int>> endurance;
    for (const auto& record : TipsData::get().allItemTips)
        endurance.emplace_back(record.id, record.nj);
    // Records stand in the order of their arrival. 20100 appears once, although it was also asked
    // for through MSG_NET_ITEM_INFO above.
    EXPECT_THAT(endurance, ElementsAre(std::pair{20100, 100}, std::pair{21000, 100}, std::pair{20000, 80}));
}

} // namespace
} // namespace velbor
