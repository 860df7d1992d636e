/*
 * Reports a channel order to the account server, combining the pending purchase and login values
 * in PlatformData with the current role.
 */
#include "app/payment_callback.h"

#include "core/text.h"
#include "data/role/role_data.h"
#include "platform/http.h"
#include "shell/platform_data.h"
#include "shell/settings.h"

namespace velbor {

void KelvoPayBack(const QString& orderId) {
    PlatformData& platform = PlatformData::get();
    const RoleData& role = RoleData::get();
    const Settings& settings = Settings::get();
    // Reading the purchase also clears it, so a later order cannot report it again. Item 12 at
    // price 30, twice, gives "12*30*2"; with nothing pending it is "0*0*0", a plain top-up.
    const QString item = str(std::exchange(platform.currentItemID, 0)) + "*" +
                         str(std::exchange(platform.currentItemPrice, 0)) + "*" +
                         str(std::exchange(platform.currentItemCount, 0));
    // The key hashes sid and t as they are stored, while the form sends them as numbers. No
    // handler takes the reply.
    Http::get().post(Owner{}, settings.accountServer + "?A=kelvoapi_pay_callback",
        {{"uid", platform.uid}, {"sid", str(toInt(platform.kelvoSid))}, {"game_uid", str(role.id)},
            {"game_role", role.name}, {"t", str(toInt(platform.kelvoT))}, {"item", item}, {"oid", orderId},
            {"key", md5(platform.uid + platform.kelvoSid + platform.kelvoT + settings.salt)}});
}

} // namespace velbor
