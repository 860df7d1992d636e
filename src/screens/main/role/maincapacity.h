#pragma once

#include "screens/main/main_texts.h"
#include "widgets/window.h"

namespace velbor {

/// Offers more stamina (TL, tili), at a price that grows with each purchase of the day.
class Maincapacity final : public Window {
public:
    Maincapacity();

    /// Takes the server's count of purchases: opens with the price, or says that no more can be made.
    void getAddTLTimes(int times);

private:
    void showData(int times);
    void sureBuy();

    Picture& emblem = add<Picture>("emblem", {.at = {30, 64}, .source = "images/zhujiemian/ration.png"});
    Label& _text = add<Label>("_text", {.at = {166, 58},
                                           .size = {326, 78},
                                           .style = theme::value.sized(28),
                                           .align = Align::centre,
                                           .wrap = true,
                                           .middle = true});
    Button& suerBuy = add<Button>("suerBuy", {.at = {194, 144},
                                                 .size = {120, 46},
                                                 .label = mainText("maincapacity2"),
                                                 .skin = "bigBtnStyle",
                                                 .onTap = [this] { sureBuy(); }});
    Button& cancel = add<Button>("cancel",
        {.at = {344, 144}, .size = {120, 46}, .label = mainText("maincapacity3"), .onTap = [this] { hide(); }});
};

} // namespace velbor
