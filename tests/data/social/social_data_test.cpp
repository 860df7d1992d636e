/*
 * Covers mail, friends and teams through the shared data objects, with watched screens recording
 * both the calls they receive and the messages sent to the server. Replies change a list first,
 * and the screens concerned are then told. Reading calls() empties the record, so each check sees
 * only what happened since the last one. The expected lists also fix the order of the calls.
 */
#include "data/role/role_data.h"
#include "data/social/friend_data.h"
#include "data/social/mail_data.h"
#include "data/social/team_data.h"
#include "tests/data/watched_screens.h"
#include "tests/replies/recording_screens.h"

namespace velbor {
namespace {

using testing::FieldsAre;

class Mailbox : public WatchedScreens {
protected:
    Mailbox() {
        // The last value of a row is the state. States 2 and 6 leave mails 1 and 3 unread, while 5
        // and 1 mark mails 2 and 4 as read. The screen is watched only afterwards, so this reply
        // leaves no calls behind.
        mailbox.getMails(
            json(R"([[1, "甲", "", "", 2], [2, "乙", "", "", 5], [3, "丙", "", "", 6], [4, "丁", "", "", 1]])"));
        watch(ModuleDictionary::MAIL);
    }

    std::vector<int> ids() const { return recordsOf(mailbox.allMails, std::mem_fn(&Mail::id)); }

