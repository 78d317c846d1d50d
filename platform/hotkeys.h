#pragma once
#include "platform/types.h"

namespace hw {

constexpr unsigned kModControl = 0x0002;

// System-wide hot keys, delivered to a window as WM_HOTKEY with their identifier.
class IHotKeys {
  public:
    virtual ~IHotKeys() = default;
    virtual bool Register(WindowHandle window, int id, unsigned modifiers, unsigned virtualKey) = 0;
    virtual bool Unregister(WindowHandle window, int id) = 0;
};

}  // namespace hw
