#pragma once
// The hot keys and the main window's own messages: Ctrl+A lets the next new browser window
// through, Ctrl+P is the boss key, Ctrl+B closes the foreground browser window and blocks its
// domain; a tray press brings the main window back.
#include <cstdint>

#include "engine/boss_key.h"
#include "engine/history_log.h"
#include "engine/list_store.h"
#include "engine/main_view.h"
#include "engine/poll.h"
#include "engine/program_state.h"
#include "platform/desktop.h"
#include "platform/hotkeys.h"

namespace hw {

constexpr unsigned kWmHotKey = 0x0312;
constexpr unsigned kWmLButtonDown = 0x0201;
constexpr unsigned kWmRButtonDown = 0x0204;
// The tray icon's callback message: WM_USER + 0x178.
constexpr unsigned kTrayCallback = 0x578;
constexpr unsigned kTrayIconId = 1;

class HotKeys {
  public:
    HotKeys(ProgramState& state, IHotKeys& hotKeys, IDesktop& desktop, ListStore& lists,
            HistoryLog& log, BlockingPoll& poll, BossKey& bossKey, IMainView& view);

    int RegisterAppHotKey(WindowHandle window, unsigned modifiers, unsigned virtualKey);
    void UnregisterAppHotKeys(WindowHandle window);
    // The window procedure's own messages: hot keys and the tray callback; true when handled.
    bool MainWindowProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    // Ctrl+B: closes the foreground browser window and blocks its domain.
    void BlockActiveWindow();

  private:
    ProgramState& state_;
    IHotKeys& hotKeys_;
    IDesktop& desktop_;
    ListStore& lists_;
    HistoryLog& log_;
    BlockingPoll& poll_;
    BossKey& bossKey_;
    IMainView& view_;
};

}  // namespace hw
