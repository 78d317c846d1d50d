#pragma once
#include "platform/sound.h"

namespace hw {

// The system's tone and wave-file player.
class Win32Sound final : public ISound {
  public:
    void Beep(unsigned frequency, unsigned milliseconds) override;
    // PlaySoundA with the caller's flags (SND_FILENAME and friends).
    bool PlayWave(const std::string& path, unsigned flags) override;
};

}  // namespace hw
