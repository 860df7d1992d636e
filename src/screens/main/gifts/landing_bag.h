#pragma once

#include "contracts/gifts.h"
#include "screens/main/panels/activity_panel.h"
#include "shell/bundle.h"
#include "shell/module.h"
#include "widgets/prize_slot.h"
#include "widgets/window.h"

namespace velbor {

/// One day of the login gift: its items, and the button that claims (lingqu) them.
class OneDayLandingBag final : public Node {
public:
    enum Status { claimable = 1, otherDay, claimed };

    explicit OneDayLandingBag(int index);

    void setStatus(Status status);

private:
    Bundle text{"LandingBag"};
    Picture& plate = add<Picture>("plate", {.size = size(), .source = "panel"});
    Label& day =
        add<Label>("day", {.at = {8, 0}, .size = {96, 66}, .style = theme::heading.sized(24), .align = Align::centre});
    Row<PrizeSlot>& _ware = add<Row<PrizeSlot>>("_ware", {.at = {110, 1}, .count = 6, .pitch = 70});
    Picture& lingquimg =
        add<Picture>("lingquimg", {.at = {544, 5}, .source = "images/gifts/claimed", .visible = false});

public:
    Button& _lingQuBtn = add<Button>(
        "_lingQuBtn", {.at = {542, 10}, .size = {116, 46}, .label = text("LandingBag_as7"), .skin = "bigBtnStyle"});
};

/// The seven-day login (landing) gift. The table is only for show: the server decides what a claim grants.
class LandingBag final : public Dialog, public ILandingBag {
public:
    LandingBag();

    void open() override;
    void getLandingSuccess(const Value& content) override;

private:
    void addDataToList();
    void clickLingQu();

    Bundle text{"LandingBag"};
    // It stands at x 200, as near the top as leaves the main screen's button that opens and closes it uncovered.
    Window& window = add<Window>(
        "window", {.at = {200, ActivityPanel::openFoot}, .size = {952, 556}, .title = text("title"), .onClose = [this] {
                       close();
                   }});
    Picture& poster = window.add<Picture>(
        "poster", {.at = {37, Window::top}, .size = {191, 470}, .source = "images/gifts/sevenDays"});
    Row<OneDayLandingBag>& _onedayCon =
        window.add<Row<OneDayLandingBag>>("_onedayCon", {.at = {256, Window::top}, .count = 7, .rowPitch = 68});
    /// Today's row, while its gift waits.
    OneDayLandingBag* currLingQuCon = nullptr;
    /// Each opening allows one claim.
    bool isArmed = false;
};

} // namespace velbor
