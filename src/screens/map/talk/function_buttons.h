#pragma once

#include <QString>

#include <vector>

namespace velbor {

/// The kinds of an NPC's functions that mean something to the client; the server gives the others their meaning.
namespace NpcFunction {
inline constexpr int fight = 1;
inline constexpr int chat = 2;
inline constexpr int tavern = 7;
inline constexpr int mainTask = 13;
inline constexpr int sideTask = 14;
inline constexpr int autoFight = 18;
} // namespace NpcFunction

/// What decides the labels and the locks.
struct FunctionRights {
    int roleLevel = 0;
    /// The level that the next main task needs; 0 when the role has it.
    int Tasklv = 0;
    bool isMainTaskOnOffer = false;
};

struct FunctionButton {
    int btnType = 0;
    /// In the talk window's pixels: where its middle stands, or, in a column of four or more, its top.
    double y = 0;
    bool isMiddle = true;
    QString label{};
    bool isRed = false;
    /// What a tap says in place of choosing the function; "" when it is open.
    QString refusal{};
};

QString functionLabel(int kind);
/// The buttons that show for an NPC's list of functions, from the top down.
std::vector<FunctionButton> functionButtons(std::vector<int> kinds, const FunctionRights& rights);

} // namespace velbor
