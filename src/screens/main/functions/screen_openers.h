#pragma once

#include "stage/node.h"

namespace velbor {

class FunctionBar;
class TaskMainUICom;

/// What the main screen's buttons do. Most toggle: they close their screen when it shows, and otherwise open it or
/// send the request whose reply does.
class ScreenOpeners {
public:
    ScreenOpeners(Node& mainScreen, FunctionBar& bar, TaskMainUICom& tracker)
        : mainScreen(mainScreen), bar(bar), tracker(tracker) {}

    /// The role card.
    void onClickInRoleMessage();
    /// The hero screen.
    void onOpenHeroMessage();
    void openHeroSystem() { onOpenHeroMessage(); }
    void openAchievement();
    void openSetArmy();
    /// The bag.
    void onClickOpenBeiBao();
    void openWorkShop();
    /// Hero training.
    void openXunlian();
    /// Strengthening.
    void openQiangHua();
    void openArmyGroup();
    void openTransport();
    void openMail();
    /// The mall.
    void onClickInShangCheng();
    void openDailyTask();
    void openRank();
    void openHeroCopy();
    void openFriend();
    /// The seven-day login gift (libao).
    void openLogLiBao();
    void AutoFight();

    // These never close anything.
    void openDailyFlushTask();
    void openArena();
    void openChatSystem();
    void gotoWorld();

private:
    /// Asks the application for a module.
    void load(const QString& module);
    void toggle(const QString& module);
    /// The player has followed the guide to a new function, so its prompt may go back to the tracker.
    void endNewFunctionLead();

    Node& mainScreen;
    FunctionBar& bar;
    TaskMainUICom& tracker;
};

} // namespace velbor
