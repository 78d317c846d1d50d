#include "platform/win32/win32_sound.h"

#include <mmsystem.h>

namespace hw {

Win32Sound::Win32Sound() : wake_(CreateEventA(nullptr, FALSE, FALSE, nullptr)), thread_(nullptr) {}

Win32Sound::~Win32Sound() {
    if (!thread_.Valid()) {
        return;
    }
    stopping_.store(true);
    SetEvent(wake_.Get());
    // At most the tone under way.
    WaitForSingleObject(thread_.Get(), INFINITE);
}

DWORD WINAPI Win32Sound::Sounder(void* self) {
    auto& sound = *static_cast<Win32Sound*>(self);
    for (;;) {
        WaitForSingleObject(sound.wake_.Get(), INFINITE);
        if (sound.stopping_.load()) {
            return 0;
        }
        const Tone tone = sound.requests_.Take();
        ::Beep(tone.frequency, tone.milliseconds);
        sound.requests_.Sounded();
    }
}

void Win32Sound::Beep(unsigned frequency, unsigned milliseconds) {
    // Started at the first tone: most users hear the wave file, and a thread costs memory.
    if (!thread_.Valid() && !threadFailed_) {
        thread_.Reset(wake_.Valid() ? CreateThread(nullptr, 0, Sounder, this, 0, nullptr)
                                    : nullptr);
        threadFailed_ = !thread_.Valid();
    }
    if (!thread_.Valid()) {
        // No thread to sound it: the tone holds the caller, as the plain call does.
        ::Beep(frequency, milliseconds);
        return;
    }
    if (requests_.Request({frequency, milliseconds})) {
        SetEvent(wake_.Get());
    }
}

bool Win32Sound::PlayWave(const std::string& path, unsigned flags) {
    return PlaySoundA(path.c_str(), nullptr, flags) != FALSE;
}

}  // namespace hw
