#pragma once

#include "stage/row.h"
#include "widgets/count_field.h"
#include "widgets/dialogs/common_dialog.h"
#include "widgets/wupin.h"

namespace velbor {

/// Lets the player pick an item, five to a page, and a count of it to use on a hero.
class HeroUseItem final : public CommonDialog {
public:
    /// The hero that the items go to.
    static int& currHeroId();

    HeroUseItem();

    /// Takes a list of [anything, item id, count owned].
    void setInfo(const Value& items);

private:
    static constexpr int perPage = 5;

    struct Entry {
        int itemId = 0;
        int owned = 0;
    };

    void showPage(int page);
    void turnPage(int by);
    void choose(int slot);
    const Entry* chosen() const;
    void onSure();

    std::vector<Entry> itemsData;
    int currPage = 1;
    int totalPage = 1;
    int currSelIndex = -1;

    Picture& well = addWell(top + 4, 160);
    /// It lies behind the chosen slot, whose picture and count a glow of their own would wash out.
    Picture& halo = well.add<Picture>("halo", {.size = {80, 80}, .source = "slot"});
    Row<wupin>& _item = well.add<Row<wupin>>("_item", {.at = {72, 22}, .count = perPage, .pitch = 92});
    Label& itemName = well.add<Label>(
        "itemName", {.at = {0, 112}, .size = {well.width(), 34}, .style = theme::heading, .align = Align::centre});
    Label& emptyNote = well.add<Label>("emptyNote",
        {.size = well.size(), .text = text("noHeroItems"), .style = theme::caption, .align = Align::centre});
    CountField& count = add<CountField>(
        "count", {.at = {232, 240}, .typable = false, .names = {"maxleft", "left", "txtcount", "right", "maxright"}});
};

} // namespace velbor
