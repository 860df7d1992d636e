#pragma once

#include "core/markup.h"

/// Durations and dates as caravan trade writes them.
namespace velbor::timeFormat {

/// "0001:02:05" for 3725 seconds; a negative count reads as 0.
QString secondsToTimeFormat(int time);
/// The number with zeros in front, up to that many characters.
QString formatNumber(int number, int numdig);
/// When a parking slot expires, from seconds since 1970, on the device's clock.
Markup gettime(qint64 num);

} // namespace velbor::timeFormat
