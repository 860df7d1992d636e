/*
 * Lets data tests see which screen methods the stores call, without building real screens. A test
 * loads a WatchedScreen under a module's name, and the stores then reach it through whichever
 * contract they need. Its overrides write their name and arguments to the record in ReplyEffects,
 * which also receives the requests sent, so calls and requests can be checked in one order.
 * Reading the record empties it.
 */
#pragma once

#include "contracts/army_group.h"
#include "contracts/caravan.h"
#include "contracts/fight.h"
#include "contracts/main_screen.h"
#include "contracts/map.h"
#include "contracts/social.h"
#include "contracts/tasks.h"
#include "contracts/team.h"
#include "data/records.h"
#include "data/social/mail_data.h"
#include "data/social/team_data.h"
#include "data/tasks/task_detail.h"
#include "tests/replies/replies_fixture.h"

#include <utility>

namespace velbor {

/// Stands in for any screen that the data of tasks, mail, friends, teams and battles calls, and writes the calls down.
struct WatchedScreen final : RecordingScreen,
                             ITask,
                             ITaskTracker,
                             IMainEffects,
                             IMapNpcs,
                             IDailyTask,
                             IDailyFlushTask,
                             IFlushData,
                             IMail,
                             IFriends,
                             ITransport,
                             ITeam,
                             ITeamDialog,
                             ITeamPrepare,
                             IGroupBattlePrepare,
                             IFightPVE {
    void open() override {
        Dialog::open();
        note(__func__);
    }
    void close() override {
        Dialog::close();
        note(__func__);
    }

    // __func__ gives the override's own name, so renaming a contract's method changes the text
    // that the tests must expect.
    void changeTaskField(int index) override { note(__func__, index); }
    void showTaskDetail(const TaskDetail& detail) override { note(__func__, detail.id); }
    void refreshTaskShow() override { note(__func__); }
    void updateTaskId(int id) override { note(__func__, id); }
    void showSpecialAni(const QString& name) override { note(__func__, name); }
    // Main and side tasks share this method, so the flag picks the name in the record and is not
    // listed among the arguments: a side marker reads sideMarker[3,1,2].
    void updateTaskStatus(int mapId, int place, int status, bool isMainTask) override {
        note(isMainTask ? "mainMarker" : "sideMarker", mapId, place, status);
    }
    void freshMap(int mapId) override { note(__func__, mapId); }
    void updateDailyTask() override { note(__func__); }
    void updateShow() override { note(__func__); }
    void FlushData() override { note(__func__); }
    void showMailContent(const Mail& mail) override { note(__func__, mail.content.value().msg); }
    void freshFriends() override { note(__func__); }
    void flushFriendList() override { note(__func__); }
    void flushTeamData(const std::vector<TeamMember>& members) override { note(__func__, members.size()); }
    // Both overloads are recorded under one name and differ by their arguments: one number for a
    // team's members, three for a page of users. Lists are noted by size only.
    void flushTeamData(int totalPage, int page, const std::vector<SceneUser>& users) override {
        note(__func__, totalPage, page, users.size());
    }
    void closeWindow() override { note(__func__); }
    void deleteMember(const std::vector<int>& uids) override { note(__func__, Value::arrayOf(uids)); }
    void ShowTeamMember() override { note(__func__); }
    void FlushTeamInfo() override { note(__func__); }
    void handleLeaveTeam(int uid) override { note(__func__, uid); }

    // The data calls none of these.
    void refreshTaskText() override {}
    void refreshSubTask() override {}
    void setXSShowTask() override {}
    void showUpgradeAni() override {}
    void showPromption() override {}
    void limit(int) override {}
    void openTask() override {}
    void closeNPCTalk() override {}
    void closeNpcTalkWindow() override {}
    void sportLevelOpenMap(int) override {}
    void close2() override {}
    void requestTeam() override {}
    void MemberReady(int) override {}
    void startFightTime() override {}
};

class WatchedScreens : public RepliesFixture {
protected:
    /// Loads a stand-in under that name and begins a new record of calls.
    WatchedScreen& watch(const QString& name) {
        auto& screen = load<WatchedScreen>(name);
        // Drops what loading the screen caused, along with any earlier calls not yet read, so
        // check those before watching another screen.
        calls();
        return screen;
    }

    /// The calls and the requests since this was last asked.
    QStringList calls() {
        // Settling comes first, so that what it still brings about is counted in this batch and
        // not in the next.
        settle();
        return std::exchange(ReplyEffects::get().lines, {});
    }
};

} // namespace velbor
