#pragma once
// The tray icon, its tooltip and the blocking switch.
#include <cstdint>

#include "engine/program_state.h"
#include "platform/platform.h"
#include "shell/skin.h"

namespace hw {

class TraySwitch {
  public:
    // form: the main window, whose icon the tray shows and which has cmdDisable.
    TraySwitch(skin::SkinnedForm& form, ProgramState& state, ITray& tray,
               const ISystemInfo& system);

    // Until the taskbar takes the icon (at logon it may not be ready yet, and then no
    // "TaskbarCreated" follows), tmrTrayRetry adds it again every two seconds.
    void AddTrayIcon();
    void tmrTrayRetry_Timer();
    // Also stops the retry.
    void RemoveTrayIcon();
    void UpdateTrayTip();
    void ToggleBlocking();
    // A re-created taskbar's broadcast; true when handled.
    bool TrayMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

  private:
    TrayRecord CurrentTrayRecord() const;
    void TryAddTrayIcon(const TrayRecord& record);

    skin::SkinnedForm& form_;
    ProgramState& state_;
    ITray& tray_;
    const ISystemInfo& system_;
};

}  // namespace hw
