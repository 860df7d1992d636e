/*
 * Builds the frame that both tabs share from the picture and text keys in the derived panel's
 * Look, and does the paging sums for its list. A tap on the pager calls the derived resetShow, and
 * turnTo is there to turn the wanted page into a valid one and a start index.
 */
#include "screens/army/placement_panel.h"

#include "contracts/role_card.h"
#include "data/role/role_data.h"
#include "shell/tell.h"

namespace velbor {

PlacementPanel::PlacementPanel(const Look& look) {
    listArea.add<Label>("_dragTextPrompt", {.at = {8, 8},
                                               .size = {256, 26},
                                               .text = armyText(look.prompt),
                                               .style = theme::body.outlined(),
                                               .align = Align::centre});
    emptyLine.setText(armyText(look.emptyList));
    pageshow.clearPageInfo();

    add<Picture>("ground", {.at = {302, 76}, .source = look.ground});
    add<Label>("hint", {.at = {312, 80},
                           .size = {532, 26},
                           .text = armyText(look.hint),
                           .style = theme::overlay,
                           .align = Align::centre});
    add<Button>("rankLink", {.at = {302, 577},
                                .size = {104, 44},
                                .label = armyText(look.rankLink),
                                .skin = "",
                                .style = theme::good.underlined(),
                                .onTap = openRoleInfo});
    add<Label>(
        "rankNote", {.at = {408, 576}, .size = {290, 44}, .text = armyText(look.rankNote), .style = theme::caption});
}

// Accepts a page that no longer exists: page 3 of 14 entries at 10 a page becomes page 2, and the
// result is index 10. An empty list still needs a page count of at least 1, because std::clamp is
// undefined when its lower bound exceeds the upper one.
int PlacementPanel::turnTo(int page, int entries, int perPage) {
    const int pages = pageCount(entries, perPage);
    pageshow.setPageInfo(std::clamp(page, 1, pages), pages);
    emptyLine.setVisible(entries == 0);
    return (pageshow.currPage - 1) * perPage;
}

void PlacementPanel::showRemaining(const char* before, int count, const char* after) {
    _allowdrag.setText(armyText(before) + str(count) + armyText(after));
}

void PlacementPanel::onCellEvent(const char* type, std::function<void(const Value&)> handler) {
    on(type, [handler = std::move(handler)](const Event& event) {
        // Stopped before the handler runs, so the event goes no further whatever the handler does.
        event.stop();
        handler(event.param);
    });
}

void PlacementPanel::openRoleInfo() {
    if (auto* card = getDataByName<IRoleDialog>(ModuleDictionary::ROLEINFO)) {
        card->openUp();
    } else {
        // Set before the load starts, so that the flag is already there when the role module comes
        // up. A dialog that is already loaded is opened directly and doesn't need it.
        RoleData::get().directToroleInfo = 1;
        loadModule(ModuleDictionary::ROLEINFO);
    }
    tell(ModuleDictionary::SETARMY, &IDialog::close);
}

} // namespace velbor
