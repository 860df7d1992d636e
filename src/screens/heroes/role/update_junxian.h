#pragma once

#include "screens/heroes/role/rank_widgets.h"
#include "widgets/window.h"

namespace velbor {

/// The promotion panel: all military ranks (junxian), and the current one beside the next. It starts out closed.
class UpdateJunxian final : public Node {
public:
    UpdateJunxian();

    void updateRankInfo();
    /// Records the current rank, whose successor sets the terms of the next promotion.
    void up(int rank) { jx = rank; }
    void close();

private:
    static constexpr int rowsInView = 8;

    void promote();
    void clearGlow();

    int jx = 0;
    Window& window = add<Window>("window", {.size = {960, 570},
                                               .title = roleText("promotion"),
                                               .onClose = [this] { close(); },
                                               .centred = true,
                                               .modal = true});
    Picture& backdrop = window.add<Picture>("backdrop", {.at = {304, 64}, .source = "images/HeroMessage/0305.png"});
    Picture& listGround = window.add<Picture>("listGround", {.at = {24, 64}, .size = {272, 480}, .source = "panel"});
    Node& _con = listGround.add<Node>(
        "_con", {.at = {41, 60}, .size = {OneJunxian::size.width(), rowsInView* OneJunxian::pitch}});
    Row<OneJunxian>& _xian =
        _con.add<Row<OneJunxian>>("_xian", {.count = RoleTables::highestRank, .rowPitch = OneJunxian::pitch});
    JunxianMessage& nowjunxian = backdrop.add<JunxianMessage>("nowjunxian", {.at = {12, 10}});
    JunxianMessage& nextjunxian = backdrop.add<JunxianMessage>("nextjunxian", {.at = {352, 10}});
    Button& _shengji = backdrop.add<ButtonBigSizePublic>(
        "_shengji", {.at = {236, 419}, .label = roleText("promote"), .onTap = [this] { promote(); }});
};

} // namespace velbor
