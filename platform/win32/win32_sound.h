#pragma once
#include <windows.h>

#include <atomic>

#include "platform/sound.h"
#include "platform/tone_requests.h"
#include "platform/win32/scoped_handle.h"

namespace hw {

// The system's tone and wave-file player.
class Win32Sound final : public ISound {
  public:
    Win32Sound();
    ~Win32Sound() override;
    Win32Sound(const Win32Sound&) = delete;
    Win32Sound& operator=(const Win32Sound&) = delete;

    // Returns at once: one long-lived thread, started at the first tone, sounds it (see
    // ToneRequests).
    void Beep(unsigned frequency, unsigned milliseconds) override;
    // PlaySoundA with the caller's flags (SND_FILENAME and friends).
    bool PlayWave(const std::string& path, unsigned flags) override;

  private:
    static DWORD WINAPI Sounder(void* self);

    ToneRequests requests_;
    std::atomic<bool> stopping_{false};
    bool threadFailed_ = false;
    ScopedHandle wake_;
    ScopedHandle thread_;
};

}  // namespace hw
