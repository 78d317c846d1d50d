#pragma once
// The blocking poll: every half second, list the browser windows and close those the filters
// condemn.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/browser_backoff.h"
#include "engine/history_log.h"
#include "engine/main_view.h"
#include "engine/notify.h"
#include "engine/program_state.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/desktop.h"

namespace hw {

class BlockingPoll {
  public:
    BlockingPoll(ProgramState& state, IDesktop& desktop, IBrowserAutomation& browsers,
                 const IClock& clock, HistoryLog& log, Notifier& notifier, IMainView& view);

    // A tick that arrives while one runs (a call into a browser can let messages run) returns
    // at once. One during which the program shut down (a call let WM_ENDSESSION run) stops when
    // that call returns, touching nothing the shut-down ended.
    void Timer1_Timer();
    void PollOnce();
    // Closes the window strHWND (a handle in decimal) when bKill, or quits objBrowser instead;
    // a pending Ctrl+A allowance adopts the first window not yet known.
    void DoKill(const std::string& strHWND, bool bKill, IBrowser* objBrowser = nullptr);

  private:
    enum class Reply { Answered, Unanswered, ShutDown };
    using Pages = std::map<WindowHandle, std::string>;
    using Condemned = std::vector<std::pair<std::string, IBrowser*>>;

    // The shut-down releases the lists; a call that lets messages run may have run it.
    bool ShutDown() const;
    // How the tick goes on after a call into the browser.
    Reply After(const IBrowser& browser) const;
    // The page search of the open Internet Explorer windows, known ones included; adds the
    // handles of the browsers it quit to condemned.
    void SearchPages(Pages& pages, std::vector<std::string>& condemned);
    Reply ReadPage(IBrowser& browser, Pages& pages, Condemned& toClose);

    ProgramState& state_;
    IDesktop& desktop_;
    IBrowserAutomation& browsers_;
    const IClock& clock_;
    HistoryLog& log_;
    Notifier& notifier_;
    IMainView& view_;
    bool ticking_ = false;
    BrowserBackOff backOff_;
};

}  // namespace hw
