#pragma once

#include "screens/social/mail/mail_content.h"
#include "shell/bundle.h"
#include "shell/sound.h"
#include "stage/controls/button.h"

namespace velbor {

/// What the three views of the mail dialog share: their size, their ground and the places of their buttons.
class MailView : public Node {
public:
    static constexpr QSizeF viewSize{816, 504};

protected:
    using MailContent = mailViews::MailContent;
    static constexpr QSizeF formSize = MailContent::formSize;
    static constexpr QSizeF groundSize{viewSize.width(), 452};
    static constexpr double footY = 460;
    static constexpr QSizeF footButtonSize{132, 44};
    /// The form stands at the right, and its captions and buttons in the column to its left.
    static constexpr QPointF formAt{
        viewSize.width() - formSize.width() - 8, (viewSize.height() - formSize.height()) / 2};

    MailView() : Node({.size = viewSize}) {}

    /// A caption in the column to the left of the form, on the line of one of its fields.
    Label& addCaption(const char* key, QPointF fieldAt) {
        return add<Label>(key, {.at = formAt + fieldAt - QPointF{108, 0},
                                   .size = {100, 44},
                                   .text = text(key),
                                   .style = theme::caption.sized(20),
                                   .align = Align::right});
    }

    /// Where a button of the column beside the form stands, counted from its foot.
    static constexpr QPointF sideButtonAt(int fromFoot) {
        constexpr double pitch = 52;
        return {(formAt.x() - footButtonSize.width()) / 2,
            formAt.y() + formSize.height() - footButtonSize.height() - fromFoot * pitch};
    }

    /// A button of the bottom row, which clicks when tapped.
    Button& addFootButton(const QString& name, double x, const char* labelKey, Action action) {
        return addButton(name, {x, footY}, labelKey, std::move(action));
    }
    /// A button that clicks when tapped.
    Button& addButton(const QString& name, QPointF at, const char* labelKey, Action action) {
        return add<Button>(
            name, {.at = at, .size = footButtonSize, .label = text(labelKey), .onTap = [action = std::move(action)] {
                       playEffect(AllGameSound::SELECT);
                       action();
                   }});
    }

    Bundle text{"maildialogmd"};
    Picture& ground = add<Picture>("ground", {.size = groundSize, .source = "panel"});
};

} // namespace velbor
