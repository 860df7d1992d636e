/*
 * Starts payments by three routes. The channel's screen is opened through game events, the top-up
 * address is fetched from the account server and kept in PlatformURL, and the host page's buy
 * dialog is called when a server message brings its parameters. Two further messages confirm
 * platform gifts.
 */
#include "screens/main/payments.h"

#include "core/text.h"
#include "data/role/role_data.h"
#include "net/messages.h"
#include "platform/device.h"
#include "platform/http.h"
#include "shell/alert_show.h"
#include "shell/app_config.h"
#include "shell/kelvo_game_event.h"
#include "shell/platform_data.h"
#include "shell/settings.h"

namespace velbor {
namespace {

constexpr int paymentServerId = 251;

void confirmPlatformGift(const Value& result) {
    // Any result other than 1 passes without a notice.
    if (result == 1)
        AlertShow::info("领取礼包成功");
}

void getZuntNewGift(const Value& result) {
    confirmPlatformGift(result);
}

void getZuntDailyGift(const Value& result) {
    confirmPlatformGift(result);
}

void ZuntPayMall(const Value& content) {
    Value parameters = Value::object({{"param", content["url_params"].toString()}});
    // The sandbox field is left out altogether unless the debug setting is 1.
    if (AppConfig::get().ZUNT_DEBUG == 1)
        parameters.set("sandbox", true);
    Device::get().hostPage->call("buy", parameters);
}

} // namespace

Payments::Payments(const Owner& owner) : owner(owner) {
    onMessage(owner, CProtocolZunt::MSG_TAKE_ZUNT_NEW_LB, getZuntNewGift);
    onMessage(owner, CProtocolZunt::MSG_TAKE_ZUNT_DAY_LB, getZuntDailyGift);
    onMessage(owner, CProtocolZunt::MSG_ZUNT_PAY_INF, ZuntPayMall);
}

void Payments::addEventToTamber() {
    KelvoGameEvent{.type = KelvoGameEvent::CHANGE_TAMBER_WINDOW, .isShowXunaFuChuang = true}.dispatch();
}

void Payments::PayEvents(int itemId, int count, int price) {
    auto& platform = PlatformData::get();
    // The item is noted before the event goes out, so that a listener can already read it. The
    // price travels only this way, as payValue in the event is 0.
    platform.currentItemID = itemId;
    platform.currentItemCount = count;
    platform.currentItemPrice = price;

    const auto& role = RoleData::get();
    const Value payment = Value::object({{"toPay", true}, {"payValue", 0}, {"serverId", paymentServerId},
        {"roleId", role.id}, {"roleName", role.name}, {"grade", role.currentLevel},
        {"customInfo", QString{Settings::get().accountServer + "?A=kelvoapi_pay_callback"}}});
    KelvoGameEvent{.type = KelvoGameEvent::OPEN_KELVOPAY_MAIN, .sendKelvoPayData = payment}.dispatch();
}

void Payments::requestTopUpAddress() {
    const auto& platform = PlatformData::get();
    if (platform.uid.isEmpty())
        return;
    // These strings serve both as form fields and in the key, so the two cannot differ. The key
    // hashes uid, sid, time and salt joined without separators: uid 7, sid 3 and time 100 give
    // 73100 followed by the salt.
    const QString sid = str(platform.sid);
    const QString time = str(platform.t);
    const Http::Variables form{{"uid", platform.uid}, {"sid", sid}, {"game_uid", str(RoleData::get().id)},
        {"game_role", RoleData::get().name}, {"t", time},
        {"key", md5(platform.uid + sid + time + Settings::get().salt)}};
    Http::get().post(owner, Settings::get().accountServer + "?A=game_pay", form, [this](const Http::Reply& reply) {
        // On a failed request, or a ret other than 0, PlatformURL keeps what it held.
        if (!reply || Http::variable(*reply, "ret") != "0")
            return;
        // It has come over plain HTTP, so anyone on the way could have written it.
        if (const QString address = Http::variable(*reply, "pay_url"); Browser::isWebAddress(address))
            PlatformURL = address;
    });
}

} // namespace velbor
