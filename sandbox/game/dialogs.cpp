/*
 * Shows dialog boxes on a player's client and runs a stored callback when a question is answered
 * with yes. A question's callback is filed under a fresh id that travels as the dialog's type; the
 * answer brings that type back, which is how takeAnswer finds it. Plain notices use type 0 and
 * file nothing.
 */
#include "sandbox/game/dialogs.h"

#include "net/message_ids.h"
#include "sandbox/game/world.h"

namespace velbor::sandbox {
namespace {

struct OpenQuestions {
    std::map<int, std::function<void()>> onYes;
};

void showDialog(Player& player, int type, const QString& text, const Value& buttons) {
    player.send(
        CProtocol::MSG_NET_ASK, Value::object({{"type", type}, {"title", ""}, {"msg", text}, {"lst", buttons}}));
}

void takeAnswer(const Request& request) {
    // Extracting removes the entry whatever the answer was, so a callback runs at most once and
    // may itself ask a new question.
    const auto question = request.player.state<OpenQuestions>().onYes.extract(request["type"].toInt());
    if (question && request["id"] == 1)
        question.mapped()();
}

} // namespace

void tell(Player& player, const QString& text) {
    showDialog(player, 0, text, Value::array({"确定"}));
}

void ask(Player& player, const QString& question, std::function<void()> onYes) {
    const int type = player.world.newId();
    player.state<OpenQuestions>().onYes[type] = std::move(onYes);
    // Only the traditional form of the label makes the client answer.
    showDialog(player, type, question, Value::array({"確定", "取消"}));
}

void installDialogs(World& world) {
    world.on(CProtocol::MSG_NET_ANSWER, takeAnswer);
}

} // namespace velbor::sandbox
