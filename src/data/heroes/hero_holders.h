#pragma once

#include "core/lifetime.h"
#include "core/value.h"

// Replies that wait for their screen to open. They stay unread, since each screen also gets the same form directly.
namespace velbor {

struct HeroShopData : PerLogin<HeroShopData> {
    /// The heroes on offer in the tavern.
    Value HeroData;
};

struct HeroXunLianData : PerLogin<HeroXunLianData> {
    /// A page of the training (XunLian) list.
    Value HeroMsgData;
};

} // namespace velbor
