// The blocking poll and the block decision.
#include "shell/main_win.h"

namespace hw {

void frmMainWin::Timer1_Timer() {}

void frmMainWin::DoKill(WindowHandle, bool) {}

}  // namespace hw
