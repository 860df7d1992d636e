#pragma once

#include "core/lifetime.h"

namespace velbor {

/// The feature that the newbie guide points at. The main screen sets it when the role reaches the feature's level;
/// the feature's screen leads through its controls and sets `none` when the player leaves.
enum class GuideStep {
    none = 0,
    strengthening = 1,
    workshop = 2,
    setArmy = 3,
    training = 4,
    achievements = 5,
    ranking = 6,
    dailyActivity = 7,
    armyGroup = 20,
    caravan = 21,
};

/// The blackboard of the newbie guide (XinShouYinDao), through which the screens hand its pointer to one another.
struct XinShouYinDaoData : PerLogin<XinShouYinDaoData> {
    /// The guide applies up to this role level.
    static constexpr int showTargetLevel = 10;
    /// Where the prompt rests, beside the task tracker.
    static constexpr int showPromptPosX = 690;
    static constexpr int showPromptPosY = 148;
    /// The prompt's width over an NPC talk window.
    static constexpr int showPromptWidth = 371;

    /// The level at login: only a level reached since then gets its prompt.
    int isInLevel = 0;
    /// The level at login, kept up to date while it is at most `showTargetLevel`.
    int roleLevel = 0;
    GuideStep xsPromptStep = GuideStep::none;
    /// The task status of the NPC last tapped; -1 when it has no task.
    int currTaskStatus = 0;

    /// The prompt points at a function that has just opened.
    bool isShowNewFunction = false;
    /// Level 2 was reached: the hero screen leads through its controls.
    bool isXSTwo = false;
    /// A promotion is due: the role screen points at it once.
    bool isyd = false;
    /// The player is being led to the tavern, and from there to the formation.
    bool isShowHeroShop = false;
    /// The set-army (BuZhen) screen points at placing mines.
    bool isBuZhen = false;
    /// The arena (JinJiChang) has just opened.
    bool isOpenJinJiChang = false;
    /// The hero copies (ZhuLuQunXiong) have just opened.
    bool isOpenZhuLuQunXiong = false;
    /// A young role is walking to a link's destination.
    bool isHerfGoToTarget = false;

    // How far the guide has come. The screens note it here; nothing depends on it.
    bool isXinShouMcComplete = false;
    bool isOpenNpcTalkMain = false;
    bool isFindRoadMoving = false;
    bool isTaskLianJieState = false;
    bool xinshouHeroShopWnd = false;
    bool isOneLevel = false;
    /// 1 while talk buttons show, 2 while a talk with a reward shows.
    int npcTalkStep = 0;
    /// How many heroes the set-army panel lets into the fight.
    int comeOutHeroIndex = 0;

    // The switches of a separate tutorial, which this game does not ship: they stay off.
    bool isXinShou = false;
    bool isGongFang = false;
    bool isAlert = false;
    bool isIntoPos = false;
    int hechengIndex = 0;
};

} // namespace velbor
