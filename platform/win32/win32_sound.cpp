#include "platform/win32/win32_sound.h"

#include <windows.h>

#include <mmsystem.h>

namespace hw {

void Win32Sound::Beep(unsigned frequency, unsigned milliseconds) {
    ::Beep(frequency, milliseconds);
}

bool Win32Sound::PlayWave(const std::string& path, unsigned flags) {
    return PlaySoundA(path.c_str(), nullptr, flags) != FALSE;
}

}  // namespace hw
