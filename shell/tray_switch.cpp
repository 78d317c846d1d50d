// The tray icon's tooltip and the blocking switch.
#include "shell/main_win.h"

namespace hw {

void frmMainWin::UpdateTrayTip() {}

void frmMainWin::ToggleBlocking() {}

void frmMainWin::BindTray() {}

bool frmMainWin::TrayMessage(unsigned, std::uintptr_t, std::intptr_t) {
    return false;
}

}  // namespace hw
