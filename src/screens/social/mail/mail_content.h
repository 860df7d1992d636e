#pragma once

#include "data/social/mail_data.h"
#include "stage/controls/text_input.h"
#include "stage/picture.h"

namespace velbor::mailViews {

/// The form of a mail: a player's name, the title and the body. The read view sets it to read style, on a sheet of
/// letter paper; the write view keeps it editable. (The mail data's record of the same name is a mail's text.)
class MailContent final : public Node {
public:
    /// 400 by 290 in the mail dialog's layout, drawn 1.6 times as large.
    static constexpr double scale = 1.6;
    static constexpr QSizeF formSize{400 * scale, 290 * scale};
    /// The body, 390 by 221 with lines 22 apart, along the foot of the form.
    static constexpr QSizeF bodySize{390 * scale, 221 * scale};
    static constexpr QPointF bodyAt{(formSize.width() - bodySize.width()) / 2, formSize.height() - bodySize.height()};
    static constexpr QPointF senderAt{bodyAt.x(), 4};
    static constexpr QPointF titleAt{bodyAt.x(), 56};
    /// What the player can type into the body.
    static constexpr int longestBody = 318;

    /// Called when the player has changed the body.
    explicit MailContent(Action bodyChanged = {});

    /// The sender's name, the title and the body of a mail, which it keeps the id of.
    void showMailContent(const Mail& mail);
    /// Empties the name, the title and the body.
    void clear();
    /// Neither the name and the title nor the body can be selected or changed any more.
    void setReadStyle();

    /// The mail shown.
    int mailid = 0;

private:
    Picture& sheet = add<Picture>("sheet", {.size = formSize, .source = "images/mail/sheet", .visible = false});

public:
    /// The sender of a mail read, the receiver of one written.
    TextInput& _sender = add<TextInput>("_sender", {.at = senderAt, .size = {260, 44}, .maxChars = 6});
    TextInput& _title = add<TextInput>("_title", {.at = titleAt, .size = {bodySize.width(), 44}, .maxChars = 10});
    TextInput& _content;
};

} // namespace velbor::mailViews
