#pragma once

#include "screens/army/army_text.h"
#include "widgets/pagers.h"

namespace velbor {

/// What the two tabs of the set-army screen share: a paged list on the left to drag from, the ground on the right to
/// drop on, and under it the link to the promotion that allows more.
class PlacementPanel : public Node {
public:
    /// Shows a page of the list, or the last if there are not so many.
    virtual void resetShow(int page) = 0;

protected:
    /// The ground's picture, and the keys of the texts.
    struct Look {
        const char* ground;
        const char* prompt;
        const char* emptyList;
        const char* hint;
        const char* rankLink;
        const char* rankNote;
    };

    explicit PlacementPanel(const Look& look);

    /// Sets the pager, and gives the index of the page's first entry.
    int turnTo(int page, int entries, int perPage);
    /// Writes between two texts how many more may be placed.
    void showRemaining(const char* before, int count, const char* after);
    /// Takes an event of the cells, and keeps it from going further.
    void onCellEvent(const char* type, std::function<void(const Value& param)> handler);

    Picture& listArea = add<Picture>("restContainer", {.at = {22, 76}, .size = {272, 544}, .source = "panel"});
    Arrow& pageshow =
        listArea.add<Arrow>("pageshow", {.at = {4, 492}, .onPage = [this](int page) { resetShow(page); }});

private:
    static void openRoleInfo();

    Label& _allowdrag = listArea.add<Label>(
        "_allowdrag", {.at = {8, 34}, .size = {256, 26}, .style = theme::highlight.outlined(), .align = Align::centre});
    Label& emptyLine = listArea.add<Label>("emptyLine", {.at = {20, 230},
                                                            .size = {232, 80},
                                                            .style = theme::caption,
                                                            .align = Align::centre,
                                                            .wrap = true,
                                                            .visible = false});
};

} // namespace velbor
