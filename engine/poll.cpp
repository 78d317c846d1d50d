#include "engine/poll.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/block_decision.h"

namespace hw {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

// Drops every entry whose window the listing no longer holds.
void Prune(std::vector<std::string>& list, const std::vector<std::string>& listedHandles) {
    std::erase_if(list, [&](const std::string& h) { return !Contains(listedHandles, h); });
}

// Exist from start-up to shut-down only.
bool ListsReleased(const ProgramState& state) {
    return !state.colKnownWindows || !state.colKilledWindows;
}

// Switches Timer1 off for the tick and on again on every way out of it, unless the program
// shut down meanwhile.
class TimerPause {
  public:
    TimerPause(IMainView& view, const ProgramState& state) : view_(view), state_(state) {
        view_.SetPollEnabled(false);
    }
    ~TimerPause() {
        if (!ListsReleased(state_)) {
            view_.SetPollEnabled(true);
        }
    }
    TimerPause(const TimerPause&) = delete;
    TimerPause& operator=(const TimerPause&) = delete;

  private:
    IMainView& view_;
    const ProgramState& state_;
};

// Holds the flag up for the tick, and lowers it on every way out.
class TickFlag {
  public:
    explicit TickFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~TickFlag() { flag_ = false; }
    TickFlag(const TickFlag&) = delete;
    TickFlag& operator=(const TickFlag&) = delete;

  private:
    bool& flag_;
};

}  // namespace

BlockingPoll::BlockingPoll(ProgramState& state, IDesktop& desktop, IBrowserAutomation& browsers,
                           const IClock& clock, HistoryLog& log, Notifier& notifier,
                           IMainView& view)
    : state_(state),
      desktop_(desktop),
      browsers_(browsers),
      clock_(clock),
      log_(log),
      notifier_(notifier),
      view_(view) {}

void BlockingPoll::Timer1_Timer() {
    if (ticking_ || !state_.blnBlockingEnabled || ShutDown()) {
        return;
    }
    // While COM waits on a browser it runs some of our messages: Timer1 may already be queued, or
    // another handler may switch it on again, and a second tick would log and close twice.
    TickFlag ticking(ticking_);
    TimerPause pause(view_, state_);
    try {
        PollOnce();
    } catch (const std::exception&) {
        // A failure ends this tick quietly; the next one starts afresh.
    }
}

bool BlockingPoll::ShutDown() const {
    return ListsReleased(state_);
}

BlockingPoll::Reply BlockingPoll::After(const IBrowser& browser) const {
    if (ShutDown()) {
        return Reply::ShutDown;
    }
    return browser.Unanswered() ? Reply::Unanswered : Reply::Answered;
}

void BlockingPoll::PollOnce() {
    notifier_.MessengerStep();
    const DecisionOptions options{view_.OptionOn(OptionWord::DynamicBlock),
                                  view_.OptionOn(OptionWord::AdultFilter),
                                  view_.OptionOn(OptionWord::AllowDatabaseURL),
                                  view_.OptionOn(OptionWord::AllowDatabaseTitle)};
    Pages pages;
    std::vector<std::string> condemnedByPage;
    if (options.adult) {
        SearchPages(pages, condemnedByPage);
        // Checked once the browsers are released: a release is a call too.
        if (ShutDown()) {
            return;
        }
    }

    // From here on no call lets messages run, so the lists stay while they are used.
    std::vector<std::string>& colKnownWindows = *state_.colKnownWindows;
    std::vector<std::string>& colKilledWindows = *state_.colKilledWindows;
    WindowLists& windowLists = state_.windowLists;
    ListBrowserWindows(desktop_, windowLists.lstWindows, desktop_.DesktopWindow());
    std::vector<std::string> listed;
    listed.reserve(windowLists.lstWindows.size());
    for (const std::string& entry : windowLists.lstWindows) {
        listed.push_back(EntryHandleText(entry));
    }
    Prune(colKilledWindows, listed);
    Prune(colKnownWindows, listed);
    if (colKnownWindows.empty()) {
        // Every browser window open now becomes known; none is examined this tick.
        colKnownWindows = listed;
        return;
    }

    const ListMatcher& urlBlock = state_.matchers.urlBlock(state_.colURLFilter);
    const ListMatcher& urlAllow = state_.matchers.urlAllow(state_.colURLAllow);
    const ListMatcher& titleBlock = state_.matchers.titleBlock(state_.colTitleFilter);
    const ListMatcher& titleAllow = state_.matchers.titleAllow(state_.colTitleAllow);
    const std::size_t count = windowLists.lstWindows.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string entry = windowLists.lstWindows[i];
        const std::string& handle = listed[i];
        const std::string piece2 = EntryTitle(entry);
        if (Contains(colKilledWindows, handle) || Contains(condemnedByPage, handle)) {
            continue;
        }
        const WindowHandle window = EntryHandle(entry);
        const std::string address =
            ReadBrowserAddress(desktop_, window, windowLists.lstSubWindows).value_or("");
        const std::string title = TitleFromPiece(piece2);
        bool adultFound = false;
        if (options.adult) {
            auto page = pages.find(window);
            adultFound =
                page != pages.end() && ContainsKeyword(page->second, state_.colAdultFilter);
        }
        const Verdict verdict =
            DecideWindow(options, urlBlock, urlAllow, titleBlock, titleAllow,
                         {address, title, adultFound, Contains(colKnownWindows, handle)});
        if (verdict.found && !state_.engine.blnAllowNext) {
            log_.AddToLog(piece2, address, verdict.filterCode, verdict.reason);
        }
        DoKill(handle, verdict.found);
    }
}

