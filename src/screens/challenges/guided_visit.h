#pragma once

#include "data/xin_shou_yin_dao_data.h"

#include <QPointF>

namespace velbor {

/// The newbie guide's part in the first visit to a challenge. It does nothing unless the main screen has set its flag.
struct GuidedVisit {
    /// Shows the guide's prompt at that place, over the screen.
    void promptAt(QPointF place) const;
    /// Hides the prompt and clears the flag.
    void end() const;

    bool XinShouYinDaoData::*flag;
};

/// Zhulu qunxiong, "the contest of heroes", is what players call the hero copies.
inline constexpr GuidedVisit heroCopyVisit{&XinShouYinDaoData::isOpenZhuLuQunXiong};
inline constexpr GuidedVisit arenaVisit{&XinShouYinDaoData::isOpenJinJiChang};

} // namespace velbor
