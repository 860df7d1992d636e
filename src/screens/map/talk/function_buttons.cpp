/*
 * Turns an NPC's list of function kinds into the buttons to show, each with its label, place,
 * colour and refusal. functionButtons() thins the list first, then places each remaining button
 * and locks it according to the role's rights.
 */
#include "screens/map/talk/function_buttons.h"

#include "core/text.h"
#include "shell/bundle.h"

#include <algorithm>

namespace velbor {
namespace {

using namespace NpcFunction;

constexpr Bundle text{"MapLoader"};
constexpr int lastNumberedKind = 15;
constexpr int kindCount = 18;
constexpr int tavernLevel = 5;

// Two buttons stand with their middles at 153 + 65 = 218 and 253; four have their tops at 216,
// 246, 276 and 306.
void place(FunctionButton& button, int index, int count) {
    constexpr double windowMiddle = 153;
    constexpr double firstBelowMiddle[] = {90, 65, 60};
    button.isMiddle = count <= std::ssize(firstBelowMiddle);
    button.y = button.isMiddle ? windowMiddle + firstBelowMiddle[count - 1] + 35 * index : 216 + 30 * index;
}

void applyRights(FunctionButton& button, const FunctionRights& rights) {
    if (button.btnType == tavern && rights.roleLevel < tavernLevel) {
        button.isRed = true;
        button.refusal = text("MapLoader_as22");
    }
    if (button.btnType != mainTask)
        return;
    const bool isLocked = rights.Tasklv != 0;
    if (isLocked)
        button.refusal = text("MapLoader_as21");
    // A locked main task that is not on offer keeps the usual colour and label, yet still refuses
    // a tap.
    button.isRed = isLocked && rights.isMainTaskOnOffer;
    button.label = button.isRed ? text("MapLoader_as19") + str(rights.Tasklv) + text("MapLoader_as20")
                                : text(rights.isMainTaskOnOffer ? "MapLoader_as18" : "MapLoader_as17");
}

} // namespace

QString functionLabel(int kind) {
    if (kind == autoFight)
        return text("MapLoader_as15");
    return kind >= 1 && kind <= lastNumberedKind ? text("MapLoader_as" + str(kind - 1)) : QString{};
}

std::vector<FunctionButton> functionButtons(std::vector<int> kinds, const FunctionRights& rights) {
    const auto offers = [&](int kind) { return std::ranges::count(kinds, kind) > 0; };
    // Read before the erase below, which may take auto fight out of the list.
    const bool offersAutoFight = offers(autoFight);
    if (offers(mainTask) || offers(sideTask))
        std::erase_if(kinds, [](int kind) { return kind == fight || kind == autoFight; });

    const int count = static_cast<int>(std::min<std::size_t>(kinds.size(), kindCount));
    // The hidden first button still counts in `index` and `count`, so the others keep their
    // places: of three, the two shown stand at 248 and 283.
    const bool hidesFirst = !offersAutoFight && (count == 3 || (count == 2 && kinds[0] != mainTask));
    std::vector<FunctionButton> buttons;
    for (int index = hidesFirst ? 1 : 0; index < count; ++index) {
        FunctionButton& button =
            buttons.emplace_back(FunctionButton{.btnType = kinds[index], .label = functionLabel(kinds[index])});
        place(button, index, count);
        applyRights(button, rights);
    }
    return buttons;
}

} // namespace velbor
