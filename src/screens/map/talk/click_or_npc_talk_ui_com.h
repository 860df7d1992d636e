#pragma once

#include "screens/map/talk/npc_record.h"
#include "stage/node.h"

namespace velbor {

/// The picker bar: several NPCs side by side as cards, and under the picked one its functions. The server opens one
/// NPC at a time, so the game never fills it.
class ClickOrNpcTalkUICom final : public Node {
public:
    ClickOrNpcTalkUICom();

    /// Shows a card for each of up to five NPCs.
    void showCards(const std::vector<NpcRecord>& npcs);
    void RemoveNpcTalkChildren();

    Signal<NpcRecord> picked;
    Signal<int> functionChosen;

private:
    void addCard(const NpcRecord& npc, int positionX);
    void selectedCurrentNpc(const NpcRecord& npc, int positionX, Node& picture);
    void showFunctions(const std::vector<int>& kinds, double cardCentre);

    /// Everything is placed from the bar's middle.
    Node& cards = add<Node>("cards");
    Weak<Node> backing;
    Weak<Node> buttonRow;
    Weak<Node> pickedPicture;
    int cardCount = 0;
};

} // namespace velbor
