#pragma once
// Rules of the block notification and the Messenger control that need no window.
#include <string>

#include "platform/sound.h"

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

}  // namespace hw
