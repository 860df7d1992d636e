/*
 * Plays the channel with windows of its own: sign-in, payment and user centre. Each is opened
 * through `openScreen`, and its buttons lead to `finishScreen`, which removes the window and
 * passes an outcome to `report`. The listeners of `called` then hear it through the clock, not
 * from inside the tap. `zone` and `role`, kept from `init` and `reportZone`, are what the user
 * centre shows later.
 */
#include "app/channel/desktop_channel.h"

#include "core/clock.h"
#include "shell/bundle.h"
#include "stage/stage.h"
#include "widgets/window.h"

namespace velbor {
namespace {

using Type = ChannelSdk::Callback::Type;

constexpr Bundle text{"Launcher"};
constexpr double screenWidth = 460;
constexpr double innerWidth = screenWidth - 2 * Window::margin;
constexpr double usualAmount = 10;

/// A well with the channel's emblem, and beside it a caption and a value on each line.
void addFacts(Window& window, const std::vector<std::pair<QString, QString>>& facts) {
    window.add<Picture>("well", {.at = {Window::margin, Window::top}, .size = {innerWidth, 132}, .source = "panel"});
    window.add<Picture>("emblem", {.at = {40, 82}, .size = {88, 88}, .source = "images/login/channelEmblem"});
    // Lines stand 36 apart, so three facts lie at 74, 110 and 146. The key serves twice: it looks
    // up the caption and names the value's label.
    for (double y = 74; const auto& [key, value] : facts) {
        window.add<Label>("caption", {.at = {146, y}, .size = {70, 32}, .text = text(key), .style = theme::caption});
        window.add<Label>(key, {.at = {216, y}, .size = {206, 32}, .text = value, .style = theme::value});
        y += 36;
    }
}

void addNote(Window& window, double y, const QString& words) {
    window.add<Label>("note", {.at = {Window::margin, y},
                                  .size = {innerWidth, 28},
                                  .text = words,
                                  .style = theme::note,
                                  .align = Align::centre});
}

} // namespace

void DesktopChannel::init(const Setup& setup) {
    zone = setup.zoneName;
    report({Type::init});
}

void DesktopChannel::login() {
    const auto& accounts = Settings::get().accounts;
    // The window grows by 64 for each account: two make it 252 high, with buttons at 100 and 164.
    // Closing it reports a cancelled login.
    Window& window = openScreen("signIn", 124 + 64.0 * accounts.size(), {Type::login, Status::cancelled});
    addNote(window, Window::top, text("signInNote"));
    for (int index = 0; const auto& offered : accounts) {
        // The account is copied into the handler, so the tap does not depend on the settings'
        // list. It is stored before the login is reported, because the listener asks for
        // `sessionId` in reply.
        const auto signIn = [this, offered] {
            account = offered;
            finishScreen({Type::login});
        };
        window.add<Button>("account" + str(index),
            {.at = {50, 100 + 64.0 * index}, .size = {360, 54}, .label = offered.label, .onTap = signIn});
        ++index;
    }
}

void DesktopChannel::reportZone(const QString& zoneName, const QString& playerId, const QString& playerName) {
    zone = zoneName;
    // Name and id go in with a single `arg` call, so a name that itself contains a place marker is
    // not filled in again.
    role = text("roleAndId").arg(playerName, playerId);
}

void DesktopChannel::pay(const Order& order) {
    // An order of 0 or less becomes 10, while one of 30 stays 30. The screen and the reported
    // result both use this amount.
    const double amount = order.payValue > 0 ? order.payValue : usualAmount;
    Window& window = openScreen("payment", 316, {Type::payment, Status::cancelled});
    addFacts(window, {{"zone", zone}, {"role", order.roleName}, {"amount", text("yuan").arg(str(amount))}});
    addNote(window, 200, text("paymentNote"));
    const auto placeOrder = [this, amount] {
        finishScreen({Type::payment, Status::success,
            Value::object(
                {{"orderId", newOrderId()}, {"orderAmount", amount}, {"payWay", 1}, {"payWayName", text("payWay")}})});
    };
    window.add<ButtonBigSizePublic>("pay", {.at = {150, 238}, .label = text("pay"), .onTap = placeOrder});
}

QString DesktopChannel::newOrderId() {
    // The running count keeps apart two orders placed within the same second: the first ends in 1,
    // the next in 2.
    return Clock::get().timeOfDay().toString("yyyyMMddHHmmss") + str(++ordersPlaced);
}

void DesktopChannel::showFloatingButton(double x, double y) {
    // Any earlier button goes first, so repeated calls leave one. `x` and `y` are percentages of
    // the stage: 0 and 25 mean the left edge, a quarter of the way down.
    hideFloatingButton();
    floatingButton = &screens.add<Button>("floatingButton", {.at = {Stage::width * x / 100, Stage::height * y / 100},
                                                                .skin = "images/login/floatingButton",
                                                                .onTap = [this] { openUserCentre(); }});
    // The button shares its parent with the screens, and must not cover one that is already open.
    floatingButton->sendToBack();
}

void DesktopChannel::hideFloatingButton() {
    if (floatingButton)
        floatingButton->remove();
}

void DesktopChannel::openUserCentre() {
    Window& window = openScreen("userCentre", 286, {Type::userCentre});
    addFacts(window, {{"account", account.label}, {"zone", zone}, {"role", role.isEmpty() ? text("noRole") : role}});
    window.add<Button>(
        "logOut", {.at = {54, 208}, .size = {160, 52}, .label = text("logOut"), .onTap = [this] { logOut(); }});
    window.add<ButtonBigSizePublic>(
        "back", {.at = {246, 208}, .label = text("back"), .onTap = [this] { finishScreen({Type::userCentre}); }});
}

void DesktopChannel::logOut() {
    // Account and role are emptied before anything is reported, so a listener finds no session id
    // left. The closing of the user centre is reported besides the logout, since the launcher
    // handles the two separately.
    account = {};
    role.clear();
    finishScreen({Type::userCentre});
    report({Type::logout});
}

Window& DesktopChannel::openScreen(const QString& name, double height, const Callback& onClose) {
    // A screen replaced by another goes without reporting an outcome.
    if (screen)
        screen->remove();
    // `onClose` refers to a temporary of the caller, so the handler has to hold a copy.
    auto& window = screens.add<Window>(name, {.size = {screenWidth, height},
                                                 .title = text(name),
                                                 .onClose = [this, onClose] { finishScreen(onClose); },
                                                 .centred = true,
                                                 .modal = true});
    screen = &window;
    return window;
}

void DesktopChannel::finishScreen(const Callback& outcome) {
    // Needs an open screen; the calls come from the buttons of that screen.
    screen->remove();
    report(outcome);
}

void DesktopChannel::report(const Callback& callback) {
    // The callback is captured by value, since the caller's object need not outlive this call.
    Clock::get().soon(*this, [this, callback] { called.dispatch(callback); });
}

} // namespace velbor
