#pragma once

#include <cstdint>

/// The one source of randomness, which a test can seed.
namespace velbor::chance {

void seed(std::uint32_t seed);

/// From 0 up to, but not including, 1.
double fraction();

/// From 0 to `limit` - 1; 0 when `limit` is not positive.
int below(int limit);

/// From `low` to `high`, both included.
int between(int low, int high);

} // namespace velbor::chance
