#include "bench/frames.h"
#include "core/random.h"
#include "core/text.h"
#include "screens/map/figures/one_move_class.h"

namespace velbor::bench {
namespace {

constexpr int crowdSize = 51;

/// Sends whoever stands still on to another place within view.
void keepWalking(Game& game) {
    int crowd = 0;
    for (Node* unit : game.get("MapLoader/uiPlayer").childNodes()) {
        auto* const figure = dynamic_cast<OneMoveClass*>(unit);
        if (!figure || !unit->nodeName().startsWith("player"))
            continue;
        ++crowd;
        if (!figure->isMoving())
            figure->goToTarget(QPoint{chance::below(Stage::width), chance::between(385, 589)});
    }
    if (crowd != crowdSize)
        throw std::runtime_error{"The crowd is not complete"};
}

void fillTheBase(Game& game) {
    Value rows = Value::array();
    for (int index = 0; index < crowdSize; ++index)
        rows.append(Value::array({9000 + index, "路人" + str(index), index % 6 + 1, 20, index % 40 + 1, "青岚支队"}));
    game.push(CProtocol::MSG_GET_SCENE_UID_INF, rows);
    // Until everyone has walked into view.
    for (int second = 0; second < 5; ++second) {
        keepWalking(game);
        game.wait(1s);
    }
}

/// Its frame does little beyond copying its pictures.
const FrameRows crowdedBase{"the base with 51 players walking", {fillTheBase, keepWalking}, 1.5};

} // namespace
} // namespace velbor::bench
