#pragma once

#include "shell/bundle.h"
#include "shell/sound.h"
#include "stage/controls/button.h"

namespace velbor {

/// What the three views of the mail dialog share: their size, their ground and the row of buttons beneath it.
class MailView : public Node {
public:
    static constexpr QSizeF viewSize{816, 504};

protected:
    static constexpr QSizeF groundSize{viewSize.width(), 452};
    static constexpr double footY = 460;

    MailView() : Node({.size = viewSize}) {}

    /// A button of the bottom row, which clicks when tapped.
    Button& addFootButton(const QString& name, double x, const char* labelKey, Action action) {
        return add<Button>(
            name, {.at = {x, footY}, .size = {132, 44}, .label = text(labelKey), .onTap = [action = std::move(action)] {
                       playEffect(AllGameSound::SELECT);
                       action();
                   }});
    }

    Bundle text{"maildialogmd"};
    Picture& ground = add<Picture>("ground", {.size = groundSize, .source = "panel"});
};

} // namespace velbor
