#pragma once
#include "platform/lcg_random.h"

namespace hw {

// The program's own generator; the simulation uses the same one.
class Win32Random final : public LcgRandom {};

}  // namespace hw
