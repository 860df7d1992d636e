#include "replies/register_replies.h"

#include "replies/receivers.h"

namespace velbor {

void registerReplies(const Owner& owner) {
    const ReplyTable table{owner};
    addNetLogging(table);
    addNetMainUI(table);
    addNetTips(table);
    addNetLandingBag(table);
    addNetHeroMSG(table);
    addNetHeroXunLian(table);
    addNetFighting(table);
    addNetHeroCopy(table);
    addNetWorkshop(table);
    addNetCharge(table);
    addNetMapLoader(table);
    addNetFriend(table);
    addNetMail(table);
    addNetTeam(table);
    addNetGroup(table);
    addNetTransport(table);
    addNetTask(table);

    // The chat screen has messages of its own; no screen shows this one.
    table.always(CProtocol::MSG_NET_CHAT, "recv_msg", ignoreReply);
}

} // namespace velbor
