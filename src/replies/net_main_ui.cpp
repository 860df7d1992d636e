/*
 * Opens the shops and the workshop from the main screen's replies, tracks the online gifts, and
 * passes on the landing bag's result. What a shop shows is put in its data holder before its
 * module is loaded, since the load carries no content.
 */
#include "replies/receivers.h"

#include "contracts/gifts.h"
#include "contracts/main_screen.h"
#include "data/heroes/hero_holders.h"
#include "data/items/shopping_data.h"
#include "data/reply_state.h"
#include "data/role/role_data.h"

namespace velbor {

using namespace CProtocol;
using namespace ModuleDictionary;

namespace {

void openHeroShop(const Value& content) {
    HeroShopData::get().HeroData = content;
    loadModule(HEROSHOP);
}

void openShoppingDialog(const Value& content) {
    ShoppingData::get().shopData = ShopStock::from(content);
    loadModule(NEWSHOPPING);
}

/// {inf: [seconds until the next online gift, gifts taken today]}
void getOnlineTime(const Value& content) {
    auto& role = RoleData::get();
    role.onlineTime = content["inf"][0].toInt();
    role.getTimes = content["inf"][1].toInt();

    // With the count equal to `onlineGiftsPerDay` no gift is left: the flag turns false, the main
    // screen gets 0 and the gift screen is not told.
    const bool isGiftLeft = role.getTimes < NetMainUI::onlineGiftsPerDay;
    NetMainUI::get().isTimeFinish = isGiftLeft;
    tell(MAINUI, &IMainButtons::hideCanvs, isGiftLeft ? 1 : 0);
    if (isGiftLeft)
        tell(ONLINEGIFT, &IOnlineGift::showMessage);
}

} // namespace

void addNetMainUI(const ReplyTable& table) {
    table.always(MSG_NET_OPEN_HERO_HOUSE, "openHeroShop", openHeroShop);
    table.always(MSG_NET_STORE, "openShoppingDialog", openShoppingDialog);
    // The reply is just the signal to open the workshop; its content is dropped.
    table.always(MSG_NET_OPEN_ZUOFAN, "openBombFactory", [](const Value&) { loadModule(WORKSHOP); });
    table.withContent(MSG_GET_ON_LINE_REWARD, "getOnlineTime", getOnlineTime);
}

void addNetLandingBag(const ReplyTable& table) {
    table.always(MSG_TAKE_ON_LB, "getNetLandingBag", toScreen(LANDINGBAG, &ILandingBag::getLandingSuccess));
}

} // namespace velbor
