#pragma once

#include "stage/controls/check_box.h"
#include "widgets/dialogs/common_dialog.h"
#include "widgets/dialogs/dialog_kinds.h"

namespace velbor {

/// Asks the player to confirm a purchase in the arena or in caravan trade. The opener words the question and has
/// checked the funds; confirming sends the kind's request. It makes no sound.
class SimpleComsumeDialog final : public CommonDialog {
public:
    SimpleComsumeDialog();

    /// Without an order, that of the last opening stays.
    void showData(SimpleBuyData::Kind type, const Markup& showText, const std::optional<SimpleBuyOrder>& order = {});
    /// Has the newbie guide (XS) point at the confirm button until the dialog closes.
    void createXSPrompt();

private:
    void onSure();
    void cancel() override;
    void send() const;
    void dismiss();

    SimpleBuyData::Kind showType = SimpleBuyData::TYPE_ARENA_TIMES;
    SimpleBuyOrder dataobj;
    Weak<Node> uiCon;

    Picture& well = addWell(top + 4, 148);
    Label& _text = well.add<Label>("_text", {.at = {116, 10},
                                                .size = {well.width() - 136, 128},
                                                .style = theme::value.sized(questionSize),
                                                .align = Align::centre,
                                                .wrap = true,
                                                .middle = true});
    /// "Do not ask again". It is not offered, so every purchase is asked about.
    CheckBox& _hook =
        add<CheckBox>("_hook", {.at = {116, 88}, .label = text("simplecomsumedialog1"), .visible = false});
};

} // namespace velbor
