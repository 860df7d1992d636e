/*
 * Runs the configuration loader over three substituted one-cell sheets and checks what it reports
 * and in which order. The fixture's callbacks append to one list of events, so a single comparison
 * covers the start, each parsed file and the finish. Failures are answered through the alert, by
 * confirming to try again or cancelling to give up.
 */
#include "shell/game_config_manager.h"
#include "shell/login_end.h"

#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

// The single cell holds the word, so the parser's front().text(0) tells which file it was given.
QByteArray sheetHolding(const QByteArray& word) {
    return "<Workbook><Worksheet><Table><Row><Cell><Data>" + word +
           "</Data></Cell></Row></Table></Worksheet></Workbook>";
}

// The rig is declared first, so it is built before the manager is fetched and torn down after the
// other members.
class ConfigLoading : public testing::Test {
protected:
    ConfigLoading() {
        std::vector<ConfigFile> files;
        for (const QByteArray name : {"a", "b", "c"}) {
            files.push_back({"cfg/" + name + ".xml",
                [this](const Spreadsheet& sheet) { events.append(sheet.rows().front().text(0)); }});
            Files::get().substitute(files.back().path, sheetHolding(name));
        }
        manager.setConfigFiles(std::move(files));
        manager._configLoadStart.add(owner, [this] { events.append("start"); });
        manager._configLoadFinish.add(owner, [this] { events.append("finish"); });
    }

    void load() {
        // The call only begins the run; the files are parsed in settle(). Tests that interrupt a
        // run call loadConfigFile() directly for that reason.
        manager.loadConfigFile();
        rig.settle();
    }

    StageRig rig;
    Owner owner;
    GameConfigManager& manager = GameConfigManager::get();
    QStringList events;
};

TEST_F(ConfigLoading, ParsesTheFilesInOrderAtEveryLogin) {
    std::vector<double> progress;
    manager._configProgress.add(owner, [&](double fraction) { progress.push_back(fraction); });
    load();
    EXPECT_THAT(events, ElementsAre("start", "a", "b", "c", "finish"));
    // Each file goes from 0 to 1 by itself, so three files give three pairs rather than one rising
    // fraction.
    EXPECT_THAT(progress, ElementsAre(0, 1, 0, 1, 0, 1));

    events.clear();
    // With the login ended, the next run parses all three files afresh.
    endLogin();
    load();
    EXPECT_THAT(events, ElementsAre("start", "a", "b", "c", "finish"));
}

TEST_F(ConfigLoading, AMissingOrMalformedFileIsNamedAndTriedAgain) {
    Files::get().substitute("cfg/b.xml", std::nullopt);
    load();
    EXPECT_THAT(rig.alertText(), HasText("cfg/b.xml"));

    // The element is never closed, so the file exists but cannot be parsed. It must raise the same
    // alert as a missing one.
    Files::get().substitute("cfg/b.xml", "<Workbook>");
    rig.confirmAlert();
    EXPECT_THAT(rig.alertText(), HasText("cfg/b.xml"));
    // Two failures of b have neither parsed a again nor gone on to c.
    EXPECT_THAT(events, ElementsAre("start", "a"));

    Files::get().substitute("cfg/b.xml", sheetHolding("b"));
    rig.confirmAlert();
    EXPECT_EQ(rig.alertText(), "");
    EXPECT_THAT(events, ElementsAre("start", "a", "b", "c", "finish"));
}

TEST_F(ConfigLoading, GivingUpOnAMissingFileEndsTheLogin) {
    int endings = 0;
    LoginEnd::get().requested.add(owner, [&] { ++endings; });
    Files::get().substitute("cfg/b.xml", std::nullopt);
    load();
    rig.cancelAlert();
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(rig.alertText(), "");
    // Cancelling stops the run at b: c is not parsed and no finish is sent.
    EXPECT_THAT(events, ElementsAre("start", "a"));
}

TEST_F(ConfigLoading, ARunEndsWithItsLoginOrWithTheNextRun) {
    manager.loadConfigFile();
    endLogin();
    rig.settle();
    // The start is announced within the call, so it is heard even though the login ended before
    // any file was parsed.
    EXPECT_THAT(events, ElementsAre("start"));

    manager.loadConfigFile();
    // Replaces the run begun just above. Both announce a start, which makes three with the earlier
    // one, but only the last parses its files.
    load();
    EXPECT_THAT(events, ElementsAre("start", "start", "start", "a", "b", "c", "finish"));
}

} // namespace
} // namespace velbor
