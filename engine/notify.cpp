// Block notification: the tray animation and the sound.
#include "shell/main_win.h"

namespace hw {

void frmMainWin::NotifyBlocked() {}

void frmMainWin::Timer2_Timer() {}

int frmMainWin::GetMessengerStatus() { return 0; }

void frmMainWin::MessengerStep() {}

}  // namespace hw
