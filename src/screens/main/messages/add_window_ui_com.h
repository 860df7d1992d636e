#pragma once

#include "stage/controls/button.h"

namespace velbor {

/// A question or a notice of the server's, {type, msg, lst}, with up to four buttons of its choosing. Every button
/// closes it; two particular labels also answer. Each question has a dialog of its own.
class addWindowUICom final : public Node {
public:
    explicit addWindowUICom(const Value& question);

private:
    void GetServersData(const QString& message, const QStringList& labels);
    void press(const QString& label);
    /// Takes the tutorial's marks away and ends its step; nothing when the dialog shows no marks.
    void removeXSData();

    /// The answer gives it back.
    QString questionType;
    /// The tutorial's arrow and frame, while they show.
    Node* guideMarks = nullptr;
    Picture& background = add<Picture>("background", {.size = {522, 216}, .source = "window"});
    /// As wide as the panel allows and one line at heart; a longer text wraps above the buttons rather than be cut.
    Label& _title = add<Label>("_title", {.at = {9, 14},
                                             .size = {504, 100},
                                             .style = theme::value.sized(30).outlined(),
                                             .align = Align::centre,
                                             .wrap = true,
                                             .middle = true});
};

} // namespace velbor
