// Block notification: the tray animation, the sound and the Messenger control.
#include "engine/notify.h"

#include "platform/files.h"
#include "shell/main_win.h"

namespace hw {

bool PlayWave(ISound& sound, const std::string& path) {
    return sound.PlayWave(path, kBlockSoundFlags);
}

std::string MessengerCommand(const std::string& optionWord, int status) {
    // The option's writers only write lower case.
    if (optionWord == skin::kTrue) {
        return status == kServiceRunning ? "stop Messenger" : "";
    }
    return status == kServiceStopped ? "start Messenger" : "";
}

std::string AnimationIconFile(int frame) {
    if (frame >= kAnimationFrames) {
        return "popenabled.ico";
    }
    return "blockedanim" + std::to_string(frame) + ".ico";
}

std::string TrayTip(bool blockingEnabled) {
    return blockingEnabled ? "Nixaway (Enabled)" : "Nixaway (Disabled)";
}

void frmMainWin::NotifyBlocked() {
    if (skin::IsOn(Get("chkNotifyVisual"))) {
        // A running animation goes on from its current frame.
        Get("Timer2").SetEnabled(true);
    }
    if (!skin::IsOn(Get("chkNotifyAural"))) {
        return;
    }
    // Two independent tests: the options panel keeps the pair exclusive, the store may not.
    if (skin::IsOn(Get("optNotifyBeep"))) {
        platform_.sound.Beep(kBeepFrequency, kBeepMilliseconds);
    }
    if (skin::IsOn(Get("optNotifyWave"))) {
        PlayWave(platform_.sound, JoinPath(platform_.system.ProgramFolder(), "ir_end.wav"));
    }
}

void frmMainWin::Timer2_Timer() {
    const std::string path =
        JoinPath(platform_.system.ProgramFolder(), AnimationIconFile(intAnimationFrame));
    if (intAnimationFrame >= kAnimationFrames) {
        intAnimationFrame = 0;
        Get("Timer2").SetEnabled(false);
        if (SetIconFromFile(path) == 0) {
            return;
        }
        UpdateTrayTip();
        return;
    }
    // The counter advances only once the frame shows, so a missing frame is tried again.
    if (SetIconFromFile(path) == 0) {
        return;
    }
    ++intAnimationFrame;
    UpdateTrayTip();
}

int frmMainWin::GetMessengerStatus() {
    return platform_.services.Status("Messenger");
}

void frmMainWin::MessengerStep() {
    const std::string arguments =
        MessengerCommand(Get("chkBlockMessenger").Tag(), GetMessengerStatus());
    if (arguments.empty()) {
        return;
    }
    // Only the system's own net.exe, by its full path, never one found on the search path.
    const std::string systemDirectory = platform_.system.SystemDirectory();
    if (systemDirectory.empty()) {
        return;
    }
    // Not waited for; its outcome shows in the status at a later tick.
    platform_.services.RunHidden(JoinPath(systemDirectory, "net.exe"), arguments);
}

}  // namespace hw
