#pragma once

#include "screens/main/main_texts.h"
#include "stage/row.h"
#include "widgets/pagers.h"
#include "widgets/window.h"

namespace velbor {

/// A row of the online list: a player, and four buttons.
class OneOnlinePlayer final : public Node {
public:
    OneOnlinePlayer();

    void showInfo(int uid, const QString& name, int level);

private:
    void addIcon(const QString& name, int index, const QString& picture, Action action);

    int playerId = 0;
    QString playerName;
    Picture& plate = add<Picture>("plate", {.size = size(), .source = "row"});
    Label& _name = add<Label>("_name", {.at = {4, 0}, .size = {84, 35}, .align = Align::centre});
    Label& _level =
        add<Label>("_level", {.at = {88, 0}, .size = {32, 35}, .style = theme::highlight, .align = Align::centre});
};

/// The other players on the home base, as they were when it was opened or a page was turned.
class OnlineList final : public Window {
public:
    OnlineList();

    /// Hides it, or shows it afresh.
    void toggle();

private:
    static constexpr int perPage = 15;
    /// The panel is drawn 1.25 times as high as its layout, whose rows are 30 apart.
    static constexpr double rowPitch = 30 * 1.25;

    void initShow();
    void changePage(int page);

    Row<OneOnlinePlayer>& _player =
        add<Row<OneOnlinePlayer>>("_player", {.at = {15, 46}, .count = perPage, .rowPitch = rowPitch});
    Label& nobody = add<Label>("nobody",
        {.at = {163, 280}, .text = mainText("nobodyOnline"), .style = theme::caption, .align = Align::centre});
    PageControl& _pageControl =
        add<PageControl>("_pageControl", {.at = {31, 606}, .onPage = [this](int page) { changePage(page); }});
};

} // namespace velbor