// A browser the search condemns is done with for this tick: it may still be listed while it
// quits, and testing it again would log, notify and count the one popup twice. While COM waits on
// a browser it runs some of our messages, the shut-down among them: after every call the search
// stops if that ran.
void BlockingPoll::SearchPages(Pages& pages, std::vector<std::string>& condemned) {
    auto browsers = browsers_.OpenBrowsers();
    if (ShutDown()) {
        return;
    }
    std::vector<BrowserId> listed;
    listed.reserve(browsers.size());
    for (const auto& browser : browsers) {
        listed.push_back(browser->Id());
    }
    backOff_.KeepOnly(listed);
    const std::int64_t now = clock_.SteadyMs();
    Condemned toClose;
    for (auto& browser : browsers) {
        if (backOff_.Waiting(browser->Id(), now)) {
            continue;
        }
        const Reply reply = ReadPage(*browser, pages, toClose);
        if (reply == Reply::ShutDown) {
            return;
        }
        if (reply == Reply::Unanswered) {
            // It has held the user-interface thread for the call limit once this tick: the
            // rest of the search waits for the next one.
            backOff_.Unanswered(browser->Id(), clock_.SteadyMs());
            break;
        }
        backOff_.Answered(browser->Id());
    }
    for (auto& [handle, browser] : toClose) {
        DoKill(handle, true, browser);
        if (ShutDown()) {
            return;
        }
        if (browser->Unanswered()) {
            backOff_.Unanswered(browser->Id(), clock_.SteadyMs());
        }
        condemned.push_back(handle);
    }
}

// A browser that answers with no window, no web address or no readable page is skipped.
BlockingPoll::Reply BlockingPoll::ReadPage(IBrowser& browser, Pages& pages, Condemned& toClose) {
    const auto window = browser.Window();
    if (const Reply reply = After(browser); reply != Reply::Answered) {
        return reply;
    }
    if (!window || Contains(*state_.colKilledWindows, WindowHandleText(*window))) {
        return Reply::Answered;
    }
    const auto url = browser.LocationUrl();
    if (const Reply reply = After(browser); reply != Reply::Answered) {
        return reply;
    }
    if (!url || !HasWebScheme(*url)) {
        return Reply::Answered;
    }
    const auto html = browser.BodyHtml();
    if (const Reply reply = After(browser); reply != Reply::Answered) {
        return reply;
    }
    if (!html) {
        return Reply::Answered;
    }
    const std::string& page = pages[*window] = PageText(*html);
    const auto keyword = FindSurroundedKeyword(page, state_.colAdultFilter);
    if (!keyword) {
        return Reply::Answered;
    }
    const auto title = browser.LocationName();
    if (const Reply reply = After(browser); reply != Reply::Answered) {
        return reply;
    }
    log_.AddToLog(title.value_or(""), *url, "ADULT", *keyword);
    toClose.emplace_back(WindowHandleText(*window), &browser);
    return Reply::Answered;
}

void BlockingPoll::DoKill(const std::string& strHWND, bool bKill, IBrowser* objBrowser) {
    if (state_.engine.blnAllowNext) {
        auto& known = state_.colKnownWindows;
        if (known && !Contains(*known, strHWND)) {
            known->push_back(strHWND);
            state_.engine.blnAllowNext = false;
        }
        return;
    }
    if (!bKill) {
        return;
    }
    notifier_.NotifyBlocked();
    if (objBrowser != nullptr) {
        objBrowser->Quit();
        return;
    }
    desktop_.PostClose(EntryHandle(strHWND + "-"));
    if (state_.colKilledWindows) {
        state_.colKilledWindows->push_back(strHWND);
    }
}

}  // namespace hw
