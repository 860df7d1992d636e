#pragma once

#include "stage/node.h"

namespace velbor {

class IGuide;
class PlayerAndNpcTalkWindow2;

/// The commissar's advice to recruit a second hero. It removes itself when its window closes.
class TutorialTalk final : public Node {
public:
    explicit TutorialTalk(IGuide& guide);

    /// A head picture has arrived, which may be the speaker's.
    void showArrivedHead(const QString& name);

private:
    /// The link to the tavern.
    void onLinkToHeroShop();

    IGuide& guide;
    PlayerAndNpcTalkWindow2& window;
};

} // namespace velbor
