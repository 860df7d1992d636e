#pragma once

#include <QString>

#include <functional>

namespace velbor::sandbox {

struct Player;
class World;

/// Refusals that the client knows by their exact text.
namespace refusal {
inline constexpr const char* noCopper = "缺少游戏币!!!!";
inline constexpr const char* noMaterial = "缺少强化材料!!!!";
inline constexpr const char* strengtheningFailed = "强化失败!!!";
inline constexpr const char* bagFull = "背包空间不足!";
} // namespace refusal

/// Shows a line with one button that closes it: the way to refuse a request whose reply has no flag for that.
void tell(Player& player, const QString& text);

/// Asks a yes-or-no question, and calls back on a yes.
void ask(Player& player, const QString& question, std::function<void()> onYes);

void installDialogs(World& world);

} // namespace velbor::sandbox
