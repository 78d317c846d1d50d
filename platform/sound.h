#pragma once
#include <string>

namespace hw {

// Sounds: a tone and a wave file, neither holding the caller while it sounds.
class ISound {
  public:
    virtual ~ISound() = default;
    // A tone asked for while another still sounds joins it rather than following it.
    virtual void Beep(unsigned frequency, unsigned milliseconds) = 0;
    virtual bool PlayWave(const std::string& path, unsigned flags) = 0;
};

}  // namespace hw
