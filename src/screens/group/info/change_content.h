#pragma once

#include "screens/group/common/group_layout.h"
#include "stage/controls/text_input.h"

namespace velbor {

/// The leader's editor for the group's introduction and its announcement.
class ChangeContent final : public GroupPopUp {
public:
    enum class Kind { introduction = 1, announcement = 2 };

    ChangeContent();

    void setType(Kind type, const QString& content);
    /// The text of that kind that went out last, whatever the input holds by now.
    const std::optional<QString>& sentText(Kind type) const { return type == Kind::introduction ? sentDes : sentAd; }

private:
    void send();

    Kind kind = Kind::introduction;
    std::optional<QString> sentDes;
    std::optional<QString> sentAd;
    TextInput& _input = add<TextInput>("_input", {.at = {margin, top + 4}, .size = {552, 220}, .multiline = true});
};

} // namespace velbor
