// The tray icon's tooltip and the blocking switch.
#include "engine/notify.h"
#include "platform/files.h"
#include "shell/main_win.h"

namespace hw {

namespace {

TrayRecord CurrentTrayRecord(const ui::Form& form, bool blockingEnabled) {
    TrayRecord record;
    record.window = form.Handle();
    record.id = kTrayIconId;
    record.flags = kNifMessage | kNifIcon | kNifTip;
    record.callbackMessage = kTrayCallback;
    record.icon = form.Icon();
    record.tip = TrayTip(blockingEnabled);
    return record;
}

}  // namespace

void frmMainWin::UpdateTrayTip() {
    platform_.tray.Notify(kNimModify, CurrentTrayRecord(*this, blnBlockingEnabled));
}

void frmMainWin::ToggleBlocking() {
    // The flag switches first: a missing icon file does not keep blocking as it was.
    blnBlockingEnabled = !blnBlockingEnabled;
    const char* icon = blnBlockingEnabled ? "popenabled.ico" : "popdisabled.ico";
    if (SetIconFromFile(JoinPath(platform_.system.ProgramFolder(), icon)) == 0) {
        ShowMessage(platform_.ui, "Some files are missing, please re-install application");
        return;
    }
    UpdateTrayTip();
}

void frmMainWin::BindTray() {
    // Disable stays pressed while blocking is off.
    Guard guard;
    guard.press = [this] {
        if (blnBlockingEnabled) {
            skin::PressButton(Get("cmdDisable"));
        }
    };
    guard.release = [this](const ui::EventArgs&) {
        if (!blnBlockingEnabled) {
            skin::RaiseButton(Get("cmdDisable"));
        }
    };
    BindButton(
        "cmdDisable", [this] { ToggleBlocking(); }, std::move(guard));
}

bool frmMainWin::TrayMessage(unsigned message, std::uintptr_t, std::intptr_t) {
    const unsigned taskbarCreated = platform_.tray.TaskbarCreatedMessage();
    if (taskbarCreated == 0 || message != taskbarCreated) {
        return false;
    }
    // A new taskbar has no icons: without ours a program hidden in the tray could not be reached.
    // Only while the icon is meant to exist: from start-up's hook to shut-down's unhook.
    if (Hooked()) {
        platform_.tray.Notify(kNimAdd, CurrentTrayRecord(*this, blnBlockingEnabled));
    }
    return true;
}

}  // namespace hw
