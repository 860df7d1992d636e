#pragma once

#include "screens/map/talk/npc_record.h"
#include "stage/node.h"
#include "stage/picture.h"

namespace velbor {

/// The picker bar: several NPCs side by side as cards, and under the picked one its functions. The server opens one
/// NPC at a time, so the game never fills it.
class ClickOrNpcTalkUICom final : public Node {
public:
    ClickOrNpcTalkUICom();

    /// Shows a card for each of up to five NPCs.
    void showCards(const std::vector<NpcRecord>& npcs);
    void RemoveNpcTalkChildren();
    /// A head picture has arrived: the cards that wait for it show it.
    void OnePlayerHeadLoaded(const QString& id);

    Signal<NpcRecord> picked;
    Signal<int> functionChosen;

private:
    void addCard(const NpcRecord& npc, int positionX);
    void selectedCurrentNpc(const NpcRecord& npc, int positionX, Node& picture);
    void showFunctions(const std::vector<int>& kinds, int positionX);

    /// Everything is placed from the bar's middle.
    Node& cards = add<Node>("cards");
    Weak<Node> backing;
    Weak<Node> buttonRow;
    Weak<Node> pickedPicture;
    /// The frame that stands in front of the picked card.
    Weak<Node> marker;
    /// The head picture that each card shows or waits for.
    std::vector<std::pair<QString, Weak<Picture>>> heads;
    int cardCount = 0;
};

} // namespace velbor
