// Block notification: the tray animation, the sound and the Messenger control.
#include "engine/notify.h"

#include "platform/files.h"

namespace hw {

bool PlayWave(ISound& sound, const std::string& path) {
    return sound.PlayWave(path, kBlockSoundFlags);
}

std::string MessengerCommand(const std::string& optionWord, int status) {
    // The option's writers only write lower case.
    if (optionWord == "true") {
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

Notifier::Notifier(ISound& sound, IServices& services, const ISystemInfo& system, IMainView& view)
    : sound_(sound), services_(services), system_(system), view_(view) {}

void Notifier::NotifyBlocked() {
    if (view_.OptionOn(OptionWord::NotifyVisual)) {
        // A running animation goes on from its current frame.
        view_.SetAnimationEnabled(true);
    }
    if (!view_.OptionOn(OptionWord::NotifyAural)) {
        return;
    }
    // Two independent tests: the options panel keeps the pair exclusive, the store may not.
    if (view_.OptionOn(OptionWord::NotifyBeep)) {
        sound_.Beep(kBeepFrequency, kBeepMilliseconds);
    }
    if (view_.OptionOn(OptionWord::NotifyWave)) {
        PlayWave(sound_, JoinPath(system_.ProgramFolder(), "ir_end.wav"));
    }
}

void Notifier::Timer2_Timer() {
    const std::string path =
        JoinPath(system_.ProgramFolder(), AnimationIconFile(intAnimationFrame));
    if (intAnimationFrame >= kAnimationFrames) {
        intAnimationFrame = 0;
        view_.SetAnimationEnabled(false);
        if (view_.ShowIconFile(path) == 0) {
            return;
        }
        view_.UpdateTrayTip();
        return;
    }
    // The counter advances only once the frame shows, so a missing frame is tried again.
    if (view_.ShowIconFile(path) == 0) {
        return;
    }
    ++intAnimationFrame;
    view_.UpdateTrayTip();
}

int Notifier::GetMessengerStatus() {
    return services_.Status("Messenger");
}

void Notifier::MessengerStep() {
    const std::string arguments =
        MessengerCommand(view_.Option(OptionWord::BlockMessenger), GetMessengerStatus());
    if (arguments.empty()) {
        return;
    }
    // Only the system's own net.exe, by its full path, never one found on the search path.
    const std::string systemDirectory = system_.SystemDirectory();
    if (systemDirectory.empty()) {
        return;
    }
    // Not waited for; its outcome shows in the status at a later tick.
    services_.RunHidden(JoinPath(systemDirectory, "net.exe"), arguments);
}

}  // namespace hw
