// The blocking poll: every half second, list the browser windows and close those the filters
// condemn.
#include <algorithm>
#include <map>
#include <memory>

#include "engine/block_decision.h"
#include "shell/main_win.h"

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
    explicit TimerPause(ui::Control& timer) : timer_(timer) { timer_.SetEnabled(false); }
    ~TimerPause() { timer_.SetEnabled(true); }
    TimerPause(const TimerPause&) = delete;
    TimerPause& operator=(const TimerPause&) = delete;

  private:
    ui::Control& timer_;
};

}  // namespace

void frmMainWin::Timer1_Timer() {
    if (!blnBlockingEnabled || !colKnownWindows || !colKilledWindows) {
        return;
    }
    TimerPause pause(Get("Timer1"));
    try {
        PollOnce();
    } catch (const std::exception&) {
        // A failure ends this tick quietly; the next one starts afresh.
    }
}

void frmMainWin::PollOnce() {
    MessengerStep();
    const DecisionOptions options{
        skin::IsOn(Get("chkDynamicBlock")), skin::IsOn(Get("chkAdultFilter")),
        skin::IsOn(Get("chkAllowDatabaseURL")), skin::IsOn(Get("chkAllowDatabaseTitle"))};

    // Page search of the open Internet Explorer windows, known ones included.
    std::map<WindowHandle, std::string> pages;
    if (options.adult) {
        auto browsers = platform_.browsers.OpenBrowsers();
        std::vector<std::pair<std::string, IBrowser*>> toClose;
        for (auto& browser : browsers) {
            const auto window = browser->Window();
            if (!window || Contains(*colKilledWindows, WindowHandleText(*window))) {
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
            if (auto keyword = FindSurroundedKeyword(page, colAdultFilter)) {
                AddToLog(browser->LocationName().value_or(""), *url, "ADULT", *keyword);
                toClose.emplace_back(WindowHandleText(*window), browser.get());
            }
        }
        for (auto& [handle, browser] : toClose) {
            DoKill(handle, true, browser);
        }
    }

    ListBrowserWindows(platform_.desktop, windowLists.lstWindows,
                       platform_.desktop.DesktopWindow());
    std::vector<std::string> listed;
    listed.reserve(windowLists.lstWindows.size());
    for (const std::string& entry : windowLists.lstWindows) {
        listed.push_back(EntryHandleText(entry));
    }
    Prune(*colKilledWindows, listed);
    Prune(*colKnownWindows, listed);
    if (colKnownWindows->empty()) {
        // Every browser window open now becomes known; none is examined this tick.
        *colKnownWindows = listed;
        return;
    }

    const ListMatcher& urlBlock = matchers.urlBlock(colURLFilter);
    const ListMatcher& urlAllow = matchers.urlAllow(colURLAllow);
    const ListMatcher& titleBlock = matchers.titleBlock(colTitleFilter);
    const ListMatcher& titleAllow = matchers.titleAllow(colTitleAllow);
    const std::size_t count = windowLists.lstWindows.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string entry = windowLists.lstWindows[i];
        const std::string& handle = listed[i];
        const std::string piece2 = EntryTitle(entry);
        if (Contains(*colKilledWindows, handle)) {
            continue;
        }
        const WindowHandle window = EntryHandle(entry);
        const std::string address =
            ReadBrowserAddress(platform_.desktop, window, windowLists.lstSubWindows).value_or("");
        const std::string title = TitleFromPiece(piece2);
        bool adultFound = false;
        if (options.adult) {
            auto page = pages.find(window);
            adultFound = page != pages.end() && ContainsKeyword(page->second, colAdultFilter);
        }
        const Verdict verdict =
            DecideWindow(options, urlBlock, urlAllow, titleBlock, titleAllow,
                         {address, title, adultFound, Contains(*colKnownWindows, handle)});
        if (verdict.found && !engine.blnAllowNext) {
            AddToLog(piece2, address, verdict.filterCode, verdict.reason);
        }
        DoKill(handle, verdict.found);
    }
}

void frmMainWin::DoKill(const std::string& strHWND, bool bKill, IBrowser* objBrowser) {
    if (engine.blnAllowNext) {
        if (colKnownWindows && !Contains(*colKnownWindows, strHWND)) {
            colKnownWindows->push_back(strHWND);
            engine.blnAllowNext = false;
        }
        return;
    }
    if (!bKill) {
        return;
    }
    NotifyBlocked();
    if (objBrowser != nullptr) {
        objBrowser->Quit();
        return;
    }
    platform_.desktop.PostClose(EntryHandle(strHWND + "-"));
    if (colKilledWindows) {
        colKilledWindows->push_back(strHWND);
    }
}

}  // namespace hw
