#include "replies/receivers.h"

#include "contracts/login.h"
#include "data/role/logging_data.h"
#include "shell/alert_show.h"
#include "shell/login_end.h"

namespace velbor {

using namespace CProtocol;

namespace {

/// One box, however often the server says it: a server that forgot the session answers every request so.
void NotLogging(const Value&) {
    static Lifeline box;
    if (!box)
        box = AlertShow::pop(netText("NetLog"), {.callback = [] { LoginEnd::get().requested.dispatch(); }});
}

} // namespace

void addNetLogging(const ReplyTable& table) {
    table.always(
        GUserCfg::MSG_NET_USER_LOGIN, "UserLogin", toScreen(ModuleDictionary::LOGGING, &ILogging::user_login_handler));
    table.always(MSG_NET_KICKED, "NotLogging", NotLogging);
    table.withContent(MSG_MAIN_TASKS, "GetTaskData", toData(&LoggingData::getTaskData));
}

} // namespace velbor
