#pragma once

#include "screens/social/mail/mail_view.h"
#include "stage/controls/drop_down.h"
#include "stage/controls/text_input.h"
#include "widgets/game_comp_event.h"

namespace velbor {

/// The form in which a mail is written. It keeps what it holds until that is sent or replaced.
class SendBoxContainer final : public MailView {
public:
    SendBoxContainer();

    /// Starts an empty mail to that player.
    void replyMail(const QString& name) { setDraft({.receiver = name}); }
    void freshFriends();

private:
    static constexpr int longestBody = 318;

    struct Draft {
        QString receiver{};
        QString title{};
        QString body{};

        bool operator==(const Draft&) const = default;
    };

    Draft draft() const { return {_sender.text(), _title.text(), _content.text()}; }
    void setDraft(const Draft& next);
    void addCaption(const char* key, QPointF fieldAt);
    void onBodyChanged() const;
    void send();

    /// Comes back into the form if the server refuses it.
    Draft lastSent;
    Node& mail = add<Node>("mail", {.at = formAt, .size = formSize});
    TextInput& _sender = mail.add<TextInput>("_sender", {.at = {bodyAt.x(), 4}, .size = {260, 44}, .maxChars = 6});
    DropDown& _friendList = mail.add<DropDown>(
        "_friendList", {.at = {400, 4},
                           .size = {formSize.width() - 400 - bodyAt.x(), 44},
                           .prompt = text("chooseFriend"),
                           .onSelect = [this](int index) { _sender.setText(_friendList.items().value(index)); }});
    TextInput& _title =
        mail.add<TextInput>("_title", {.at = {bodyAt.x(), 56}, .size = {bodySize.width(), 44}, .maxChars = 10});
    TextInput& _content = mail.add<TextInput>("_content", {.at = bodyAt,
                                                              .size = bodySize,
                                                              .prompt = text("bodyPrompt"),
                                                              .style = theme::value.sized(22),
                                                              .maxChars = longestBody,
                                                              .multiline = true,
                                                              .lineHeight = bodyLineHeight,
                                                              .onChange = [this] { onBodyChanged(); }});
    Button& clearBtn = addButton("clearBtn", sideButtonAt(2), "sendboxcontainer1", [this] { _content.setText({}); });
    Button& sendBtn = add<Button>("sendBtn", {.at = sideButtonAt(1),
                                                 .size = footButtonSize,
                                                 .label = text("sendboxcontainer2"),
                                                 .skin = "bigBtnStyle",
                                                 .onTap = [this] { send(); }});
    Button& _back = addButton(
        "_back", sideButtonAt(0), "sendboxcontainer3", [this] { dispatch({.type = GameCompEvent::BACK_TO_MAILBOX}); });
};

} // namespace velbor
