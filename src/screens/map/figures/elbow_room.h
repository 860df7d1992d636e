#pragma once

#include <QRect>

#include <span>

namespace velbor {

/// Any point of a zone, each as likely as the next.
QPointF randomSpot(const QRect& zone);

/// Of a few random points of a zone of the home base, the one furthest from the figures at `taken`, from the NPCs and
/// from the ways in and out. A single draw would leave the crowd in clumps.
QPointF roomySpot(const QRect& zone, std::span<const QPointF> taken);

} // namespace velbor