    MailData& mailbox = MailData::get();
};

TEST_F(Mailbox, TheStateGivesBothFlags) {
    mailbox.getMails(json(R"([[5, "", "", "", 3]])"));
    // State 1 means read, 5 read with an attachment and 6 unread with one; 2 and 3 set neither
    // flag.
    EXPECT_THAT(recordsOf(mailbox.allMails,
                    [](const Mail& mail) {
                        return std::pair{mail.readed, mail.attach};
                    }),
        ElementsAre(FieldsAre(false, false), FieldsAre(true, true), FieldsAre(false, true), FieldsAre(true, false),
            FieldsAre(false, false)));
}

TEST_F(Mailbox, NewMailGoesInFrontAndNoneIsListedTwice) {
    mailbox.hasNew = true;
    CToS::CToS_RequestNewMail();
    EXPECT_FALSE(mailbox.hasNew);
    // Mail 1 is already listed and stays where it is, while 8 and 9 go to the front in the order
    // sent.
    mailbox.getNewMails(json("[[8], [1], [9]]"));
    EXPECT_THAT(calls(), ElementsAre("send 308 {}", "Mail.FlushData[]"));
    // An ordinary page appends instead: of its three mails only 5 is new, and it goes to the end.
    mailbox.getMails(json("[[9], [2], [5]]"));
    EXPECT_THAT(ids(), ElementsAre(8, 9, 1, 2, 3, 4, 5));
}

TEST_F(Mailbox, ATextIsFetchedOnce) {
    mailbox.showMailContent(1);
    mailbox.getMailContent(json(R"({"mid": 1, "msg": "速归"})"));
    // The text is now held, so it is shown without a second request.
    mailbox.showMailContent(1);
    // Mail 77 isn't listed: it is neither requested nor shown, and the reply for it is dropped.
    mailbox.showMailContent(77);
    mailbox.getMailContent(json(R"({"mid": 77, "msg": "?"})"));
    EXPECT_THAT(calls(),
        ElementsAre(R"(send 306 {"mid":1})", R"(Mail.showMailContent["速归"])", R"(Mail.showMailContent["速归"])"));
    // The mail began as unread; the arrival of its text marked it.
    EXPECT_TRUE(mailbox.allMails[0].readed);
}

TEST_F(Mailbox, PreviousAndNextStopAtTheEndsAndMaySkipReadMail) {
    // No text has been fetched, so opening a mail always shows as a request for it; 0 stands for
    // no request.
    const auto opening = [](int id) { return id ? QStringList{R"(send 306 {"mid":)" + str(id) + "}"} : QStringList{}; };
    const struct {
        bool onlyUnread;
        int from, previous, next;
    } cases[] = {{false, 1, 1, 2}, {false, 4, 3, 4}, {false, 77, 0, 1}, {true, 3, 1, 3}, {true, 2, 0, 3}};
    for (const auto& [onlyUnread, from, previous, next] : cases) {
        mailbox.onlyUnread = onlyUnread;
        mailbox.showPreMail(from);
        EXPECT_EQ(calls(), opening(previous)) << from;
        mailbox.showNextMail(from);
        EXPECT_EQ(calls(), opening(next)) << from;
    }
}

TEST_F(Mailbox, DeletingAndSendingReportTheirOutcome) {
    mailbox.deleteMails(json("[]"));
    EXPECT_EQ(noticeText(), "没有可删除的邮件");
    // The unlisted 77 doesn't spoil the deletion of the other two.
    mailbox.deleteMails(json("[2, 4, 77]"));
    EXPECT_EQ(noticeText(), "邮件已删除");
    EXPECT_THAT(ids(), ElementsAre(1, 3));

    // The result may be text or a number; 1 means sent.
    mailbox.sendback("1");
    EXPECT_EQ(noticeText(), "邮件发送成功");
    mailbox.sendback(0);
    EXPECT_EQ(noticeText(), "邮件发送失败");
}

using FriendList = WatchedScreens;

TEST_F(FriendList, StaysSortedByStatusAndTellsItsScreensOfRealChanges) {
    auto& friends = FriendData::get();
    friends.processFriendData(json(R"([[1, "甲", 5, 2], [2, "乙", 5, 1], [3, "丙", 5, 2]])"));
    // Lower status comes first, and friends of equal status keep the order of the reply, as 甲 and
    // 丙 do.
    EXPECT_THAT(friends.getAllFriendsName(), ElementsAre("乙", "甲", "丙"));
    // The last number is the new status: 乙 goes from 1 to 3 and moves to the end.
    friends.processStatusData(json("[2, 6, 3]"));
    friends.getNewFriend(json(R"([4, "丁", 5, 1])"));
    EXPECT_EQ(noticeText(), "添加好友成功");
    EXPECT_THAT(friends.getAllFriendsName(), ElementsAre("丁", "甲", "丙", "乙"));

    for (const auto* name : {ModuleDictionary::MAIL, ModuleDictionary::TRANSPORT, ModuleDictionary::FRIENDS})
        watch(name);
    // A friend already listed, a status for a stranger and the removal of a stranger change
    // nothing and must tell no screen. The single round of calls below comes from removing friend
    // 1.
    friends.getNewFriend(json(R"([4, "丁", 5, 1])"));
    friends.processStatusData(json("[77, 6, 1]"));
    friends.processDelFriend(77);
    friends.processDelFriend(1);
    EXPECT_THAT(calls(), ElementsAre("Friends.updateShow[]", "Transport.flushFriendList[]", "Mail.freshFriends[]"));
    EXPECT_THAT(friends.getAllFriendsName(), ElementsAre("丁", "丙", "乙"));
}

TEST_F(FriendList, EachRequestBoxAnswersForItsOwnRequester) {
    for (const int uid : {7, 8, 9})
        FriendData::get().processFriendRequest(Value::object({{"uid", uid}, {"name", "玩家" + str(uid)}}));
    // The boxes lie on top of one another, with the latest request uppermost.
    EXPECT_EQ(alertText(), "玩家9请求加你为好友");
    EXPECT_EQ(FriendData::get().request, 9);
    cancelAlert();
    EXPECT_EQ(FriendData::get().request, 9);
    confirmAlert();
    EXPECT_EQ(FriendData::get().request, 0);
    // By now the shared request is 0, so the answer for 7 can only come from the box itself. The
    // same rule sends 8 and not 9 in the confirmation before.
    confirmAlert();
    EXPECT_THAT(calls(), ElementsAre(R"(send 404 {"uid":8})", R"(send 404 {"uid":7})"));
}

using Teams = WatchedScreens;

TEST_F(Teams, AFullTeamCountsBeforeATeamAndBothBeforeAFight) {
    auto& team = TeamData::get();
    watch(ModuleDictionary::SCENETEAM);
    // The last two values of a row are the fight state and the team size. Users 1 to 3 all have 2,
    // a fight, but a team of 5 is reported as full and one of 2 as a team, so the fight shows only
    // for user 3, who has no team. The unknown 77 counts as free.
    team.flushSceneUsers(json(R"([[1, "", 0, 0, 0, 0, "", 2, 5], [2, "", 0, 0, 0, 0, "", 2, 2],
        [3, "", 0, 0, 0, 0, "", 2, 0], [4, "", 0, 0, 0, 0, "", 1, 0]])"),
        2, 6);
    EXPECT_THAT(calls(), ElementsAre("SceneTeam.flushTeamData[6,2,4]"));
    EXPECT_THAT(recordsOf(std::array{1, 2, 3, 4, 77}, [&](int id) { return team.allowTeam(id); }),
        ElementsAre(
            TeamData::ERROR_FULL_TEAM, TeamData::IN_TEAM, TeamData::ERROR_FIGHT, TeamData::NORMAL, TeamData::NORMAL));
}

TEST_F(Teams, ScreensFollowTheTeamUntilItBreaksUp) {
    auto& team = TeamData::get();
    RoleData::get().id = 9;
    team.getTeamMembers(json(R"([[7, "", 0, 0, 1], [8, "", 0, 0, 2], [9, "", 0, 0, 2]])"));
    EXPECT_EQ(team.selfCaptain, TeamMember::MEMBER);
    // The former captain has to step down as well, or the team would have two; 1 marks the captain
    // and 2 a member.
    team.changeCaptain(9);
    EXPECT_EQ(team.selfCaptain, TeamMember::CAPTAIN);
    EXPECT_THAT(recordsOf(team.teamMembers, std::mem_fn(&TeamMember::captain)), ElementsAre(2, 2, 1));
    // No screen is loaded so far, and changes to the team must cope with that.
    EXPECT_THAT(calls(), IsEmpty());

    // The request for the scene's users takes its sid from the loaded map.
    load<recording::Map>(ModuleDictionary::MAPLOADER).mapId = 3;
    watch(ModuleDictionary::MAINUI);
    watch(ModuleDictionary::TEAMFIGHTPREPARE);
    constexpr auto askForScene = R"(send 100 {"sid":3,"page":0})";
    // The preparation screen follows the team only while this is set. It is told who is gone, 7
    // and 8, rather than who stays.
    team.OnFightPrepare = true;
    team.getTeamMembers(json(R"([[9, "", 0, 0, 1]])"));
    EXPECT_THAT(calls(), ElementsAre("TeamFightPrepare.deleteMember[[7,8]]", "MainUI.flushTeamData[1]", askForScene));

    // An empty reply ends the team: the preparation closes instead of losing members one by one,
    // and the role is no longer captain.
    team.getTeamMembers(json("[]"));
    EXPECT_THAT(calls(), ElementsAre(askForScene, "MainUI.flushTeamData[0]", "TeamFightPrepare.closeWindow[]"));
    EXPECT_FALSE(team.nowInTeam());
    EXPECT_EQ(team.selfCaptain, TeamMember::MEMBER);
}

} // namespace
} // namespace velbor
