/*
 * Plays the game by random draws, and damages server data by random draws. An act first gathers
 * the listening nodes that can be reached, as the stage stands at that moment, then sends one
 * gesture or wait through the game rig. Mangling is a separate path that copies a value
 * recursively and swaps, drops, repeats or reorders parts on the way. Both paths draw from the
 * same generator, so adding, removing or reordering a draw changes everything that a seed plays
 * afterwards.
 */
#include "tests/support/monkey.h"

#include "shell/modules.h"
#include "stage/controls/text_input.h"

#include <QRegularExpression>

namespace velbor {
namespace {

// A hidden or fully transparent node cuts off its whole subtree, while a disabled node or a veil
// leaves out only itself and its children are still visited. Parents are added before their
// children, which is why the caller reads the list backwards to start at the top.
void collectListeners(Node& node, std::vector<Node*>& into) {
    // The channel's own button leads out of the game, which is the login journeys' business.
    if (!node.isVisible() || node.effectiveOpacity() == 0 || node.nodeName() == "floatingButton")
        return;
    if (node.isEnabled() && node.nodeName() != "veil" &&
        (node.listensFor(Event::tap) || node.listensFor(Event::press) || node.listensFor(Event::dragStart)))
        into.push_back(&node);
    for (Node* child : node.childNodes())
        collectListeners(*child, into);
}

bool looksLikeAWayOut(const Node& node) {
    static const QRegularExpression names{
        "close|canc[ea]l|skip|return|back|exit|^_?ok|_enterBtn", QRegularExpression::CaseInsensitiveOption};
    return names.match(node.nodeName()).hasMatch();
}

} // namespace

// The cap counts controls that were reached, not nodes asked, so covered listeners do not use it
// up. Index 0 is the topmost control, and the callers' draws lean on that order.
std::vector<Monkey::Control> Monkey::controlsInReach() const {
    std::vector<Node*> listeners;
    collectListeners(Stage::get().root(), listeners);
    // From the top down, and only so many: asking about every node on the stage would take most of the time.
    constexpr std::size_t enough = 60;
    std::vector<Control> controls;
    for (auto node = listeners.rbegin(); node != listeners.rend() && controls.size() < enough; ++node)
        if (const auto point = game.reach(**node))
            controls.push_back({*node, *point});
    return controls;
}

QPointF Monkey::anywhere() {
    const int x = roll(Stage::width);
    return QPoint{x, roll(Stage::height)};
}

QString Monkey::oddText() {
    const QString texts[] = {"", " ", "0", "1", "3", "-1", "99", "99999999999", "1e9", "赵铁军", "})", "#01#99#",
        "^@@@^", "<a href='event:2,2,2'><font size='999'>x", "&amp;&#0;", "../../cfg/base.xml", "%1%2", "a\nb", "😀",
        QString(3000, u'长')};
    return oneOf(texts);
}

void Monkey::act() {
    const auto controls = controlsInReach();
    if (controls.empty())
        return game.wait(500ms);
    // Mostly the topmost screen's controls, so that it gets deep into a dialog before it leaves it.
    const auto pick = [&] { return controls[roll(1 + roll(static_cast<int>(controls.size())))]; };
    // The nested roll favours low indices. With 10 controls the inner roll gives 0 to 9 and the
    // outer one an index up to that, so index 0 comes up about 29 times in 100 and index 9 once in
    // 100.
    const auto [node, point] = pick();

    // The tap may run handlers that take the input off the stage, so it is held weakly and tested
    // again before the typing.
    if (const Weak<TextInput> input = dynamic_cast<TextInput*>(node)) {
        game.tapAt(point);
        if (input)
            input->typeText(oddText());
        return game.pressKey(oneOf(std::array{Qt::Key_Return, Qt::Key_Up, Qt::Key_Backspace, Qt::Key_Home}));
    }
    // Numbers 8 to 19 fall through to the plain tap, so 12 acts in 20 are taps.
    switch (roll(20)) {
    case 0:
        return game.tapAt(anywhere());
    case 1:
        return game.dragBetween(point, anywhere());
    case 2:
        return game.dragBetween(point, pick().point);
    case 3:
        game.pressAt(point);
        game.wait(700ms);
        game.screenshot();
        return game.release();
    case 4:
        return game.wheelAt(point, roll(7) - 3);
    case 5:
        return game.moveTo(point);
    case 6:
    case 7:
        return game.wait(Millis{roll(2500)});
    default:
        return game.tapAt(point);
    }
}

Value Monkey::oddValue() {
    const Value values[] = {nullptr, true, false, 0, 1, 2, -1, 7, 99, 1000000, std::numeric_limits<int>::max(),
        std::numeric_limits<int>::min(), 1e300, 0.5, Value::array(), Value::object(), Value::array({Value::array()}),
        Value::array({1, "2", nullptr})};
    return roll(4) == 0 ? Value{oddText()} : oneOf(values);
}

Value Monkey::mangled(const Value& value) {
    // The odds are drawn once for the whole value, so one call damages it lightly or heavily
    // throughout.
    return mangledWithin(value, oneOf(std::array{4, 12, 40}));
}

Value Monkey::mangledWithin(const Value& value, int odds) {
    const bool isLeaf = !value.isArray() && !value.isObject();
    // Replacing a container loses everything below it, so it is four times rarer than replacing a
    // leaf. With odds of 12, a leaf is replaced once in 12 and a container once in 48, while a
    // member is dropped once in 24.
    if (roll(isLeaf ? odds : 4 * odds) == 0)
        return oddValue();
    if (isLeaf)
        return value;

    auto members = value.members();
    if (roll(2 * odds) == 0)
        std::ranges::shuffle(members, dice);
    Value result = value.isArray() ? Value::array() : Value::object();
    for (const auto& [key, member] : members) {
        if (roll(2 * odds) == 0)
            continue;
        const Value changed = mangledWithin(member, odds);
        // Only a member whose JSON is under 200 bytes can be repeated 300 times, which keeps one
        // blow-up below 60,000 bytes of members; a larger one is merely doubled.
        const int copies = roll(4 * odds) > 0 ? 1 : changed.toJson().size() < 200 ? oneOf(std::array{2, 300}) : 2;
        for (int copy = 0; copy < copies; ++copy)
            value.isArray() ? result.append(changed) : result.set(copy ? key + str(copy) : key, changed);
    }
    return result;
}

// The check acts: when nothing is in the way it taps the button, so a true result leaves the
// friends screen open.
bool Monkey::isBackOnTheMap() {
    Node* const button = game.find("MainUI/friendsBtn");
    const auto point = button ? game.reach(*button) : std::nullopt;
    if (!point || button->effectiveOpacity() == 0)
        return false;
    // Nothing may stand over the middle of the map, and the buttons must act.
    const Node* const middle = Stage::get().root().nodeAt(Stage::bounds.center());
    if (middle && !game.get("MapLoader").holds(middle))
        return false;
    game.tapAt(*point);
    return isModuleShowing(ModuleDictionary::FRIENDS);
}

bool Monkey::findWayOut() {
    for (int step = 0; step < 200; ++step) {
        if (isBackOnTheMap())
            return true;
        const auto controls = controlsInReach();
        const auto exit =
            std::ranges::find_if(controls, [](const Control& control) { return looksLikeAWayOut(*control.node); });
        // An exit is passed over one time in eight for a random control among the topmost eight,
        // so that an exit which leads nowhere cannot hold the loop for all 200 steps.
        if (exit != controls.end() && roll(8) > 0)
            game.tapAt(exit->point);
        else if (!controls.empty())
            game.tapAt(controls[roll(1 + roll(std::min(8, static_cast<int>(controls.size()))))].point);
        game.wait(300ms);
    }
    return false;
}

} // namespace velbor
