#pragma once
#include "platform/hotkeys.h"

namespace hw {

// System-wide hot keys on a window, delivered to it as WM_HOTKEY.
class Win32HotKeys final : public IHotKeys {
  public:
    bool Register(WindowHandle window, int id, unsigned modifiers, unsigned virtualKey) override;
    bool Unregister(WindowHandle window, int id) override;
};

}  // namespace hw
