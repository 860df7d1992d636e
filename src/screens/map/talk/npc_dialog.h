#pragma once

#include "screens/map/talk/npc_record.h"
#include "stage/node.h"

namespace velbor {

class ClickOrNpcTalkUICom;
class PlayerAndNpcTalkWindow2;
class TalkLink;

/// The dialog with an NPC: the opening with its functions, the talk that the chosen one leads to, and the answers.
class NpcDialog final : public Node {
public:
    NpcDialog();

    void closeNpcTalkWindow();
    /// Forgets the window, which stays as it is.
    void reNull() { showNpcTalk = {}; }
    /// Closes the window and puts the picker bar away.
    void closeMapDialog();
    void OnePlayerHeadLoaded(const QString& id);

    // For a separate tutorial (XSYD, YinDao), which this game does not ship.
    void XSYDsendNPCtoServer();
    void YinDaoStartFightReady();
    /// Takes the links off the window and puts the picker bar away.
    void SetNpcTalkVisible();
    void removeNpcTalk();

    /// The level that the next main task needs; 0 when the role has it.
    int Tasklv = 0;
    /// What a marker last showed after a change of the main task, and of a side task.
    int taskstate = 0;
    int taskstateEx = 0;
    /// The talk key has hit the same NPC twice, so the next opening closes the window instead.
    bool isRepeatedHit = false;
    /// The talk key has asked for NPCs: the window shown counts as open, as though it offered links.
    void keepOpenForKeys();

private:
    void OpenNpcTalking(const Value& records);
    void OpenNpcWindowTalking(const Value& talk);
    void onClickSendNpcMsgToServer(int kind);
    void onClickSendNpcIdToServers(int answerId);

    void openWindow();
    void addFunctionButtons();
    void guideToFunction();
    void showHeading(int kind);
    void addAnswers(const std::vector<Value>& answers);
    /// The window waits, unseen, for what the server says next.
    void putAside();
    /// Takes the answers placed so far off the window; its function buttons stay.
    void removeAnswers();

    ClickOrNpcTalkUICom& npcTalk;
    Weak<PlayerAndNpcTalkWindow2> showNpcTalk;
    NpcRecord currentNpc;
    /// The function chosen last, in this dialog or an earlier one.
    std::optional<int> currentNpcBtn;
    int currentTalkID = 0;
    /// The answers placed so far, in whichever window they went into.
    std::vector<Weak<TalkLink>> answerLinks;
    /// The function buttons of the opening shown last.
    std::vector<Weak<TalkLink>> functionLinks;
};

} // namespace velbor
