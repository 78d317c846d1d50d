// Hot keys, the main window's own messages, manual block and the boss key.
#include "shell/main_win.h"

namespace hw {

int frmMainWin::RegisterAppHotKey(WindowHandle window, unsigned modifiers, unsigned virtualKey) {
    // The identifier is used up even when the system refuses the key.
    const int id = ++engine.hotKeyCount;
    return platform_.hotKeys.Register(window, id, modifiers, virtualKey) ? 1 : 0;
}

void frmMainWin::UnregisterAppHotKeys(WindowHandle window) {
    for (int id = 1; id <= engine.hotKeyCount; ++id) {
        platform_.hotKeys.Unregister(window, id);
    }
}

bool frmMainWin::MainWindowProc(unsigned message, std::uintptr_t, std::intptr_t lParam) {
    if (!hooked_) {
        return false;
    }
    if (message == kTrayCallback) {
        if (lParam == kWmLButtonDown || lParam == kWmRButtonDown) {
            ShowFromTray();
        }
        return true;
    }
    return false;
}

void frmMainWin::BindBossKey() {}

}  // namespace hw
