#pragma once
#include <cstdint>

#include "platform/random.h"

namespace hw {

// A 24-bit linear congruential generator: deterministic per seed, identical on every platform,
// so a run under test repeats exactly what the program does.
class LcgRandom : public IRandom {
  public:
    double Next() override;
    void Seed(double seed) override;

  private:
    std::uint32_t state_ = 0x50000u;
};

}  // namespace hw
