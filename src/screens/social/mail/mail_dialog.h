#pragma once

#include "contracts/social.h"
#include "screens/social/mail/inbox.h"
#include "screens/social/mail/read_view.h"
#include "screens/social/mail/write_view.h"
#include "shell/module.h"
#include "widgets/window.h"

namespace velbor {

/// The mail: the inbox, a mail being read, or one being written.
class MailDialog final : public Dialog, public IFlushData, public IMail {
public:
    static constexpr double scale = 1.6;
    static constexpr double chosenTabHeight = 35 * scale;

    MailDialog();

    void init() override;
    void open() override;
    void close() override;

    void FlushData() override;
    void showMailContent(const Mail& mail) override;
    void freshFriends() override { sendBox.freshFriends(); }

    enum View { inbox, reading, writing };

    /// Shows one of the three views, asking for new mail if some has been announced.
    void showMailComp(View view);

private:
    void writeTo(const QString& name);
    void takeDirectWrite();

    Bundle text{"maildialogmd"};
    // Laid out at 541 by 429, it stands at (140, -50) drawn 1.6 times as large.
    Window& window = add<Window>("window", {.size = {864, 634},
                                               .title = text("title"),
                                               .onClose = [this] { close(); },
                                               .fills = Window::placed({140, -50}, {541, 429}, {scale, scale})});
    /// They end where the views begin.
    TabBar& tabs =
        window.add<TabBar>("tabs", {.at = {32, 106 - chosenTabHeight},
                                       .size = {140, chosenTabHeight},
                                       .labels = {text("maimd2"), text("maimd1")},
                                       .onSelect = [this](int tab) { showMailComp(tab == 0 ? inbox : writing); }});
    ViewStack& viewstack = window.add<ViewStack>("viewstack", {.at = {24, 106}});
    MailBoxContainer& mailBox = viewstack.add<MailBoxContainer>("mailBox");
    ReadMailContainer& readBox = viewstack.add<ReadMailContainer>("readBox");
    SendBoxContainer& sendBox = viewstack.add<SendBoxContainer>("sendBox");
};

} // namespace velbor
