/*
 * Builds a tile as a sheet, an opening that cuts off what overhangs it, a clip inside that
 * opening, and a captioned plate at the foot. A derived tile gives its size and sheet source to
 * the constructor and fills `picture` and `caption` itself. Members are initialised in the order
 * declared, and `picture` and `caption` are added to the nodes declared before them, so that order
 * must hold.
 */
#pragma once

#include "shell/bundle.h"
#include "stage/clip.h"
#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {

inline constexpr Bundle copyText{"HeroCopyDialog"};

/// What the tile of a hero and that of a level share: a picture on a sheet, with a name plate under it.
class CopyTile : public Node {
public:
    void setSelected(bool selected) {
        sheet.setEffects(selected ? Effects{.glow = {.colour = theme::white, .radius = 9, .strength = 3}} : Effects{});
    }

protected:
    static constexpr double border = 12;
    static constexpr double plateHeight = 38;

    CopyTile(QSizeF size, const QString& sheetSource)
        : Node({.size = size}), sheet(add<Picture>("sheet", {.size = size, .source = sheetSource})) {
        opening.setClipsChildren(true);
    }

    Picture& sheet;
    // For a tile of 180 by 222 this is 156 by 164: it ends at 176, just above the plate, which
    // starts at 178.
    Node& opening =
        add<Node>("opening", {.at = {border, border}, .size = {width() - 2 * border, height() - 20 - plateHeight}});
    Clip& picture = opening.add<Clip>("picture");
    Picture& namePlate = add<Picture>("namePlate", {.at = {border - 4, height() - plateHeight - 6},
                                                       .size = {width() - 2 * border + 8, plateHeight},
                                                       .source = "images/heroCopy/02217.png"});
    Label& caption = namePlate.add<Label>("name", {.size = namePlate.size(),
                                                      .text = copyText("HeroCopyDialog_ui9"),
                                                      .style = theme::button,
                                                      .align = Align::centre});
};

} // namespace velbor
