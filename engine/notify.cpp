// Block notification: the tray animation and the sound.
#include "shell/main_win.h"

namespace hw {

void frmMainWin::Timer2_Timer() {}

}  // namespace hw
