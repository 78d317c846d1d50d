/*
 * Registers the program's hot keys under identifiers counted from one, and dispatches the main
 * window's hot-key and tray messages while hooked. The block-active key takes the foreground
 * window's title and browser address, adds the address's domain to the URL filter, logs the block
 * and closes the window. Only after that does it report a list that could not be saved.
 */
#include "engine/hotkeys.h"

namespace hw {

namespace {

// These must equal the identifiers RegisterAppHotKey hands out, so after a reset the keys have to
// be registered in this order.
constexpr std::uintptr_t kHotKeyAllowNext = 1;
constexpr std::uintptr_t kHotKeyBossKey = 2;
constexpr std::uintptr_t kHotKeyBlockActive = 3;

}  // namespace

HotKeys::HotKeys(ProgramState& state, IHotKeys& hotKeys, IDesktop& desktop, ListStore& lists,
                 HistoryLog& log, BlockingPoll& poll, BossKey& bossKey, IMainView& view)
    : state_(state),
      hotKeys_(hotKeys),
      desktop_(desktop),
      lists_(lists),
      log_(log),
      poll_(poll),
      bossKey_(bossKey),
      view_(view) {}

int HotKeys::RegisterAppHotKey(WindowHandle window, unsigned modifiers, unsigned virtualKey) {
    // The identifier is used up even when the system refuses the key.
    const int id = ++state_.engine.hotKeyCount;
    return hotKeys_.Register(window, id, modifiers, virtualKey) ? 1 : 0;
}

void HotKeys::UnregisterAppHotKeys(WindowHandle window) {
    // This covers every identifier handed out, including those the system refused; the count then
    // restarts at zero.
    for (int id = 1; id <= state_.engine.hotKeyCount; ++id) {
        hotKeys_.Unregister(window, id);
    }
    state_.engine.hotKeyCount = 0;
}

bool HotKeys::MainWindowProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    // Unhooked, nothing is handled, and the caller's default processing applies.
    if (!state_.hooked) {
        return false;
    }
    if (message == kWmHotKey) {
        switch (wParam) {
            case kHotKeyAllowNext:
                state_.engine.blnAllowNext = true;
                break;
            case kHotKeyBossKey:
                bossKey_.ToggleBossKey();
                break;
            case kHotKeyBlockActive:
                BlockActiveWindow();
                break;
            default:
                break;
        }
        // Any hot key counts as handled, even an identifier not listed here.
        return true;
    }
    if (message == kTrayCallback) {
        // For the tray callback, lParam carries the mouse message.
        if (lParam == kWmLButtonDown || lParam == kWmRButtonDown) {
            view_.ShowFromTray();
        }
        return true;
    }
    return false;
}

void HotKeys::BlockActiveWindow() {
    const WindowHandle window = desktop_.Foreground();
    const std::optional<std::string> title =
        ManualBlockTitle(desktop_.Text(window, kManualBlockTitleChars));
    // When ManualBlockTitle gives no title, the window is neither logged nor closed.
    if (!title) {
        return;
    }
    const std::string address =
        ReadBrowserAddress(desktop_, window, state_.windowLists.lstSubWindows)
            .value_or(std::string());
    const std::string domain = ExtractDomain(address);
    bool saved = true;
    if (!domain.empty()) {
        // A domain already listed is added again, as every other addition is.
        saved = lists_.AddEntry(FilterListId::URLFilter, domain);
        view_.ShowBlockedURLCount(state_.colURLFilter.size());
        view_.URLListChanged();
    }
    log_.AddToLog(*title, address, "MANUAL", "Hotkey pressed");
    poll_.DoKill(WindowHandleText(window), true);
    // Last: the modal message must not hold the window open.
    if (!saved) {
        view_.ShowMessage(ListNotSavedMessage(kURLFilterFile));
    }
}

}  // namespace hw
