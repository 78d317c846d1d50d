#include "shell/tray_switch.h"

#include "engine/hotkeys.h"
#include "engine/notify.h"
#include "platform/files.h"
#include "shell/dialogs.h"

namespace hw {

TraySwitch::TraySwitch(skin::SkinnedForm& form, ProgramState& state, ITray& tray,
                       const ISystemInfo& system)
    : form_(form), state_(state), tray_(tray), system_(system) {
    // Disable stays pressed while blocking is off.
    skin::SkinnedForm::Guard guard;
    guard.press = [this] {
        if (state_.blnBlockingEnabled) {
            skin::PressButton(form_.Get("cmdDisable"));
        }
    };
    guard.release = [this](const ui::EventArgs&) {
        if (!state_.blnBlockingEnabled) {
            skin::RaiseButton(form_.Get("cmdDisable"));
        }
    };
    form_.BindButton(
        "cmdDisable", [this] { ToggleBlocking(); }, std::move(guard));
}

TrayRecord TraySwitch::CurrentTrayRecord() const {
    TrayRecord record;
    record.window = form_.Handle();
    record.id = kTrayIconId;
    record.flags = kNifMessage | kNifIcon | kNifTip;
    record.callbackMessage = kTrayCallback;
    record.icon = form_.Icon();
    record.tip = TrayTip(state_.blnBlockingEnabled);
    return record;
}

void TraySwitch::AddTrayIcon() {
    TrayRecord record = CurrentTrayRecord();
    // Start-up adds the icon before it switches blocking on; the icon says enabled all the same.
    record.tip = TrayTip(true);
    TryAddTrayIcon(record);
}

void TraySwitch::TryAddTrayIcon(const TrayRecord& record) {
    // A busy taskbar may time out and still show the icon: an icon it lets us modify is there.
    const bool shown = tray_.Notify(kNimAdd, record) || tray_.Notify(kNimModify, record);
    form_.Get("tmrTrayRetry").SetEnabled(!shown);
}

void TraySwitch::tmrTrayRetry_Timer() {
    // The icon shows the state as it is now; start-up has not settled it before the hook.
    if (state_.hooked) {
        TryAddTrayIcon(CurrentTrayRecord());
    }
}

void TraySwitch::RemoveTrayIcon() {
    form_.Get("tmrTrayRetry").SetEnabled(false);
    TrayRecord record;
    record.window = form_.Handle();
    record.id = kTrayIconId;
    tray_.Notify(kNimDelete, record);
}

void TraySwitch::UpdateTrayTip() {
    tray_.Notify(kNimModify, CurrentTrayRecord());
}

void TraySwitch::ToggleBlocking() {
    // The flag switches first: a missing icon file does not keep blocking as it was.
    state_.blnBlockingEnabled = !state_.blnBlockingEnabled;
    const char* icon = state_.blnBlockingEnabled ? "popenabled.ico" : "popdisabled.ico";
    if (form_.SetIconFromFile(JoinPath(system_.ProgramFolder(), icon)) == 0) {
        ShowMessage(form_.Host(), "Some files are missing, please re-install application");
        return;
    }
    UpdateTrayTip();
}

bool TraySwitch::TrayMessage(unsigned message, std::uintptr_t, std::intptr_t) {
    const unsigned taskbarCreated = tray_.TaskbarCreatedMessage();
    if (taskbarCreated == 0 || message != taskbarCreated) {
        return false;
    }
    // A new taskbar has no icons: without ours a program hidden in the tray could not be reached.
    // Only while the icon is meant to exist: from start-up's hook to shut-down's unhook.
    if (state_.hooked) {
        TryAddTrayIcon(CurrentTrayRecord());
    }
    return true;
}

}  // namespace hw
