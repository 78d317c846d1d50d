#pragma once
// The boss key: hides every browser window, and shows them again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/browser_windows.h"
#include "engine/engine_state.h"
#include "platform/desktop.h"

namespace hw {

// GetWindowTextA's buffer size for the foreground window's title in Ctrl+B.
constexpr int kManualBlockTitleChars = 256;

// The title Ctrl+B logs for a foreground window text: the text before the sum of the positions
// of the browser names; nullopt when the text does not name a browser.
std::optional<std::string> ManualBlockTitle(std::string_view windowText);

// Hide: replaces placements with the listed windows in list order and hides each. Restore: shows
// the saved windows again, last hidden first, each with its saved show state and position;
// placements stay as they are until the next hide. A window that has gone is skipped.
void HideListedWindows(IDesktop& desktop, const WindowList& list, bool hide,
                       std::vector<SavedPlacement>& placements);

class BossKey {
  public:
    BossKey(EngineState& engine, WindowLists& windowLists, IDesktop& desktop);

    void ToggleBossKey();
    void HideListedWindows(const WindowList& list, bool hide);
    bool BrowsersHidden() const { return engine_.blnBrowsersHidden; }

  private:
    EngineState& engine_;
    WindowLists& windowLists_;
    IDesktop& desktop_;
};

}  // namespace hw
