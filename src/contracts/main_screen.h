#pragma once

#include <QString>

namespace velbor {

class Markup;

// The main screen is also an IGuide, ITask, ITaskTracker, IDailyTask, ITeam, IPromotion and IRoleRank.

/// The main screen's part in start-up.
class IMainStartUp {
public:
    virtual ~IMainStartUp() = default;
    /// The chat, the last module of a login, is ready: the prologue and the notice lanes can go up.
    virtual void onCompleteModule() = 0;
};

/// The markers on the main screen's function buttons.
class IMainButtons {
public:
    virtual ~IMainButtons() = default;
    /// 0 hides the online gift's buttons; any other value shows them.
    virtual void hideCanvs(int index) = 0;
    /// Shows the new-mail marker.
    virtual void newmail() = 0;
    /// The bag calls this, to no effect: its button blinks by the counts of the bag push.
    virtual void backpackfull() = 0;
};

/// The animations that the main screen plays over everything.
class IMainEffects {
public:
    virtual ~IMainEffects() = default;
    /// Plays the special effect of that name once: "taskaccept" or "taskfinish".
    virtual void showSpecialAni(const QString& name) = 0;
    /// Plays a level-up that had to wait for the end of a fight.
    virtual void showUpgradeAni() = 0;
    /// The result window calls this after a fight that was not won.
    virtual void showPromption() = 0;
};

/// What the main screen shows of the other players on the home base. The map calls it.
class IBasePlayerCards {
public:
    virtual ~IBasePlayerCards() = default;
    /// Opens the card of a player whose figure was tapped.
    virtual void showOtherPlayerInfo(int uid) = 0;
    virtual void hideOtherPlayerInfo() = 0;
    /// The home base was entered: shows the button of the online list.
    virtual void showOnlineBase() = 0;
    /// The home base was left: hides the card, the online list and its button.
    virtual void hidePlayerInfo() = 0;
};

/// The scrolling notices.
class INotices {
public:
    virtual ~INotices() = default;
    virtual void setMoveUIMsg(const Markup& message) = 0;
};

/// The way to the channel's payment screen.
class IPayment {
public:
    virtual ~IPayment() = default;
    /// Names the purchase for which the money was short; all 0 for a plain top-up.
    virtual void PayEvents(int itemId = 0, int count = 0, int price = 0) = 0;
};

} // namespace velbor
