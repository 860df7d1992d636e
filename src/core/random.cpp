/*
 * Draws every number from one generator, which starts from a system seed until seed() sets
 * another.
 */
#include "core/random.h"

#include <random>

namespace velbor::chance {
namespace {

std::mt19937& engine() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

} // namespace

void seed(std::uint32_t seed) {
    engine().seed(seed);
}

double fraction() {
    // Dividing by one more than the largest draw keeps the result below 1.
    return static_cast<double>(engine()()) / (static_cast<double>(std::mt19937::max()) + 1);
}

int below(int limit) {
    return limit > 0 ? static_cast<int>(fraction() * limit) : 0;
}

int between(int low, int high) {
    return low + below(high - low + 1);
}

} // namespace velbor::chance
