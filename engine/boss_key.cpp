#include "engine/boss_key.h"

#include <algorithm>

namespace hw {

std::optional<std::string> ManualBlockTitle(std::string_view windowText) {
    const int p = BrowserTitleScore(windowText);
    if (p <= 2) {
        return std::nullopt;
    }
    // When both names appear the sum can pass the end of the title; what lay beyond was the
    // buffer's NUL and padding, which must not reach the log.
    const auto cut = std::min(static_cast<std::size_t>(p - 1), windowText.size());
    return std::string(windowText.substr(0, cut));
}

namespace {

// The request is posted to the window's thread, as ShowWindowAsync does: a hung browser would
// otherwise hold the caller until it answered. Under Wine other programs' windows refuse the
// call, and then ShowWindowAsync does the work.
void PlaceWithoutWaiting(IDesktop& desktop, WindowHandle window, WindowPlacement placement) {
    placement.flags |= kWpfAsyncWindowPlacement;
    if (!desktop.SetPlacement(window, placement)) {
        desktop.ShowAsync(window, placement.showCmd);
    }
}

}  // namespace

void HideListedWindows(IDesktop& desktop, const WindowList& list, bool hide,
                       std::vector<SavedPlacement>& placements) {
    if (hide) {
        placements.clear();
        for (const std::string& entry : list) {
            const WindowHandle window = EntryHandle(entry);
            const std::optional<WindowPlacement> placement = desktop.GetPlacement(window);
            if (window == 0 || !placement) {
                continue;
            }
            placements.push_back({window, *placement});
            WindowPlacement hidden = *placement;
            hidden.showCmd = kSwHide;
            PlaceWithoutWaiting(desktop, window, hidden);
        }
        return;
    }
    for (auto saved = placements.rbegin(); saved != placements.rend(); ++saved) {
        if (saved->window != 0) {
            PlaceWithoutWaiting(desktop, saved->window, saved->placement);
        }
    }
}

BossKey::BossKey(EngineState& engine, WindowLists& windowLists, IDesktop& desktop)
    : engine_(engine), windowLists_(windowLists), desktop_(desktop) {}

void BossKey::ToggleBossKey() {
    if (!engine_.blnBrowsersHidden) {
        ListBrowserWindows(desktop_, windowLists_.lstBossKey, desktop_.DesktopWindow());
        engine_.blnBrowsersHidden = true;
    } else {
        engine_.blnBrowsersHidden = false;
    }
    HideListedWindows(windowLists_.lstBossKey, engine_.blnBrowsersHidden);
}

void BossKey::HideListedWindows(const WindowList& list, bool hide) {
    hw::HideListedWindows(desktop_, list, hide, engine_.placements);
}

}  // namespace hw
