#include "replies/receivers.h"
#include "widgets/tips/tips_data.h"

namespace velbor {
namespace {

/// The content is a list that holds the item's id at `index`, and then its wear.
MessageHandler endureFrom(int index) {
    return [index](const Value& content) {
        TipsData::get().handleItemEndure(content[index].toInt(), content[index + 1].toInt());
    };
}

} // namespace

void addNetTips(const ReplyTable& table) {
    using namespace CProtocol;
    table.withContent(MSG_NET_ITEM_INFO, "getItemInfo", toData(&TipsData::getItemTips));
    table.withContent(MSG_NET_GET_BROAD_HERO, "getHeroInfo", toData(&TipsData::getHeroInfo));
    table.withContent(MSG_HERO_ITEM_ENDURE, "getBodyItemEndure", endureFrom(2));
    table.withContent(MSG_BAG_ITEM_ENDURE, "getPackItemEndure", endureFrom(1));
}

} // namespace velbor
