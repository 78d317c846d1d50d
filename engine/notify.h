#pragma once
// The block notification (a sound and the tray animation) and the Messenger control.
#include <cstdint>
#include <string>

#include "engine/main_view.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/sysinfo.h"

namespace hw {

constexpr int kServiceStopped = 1;
constexpr int kServiceRunning = 4;
// SND_ASYNC | SND_NOSTOP | SND_NOWAIT | SND_FILENAME: in the background, never cutting off a
// sound that still plays; no SND_NODEFAULT, so a missing file gives the system's default sound.
constexpr unsigned kBlockSoundFlags = 0x22011;
constexpr unsigned kBeepFrequency = 800;
constexpr unsigned kBeepMilliseconds = 200;
// Frames "blockedanim0.ico" to "blockedanim2.ico", then the enabled icon.
constexpr int kAnimationFrames = 3;

// True when the system accepted the sound.
bool PlayWave(ISound& sound, const std::string& path);

// The arguments for "net.exe" that bring the Messenger service in line with its option word,
// given the service's status; empty when nothing is to run (also while it starts or stops).
std::string MessengerCommand(const std::string& optionWord, int status);

// The icon file the animation shows at a tick with the given frame counter.
std::string AnimationIconFile(int frame);

// The tray icon's tooltip for the blocking state.
std::string TrayTip(bool blockingEnabled);

class Notifier {
  public:
    Notifier(ISound& sound, IServices& services, const ISystemInfo& system, IMainView& view);

    // Tells the user of a block, as the notification options ask.
    void NotifyBlocked();
    // One frame of the tray animation.
    void Timer2_Timer();
    int GetMessengerStatus();
    // The poll's Messenger step: stop or start the service as the option asks.
    void MessengerStep();

    // The animation's frame counter, kept between ticks of Timer2.
    std::int16_t intAnimationFrame = 0;

  private:
    ISound& sound_;
    IServices& services_;
    const ISystemInfo& system_;
    IMainView& view_;
};

}  // namespace hw
