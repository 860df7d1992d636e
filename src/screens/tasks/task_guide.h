#pragma once

#include "data/xin_shou_yin_dao_data.h"

#include <QPointF>

namespace velbor {

/// During that step of the newbie guide, moves its bare arrow and raises it over every screen.
void pointGuideAt(GuideStep step, QPointF place);
/// Ends that step, if it is the current one, and sends the prompt back to the task tracker.
void endGuideStep(GuideStep step);

} // namespace velbor
