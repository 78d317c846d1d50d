// Hot keys, the main window's own messages, manual block and the boss key.
#include "engine/boss_key.h"
#include "shell/main_win.h"

namespace hw {

namespace {

constexpr std::uintptr_t kHotKeyAllowNext = 1;
constexpr std::uintptr_t kHotKeyBossKey = 2;
constexpr std::uintptr_t kHotKeyBlockActive = 3;

}  // namespace

int frmMainWin::RegisterAppHotKey(WindowHandle window, unsigned modifiers, unsigned virtualKey) {
    // The identifier is used up even when the system refuses the key.
    const int id = ++engine.hotKeyCount;
    return platform_.hotKeys.Register(window, id, modifiers, virtualKey) ? 1 : 0;
}

void frmMainWin::UnregisterAppHotKeys(WindowHandle window) {
    for (int id = 1; id <= engine.hotKeyCount; ++id) {
        platform_.hotKeys.Unregister(window, id);
    }
    engine.hotKeyCount = 0;
}

bool frmMainWin::MainWindowProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (!hooked_) {
        return false;
    }
    if (message == kWmHotKey) {
        switch (wParam) {
            case kHotKeyAllowNext:
                engine.blnAllowNext = true;
                break;
            case kHotKeyBossKey:
                ToggleBossKey();
                break;
            case kHotKeyBlockActive:
                BlockActiveWindow();
                break;
            default:
                break;
        }
        return true;
    }
    if (message == kTrayCallback) {
        if (lParam == kWmLButtonDown || lParam == kWmRButtonDown) {
            ShowFromTray();
        }
        return true;
    }
    return false;
}

void frmMainWin::BlockActiveWindow() {
    IDesktop& desktop = platform_.desktop;
    const WindowHandle window = desktop.Foreground();
    const std::optional<std::string> title =
        ManualBlockTitle(desktop.Text(window, kManualBlockTitleChars));
    if (!title) {
        return;
    }
    const std::string address =
        ReadBrowserAddress(desktop, window, windowLists.lstSubWindows).value_or(std::string());
    const std::string domain = ExtractDomain(address);
    if (!domain.empty()) {
        // A domain already listed is added again, as every other addition is.
        colURLFilter.push_back(domain);
        ReorganiseCollection(colURLFilter);
        WriteFilterList(colURLFilter, "urlfilter.dat");
        Get("labStatsBlockedURLs").SetCaption(std::to_string(colURLFilter.size()));
        if (Get("frmURLList").Visible()) {
            FillURLLists();
        }
    }
    AddToLog(*title, address, "MANUAL", "Hotkey pressed");
    DoKill(WindowHandleText(window), true);
}

void frmMainWin::ToggleBossKey() {
    if (!engine.blnBrowsersHidden) {
        ListBrowserWindows(platform_.desktop, windowLists.lstBossKey,
                           platform_.desktop.DesktopWindow());
        engine.blnBrowsersHidden = true;
    } else {
        engine.blnBrowsersHidden = false;
    }
    HideListedWindows(windowLists.lstBossKey, engine.blnBrowsersHidden);
}

void frmMainWin::HideListedWindows(const WindowList& list, bool hide) {
    hw::HideListedWindows(platform_.desktop, list, hide, engine.placements);
}

void frmMainWin::BindBossKey() {
    // The button stays drawn pressed while the browsers are hidden; Ctrl+P leaves its look alone.
    Guard guard;
    guard.press = [this] {
        if (!engine.blnBrowsersHidden) {
            skin::PressButton(Get("cmdBossKey"));
        }
    };
    guard.release = [this](const ui::EventArgs&) {
        if (engine.blnBrowsersHidden) {
            skin::RaiseButton(Get("cmdBossKey"));
        }
    };
    BindButton(
        "cmdBossKey", [this] { ToggleBossKey(); }, std::move(guard));
}

}  // namespace hw
