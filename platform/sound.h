#pragma once
#include <string>

namespace hw {

// Sounds: a tone, and a wave file played without waiting.
class ISound {
  public:
    virtual ~ISound() = default;
    virtual void Beep(unsigned frequency, unsigned milliseconds) = 0;
    virtual bool PlayWave(const std::string& path, unsigned flags) = 0;
};

}  // namespace hw
