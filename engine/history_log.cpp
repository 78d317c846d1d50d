// The history log, its flush and the Blocking Log panel.
#include "shell/main_win.h"

namespace hw {

void frmMainWin::AddToLog(const std::string&, const std::string&, const std::string&,
                          const std::string&) {}

void frmMainWin::FlushLog() {}

void frmMainWin::tmrFilterLogFlush_Timer() {
    FlushLog();
}

void frmMainWin::LoadLogView() {}

void frmMainWin::BindLog() {}

bool frmMainWin::LogEvent(ui::Control&, ui::Event) {
    return false;
}

}  // namespace hw
