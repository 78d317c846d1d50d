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

// Switches Timer1 off for the tick and on again on every way out of it.
class TimerPause {
  public:
    explicit TimerPause(IMainView& view) : view_(view) { view_.SetPollEnabled(false); }
    ~TimerPause() { view_.SetPollEnabled(true); }
    TimerPause(const TimerPause&) = delete;
    TimerPause& operator=(const TimerPause&) = delete;

  private:
    IMainView& view_;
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
                           HistoryLog& log, Notifier& notifier, IMainView& view)
    : state_(state),
      desktop_(desktop),
      browsers_(browsers),
      log_(log),
      notifier_(notifier),
      view_(view) {}

void BlockingPoll::Timer1_Timer() {
    if (ticking_ || !state_.blnBlockingEnabled || !state_.colKnownWindows ||
        !state_.colKilledWindows) {
        return;
    }
    // While COM waits on a browser it runs some of our messages: Timer1 may already be queued, or
    // another handler may switch it on again, and a second tick would log and close twice.
    TickFlag ticking(ticking_);
    TimerPause pause(view_);
    try {
        PollOnce();
    } catch (const std::exception&) {
        // A failure ends this tick quietly; the next one starts afresh.
    }
}

void BlockingPoll::PollOnce() {
    notifier_.MessengerStep();
    const DecisionOptions options{view_.OptionOn(OptionWord::DynamicBlock),
                                  view_.OptionOn(OptionWord::AdultFilter),
                                  view_.OptionOn(OptionWord::AllowDatabaseURL),
                                  view_.OptionOn(OptionWord::AllowDatabaseTitle)};
    std::vector<std::string>& colKnownWindows = *state_.colKnownWindows;
    std::vector<std::string>& colKilledWindows = *state_.colKilledWindows;
    WindowLists& windowLists = state_.windowLists;

    // Page search of the open Internet Explorer windows, known ones included. A browser it
    // condemns is done with for this tick: it may still be listed while it quits, and testing it
    // again would log, notify and count the one popup twice.
    std::map<WindowHandle, std::string> pages;
    std::vector<std::string> condemnedByPage;
    if (options.adult) {
        auto browsers = browsers_.OpenBrowsers();
        std::vector<std::pair<std::string, IBrowser*>> toClose;
        for (auto& browser : browsers) {
            const auto window = browser->Window();
            if (!window || Contains(colKilledWindows, WindowHandleText(*window))) {
                continue;
            }
            const auto url = browser->LocationUrl();
            if (!url || !HasWebScheme(*url)) {
                continue;
            }
            const auto html = browser->BodyHtml();
            if (!html) {
                continue;
            }
            std::string& page = pages[*window] = PageText(*html);
            if (auto keyword = FindSurroundedKeyword(page, state_.colAdultFilter)) {
                log_.AddToLog(browser->LocationName().value_or(""), *url, "ADULT", *keyword);
                toClose.emplace_back(WindowHandleText(*window), browser.get());
            }
        }
        for (auto& [handle, browser] : toClose) {
            DoKill(handle, true, browser);
            condemnedByPage.push_back(handle);
        }
    }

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
