#pragma once

#include "stage/row.h"
#include "widgets/tips/tip_box.h"

namespace velbor {

/// The goods that a place of the caravan trade produces and receives. Its content is the key "map1" to "map13".
class TransportTips final : public ITips {
public:
    TransportTips();

    void setPosition(QPointF pos) override;
    /// Any other key shows the place shown last.
    void updateShow(const TipContent& param) override;

private:
    class GoodsSlot;

    Row<GoodsSlot>& addGoodsRow(const QString& name, const QString& captionName, const QString& caption, double top,
        const QString& priceName, int firstPrice);

    Row<GoodsSlot>* produced = nullptr;
    Row<GoodsSlot>* received = nullptr;
    int placeIndex = 0;
};

} // namespace velbor
