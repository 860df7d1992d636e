#pragma once

#include "core/owner.h"

#include <QString>

#include <functional>

namespace velbor {

class Node;

struct AlertOptions {
    /// Runs after the box has closed, by either button.
    std::function<void()> callback{};
    /// An empty label stands for the default one.
    QString sureLabel{};
    /// Runs on confirm, while the box still shows.
    std::function<void()> onSure{};
    QString cancelLabel{};
    std::function<void()> onCancel{};
    /// When given, the functions run only while this owner lasts. Give it whenever they capture `this`.
    const Owner* owner = nullptr;
};

/// How anything speaks to the player outside its own layout. The text is always plain.
namespace AlertShow {

/// Opens a modal box with two buttons. The result is true for as long as that box is open. A box that would repeat
/// one still open, in its text and its labels, and that brings no actions of its own, stays that one.
Lifeline pop(const QString& content, const AlertOptions& options = {});
/// Opens a new box of that kind and hands it over, for a caller that takes it down (`remove()`) once what it says no
/// longer holds. Taken down so, it runs none of its functions.
Weak<Node> open(const QString& content, const AlertOptions& options = {});

/// Shows a notice without buttons for 1.5 seconds.
void info(const QString& content);

} // namespace AlertShow
} // namespace velbor
