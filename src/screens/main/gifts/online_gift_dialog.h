#pragma once

#include "contracts/gifts.h"
#include "screens/main/main_texts.h"
#include "screens/main/panels/activity_panel.h"
#include "shell/module.h"
#include "widgets/window.h"

namespace velbor {

/// The gift of stamina for staying online. The main screen runs its countdown. It is no `Dialog`, so that closing
/// all dialogs leaves it open.
class OnlineGiftDialog final : public Module, public IOnlineGift {
public:
    OnlineGiftDialog() { window.centreContentAcross(); }

    void init() override { open(); }
    void open();
    void close() { hide(); }

    void showMessage() override;
    void showTime(const QString& time) { _timeshow.setText(time); }
    /// 1 enables the take button.
    void getWardState(int state) { _getWard.setEnabled(state == 1); }

private:
    void askToTake();
    void takeIfDue();

    /// Its layout of 405 by 292 is put at (150, -50) and drawn at 2.3 times, cut to the stage. Its top stands below
    /// the activity panel's buttons, so that a second tap on its own button closes it; what is left is drawn smaller.
    static QRectF stageArea() {
        QRectF place = Window::placed({150, -50}, {405, 292}, {2.3, 2.3});
        place.setTop(ActivityPanel::openFoot);
        return place;
    }

    Window& window = add<Window>("window",
        {.size = {620, 414}, .title = mainText("olgft"), .onClose = [this] { close(); }, .fills = stageArea()});
    Picture& picture = window.add<Picture>(
        "picture", {.at = {Window::margin, Window::top + 17}, .source = "images/onlineLibao/4301.png"});
    Label& giftCaption = window.add<Label>("giftCaption", {.at = {450, 93},
                                                              .text = mainText("OnlineGiftString0"),
                                                              .style = theme::value.sized(20),
                                                              .align = Align::centre});
    Label& _tl =
        window.add<Label>("_tl", {.at = {430, 129}, .size = {130, 64}, .text = "+20", .style = theme::title.sized(48)});
    Label& timeCaption = window.add<Label>("timeCaption", {.at = {450, 217},
                                                              .text = mainText("OnlineGiftString1"),
                                                              .style = theme::value.sized(20),
                                                              .align = Align::centre});
    Label& _timeshow = window.add<Label>("_timeshow", {.at = {350, 249},
                                                          .size = {200, 44},
                                                          .text = "00：00：00",
                                                          .style = theme::title.sized(32),
                                                          .align = Align::centre});
    Button& _getWard = window.add<Button>("_getWard",
        {.at = {370, 319}, .label = mainText("_getWard"), .skin = "bigBtnStyle", .onTap = [this] { askToTake(); }});
};

} // namespace velbor
