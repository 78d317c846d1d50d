#pragma once
// The blocking poll: every half second, list the browser windows and close those the filters
// condemn.
#include <string>

#include "engine/history_log.h"
#include "engine/main_view.h"
#include "engine/notify.h"
#include "engine/program_state.h"
#include "platform/browser.h"
#include "platform/desktop.h"

namespace hw {

class BlockingPoll {
  public:
    BlockingPoll(ProgramState& state, IDesktop& desktop, IBrowserAutomation& browsers,
                 HistoryLog& log, Notifier& notifier, IMainView& view);

    // A tick that arrives while one runs (a call into a browser can let messages run) returns
    // at once.
    void Timer1_Timer();
    void PollOnce();
    // Closes the window strHWND (a handle in decimal) when bKill, or quits objBrowser instead;
    // a pending Ctrl+A allowance adopts the first window not yet known.
    void DoKill(const std::string& strHWND, bool bKill, IBrowser* objBrowser = nullptr);

  private:
    ProgramState& state_;
    IDesktop& desktop_;
    IBrowserAutomation& browsers_;
    HistoryLog& log_;
    Notifier& notifier_;
    IMainView& view_;
    bool ticking_ = false;
};

}  // namespace hw
