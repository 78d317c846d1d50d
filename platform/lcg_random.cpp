#include "platform/lcg_random.h"

#include <cmath>

namespace hw {

double LcgRandom::Next() {
    state_ = state_ * 1140671485u + 12820163u;
    return static_cast<double>(state_ & 0xFFFFFFu) / 16777216.0;
}

void LcgRandom::Seed(double seed) {
    // Wrapped into 32 bits first: a negative, huge or non-finite seed must not reach an
    // out-of-range conversion.
    constexpr double kWrap = 4294967296.0;
    double scaled = std::isfinite(seed) ? std::fmod(std::trunc(seed * 1000.0), kWrap) : 0.0;
    if (!std::isfinite(scaled)) {
        scaled = 0.0;
    }
    if (scaled < 0.0) {
        scaled += kWrap;
    }
    state_ = static_cast<std::uint32_t>(scaled) ^ 0x50000u;
}

}  // namespace hw
