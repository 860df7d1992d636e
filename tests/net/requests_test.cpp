/*
 * Pins down the message id and the JSON content that request functions send, and that requests
 * made without a connection wait for one. The first test walks through a table of calls, with a
 * ScriptedServer as the far end; the second makes its calls before its server exists.
 * takeRequests() hands over what has arrived, and both tests check the number of requests before
 * they index into the list.
 */
#include "net/requests/caravan.h"
#include "net/requests/challenges.h"
#include "net/requests/fight.h"
#include "net/requests/group.h"
#include "net/requests/heroes.h"
#include "net/requests/items.h"
#include "net/requests/map.h"
#include "net/requests/role.h"
#include "net/requests/social.h"
#include "net/requests/tasks.h"
#include "net/requests/workshop.h"
#include "tests/support/scripted_server.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

using namespace CToS;
using namespace Ps_CToS;

TEST(Requests, KeepTheServersKeysAndTypes) {
    // A row holds one call, its id and the exact JSON. Ids may repeat, as 117 and 119 do, where
    // two functions send the same message. Keys differ between near twins: 324 names the player
    // uid, 325 names the same argument id.
    const struct {
        // The arguments stand in the lambda's body, since only a lambda without captures converts
        // to this pointer. In CToS_UseHeroItem(5, 17001, 3) the 5 comes out as hid, after iid
        // 17001.
        void (*send)();
        int id;
        const char* content;
    } cases[] = {
        {[] { CToS_OpenWorkShop(); }, 98, "{}"},
        {[] { CToS_GetJiuGuan_Data(); }, 56, "{}"},
        // Senders that nothing calls send their message alone.
        {[] { XSYDCompleteToServer(); }, 21, "{}"},
        {[] { cli_to_svr_msg(); }, 33, "{}"},
        {[] { c2s_open_fight(); }, 34, "{}"},
        {[] { c2s_move_hero(); }, 36, "{}"},
        {[] { c2s_DragDrop_msg(); }, 49, "{}"},
        {[] { c2s_ShangDian_id(); }, 51, "{}"},
        {[] { c2s_Test_msg(); }, 86, "{}"},
        {[] { CToS_getTowerCopyInfo(); }, 393, "{}"},
        {[] { CToS_Fight_Msg(); }, 272, "{}"},
        {[] { CToS_Fight_Round(); }, 275, "{}"},
        {[] { CToS_Fight_Complete(); }, 278, "{}"},
        {[] { CToS_StartFight(); }, 282, "{}"},
        {[] { CToS_ExitFight(); }, 283, "{}"},
        {[] { CToS_ReadyToFight(); }, 299, "{}"},
        {[] { CToS_QuitFightPrepare(); }, 298, "{}"},
        {[] { CToS_StartFightEx(); }, 170, "{}"},
        {[] { CToS_SendZuoFangToServer(); }, 112, "{}"},
        {[] { CToS_HeChengDiLei(); }, 113, "{}"},
        {[] { CToS_ChaiJieDiLei(); }, 114, "{}"},
        {[] { CToS_ZuZhuangDiLei(); }, 115, "{}"},
        {[] { CToS_SendServerHeChengArm(); }, 116, "{}"},
        {[] { CToS_RequestItemsToBreak(); }, 117, "{}"},
        {[] { CToS_ChaiJieSendToServer(); }, 117, "{}"},
        {[] { CToS_ZuoFangGetServerMsg(); }, 118, "{}"},
        {[] { CToS_WorkshopDismantling(); }, 119, "{}"},
        {[] { CToS_SendServerChaiJieArm(); }, 119, "{}"},
        {[] { CToS_ClickRightZuoFangViewList(); }, 120, "{}"},
        {[] { CToS_LearnWorkSkill(); }, 122, "{}"},
        {[] { CToS_UpgradeWorkSkill(); }, 124, "{}"},
        {[] { CToS_FlushHeroAttr(); }, 73, "{}"},
        {[] { CToS_YingXiongIsChuZhan(); }, 69, "{}"},
        {[] { CToS_GetHeroUpBZInfo(); }, 188, "{}"},
        {[] { CToS_FlushHeroBeiBao(); }, 259, "{}"},
        {[] { CToS_HeroBeiDongSkill(); }, 261, "{}"},
        {[] { CToS_FlushHeroXunLianState(); }, 265, "{}"},
        {[] { CToS_SelectHeroSkill(); }, 270, "{}"},
        {[] { CToS_GetDefalutHeroXunLian(); }, 271, "{}"},
        {[] { CToS_RequestTeam(); }, 103, "{}"},
        {[] { CToS_LeaveTeam(); }, 107, "{}"},
        {[] { CToS_KickOut(); }, 108, "{}"},
        {[] { CToS_ChangeCaptain(); }, 109, "{}"},
        {[] { CToS_TeamReadyToFight(); }, 296, "{}"},
        {[] { CToS_ExitPrepare(); }, 297, "{}"},
        {[] { CToS_GroupBattleInfo(); }, 354, "{}"},
        {[] { CToS_FlushBattleTeam(); }, 355, "{}"},
        {[] { CToS_CreateBattleTeam(); }, 356, "{}"},
        {[] { CToS_JoinBattleTeam(); }, 357, "{}"},
        {[] { CToS_LeaveBattleTeam(); }, 358, "{}"},
        {[] { CToS_StartBattleTeamFight(); }, 359, "{}"},
        {[] { CToS_StartCopyFight(); }, 386, "{}"},
        {[] { CToS_EnterTowerPrepare(); }, 394, "{}"},
        {[] { CToS_StartTowerBattle(); }, 395, "{}"},
        {[] { CToS_EnterTowerLevel(); }, 398, "{}"},
        {[] { CToS_FixEquip(); }, 162, "{}"},
        {[] { CToS_FixAllEquip(); }, 163, "{}"},
        {[] { CToS_RequestSellItemPage(); }, 177, "{}"},
        {[] { CToS_GetFarmReward(); }, 193, "{}"},
        {[] { CToS_GetGiftPackage(); }, 3942, "{}"},
        {[] { c2s_dialog_Data("7", 2); }, 87, R"({"type":"7","id":2})"},
        {[] { CToS_UseHeroItem(5, 17001, 3); }, 72, R"({"iid":17001,"hid":5,"num":3})"},
        {[] { CToS_SendXunLianTime({5}, 10); }, 264, R"({"hid":[5],"time":10})"},
        {[] {
             // The four numbers go out as the whole content, a bare array with no keys, so their
             // order is all that tells them apart.
             CToS_DropPackItem({1, 12, 17001, 3});
         },
            180, "[1,12,17001,3]"},
        {[] {
             // The pair stays an array inside the list, hence the double brackets in [[17001,2]];
             // the 3 travels apart from it as type.
             CToS_QuickBuyItems({{17001, 2}}, 3);
         },
            127, R"({"items":[[17001,2]],"type":3})"},
        {[] { CToS_ZuntPayInMall(20, 17001, 3); }, 253, R"({"yy":20,"iid":17001,"num":3})"},
        {[] {
             // Both ids go into one request under a single uid key, as an array; the row for 165
             // shows that an empty list is sent as [] and not left out.
             CToS_RequestBsaePlayerInfo({8, 9});
         },
            229, R"({"uid":[8,9]})"},
        {[] { CToS_SetFightBomb({}); }, 165, R"({"d":[]})"},
        {[] { CToS_BuyHeroGrid(512); }, 164, R"({"p":512})"},
        {[] { CToS_Fight_oldPosToNewPos(5, 1, 2, 3, 4); }, 273, R"({"id":5,"or":1,"oc":2,"nr":3,"nc":4})"},
        {[] { CToS_DiLeiFromDaoJuLanToChangJing(9, 14, 5); }, 280, R"({"mid":9,"row":14,"col":5})"},
        {[] {
             CToS_GetDropItem({14, 5}, 9);
         },
            342, R"({"p":[14,5],"iid":9})"},
        {[] { CToS_RequestFightOther(8); }, 172, R"({"did":8})"},
        {[] { CToS_QuitSubTask(3, 1); }, 154, R"({"tid":3,"sid":1})"},
        {[] { c2s_broadcast(1, " 你好 "); }, 512, R"({"cid":1,"msg":" 你好 ","n":""})"},
        {[] { CToS_AcceptApply(8, 4); }, 324, R"({"uid":8,"cid":4})"},
        {[] { CToS_RefuseApply(8, 4); }, 325, R"({"id":8,"cid":4})"},
        {[] {
             // The pair passes through unchanged as inf, the zero included.
             CToS_UpgradeGroup(4, {100, 0});
         },
            371, R"({"cid":4,"inf":[100,0]})"},
        {[] { c2s_JieSuan(8, "12"); }, 2581, R"({"target_uid":8,"seat_id":"12"})"},
        {[] { c2s_zhuanzhang(1, 500); }, 2612, R"({"cat_id":1,"sumt":500})"},
    };
    ScriptedServer server;
    // One connection serves the whole table; it must stand before the first call, or the request
    // would wait instead of arriving.
    server.connectClient();
    for (const auto& [send, id, content] : cases) {
        send();
        // Taking the requests also clears them, so a row sees its own alone.
        const auto requests = server.takeRequests();
        ASSERT_THAT(requests, SizeIs(1)) << id;
        EXPECT_EQ(requests[0].id, id);
        // Text is compared, not parsed values, so key order and the choice of number or string
        // count: "id":"2" would fail where "id":2 is expected.
        EXPECT_EQ(requests[0].content.toJson(), QByteArray{content});
    }
}

TEST(Requests, CallsMadeWhileTheLineIsDownGoOutInCallOrderNoneMergedOrDropped) {
    // Two requests that differ in uid alternate with two that are identical, so merging equal ones
    // or keeping just the latest of an id would show up.
    CToS_CheckOffline(0);
    CToS_AddTL();
    CToS_CheckOffline(7);
    CToS_AddTL();
    ScriptedServer server;
    server.connectClient();

    const auto requests = server.takeRequests();
    ASSERT_THAT(requests, SizeIs(4));
    using namespace CProtocol;
    const std::pair<int, const char*> expected[] = {{C2S_DEBUG_OFFLINE, R"({"uid":0})"}, {MSG_BUY_USR_BUY_TL, "{}"},
        {C2S_DEBUG_OFFLINE, R"({"uid":7})"}, {MSG_BUY_USR_BUY_TL, "{}"}};
    for (int index = 0; const auto& [id, content] : expected) {
        EXPECT_EQ(requests[index].id, id) << index;
        // The index moves on here, after its last use in this round, so id and content are read
        // from the same request.
        EXPECT_EQ(requests[index++].content.toJson(), QByteArray{content});
    }
}

} // namespace
} // namespace velbor
